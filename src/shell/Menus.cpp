// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/EditTagCommand.h"
#include "shell/Menus.h"

#include "document/DocumentWindow.h"
#include "document/TagMenus.h"
#include "shell/App.h"
#include "shell/AppTools.h"
#include "shell/CommandTable.h"
#include "shell/DialogRegistry.h"
#include "shell/MainWindow.h"
#include "shell/MenuTable.h"
#include "shell/RecentFiles.h"
#include "shell/TagHooks.h"
#include "ui/MenuBuilder.h"
#include "ui/TextControl.h"

#include <QCoreApplication>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <utility>

namespace orr::shell {

using document::DocumentWindow;

namespace {

// Turns the menu table into real menus, for the main window or for one document window. A single
// pass over the rows creates menus, submenus and items, and the items run their commands with the
// document the menus were built for, or with none. Document windows then get what the table can't
// express: check marks taken from the settings, and work done as a menu opens, such as enabling
// Undo and listing the open windows. That second step finds its menus and actions by object name,
// so it has to follow the table pass, and renaming a row there breaks it.
QList<QKeySequence> shortcutsOf(const MenuRow& row)
{
    QList<QKeySequence> keys;
    if (row.shortcuts) {
        // "Ctrl+X;Shift+Del" gives two key sequences, in that order. A row without shortcuts skips
        // this and yields an empty list.
        for (const QString& key : QString::fromLatin1(row.shortcuts).split(QLatin1Char(';')))
            keys << QKeySequence::fromString(key, QKeySequence::PortableText);
    }
    return keys;
}

// The rows of the table that the window carries, as menus of `owner`; the
// commands of a document window's menus work on that window.
QList<QMenu*> buildFromTable(App& app, QWidget& owner, DocumentWindow* document)
{
    QList<QMenu*> bar;
    // Menus and submenus made so far, by their key in the table; later rows look up their holder
    // here.
    QHash<QString, QMenu*> menus;
    for (const MenuRow& row : menuTable()) {
        // The window kind picks the name column, and a null name leaves the row out: "MainExit" is
        // skipped for a document window, "DocumentExit" for the main window.
        const char* name = document ? row.documentName : row.mainName;
        if (!name)
            continue;
        // The document caption wins only where a row has one: "ToolboxSettings" ends in "..." in a
        // document window and not in the main window. Rows without a caption, such as separators,
        // get an empty string.
        const QString caption = QCoreApplication::translate(
            "Menus", document && row.documentCaption ? row.documentCaption : row.caption);
        // Null for rows of the menu bar itself. For others the lookup succeeds only if the
        // parent's row came earlier and was not skipped for this window.
        QMenu* holder = row.parent ? menus.value(QString::fromLatin1(row.parent)) : nullptr;
        switch (row.kind) {
        case MenuRowKind::Menu: {
            QMenu* menu = ui::newMenu(&owner, name, caption);
            menus.insert(QString::fromLatin1(row.key), menu);
            bar << menu;
            break;
        }
        // Dereferences the document, so a tag menu row must have no main window name; both such
        // rows in the table keep to this.
        case MenuRowKind::TagMenu: {
            const document::TagMenuHooks hooks = tagMenuHooks(
                app.platform(), [&app](const QString& form) { openDialog(app, form); }, *document);
            const QString tagMenu = QString::fromLatin1(name);
            bar << (tagMenu == QLatin1String(document::kInsertMenuName)
                        ? document::buildInsertMenu(&owner, hooks)
                        : document::buildNetscapeMenu(&owner, hooks));
            break;
        }
        case MenuRowKind::Submenu:
            // A submenu is recorded under its key like a menu, but is reached through its holder
            // and so is not added to the bar.
            menus.insert(QString::fromLatin1(row.key), ui::addSubmenu(holder, name, caption));
            break;
        case MenuRowKind::Separator:
            ui::addSeparator(holder, name);
            break;
        case MenuRowKind::RecentFiles:
            // The main window's own menus are built before the program holds it.
            addRecentFileEntries(holder, app.recentFiles(), [&app](const QString& path) {
                openRecentFile(documentTools(app), recentFileTools(app), path);
            });
            break;
        case MenuRowKind::Item: {
            // Resolved here once; the item runs the command it found.
            const Command* command = commandNamed(QString::fromLatin1(row.command));
            // Stays empty when the name is unknown or the command is not built; the item is still
            // added to the menu, with nothing to run.
            std::function<void()> handler;
            // The handler keeps the pointers to the command and the document and a reference to
            // the application, so these must outlive the item.
            if (command && command->built())
                handler = [&app, command, document] { runCommand(app, *command, document); };
            QAction* item = ui::addMenuItem(holder, name, caption, {}, std::move(handler));
            item->setShortcuts(shortcutsOf(row));
            break;
        }
        }
    }
    return bar;
}

// Rebuilds the window entries at the end of the menu. It runs at each opening, so titles, numbers
// and the mark match the windows open at that moment.
void fillWindowList(QMdiArea* mdi, QMenu* menu)
{
    // Entries of the previous opening are known by their property, which spares the fixed rows
    // from the table. The loop walks a copy of the action list, so deleting an action, which also
    // takes it out of the menu, does not upset it.
    for (QAction* action : menu->actions()) {
        if (action->property("windowListEntry").toBool())
            delete action;
    }
    // In creation order a window's number does not change when another window is activated;
    // closing an earlier window moves the later ones up.
    const QList<QMdiSubWindow*> windows = mdi->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    QAction* separator = menu->addSeparator();
    separator->setProperty("windowListEntry", true);
    int number = 1;
    for (QMdiSubWindow* sub : windows) {
        const QString caption = ui::menuCaptionForPath(sub->windowTitle());
        QString text = caption;
        // Only one digit can be a mnemonic: the ninth window reads "&9 " and its caption, the
        // tenth shows the caption alone.
        if (number <= 9)
            text = QStringLiteral("&") + QString::number(number) + QLatin1Char(' ') + caption;
        auto* entry = new QAction(text, menu);
        entry->setProperty("windowListEntry", true);
        entry->setObjectName(QStringLiteral("WindowList_") + QString::number(number));
        // Only the active window carries the mark.
        entry->setCheckable(sub == mdi->currentSubWindow());
        entry->setChecked(sub == mdi->currentSubWindow());
        // Activating the subwindow is followed by focus to the widget inside it, so that typing
        // goes there.
        QObject::connect(entry, &QAction::triggered, menu, [mdi, sub] {
            mdi->setActiveSubWindow(sub);
            if (sub->widget())
                sub->widget()->setFocus();
        });
        menu->addAction(entry);
        ++number;
    }
}

}  // namespace

QList<QMenu*> buildMainMenu(App& app, MainWindow& window)
{
    return buildFromTable(app, window, nullptr);
}

QList<QMenu*> buildDocumentMenus(App& app, DocumentWindow& w)
{
    const QList<QMenu*> menus = buildFromTable(app, w, &w);
    // What only a document window's menus do as they open.
    ui::TextControl* text = w.text();
    QMenu* edit = w.findChild<QMenu*>(QStringLiteral("EditMenu"));
    QAction* undo = w.action(QStringLiteral("mnuUndo"));
    QAction* redo = w.action(QStringLiteral("mnuRedo"));
    // Undo and redo availability changes with each edit, so it is read as the menu opens rather
    // than when it is built.
    QObject::connect(edit, &QMenu::aboutToShow, edit, [text, undo, redo] {
        undo->setEnabled(text->isUndoAvailable());
        redo->setEnabled(text->isRedoAvailable());
    });
    QAction* colouring = w.action(QStringLiteral("mnuSyntaxColouring"));
    colouring->setCheckable(true);
    // The mark shows the setting as it is when the window's menus are built; a window created
    // later reads it afresh.
    colouring->setChecked(app.settings().SyntaxColouring);
    for (const auto& [name, on] :
         {std::pair{"mnuLineNumbers", app.settings().LineNumbers}, std::pair{"mnuFolding", app.settings().Folding},
          std::pair{"mnuAutoCloseTags", app.settings().AutoCloseTags}}) {
        QAction* aid = w.action(QString::fromLatin1(name));
        aid->setCheckable(true);
        aid->setChecked(on);
    }
    QAction* checkAsYouType = w.action(QStringLiteral("mnuCheckAsYouType"));
    checkAsYouType->setCheckable(true);
    checkAsYouType->setChecked(app.settings().CheckAsYouType);
    QAction* toolbox = w.action(QStringLiteral("mnuToolbox"));
    toolbox->setCheckable(true);
    toolbox->setChecked(app.shell().ToolboxOn != 0);
    QMenu* window = w.findChild<QMenu*>(QStringLiteral("Windowmenu"));
    watchEditTag(w);
    QMdiArea* mdi = app.mainWindow().mdiArea();
    // The list can't be filled at build time, because windows come and go during the life of this
    // menu.
    QObject::connect(window, &QMenu::aboutToShow, window, [mdi, window] { fillWindowList(mdi, window); });
    return menus;
}

}  // namespace orr::shell
