// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Insertion.h"

namespace orr::document {

namespace {

// Puts text at a document's selection, and where asked gives the focus and moves the caret back.
// Each function edits first and backs off last, because backOff counts from the caret as the edit
// has left it. WrapSelection is wrapInline with the end text's length as back-off.
void backOff(ui::TextSelection& target, qint64 k)
{
    // Stops at the start of the text if k is larger than the caret position.
    target.setCaretPosition(qMax<qint64>(0, target.caretPosition() - k));
}

}  // namespace

void WrapSelection(ui::TextSelection& target, const QByteArray& startTag, const QByteArray& endTag)
{
    wrapInline(target, startTag, endTag, endTag.size());
}

void InsertTextAtSelection(ui::TextSelection& target, const QByteArray& textToInsert)
{
    target.replaceSelection(textToInsert);
}

void insertAndFocus(ui::TextSelection& target, const QByteArray& text)
{
    target.replaceSelection(text);
    target.giveFocus();
}

void insertAndBackOff(ui::TextSelection& target, const QByteArray& text, qint64 k)
{
    target.replaceSelection(text);
    backOff(target, k);
}

void insertFocusAndBackOff(ui::TextSelection& target, const QByteArray& text, qint64 k)
{
    target.replaceSelection(text);
    target.giveFocus();
    backOff(target, k);
}

void wrapInline(ui::TextSelection& target, const QByteArray& start, const QByteArray& end, qint64 k,
                const QByteArray& startWhenWrapping)
{
    if (!target.hasSelection()) {
        // The back-off applies only in this branch; around a selection, k is ignored.
        target.replaceSelection(start + end);
        target.giveFocus();
        backOff(target, k);
        return;
    }
    target.surroundSelection(startWhenWrapping.isEmpty() ? start : startWhenWrapping, end);
    target.giveFocus();
}

}  // namespace orr::document
