// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/TagState.h"
#include "ui/Settings.h"

#include <QByteArray>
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

// The element on the page a dialog opens on to edit, instead of writing a
// new one at the selection.
struct EditedElement {
    qint64 start = 0;     // its first byte in the document
    QByteArray original;  // its bytes as the page has them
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
    // Set when the dialog edits an element already on the page.
    const EditedElement* edited = nullptr;
    // The folder of the document's file, for names relative to it; empty
    // for a document never saved.
    QString documentFolder{};

    QString selectedText() const;
    // Replaces the selection, encoded for the document: characters a
    // single-byte document cannot hold arrive as numeric references.
    void insert(const QString& text) const;
    // The edited element written back: what the builder wrote for the
    // fields as read (`before`) and as confirmed (`after`) merged into the
    // page's bytes, only the changed span replaced, as one undo step, the
    // caret kept where it was.
    void writeBack(const QString& before, const QString& after) const;
};

}  // namespace orr::tags
