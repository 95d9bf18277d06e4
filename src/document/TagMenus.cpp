// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/TagMenus.h"

#include "document/Insertion.h"
#include "ui/DateFormat.h"
#include "ui/Encoding.h"
#include "ui/MenuAccessKeys.h"

#include <QCoreApplication>
#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <memory>

namespace orr::document {

namespace {

// The table keeps the English captions; the menus show them in the user's language.
QString shownCaption(const TagMenuRow& row)
{
    // translate() takes a plain C string, and the temporary UTF-8 bytes last until the call has
    // returned. A caption without a translation comes back as the table's English text.
    return QCoreApplication::translate("TagMenus", row.caption.toUtf8().constData());
}

bool dialogEnabled(const TagAction& action, const TagMenuHooks& hooks)
{
    // Both hooks are tested before the call because calling an empty std::function throws. The
    // question is asked anew at each call, once while the menu is built and again when the row
    // runs.
    return hooks.dialogAvailable && hooks.openDialog && hooks.dialogAvailable(action.dialog);
}

// Builds one whole menu in a single pass over the table that both menus share. A map from row name
// to QMenu finds the holder of each row, and a row whose parent is not in the map is skipped.
QMenu* buildMenu(const QString& rootName, QWidget* parent, const TagMenuHooks& hooks)
{
    const TagMenuRow* root = findTagMenuRow(rootName);
    // The root name must belong to a submenu row; this is checked in debug builds only.
    Q_ASSERT(root && root->kind == TagMenuKind::Submenu);
    auto* rootMenu = new QMenu(shownCaption(*root), parent);
    rootMenu->setObjectName(root->name);
    // A menu and the action that stands for it in its holder are separate objects, so both get the
    // name.
    rootMenu->menuAction()->setObjectName(root->name);
    ui::stepThroughSharedAccessLetters(rootMenu);

    // Every handler shares one copy of the hooks.
    const auto shared = std::make_shared<const TagMenuHooks>(hooks);
    // Seeded with this root alone. The root rows have an empty parent, which is no key here, so
    // the pass does not build them a second time.
    QHash<QString, QMenu*> menus{{root->name, rootMenu}};
    for (const TagMenuRow& row : tagMenuTable()) {
        QMenu* holder = menus.value(row.parent);
        if (!holder)
            continue;  // a row of the other menu
        switch (row.kind) {
        case TagMenuKind::Submenu: {
            QMenu* sub = holder->addMenu(shownCaption(row));
            sub->setObjectName(row.name);
            sub->menuAction()->setObjectName(row.name);
            ui::stepThroughSharedAccessLetters(sub);
            // The submenu must be registered before the pass reaches its rows, which the table's
            // order guarantees. Rows that came earlier would find no holder and be skipped
            // silently.
            menus.insert(row.name, sub);
            break;
        }
        case TagMenuKind::Separator:
            holder->addSeparator()->setObjectName(row.name);
            break;
        case TagMenuKind::Action: {
            QAction* action = holder->addAction(shownCaption(row));
            action->setObjectName(row.name);
            // The caption stays as it always was; what replaces obsolete
            // markup is said beside it.
            const QString guidance = obsoleteGuidanceOf(row);
            if (!guidance.isEmpty()) {
                // A status text or tool tip would show the access-key ampersand as a character, so
                // "&Name" becomes "Name", two blanks and the guidance.
                const QString said = shownCaption(row).remove(QLatin1Char('&')) + QStringLiteral("  ") + guidance;
                action->setStatusTip(said);
                action->setToolTip(said);
                // A QMenu shows no tool tips unless told to, so the holder is switched on as soon
                // as one of its rows has guidance.
                holder->setToolTipsVisible(true);
            }
            if (!row.shortcut.isEmpty())
                action->setShortcut(QKeySequence::fromString(row.shortcut, QKeySequence::PortableText));
            // The enabled state is settled once, here; the menu does not follow later changes in
            // what the hooks answer.
            if (row.action.form == TagForm::Disabled)
                action->setEnabled(false);
            else if (row.action.form == TagForm::Dialog)
                action->setEnabled(dialogEnabled(row.action, *shared));
            // The rows live as long as the program, so the pointer stays valid.
            QObject::connect(action, &QAction::triggered, action, [r = &row, shared] { runTagRow(*r, *shared); });
            break;
        }
        }
    }
    return rootMenu;
}

}  // namespace

void runTagRow(const TagMenuRow& row, const TagMenuHooks& hooks)
{
    // A dialog row never reaches the target. Availability is asked again because the answer may
    // have changed since the menu was built, and because this function can be called without a
    // menu.
    if (row.action.form == TagForm::Dialog) {
        if (!dialogEnabled(row.action, hooks))
            return;
        if (!row.action.notice.isEmpty() && hooks.showNotice)
            hooks.showNotice(QCoreApplication::translate("TagMenus", row.action.notice.toUtf8().constData()));
        hooks.openDialog(row.action.dialog);
        return;
    }
    // The target is asked for on each run and not kept, so the command writes into whatever text
    // the hook returns at that moment.
    ui::TextSelection* target = hooks.target ? hooks.target() : nullptr;
    if (target)
        applyTagAction(row.action, *target, hooks.clock);
}

QByteArray dateAndTimeText(const QDateTime& when)
{
    return ui::encodeWindows1252(ui::formatLongDate(when.date()) + QStringLiteral("  ") +
                                 ui::formatTime12(when.time(), false));
}

void applyTagAction(const TagAction& action, ui::TextSelection& target, const std::function<QDateTime()>& clock)
{
    // There is no default branch, so a compiler that checks enum switches can point out a form
    // added later and not handled here.
    switch (action.form) {
    case TagForm::Insert:
        InsertTextAtSelection(target, action.text);
        break;
    case TagForm::InsertAndFocus:
        insertAndFocus(target, action.text);
        break;
    case TagForm::InsertAndBackOff:
        insertAndBackOff(target, action.text, action.backOff);
        break;
    case TagForm::InsertFocusAndBackOff:
        insertFocusAndBackOff(target, action.text, action.backOff);
        break;
    case TagForm::Wrap:
        WrapSelection(target, action.text, action.end);
        break;
    case TagForm::WrapInline:
        wrapInline(target, action.text, action.end, action.backOff, action.startWhenWrapping);
        break;
    case TagForm::DateAndTime:
        // The clock is read when the command runs, not when the menu is built.
        InsertTextAtSelection(target, dateAndTimeText(clock ? clock() : QDateTime::currentDateTime()));
        break;
    case TagForm::None:
    case TagForm::Dialog:
    case TagForm::Disabled:
        break;
    }
}

QMenu* buildInsertMenu(QWidget* parent, const TagMenuHooks& hooks)
{
    return buildMenu(kInsertMenuName, parent, hooks);
}

QMenu* buildNetscapeMenu(QWidget* parent, const TagMenuHooks& hooks)
{
    return buildMenu(kNetscapeMenuName, parent, hooks);
}

void buildTagMenus(QMenuBar* bar, const TagMenuHooks& hooks)
{
    // QMenuBar::addMenu does not take ownership of a menu; passing the bar as the parent is what
    // ties the menus' lifetime to it.
    bar->addMenu(buildInsertMenu(bar, hooks));
    bar->addMenu(buildNetscapeMenu(bar, hooks));
}

QStringList tagMenuShortcuts()
{
    QStringList keys;
    for (const TagMenuRow& row : tagMenuTable()) {
        if (!row.shortcut.isEmpty())
            keys << row.shortcut;
    }
    return keys;
}

}  // namespace orr::document
