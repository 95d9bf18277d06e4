// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

namespace orr::document {
class DocumentWindow;
struct SearchState;
}  // namespace orr::document
namespace orr::ui {
class Platform;
}

namespace orr::shell {

class MainWindow;

// What the modeless search dialogs use: the search state, the platform, and
// the main window that owns them and knows which document is active.
struct SearchTools {
    document::SearchState& search;
    ui::Platform& platform;
    MainWindow& main;
};

// FindText is kept as text and encoded for the document each search runs in
// (UTF-8 without a document), so that a search compares bytes with bytes. A
// text the document cannot hold has no bytes there and finds nothing.
void storeFindText(document::SearchState& search, const document::DocumentWindow* doc, const QString& text);

// Searches FindText from the document's caret and selects the match, or
// reports the end of the search.
void FindNextMatch(document::DocumentWindow& doc, document::SearchState& search, ui::Platform& platform);

// Edit > Find..., Find Next and Replace...: the modeless dialogs open with
// the selection of `doc` (none when null) and act on whichever document is
// active when their buttons are pressed. `dialog` holds the dialog while it
// is loaded; Find Next opens the Find dialog there when nothing is sought yet.
void findCommand(const SearchTools& tools, QPointer<QDialog>& dialog, const document::DocumentWindow* doc);
void findNextCommand(const SearchTools& tools, QPointer<QDialog>& findDialog, document::DocumentWindow& doc);
void replaceCommand(const SearchTools& tools, QPointer<QDialog>& dialog, const document::DocumentWindow* doc);

// Replace and Replace All of the Replace dialog.
void replaceOnce(document::DocumentWindow& doc, document::SearchState& search, ui::Platform& platform,
                 const QString& find, const QString& replacement);
void replaceAllCommand(document::DocumentWindow& doc, document::SearchState& search, ui::Platform& platform,
                       const QString& find, const QString& replacement);

}  // namespace orr::shell
