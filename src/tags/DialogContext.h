// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/TagState.h"
#include "ui/Settings.h"

#include <QString>
#include <array>

class QWidget;

namespace orr::ui {
class Platform;
class TextControl;
}  // namespace orr::ui

namespace orr::tags {

// The settings values the dialogs show; handed in, never read from the file.
struct DialogSettings {
    QString imageDir;
    ui::FavouriteURLList favouriteUrls;
};

// Everything a dialog may touch, handed to it when it opens.
struct DialogContext {
    ui::Platform& platform;
    // The active document's text box: the one place a dialog writes.
    ui::TextControl& text;
    TagState& state;
    const DialogSettings& settings;
    // Owner of the dialog (the main window); may be null in tests.
    QWidget* parent = nullptr;

    QString selectedText() const;
    // Replaces the selection, encoded for the document: characters a
    // single-byte document cannot hold arrive as numeric references.
    void insert(const QString& text) const;
};

}  // namespace orr::tags
