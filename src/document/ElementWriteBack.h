// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

namespace orr::ui {
class TextControl;
}

namespace orr::document {

// Turns the element at `start`, which the page holds as `original`, into
// `edited`: only the span between their common start and end is replaced,
// as one undo step, and the caret stays on the character it was on (moved
// with the text after the span, kept inside it where it still fits). No
// difference, no change: the undo history stays as it was.
void writeBackElement(ui::TextControl& text, qint64 start, QByteArrayView original, QByteArrayView edited);

}  // namespace orr::document
