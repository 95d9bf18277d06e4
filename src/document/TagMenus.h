// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/TagMenuTable.h"
#include "ui/TextSelection.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

class QMenu;
class QMenuBar;
class QWidget;

namespace orr::document {

// What the tag menus need from the window that carries them.
struct TagMenuHooks {
    // The text the commands write into; nullptr means there is none and the
    // command does nothing.
    std::function<ui::TextSelection*()> target;
    // Read only by "&Date and Time"; empty means the system clock.
    std::function<QDateTime()> clock;
    // A dialog row is enabled only while both of these are set and
    // dialogAvailable(form name) is true when the menu is built.
    std::function<bool(const QString& dialog)> dialogAvailable;
    std::function<void(const QString& dialog)> openDialog;
    // Shows a row's notice (an OK message box titled with the application
    // title) before its dialog opens; empty means no message is shown.
    std::function<void(const QString& text)> showNotice;
};

// "mmmm dd, yyyy " + "  " + "h:mm AM/PM": three blanks between year and hour.
QByteArray dateAndTimeText(const QDateTime& when);

// Carries out one insertion action on `target`. Dialog, disabled and empty
// actions write nothing. `clock` is read only for the date and time.
void applyTagAction(const TagAction& action, ui::TextSelection& target,
                    const std::function<QDateTime()>& clock = {});

// Runs a row as choosing its menu item does: a dialog row opens its dialog
// (after its notice) when the hooks make it available; any other row writes
// into the hooks' target.
void runTagRow(const TagMenuRow& row, const TagMenuHooks& hooks);

// The two menus, parented to `parent`, each with all its submenus and items.
QMenu* buildInsertMenu(QWidget* parent, const TagMenuHooks& hooks);
QMenu* buildNetscapeMenu(QWidget* parent, const TagMenuHooks& hooks);

// Appends both menus to `bar`, Insert HTML first.
void buildTagMenus(QMenuBar* bar, const TagMenuHooks& hooks);

// Every shortcut of the two menus, in portable text, in menu order.
QStringList tagMenuShortcuts();

}  // namespace orr::document
