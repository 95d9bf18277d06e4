// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orr::document {
class DocumentTable;
class DocumentWindow;
}  // namespace orr::document
namespace orr::ui {
class Platform;
}

namespace orr::shell {

class MainWindow;

// Opens a new empty document window in the table's first free entry; it
// becomes the active document.
document::DocumentWindow* NewBlankDocument(document::DocumentTable& documents, MainWindow& main);
// Closes the active window again and again until none is left or one refuses.
void CloseAllDocuments(MainWindow& main);

// The clipboard commands of the Edit menu and the toolbar.
void cutCommand(ui::Platform& platform, document::DocumentWindow& window);
void copyCommand(ui::Platform& platform, document::DocumentWindow& window);
void pasteCommand(ui::Platform& platform, document::DocumentWindow& window);
void deleteCommand(document::DocumentWindow& window);

}  // namespace orr::shell
