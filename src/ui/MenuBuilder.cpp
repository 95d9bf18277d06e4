// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MenuBuilder.h"

#include "ui/MenuAccessKeys.h"

namespace orr::ui {

// Each menu, item and separator made here gets an object name, so code can find it by that name
// whatever its caption says. A new object is a child of the menu or owner passed in and is deleted
// with it. Submenus and free-standing menus get the stepping for shared access letters while still
// empty; newMenu leaves attaching its menu to the caller.
QAction* addMenuItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                     std::function<void()> handler)
{
    auto* action = new QAction(caption, menu);
    action->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    if (handler)
        QObject::connect(action, &QAction::triggered, menu, [handler = std::move(handler)] { handler(); });
    else
        action->setEnabled(false);
    menu->addAction(action);
    return action;
}

QAction* addSeparator(QMenu* menu, const char* name)
{
    QAction* action = menu->addSeparator();
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QMenu* addSubmenu(QMenu* menu, const char* name, const QString& caption)
{
    auto* sub = new QMenu(caption, menu);
    sub->setObjectName(QString::fromLatin1(name));
    // The action that shows a menu in its parent is a separate object, so it needs the name too.
    sub->menuAction()->setObjectName(QString::fromLatin1(name));
    stepThroughSharedAccessLetters(sub);
    menu->addMenu(sub);
    return sub;
}

QMenu* newMenu(QWidget* owner, const char* name, const QString& caption)
{
    auto* menu = new QMenu(caption, owner);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    stepThroughSharedAccessLetters(menu);
    return menu;
}

QString menuCaptionForPath(const QString& path)
{
    QString caption = path;
    // A doubled "&" is drawn as one: "/a&b" becomes "/a&&b".
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return caption;
}

}  // namespace orr::ui
