// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MainMenu.h"

#include "document/DocumentCommands.h"
#include "shell/AboutDialog.h"
#include "shell/App.h"
#include "shell/FileCommands.h"
#include "shell/MainCommands.h"
#include "shell/MainWindow.h"
#include "shell/NewDocument.h"
#include "shell/RecentFiles.h"
#include "ui/MenuBuilder.h"

namespace orr::shell {

using ui::addMenuItem;
using ui::addSeparator;
using ui::addSubmenu;

// Builds the File, Options and Help menus and returns them in the order they take on the menu bar.
// The main window calls this once while it is being constructed and keeps the list, to put it back
// when the last document has gone. The handlers hold the App by reference, so it has to outlive
// the window that owns the menus.
QList<QMenu*> buildMainMenu(App& app, MainWindow& window)
{
    QMenu* file = ui::newMenu(&window, "mnuFile", QStringLiteral("&File"));
    QMenu* newFile = addSubmenu(file, "mnuNewFile", QStringLiteral("&New"));
    addMenuItem(newFile, "mnuClean", QStringLiteral("&Blank Sheet"), {},
                [&app] { document::NewBlankDocument(app); });
    addMenuItem(newFile, "mnuTemplate", QStringLiteral("Starter &Template"), {},
                [&app] { StarterTemplate(app); });
    addMenuItem(file, "FileOpen", QStringLiteral("&Open..."), {}, [&app] { OpenCommand(app); });
    addMenuItem(file, "mnuFileExit", QStringLiteral("E&xit"), {}, [&app] { ExitCommand(app); });
    // Called after Exit is added, so the File menu's own entries are already in place when the
    // recent files join it.
    addRecentFileEntries(app, file);

    QMenu* options = ui::newMenu(&window, "OptionsMenu", QStringLiteral("&Options"));
    QMenu* sub = addSubmenu(options, "mnuOptions", QStringLiteral("&Options"));
    addMenuItem(sub, "mnuPrefs", QStringLiteral("&Preferences..."));
    addMenuItem(sub, "mnuToolboxSettings", QStringLiteral("&Toolbox settings"));
    // favouriteUrlsHandler runs now, while the menu is built; what it returns is what runs on a
    // click. The help entries below that use a handler function work the same way.
    addMenuItem(sub, "mnuFavUrls", QStringLiteral("&Favorite URLs..."), {},
                favouriteUrlsHandler(app));
    addMenuItem(options, "mnuViewINI", QStringLiteral("&View INI File"), {},
                [&app] { ViewIniFile(app); });

    QMenu* help = ui::newMenu(&window, "HelpMenu", QStringLiteral("&Help"));
    addMenuItem(help, "Help", QStringLiteral("&Contents..."), {}, helpContentsHandler(app));
    addSeparator(help, "sep10");
    addMenuItem(help, "mnuWebWiz", QStringLiteral("&Web Wizard..."), {}, webWizardHandler(app));
    addMenuItem(help, "mnuTutorial", QStringLiteral("&Tutorial..."), {}, helpTutorialHandler(app));
    addSeparator(help, "sep5");
    addMenuItem(help, "About", QStringLiteral("&About..."), {}, [&app] { showAbout(app); });

    // MainWindow::showMenus adds the menus in this order and compares the bar with the list
    // position by position.
    return {file, options, help};
}

}  // namespace orr::shell
