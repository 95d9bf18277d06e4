// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orr::document {
class DocumentWindow;
}

namespace orr::shell {

class App;

// New button and "Starter Template": a new window holding the skeleton with
// the title asked for, the caret inside the body.
void StarterTemplate(App& app);

// Document window 1 as the start-up sequence creates it: entry 1, both flags
// clear, "Untitled:1", maximised, shown and focused.
document::DocumentWindow* createStartupWindow(App& app);
// Fills the start-up window with a skeleton in one step, with the configured
// font, not modified, focused, the caret inside the body.
void fillStartupSkeleton(App& app, document::DocumentWindow& window, bool withTitle);

}  // namespace orr::shell
