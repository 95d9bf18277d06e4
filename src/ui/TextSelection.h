// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace orr::ui {

// The selection operations every writer of the program uses on a document's
// text. Positions are byte offsets; CR LF counts 2.
class TextSelection {
public:
    virtual ~TextSelection() = default;

    virtual QByteArray selectedBytes() const = 0;
    virtual bool hasSelection() const = 0;
    // Removes the selected text, inserts `bytes` in its place and leaves the
    // caret right after them with nothing selected.
    virtual void replaceSelection(const QByteArray& bytes) = 0;
    // The same result as replaceSelection(before + selection + after), without
    // moving the selected text.
    virtual void surroundSelection(const QByteArray& before, const QByteArray& after) = 0;
    // The selection start, as the caret position of the selection operations.
    virtual qint64 caretPosition() const = 0;
    // Moves the caret and clears the selection; beyond the end means the end.
    virtual void setCaretPosition(qint64 position) = 0;
    virtual void giveFocus() = 0;
};

}  // namespace orr::ui
