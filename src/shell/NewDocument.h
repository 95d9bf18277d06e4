// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QDateTime;

namespace orr::document {
class DocumentTable;
class DocumentWindow;
}  // namespace orr::document

namespace orr::shell {

class MainWindow;
struct BodyDialogTools;
struct ShellState;

// New button and "Starter Template": a new window holding the skeleton with
// the title asked for (the title and body dialogs open over `main`), the
// caret inside the body.
void StarterTemplate(const BodyDialogTools& tools, document::DocumentTable& documents, MainWindow& main);

// Document window 1 as the start-up sequence creates it: entry 1, both flags
// clear, "Untitled:1", maximised, shown and focused.
document::DocumentWindow* createStartupWindow(document::DocumentTable& documents, MainWindow& main);
// Fills the start-up window with a skeleton in one step, with the configured
// font, not modified, focused, the caret inside the body; the title and body
// attributes are those the start-up dialogs left in `shell`.
void fillStartupSkeleton(document::DocumentWindow& window, const ShellState& shell, const QDateTime& now,
                         bool withTitle);

}  // namespace orr::shell
