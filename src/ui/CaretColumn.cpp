// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CaretColumn.h"

#include "ui/Utf8Count.h"

#include <Qsci/qsciscintillabase.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace orr::ui {

namespace {

// Lines whose marks are kept; the least recently used goes first.
constexpr std::size_t kLinesKept = 8;
// How far to look for a byte a count can resume at, past trail bytes.
constexpr qint64 kResumeSearch = 16;
// Stretches from this length on are counted here rather than by the editor.
constexpr qint64 kDirectCountFrom = 1024;

}  // namespace

CaretColumn::CaretColumn(QsciScintillaBase& editor, qint64 markSpacing)
    : QObject(&editor), editor_(editor), markSpacing_(qMax<qint64>(markSpacing, 2 * kResumeSearch))
{
    connect(&editor, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char* text, int length, int linesAdded, int, int, int, int, int) {
                modified(position, type, linesAdded != 0 ? nullptr : text, length);
            });
}

void CaretColumn::forget()
{
    lines_.clear();
}

qint64 CaretColumn::characters(qint64 from, qint64 to) const
{
    if (to <= from)
        return 0;
    if (editor_.SendScintilla(QsciScintillaBase::SCI_GETCODEPAGE) != QsciScintillaBase::SC_CP_UTF8)
        return to - from;
    if (to - from >= kDirectCountFrom && resumable(from) && resumable(to)) {
        // Counted from the bytes in place, on either side of the editor's gap
        // (which stays put), several times quicker than the editor's own
        // count for text that is mostly ASCII.
        const qint64 gap = qBound(from, qint64(editor_.SendScintilla(QsciScintillaBase::SCI_GETGAPPOSITION)), to);
        if (gap == from || gap == to || resumable(gap)) {
            const auto count = [this](qint64 start, qint64 end) -> qint64 {
                if (end <= start)
                    return 0;
                const auto* bytes = reinterpret_cast<const char*>(
                    editor_.SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, static_cast<unsigned long>(start),
                                          static_cast<long>(end - start)));
                return bytes ? countUtf8Characters(bytes, end - start) : -1;
            };
            const qint64 before = count(from, gap);
            const qint64 after = count(gap, to);
            if (before >= 0 && after >= 0)
                return before + after;
        }
    }
    return editor_.SendScintilla(QsciScintillaBase::SCI_COUNTCHARACTERS, static_cast<unsigned long>(from),
                                 static_cast<long>(to));
}

char CaretColumn::byteAt(qint64 position) const
{
    if (position < 0)
        return 0;
    return static_cast<char>(
        editor_.SendScintilla(QsciScintillaBase::SCI_GETCHARAT, static_cast<unsigned long>(position)));
}

// A UTF-8 character spans only trail bytes after its first: a count that
// reached any earlier byte steps onto this one.
bool CaretColumn::resumable(qint64 position) const
{
    if (editor_.SendScintilla(QsciScintillaBase::SCI_GETCODEPAGE) != QsciScintillaBase::SC_CP_UTF8)
        return true;
    return (static_cast<unsigned char>(byteAt(position)) & 0xC0) != 0x80;
}

CaretColumn::LineMarks& CaretColumn::marksOfLine(qint64 lineStart)
{
    auto found = std::find_if(lines_.begin(), lines_.end(),
                              [lineStart](const LineMarks& line) { return line.lineStart == lineStart; });
    if (found == lines_.end()) {
        if (lines_.size() >= kLinesKept)
            lines_.pop_back();
        LineMarks fresh;
        fresh.lineStart = lineStart;
        lines_.insert(lines_.begin(), std::move(fresh));
        return lines_.front();
    }
    std::rotate(lines_.begin(), found, found + 1);
    return lines_.front();
}

// Counts on from a known place, laying down marks along the way when the
// stretch is long.
qint64 CaretColumn::countFrom(LineMarks& line, const Mark& from, qint64 to)
{
    Mark at = from;
    while (to - at.position > markSpacing_) {
        qint64 next = at.position + markSpacing_;
        const qint64 limit = next + kResumeSearch;
        while (next < limit && !resumable(next))
            ++next;
        if (next >= to || !resumable(next))
            break;
        at.column += characters(at.position, next);
        at.position = next;
        const auto place = std::lower_bound(line.marks.begin(), line.marks.end(), next,
                                            [](const Mark& m, qint64 p) { return m.position < p; });
        if (place == line.marks.end() || place->position != next)
            line.marks.insert(place, at);
    }
    return at.column + characters(at.position, to);
}

CaretColumn::Place CaretColumn::place()
{
    const qint64 position = editor_.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const qint64 line = editor_.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                              static_cast<unsigned long>(position));
    const qint64 lineStart = editor_.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE,
                                                   static_cast<unsigned long>(line));
    LineMarks& marks = marksOfLine(lineStart);

    // The nearest place whose count is known, on either side.
    Mark nearest{lineStart, 0};
    const auto after = std::upper_bound(marks.marks.begin(), marks.marks.end(), position,
                                        [](qint64 p, const Mark& m) { return p < m.position; });
    if (after != marks.marks.begin())
        nearest = *(after - 1);
    const auto distance = [position](const Mark& m) {
        return m.position > position ? m.position - position : position - m.position;
    };
    // Counting back is only sound from a place a count steps onto (as the
    // caret nearly always is: not inside a character).
    const bool caretResumable = resumable(position);
    if (caretResumable && after != marks.marks.end() && distance(*after) < distance(nearest))
        nearest = *after;
    if (marks.hasCaret && (caretResumable || marks.caret.position <= position) &&
        distance(marks.caret) < distance(nearest))
        nearest = marks.caret;

    const qint64 column = nearest.position <= position ? countFrom(marks, nearest, position)
                                                       : nearest.column - characters(position, nearest.position);
    marks.hasCaret = caretResumable;
    marks.caret = {position, column};
    return {line + 1, column + 1};
}

