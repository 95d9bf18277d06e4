// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

namespace orr::document {
class DocumentWindow;
}

namespace orr::shell {

class App;

// The one place a command finds the active document, once, as it runs:
// without a document the command does nothing (its buttons are disabled then).
std::function<void()> onActiveDocument(App& app, std::function<void(document::DocumentWindow&)> command);

// The command behind a toolbar button, by the button's name.
void runToolbarCommand(App& app, const QString& buttonName);
// Exit: closes the main window, which asks every document window first.
void ExitCommand(App& app);
// Opens the settings file itself as a document.
void ViewIniFile(App& app);

// Handlers for commands shared by the main menu and the document menus; an
// empty function means the command is not available.
std::function<void()> favouriteUrlsHandler(App& app);
std::function<void()> helpContentsHandler(App& app);
std::function<void()> helpTutorialHandler(App& app);
std::function<void()> findHandler(App& app);
std::function<void()> findNextHandler(App& app);
std::function<void()> replaceHandler(App& app);
std::function<void()> stripperHandler(App& app);
// The four launchers, by the name of the menu item or toolbar button.
std::function<void()> launcherHandler(App& app, const char* name);

}  // namespace orr::shell
