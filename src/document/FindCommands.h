// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orr::shell {
class App;
}

namespace orr::document {

// Searches FindText from the active document's caret and selects the match,
// or reports the end of the search.
void FindNextMatch(shell::App& app);

// Edit > Find..., Find Next and Replace...
void findCommand(shell::App& app);
void findNextCommand(shell::App& app);
void replaceCommand(shell::App& app);

// Replace and Replace All of the Replace dialog, on the active document.
void replaceOnce(shell::App& app, const QString& find, const QString& replacement);
void replaceAllCommand(shell::App& app, const QString& find, const QString& replacement);

}  // namespace orr::document
