// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orr::document {
class DocumentWindow;
}

namespace orr::ui {
class Platform;
}

namespace orr::shell {

struct DocumentTools;
struct RecentFileTools;
struct ShellState;

void OpenCommand(const DocumentTools& tools, ShellState& shell, const RecentFileTools& recent);
// Reads the file into a new document window; false (after the message) when
// it cannot be read whole, and then no window opens.
bool OpenDocumentFile(const DocumentTools& tools, const QString& path);
// The Save As dialog, starting in the last chosen file's folder: the chosen
// full path (kept as the last chosen file), or "" when cancelled.
QString AskSaveFileName(ui::Platform& platform, ShellState& shell);
// Writes the window's text and CR LF to the path; true when it was saved.
// The safety copy of a file overwritten in place goes to `stateDir`.
bool SaveDocument(ui::Platform& platform, const QString& stateDir, document::DocumentWindow& window,
                  const QString& path);
// The File commands on a document; the menus and toolbar hand them the
// document they act on.
void SaveCommand(ui::Platform& platform, ShellState& shell, const QString& stateDir,
                 document::DocumentWindow& window);
void SaveAsCommand(ui::Platform& platform, ShellState& shell, const QString& stateDir, const RecentFileTools& recent,
                   document::DocumentWindow& window);
void InsertFileCommand(ui::Platform& platform, const ShellState& shell, document::DocumentWindow& window);

}  // namespace orr::shell