void CaretColumn::modified(int position, int type, const char* text, int length)
{
    if (lines_.empty())
        return;
    if (type & QsciScintillaBase::SC_MOD_BEFOREINSERT) {
        beforeChange(position, 0);
    } else if (type & QsciScintillaBase::SC_MOD_BEFOREDELETE) {
        beforeChange(position, length);
    } else if (type & QsciScintillaBase::SC_MOD_INSERTTEXT) {
        const bool breaks = !text || std::memchr(text, '\n', std::size_t(length)) ||
                            std::memchr(text, '\r', std::size_t(length));
        afterInsert(position, length, breaks);
    } else if (type & QsciScintillaBase::SC_MOD_DELETETEXT) {
        afterDelete(position, length);
    }
}

// Before a change at or after a line's start: the stretch about it that a
// count can resume on at both ends, and its count. Known places past the
// stretch keep their bytes, so the change moves their counts by what the
// stretch gained or lost; those before the change keep theirs.
void CaretColumn::beforeChange(qint64 position, qint64 removed)
{
    for (LineMarks& line : lines_) {
        line.pending = false;
        if (position < line.lineStart)
            continue;
        qint64 last = line.hasCaret ? line.caret.position : -1;
        if (!line.marks.empty())
            last = std::max(last, line.marks.back().position);
        if (last < position)
            continue;
        qint64 start = position == line.lineStart ? position : position - 1;
        while (start > line.lineStart && position - start < kResumeSearch && !resumable(start))
            --start;
        qint64 end = position + removed;
        while (end - (position + removed) < kResumeSearch && !resumable(end))
            ++end;
        if ((start != line.lineStart && !resumable(start)) || !resumable(end))
            continue;  // Not found: what lies past the change is dropped.
        line.pending = true;
        line.regionStart = start;
        line.regionEnd = end;
        // Nothing past the stretch (all of it removed, say): nothing to count.
        line.regionColumns = last >= end ? characters(start, end) : -1;
    }
}

namespace {

// Drops the places from `from` on that lie before `to`, and moves the rest by
// `shift` bytes and `columns` characters.
void adjust(std::vector<CaretColumn::Mark>& marks, bool& hasCaret, CaretColumn::Mark& caret, qint64 from, qint64 to,
            qint64 shift, qint64 columns)
{
    const auto dropped = [from, to](const CaretColumn::Mark& m) { return m.position >= from && m.position < to; };
    marks.erase(std::remove_if(marks.begin(), marks.end(), dropped), marks.end());
    for (CaretColumn::Mark& m : marks) {
        if (m.position >= to) {
            m.position += shift;
            m.column += columns;
        }
    }
    if (hasCaret && dropped(caret))
        hasCaret = false;
    else if (hasCaret && caret.position >= to)
        caret = {caret.position + shift, caret.column + columns};
}

}  // namespace

void CaretColumn::afterInsert(qint64 position, qint64 length, bool breaks)
{
    for (LineMarks& line : lines_) {
        if (position < line.lineStart) {
            // The whole line moves on, as it is.
            line.lineStart += length;
            adjust(line.marks, line.hasCaret, line.caret, 0, 0, length, 0);
            continue;
        }
        if (!line.pending || breaks) {
            // Past a new break, or past a change not seen before it came: gone.
            adjust(line.marks, line.hasCaret, line.caret, position, std::numeric_limits<qint64>::max(), 0, 0);
            continue;
        }
        const qint64 gained = line.regionColumns < 0
                                  ? 0
                                  : characters(line.regionStart, line.regionEnd + length) - line.regionColumns;
        adjust(line.marks, line.hasCaret, line.caret, position, line.regionEnd, length, gained);
        line.pending = false;
    }
}

void CaretColumn::afterDelete(qint64 position, qint64 length)
{
    for (auto line = lines_.begin(); line != lines_.end();) {
        if (position + length <= line->lineStart) {
            line->lineStart -= length;
            adjust(line->marks, line->hasCaret, line->caret, 0, 0, -length, 0);
        } else if (position < line->lineStart) {
            // The line's start went with the text.
            line = lines_.erase(line);
            continue;
        } else if (!line->pending) {
            adjust(line->marks, line->hasCaret, line->caret, position, std::numeric_limits<qint64>::max(), 0, 0);
        } else {
            const qint64 gained = line->regionColumns < 0 ? 0
                                                          : characters(line->regionStart, line->regionEnd - length) -
                                                                line->regionColumns;
            adjust(line->marks, line->hasCaret, line->caret, position, line->regionEnd, -length, gained);
            line->pending = false;
        }
        ++line;
    }
}

}  // namespace orr::ui
