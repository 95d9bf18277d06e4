// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace orr::document {
class DocumentWindow;
}
namespace orr::preview {
class PreviewEngine;
}
namespace orr::ui {
class Platform;
struct Settings;
}  // namespace orr::ui

namespace orr::shell {

class MainWindow;
class SettingsStore;

// What a document's preview uses: the platform (for the links it follows)
// and the engine every pane shares, made when the first pane asks for it.
struct PreviewTools {
    ui::Platform& platform;
    std::function<preview::PreviewEngine&()> engine;
};

// How long typing must pause before the preview shows the text.
inline constexpr int kPreviewPauseMs = 300;

// Options > Live Preview: flips the setting, keeps it, and shows or hides
// the pane of every document window.
void ToggleLivePreview(ui::Settings& settings, SettingsStore& store, MainWindow& main, const PreviewTools& tools);
// A new document window: its menu item's mark, and its pane when the preview is on.
void setUpLivePreview(const ui::Settings& settings, const PreviewTools& tools, document::DocumentWindow& doc);

}  // namespace orr::shell
