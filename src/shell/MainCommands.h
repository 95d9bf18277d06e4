// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orr::shell {

class App;

// Exit: closes the main window, which asks every document window first.
void ExitCommand(App& app);
// Opens the settings file itself as a document.
void ViewIniFile(App& app);
// Colouring on or off for every document, kept in the settings file.
void ToggleSyntaxColouring(App& app);
// Checking as you type on or off for every document, kept in the settings file.
void ToggleCheckAsYouType(App& app);

}  // namespace orr::shell
