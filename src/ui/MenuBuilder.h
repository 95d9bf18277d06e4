// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <functional>

namespace orr::ui {

// Adds a named item with caption, optional shortcut and handler to a menu.
// Without a handler the item is shown disabled.
QAction* addMenuItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {},
                     std::function<void()> handler = {});
QAction* addSeparator(QMenu* menu, const char* name);
QMenu* addSubmenu(QMenu* menu, const char* name, const QString& caption);
QMenu* newMenu(QWidget* owner, const char* name, const QString& caption);

// Shows a file path as a menu caption: "&" in it is not an access key.
QString menuCaptionForPath(const QString& path);

}  // namespace orr::ui
