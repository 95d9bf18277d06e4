// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/TextSelection.h"

#include <QByteArray>

namespace orr::document {

// The forms by which commands, buttons and dialogs put text into a document.
// The start, end and insert texts are passed in rather than left in shared
// variables: every caller set them immediately before the call anyway.

// Empty selection: start+end at the caret, focus, caret between them.
// Otherwise: start + selection + end, focus, caret after the end text.
void WrapSelection(ui::TextSelection& target, const QByteArray& startTag, const QByteArray& endTag);

// Replace the selection; focus and caret are not touched further.
void InsertTextAtSelection(ui::TextSelection& target, const QByteArray& textToInsert);

void insertAndFocus(ui::TextSelection& target, const QByteArray& text);
void insertAndBackOff(ui::TextSelection& target, const QByteArray& text, qint64 backOff);
void insertFocusAndBackOff(ui::TextSelection& target, const QByteArray& text, qint64 backOff);

// Like WrapSelection, always giving the focus, with the command's own back-off.
// `startWhenWrapping` is the start text used over a selection (some commands
// write it differently there); empty means the same as `start`.
void wrapInline(ui::TextSelection& target, const QByteArray& start, const QByteArray& end, qint64 backOff,
                const QByteArray& startWhenWrapping = {});

}  // namespace orr::document
