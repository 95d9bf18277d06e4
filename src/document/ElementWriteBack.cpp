// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ElementWriteBack.h"

#include "document/TagRewrite.h"
#include "ui/TextControl.h"

#include <algorithm>

namespace orr::document {

// Writes an edited element back by replacing only the bytes that differ, as one undo step, and
// keeps the caret at its place in the text. The original must still stand at start, since the
// range is computed from it.
void writeBackElement(ui::TextControl& text, qint64 start, QByteArrayView original, QByteArrayView edited)
{
    const ChangedSpan span = changedSpan(original, edited);
    const qint64 from = start + span.commonStart;
    const qint64 to = start + original.size() - span.commonEnd;
    const qint64 newLength = edited.size() - span.commonStart - span.commonEnd;
    if (to == from && newLength == 0)
        return;
    const qint64 caret = text.caretPosition();
    const QByteArray replacement = edited.sliced(span.commonStart, newLength).toByteArray();
    text.SendScintilla(QsciScintillaBase::SCI_BEGINUNDOACTION);
    text.replaceRange(from, to, replacement);
    text.SendScintilla(QsciScintillaBase::SCI_ENDUNDOACTION);
    // Replacing 10 to 14 with 6 bytes moves a caret at 20 to 22; with 1 byte, a caret at 13 is
    // pulled back to 11.
    const qint64 moved = caret >= to ? caret + newLength - (to - from) : std::min(caret, from + newLength);
    text.setCaretPosition(moved);
}

}  // namespace orr::document
