// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/DocumentMenus.h"

#include "document/DocumentCommands.h"
#include "document/DocumentWindow.h"
#include "document/TagMenus.h"
#include "shell/AboutDialog.h"
#include "shell/App.h"
#include "shell/FileCommands.h"
#include "shell/MainCommands.h"
#include "shell/MainWindow.h"
#include "shell/NewDocument.h"
#include "shell/RecentFiles.h"
#include "shell/TagHooks.h"
#include "ui/MenuBuilder.h"
#include "ui/TextControl.h"

#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace orr::document {

using ui::addMenuItem;
using ui::addSeparator;
using ui::addSubmenu;

namespace {

// Builds the complete set of menus for one document window, so each window carries its own actions
// rather than sharing them. buildDocumentMenus runs one builder per menu and returns the results
// in display order. The handlers hold references to the app and the window, so both must outlive
// the menus. Object names matter beyond this code: DocumentWindow looks up the Edit items by name
// for its right-click menu. Two parts are refreshed each time a menu opens, the Undo and Redo
// states and the list of open windows; the rest is set once.
QMenu* fileMenu(shell::App& app, DocumentWindow& w)
{
    QMenu* file = ui::newMenu(&w, "FileMenu", QStringLiteral("&File"));
    QMenu* newFile = addSubmenu(file, "mnuNewFile", QStringLiteral("&New"));
    addMenuItem(newFile, "mnuClean", QStringLiteral("&Blank Sheet"), {}, [&app] { NewBlankDocument(app); });
    addMenuItem(newFile, "mnuTemplate", QStringLiteral("Starter &Template"), {},
                [&app] { shell::StarterTemplate(app); });
    addMenuItem(file, "FileOpen", QStringLiteral("&Open..."), {}, [&app] { shell::OpenCommand(app); });
    addMenuItem(file, "FileInsert", QStringLiteral("&Insert File..."), {},
                [&app] { shell::InsertFileCommand(app); });
    addMenuItem(file, "FileSave", QStringLiteral("&Save"), {}, [&app] { shell::SaveCommand(app); });
    addMenuItem(file, "FileSaveAs", QStringLiteral("Save &As..."), {}, [&app] { shell::SaveAsCommand(app); });
    // Closing goes through the MDI frame, which asks the DocumentWindow inside it to close, so its
    // closeEvent can still prompt for unsaved text and refuse. The frame is looked up at the click
    // and may be null.
    addMenuItem(file, "FileClose", QStringLiteral("&Close"), {}, [&w] {
        if (QMdiSubWindow* sub = w.subWindow())
            sub->close();
    });
    addMenuItem(file, "FilePrint", QStringLiteral("&Print"), {}, shell::launcherHandler(app, "FilePrint"));
    // The recent files are added at this point so that they sit between Print and the separator
    // above Exit.
    shell::addRecentFileEntries(app, file);
    addSeparator(file, "sep3");
    addMenuItem(file, "FileExit", QStringLiteral("E&xit"), {}, [&app] { shell::ExitCommand(app); });
    return file;
}

QMenu* editMenu(shell::App& app, DocumentWindow& w)
{
    QMenu* edit = ui::newMenu(&w, "EditMenu", QStringLiteral("&Edit"));
    ui::TextControl* text = w.Text1();
    QAction* undo = addMenuItem(edit, "mnuUndo", QStringLiteral("&Undo"), QKeySequence(QStringLiteral("Ctrl+Z")),
                                [text] { text->undo(); });
    QAction* redo = addMenuItem(edit, "mnuRedo", QStringLiteral("Red&o"), QKeySequence(QStringLiteral("Ctrl+Y")),
                                [text] { text->redo(); });
    // Availability changes with every edit, so it is read from the text box just before the menu
    // opens. The right-click menu shows the same two actions without opening this one, which is
    // why DocumentWindow::eventFilter repeats the two calls.
    QObject::connect(edit, &QMenu::aboutToShow, edit, [text, undo, redo] {
        undo->setEnabled(text->isUndoAvailable());
        redo->setEnabled(text->isRedoAvailable());
    });
    addSeparator(edit, "sepUndo");
    // Cut, Copy and Paste pass no shortcut here and get a pair through setShortcuts afterwards,
    // since addMenuItem is given a single key sequence. Both sequences of a pair reach
    // DocumentWindow::setMenus, which collects the shortcuts of every action, so they must be set
    // before the menus are handed over.
    QAction* cut = addMenuItem(edit, "cut", QStringLiteral("Cu&t"), {}, [&app, &w] { cutCommand(app, w); });
    cut->setShortcuts({QKeySequence(QStringLiteral("Ctrl+X")), QKeySequence(QStringLiteral("Shift+Del"))});
    QAction* copy = addMenuItem(edit, "copy", QStringLiteral("&Copy"), {}, [&app, &w] { copyCommand(app, w); });
    copy->setShortcuts({QKeySequence(QStringLiteral("Ctrl+C")), QKeySequence(QStringLiteral("Ctrl+Ins"))});
    QAction* paste =
        addMenuItem(edit, "paste", QStringLiteral("&Paste"), {}, [&app, &w] { pasteCommand(app, w); });
    paste->setShortcuts({QKeySequence(QStringLiteral("Ctrl+V")), QKeySequence(QStringLiteral("Shift+Ins"))});
    addMenuItem(edit, "mnuDelete", QStringLiteral("&Delete"), QKeySequence(QStringLiteral("Ctrl+D")),
                [&w] { deleteCommand(w); });
    addSeparator(edit, "sep1");
    addMenuItem(edit, "mnuSFind", QStringLiteral("&Find..."), {}, shell::findHandler(app));
    addMenuItem(edit, "mnuSFindNext", QStringLiteral("Find &Next"), QKeySequence(QStringLiteral("F3")),
                shell::findNextHandler(app));
    addMenuItem(edit, "mnuReplace", QStringLiteral("&Replace..."), {}, shell::replaceHandler(app));
    return edit;
}

QMenu* optionsMenu(shell::App& app, DocumentWindow& w)
{
    QMenu* options = ui::newMenu(&w, "OptionsMenu", QStringLiteral("&Options"));
    QMenu* sub = addSubmenu(options, "Options", QStringLiteral("&Options"));
    addMenuItem(sub, "mnuPrefs", QStringLiteral("&Preferences..."));
    addMenuItem(sub, "mnuToolboxSettings", QStringLiteral("&Toolbox settings..."));
    addMenuItem(sub, "mnuFavURLs", QStringLiteral("&Favorite URLs..."), {}, shell::favouriteUrlsHandler(app));
    addMenuItem(options, "mnuFont", QStringLiteral("&Fonts..."), {}, [&w] { w.chooseFont(); });
    QMenu* size = addSubmenu(options, "fontsize", QStringLiteral("Screen Font&Size"));
    // Ctrl+N belongs to the font size in this program, which rules it out as a shortcut for New in
    // the File menu.
    addMenuItem(size, "EnlargeFont", QStringLiteral("&Enlarge Font"), QKeySequence(QStringLiteral("Ctrl+N")),
                [&w] { w.enlargeFont(); });
    addMenuItem(size, "ReduceFont", QStringLiteral("&Reduce Font"), QKeySequence(QStringLiteral("Ctrl+R")),
                [&w] { w.reduceFont(); });
    QAction* toolbox = addMenuItem(options, "mnuToolbox", QStringLiteral("&ToolBox"));
    toolbox->setCheckable(true);
    // Any nonzero ToolboxOn ticks the item. The value is read once, while the menu is built, so a
    // later change of ToolboxOn does not reach this tick by itself.
    toolbox->setChecked(app.shell.ToolboxOn != 0);
    addMenuItem(options, "mnuViewINI", QStringLiteral("&View INI File"), {}, [&app] { shell::ViewIniFile(app); });
    return options;
}

QMenu* functionsMenu(shell::App& app, DocumentWindow& w)
{
    QMenu* functions = ui::newMenu(&w, "FunctionsMenu", QStringLiteral("F&unctions"));
    // The launcher items pass their own object name to launcherHandler as the key for what to
    // start. The two strings on each item are separate literals, so renaming one means changing
    // the other too.
    addMenuItem(functions, "BrowseLink", QStringLiteral("&Link to Browser"), QKeySequence(QStringLiteral("F5")),
                shell::launcherHandler(app, "BrowseLink"));
    addMenuItem(functions, "HTMLStrip", QStringLiteral("HTML &Stripper"), QKeySequence(QStringLiteral("F6")),
                shell::stripperHandler(app));
    addMenuItem(functions, "mnuimagemap", QStringLiteral("Open &Image Mapper"), QKeySequence(QStringLiteral("F7")),
                shell::launcherHandler(app, "mnuimagemap"));
    addMenuItem(functions, "mnuFTP", QStringLiteral("Open &FTP Client"), QKeySequence(QStringLiteral("F8")),
                shell::launcherHandler(app, "mnuFTP"));
    return functions;
}

void fillWindowList(shell::App& app, QMenu* menu)
{
    // Removes what the previous call added, recognised by the windowListEntry property, and leaves
    // the fixed items alone. Without this the list would grow at each opening. actions() returns a
    // list of its own, so deleting an action, which also takes it out of the menu, does not
    // disturb the loop.
    for (QAction* action : menu->actions()) {
        if (action->property("windowListEntry").toBool())
            delete action;
    }
    QMdiArea* mdi = app.mainWindow().mdiArea();
    // Creation order keeps the numbers steady while the user switches windows; stacking order
    // would reshuffle them at each activation. Closing the second of four windows still moves the
    // third and fourth up to 2 and 3.
    const QList<QMdiSubWindow*> windows = mdi->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    // The separator is marked as well, so the next refill removes it along with the entries. With
    // no windows open the function has already returned and no separator is left dangling.
    QAction* separator = menu->addSeparator();
    separator->setProperty("windowListEntry", true);
    int number = 1;
    for (QMdiSubWindow* sub : windows) {
        const QString caption = ui::menuCaptionForPath(sub->windowTitle());
        QString text = caption;
        // Only a single digit can serve as a mnemonic. The third window with caption a.html
        // becomes "&3 a.html", chosen with the 3 key, while the tenth shows its bare caption.
        if (number <= 9)
            text = QStringLiteral("&") + QString::number(number) + QLatin1Char(' ') + caption;
        auto* entry = new QAction(text, menu);
        entry->setProperty("windowListEntry", true);
        entry->setObjectName(QStringLiteral("WindowList_") + QString::number(number));
        // Only the active window carries the mark.
        entry->setCheckable(sub == mdi->currentSubWindow());
        entry->setChecked(sub == mdi->currentSubWindow());
        // Activating the frame alone need not put the caret back to work, so the focus is set too.
        // A DocumentWindow passes it on to its text box through the focus proxy.
        QObject::connect(entry, &QAction::triggered, menu, [mdi, sub] {
            mdi->setActiveSubWindow(sub);
            if (sub->widget())
                sub->widget()->setFocus();
        });
        menu->addAction(entry);
        ++number;
    }
}

QMenu* windowMenu(shell::App& app, DocumentWindow& w)
{
    QMenu* window = ui::newMenu(&w, "Windowmenu", QStringLiteral("&Window"));
    shell::MainWindow& main = app.mainWindow();
    addMenuItem(window, "cascademnu", QStringLiteral("&Cascade"), {}, [&main] { main.cascade(); });
    addMenuItem(window, "TileHoriz", QStringLiteral("Tile &Horizontally"), {}, [&main] { main.tileHorizontally(); });
    addMenuItem(window, "TileVert", QStringLiteral("Tile &Vertically"), {}, [&main] { main.tileVertically(); });
    addMenuItem(window, "ArrangeIcon", QStringLiteral("&Arrange Icons"), {}, [&main] { main.arrangeIcons(); });
    addSeparator(window, "sep17");
    addMenuItem(window, "mnuCloseAll", QStringLiteral("Cl&ose All"), {}, [&app] { CloseAllDocuments(app); });
    // Windows open, close and change their titles while this menu exists, so the list is rebuilt
    // at each opening instead of being tracked.
    QObject::connect(window, &QMenu::aboutToShow, window, [&app, window] { fillWindowList(app, window); });
    return window;
}

QMenu* helpMenu(shell::App& app, DocumentWindow& w)
{
    QMenu* help = ui::newMenu(&w, "HelpMenu", QStringLiteral("&Help"));
    addMenuItem(help, "Help", QStringLiteral("&Contents..."), {}, shell::helpContentsHandler(app));
    addSeparator(help, "sep9");
    addMenuItem(help, "mnuWebWiz", QStringLiteral("&Web Wizard..."));
    addMenuItem(help, "mnuTutorial", QStringLiteral("&Tutorial..."), {}, shell::helpTutorialHandler(app));
    addSeparator(help, "sep5");
    addMenuItem(help, "About", QStringLiteral("&About..."), {}, [&app] { shell::showAbout(app); });
    return help;
}

}  // namespace

// The order of the returned list is the order on the menu bar: File, Edit, Insert, Options,
// Extensions, Functions, Window, Help. Insert and Extensions are built first because they share
// one set of hooks; that does not affect their position. The window's setMenus must get the
// finished list, since it reads the shortcuts at that moment.
QList<QMenu*> buildDocumentMenus(shell::App& app, DocumentWindow& w)
{
    const TagMenuHooks hooks = shell::tagMenuHooks(app, w);
    QMenu* insert = buildInsertMenu(&w, hooks);
    QMenu* extensions = buildNetscapeMenu(&w, hooks);
    return {fileMenu(app, w),      editMenu(app, w),  insert, optionsMenu(app, w), extensions,
            functionsMenu(app, w), windowMenu(app, w), helpMenu(app, w)};
}

}  // namespace orr::document
