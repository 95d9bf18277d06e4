// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FakePlatform.h"
#include "tags/DialogContext.h"
#include "tags/TagState.h"
#include "ui/TextControl.h"

#include <QByteArray>
#include <functional>

class QDialog;

namespace orr::test {

// What a dialog is handed, without a whole program: a real text box, the
// scripted platform and fresh shared state.
struct DialogFixture {
    DialogFixture();

    tags::DialogContext context() { return {platform, text, state, settings, nullptr}; }
    QByteArray bytes() const { return text.allBytes(); }
    // Replaces the text and selects [start, end) (the caret alone when equal).
    void setText(const QByteArray& bytes, qint64 start = 0, qint64 end = -1);
    // Queues a script for the next modal dialog.
    void script(std::function<void(QDialog&)> fill) { platform.modalScripts.push_back(std::move(fill)); }

    FakePlatform platform;
    ui::TextControl text;
    tags::TagState state;
    tags::DialogSettings settings;
};

// Sets the text of the named line edit or editable combo box of a dialog.
void fill(QDialog& dialog, const QString& fieldName, const QString& text);
// The objectName of the field holding the focus; an editable combo box
// stands for its line edit.
QString focusedField(QDialog& dialog);
// Presses Enter in the named line edit or editable combo box.
void pressEnter(QDialog& dialog, const QString& fieldName);

}  // namespace orr::test
