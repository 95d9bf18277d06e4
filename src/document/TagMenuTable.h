// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace orr::document {

// The two tag menus of the document window ("&Insert HTML" and
// "&HTML Extensions") as plain data: every item, in menu order.

enum class TagMenuKind { Submenu, Separator, Action };

enum class TagForm {
    None,                   // submenus and separators
    Insert,                 // T
    InsertAndFocus,         // T
    InsertAndBackOff,       // T, k
    InsertFocusAndBackOff,  // T, k
    Wrap,                   // S, E
    WrapInline,             // S, E, k, optionally a different S over a selection
    DateAndTime,            // the current date and time, inserted
    Dialog,                 // a modal dialog, named by its form
    Disabled,               // shown, never enabled
};

struct TagAction {
    TagForm form = TagForm::None;
    QByteArray text;               // T, or the start text S of a wrap
    QByteArray end;                // E
    qint64 backOff = 0;            // k
    QByteArray startWhenWrapping;  // S over a selection; empty = same as S
    QString dialog;                // the dialog's form name
    QString notice;                // a message shown before the dialog opens
};

struct TagMenuRow {
    QString name;      // objectName; array elements are "<array>_<n>"
    QString caption;   // with the access-key ampersand
    QString shortcut;  // QKeySequence portable text, or empty
    QString parent;    // the submenu holding the row; empty for the two menus
    TagMenuKind kind = TagMenuKind::Action;
    TagAction action;
};

inline constexpr const char* kInsertMenuName = "InsertMenu";
inline constexpr const char* kNetscapeMenuName = "NetscapeMenu";

// Built once; a submenu's row always comes before the rows it holds.
const std::vector<TagMenuRow>& tagMenuTable();

// nullptr when no row has that name.
const TagMenuRow* findTagMenuRow(const QString& name);

// What replaces the obsolete markup the row writes ("Obsolete in HTML
// today: use ..."), for its status text and tool tip; empty when what it
// writes is current.
QString obsoleteGuidanceOf(const TagMenuRow& row);

}  // namespace orr::document
