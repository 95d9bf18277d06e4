// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace orr::shell {

enum class MenuRowKind {
    Menu,  // a menu of the menu bar
    Submenu,
    Item,
    Separator,
    RecentFiles,  // the separator and the four recent-file entries
    TagMenu,      // one of the two tag menus, from their own table
};

// One row of the menus of the main window (shown while no document is open)
// and of the document windows. A row both carry is written once; where they
// differ, the two names or captions stand side by side. Rows are written
// with designated initialisers; a field left out is nullptr.
struct MenuRow {
    MenuRowKind kind;
    const char* parent = nullptr;        // the key of the menu holding the row; nullptr for the menu bar
    const char* key = nullptr;           // the row's key in this table
    const char* mainName = nullptr;      // objectName in the main window's menus; nullptr: not there
    const char* documentName = nullptr;  // objectName in a document window's menus; nullptr: not there
    const char* caption = nullptr;
    const char* documentCaption = nullptr;  // a document window's caption where it differs; nullptr: the same
    const char* shortcuts = nullptr;        // portable text, ";" between several; nullptr: none
    const char* command = nullptr;          // the command it runs; nullptr for menus and separators
};

// In menu order; a menu's row comes before the rows it holds.
const std::vector<MenuRow>& menuTable();

}  // namespace orr::shell
