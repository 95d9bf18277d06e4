// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orr::document {
class DocumentWindow;
}

namespace orr::shell {

class App;

// How long typing must pause before the preview shows the text.
inline constexpr int kPreviewPauseMs = 300;

// Options > Live Preview: flips the setting, keeps it, and shows or hides
// the pane of every document window.
void ToggleLivePreview(App& app);
// A new document window: its menu item's mark, and its pane when the preview is on.
void setUpLivePreview(App& app, document::DocumentWindow& doc);

}  // namespace orr::shell
