// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

namespace orr::shell {

class App;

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
// The page wizard writes into a new empty document of its own.
std::function<void()> webWizardHandler(App& app);
// The four launchers, by the name of the menu item or toolbar button.
std::function<void()> launcherHandler(App& app, const char* name);

}  // namespace orr::shell
