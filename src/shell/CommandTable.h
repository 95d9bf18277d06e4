// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

namespace orr::document {
class DocumentWindow;
}

namespace orr::shell {

class App;

// A command of the menus and the toolbar. A command that works on a
// document gets that document; the others get only the program.
struct Command {
    const char* name;
    std::function<void(App&)> onProgram;
    std::function<void(App&, document::DocumentWindow&)> onDocument;

    // False while the command comes with later work: its items stay disabled.
    bool built() const { return onProgram || onDocument; }
    bool needsDocument() const { return static_cast<bool>(onDocument); }
};

// nullptr for a name that is no command.
const Command* commandNamed(const QString& name);

// The one routing point: a document command runs on `target` (the window
// whose own menu was used) or else on the active document, and does nothing
// when there is none.
void runCommand(App& app, const QString& name, document::DocumentWindow* target = nullptr);
// The same for a command already found.
void runCommand(App& app, const Command& command, document::DocumentWindow* target = nullptr);

}  // namespace orr::shell
