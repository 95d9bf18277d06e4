// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/TextPlaces.h"

#include <algorithm>

namespace orr::document {

// Translates between byte offsets and lines or columns. The line starts are gathered once here, so
// finding a line is a binary search, while columns are counted by walking from the line's start or
// from where the last walk on that line stopped. Those remembered places change inside const
// methods, so one object must not be asked from two threads at once. The text is held by reference
// and has to outlive this object unchanged.
TextPlaces::TextPlaces(const QByteArray& text, bool singleByte) : text_(text), singleByte_(singleByte)
{
    lineStarts_.push_back(0);
    const char* p = text.constData();
    const qint64 size = text.size();
    for (qint64 i = 0; i < size; ++i) {
        if (p[i] == '\n') {
            lineStarts_.push_back(i + 1);
        } else if (p[i] == '\r') {
            // CR LF is stepped over as one ending: "a\r\nb" has line starts 0 and 3.
            if (i + 1 < size && p[i + 1] == '\n')
                ++i;
            lineStarts_.push_back(i + 1);
        }
    }
}

// In UTF-8 the bytes of the form 10xxxxxx continue a character, and all others begin one.
bool TextPlaces::startsCharacter(qint64 offset) const
{
    return singleByte_ || (static_cast<unsigned char>(text_[offset]) & 0xC0) != 0x80;
}

int TextPlaces::lineOf(qint64 offset) const
{
    const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
    return int(after - lineStarts_.begin());
}

qint64 TextPlaces::lineEnd(int line) const
{
    if (line >= lineCount())
        return text_.size();
    // Lines count from 1 and the vector from 0, so this is the start of the next line; the ending
    // is then stepped back over, LF before CR.
    qint64 end = lineStarts_[size_t(line)];
    if (end > 0 && text_[end - 1] == '\n')
        --end;
    if (end > 0 && text_[end - 1] == '\r')
        --end;
    return end;
}

int TextPlaces::columnOf(qint64 offset) const
{
    const int line = lineOf(offset);
    qint64 at = lineStarts_[size_t(line - 1)];
    int column = 1;
    // The remembered place helps only when it is not past `offset`; otherwise the walk starts
    // again at the line's start.
    if (lastColumn_.line == line && lastColumn_.offset <= offset) {
        at = lastColumn_.offset;
        column = lastColumn_.column;
    }
    for (; at < offset && at < text_.size(); ++at) {
        if (startsCharacter(at))
            ++column;
    }
    lastColumn_ = {line, column, at};
    return column;
}

qint64 TextPlaces::offsetOfTabbedColumn(int line, int column) const
{
    if (line < 1)
        return 0;
    if (line > lineCount())
        return text_.size();
    const qint64 end = lineEnd(line);
    qint64 at = lineStarts_[size_t(line - 1)];
    int col = 1;
    if (lastTabbed_.line == line && lastTabbed_.column <= column) {
        at = lastTabbed_.offset;
        col = lastTabbed_.column;
    }
    while (at < end && col < column) {
        // A tab moves to the next of columns 9, 17 and so on: from column 3 it adds 8 - 2 = 6. It
        // may pass the column asked for, and then the offset after the tab is the answer.
        if (text_[at] == '\t')
            col += 8 - (col - 1) % 8;
        else
            ++col;
        ++at;
        while (at < end && !startsCharacter(at))
            ++at;
    }
    lastTabbed_ = {line, col, at};
    return at;
}

}  // namespace orr::document
