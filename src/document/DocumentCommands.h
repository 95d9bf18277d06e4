// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orr::shell {
class App;
}

namespace orr::document {

class DocumentWindow;

// Opens a new empty document window; it becomes the active document.
DocumentWindow* NewBlankDocument(shell::App& app);
// Closes the active window again and again until none is left or one refuses.
void CloseAllDocuments(shell::App& app);

void cutCommand(shell::App& app, DocumentWindow& window);
void copyCommand(shell::App& app, DocumentWindow& window);
void pasteCommand(shell::App& app, DocumentWindow& window);
void deleteCommand(DocumentWindow& window);

}  // namespace orr::document
