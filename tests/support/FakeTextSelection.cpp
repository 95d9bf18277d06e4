// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeTextSelection.h"

#include <utility>

namespace orr::test {

// Keeps a byte buffer and one selected range, clamped so that it lies inside the buffer. Both
// edits leave the caret behind the bytes they wrote with nothing selected, and count as one change
// each.
FakeTextSelection::FakeTextSelection(QByteArray text, qint64 selectionStart, qint64 selectionLength)
    : text_(std::move(text))
{
    start_ = qBound<qint64>(0, selectionStart, text_.size());
    length_ = qBound<qint64>(0, selectionLength, text_.size() - start_);
}

QByteArray FakeTextSelection::selectedBytes() const
{
    return text_.mid(start_, length_);
}

bool FakeTextSelection::hasSelection() const
{
    return length_ > 0;
}

void FakeTextSelection::replaceSelection(const QByteArray& bytes)
{
    text_.replace(start_, length_, bytes);
    start_ += bytes.size();
    length_ = 0;
    ++changes_;
}

void FakeTextSelection::surroundSelection(const QByteArray& before, const QByteArray& after)
{
    // The later insert goes first, so start_ still fits the second one. Surrounding "b" in "abc"
    // with "<b>" and "</b>" puts the caret at 1 + 3 + 1 + 4 = 9.
    text_.insert(start_ + length_, after);
    text_.insert(start_, before);
    start_ += before.size() + length_ + after.size();
    length_ = 0;
    ++changes_;
}

qint64 FakeTextSelection::caretPosition() const
{
    return start_;
}

void FakeTextSelection::setCaretPosition(qint64 position)
{
    start_ = qBound<qint64>(0, position, text_.size());
    length_ = 0;
}

void FakeTextSelection::giveFocus()
{
    focusGiven_ = true;
}

}  // namespace orr::test
