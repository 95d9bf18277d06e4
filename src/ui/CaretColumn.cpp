// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CaretColumn.h"

#include <Qsci/qsciscintillabase.h>

#include <cstring>

namespace orr::ui {

CaretColumn::CaretColumn(QsciScintillaBase& editor)
    : QObject(&editor), editor_(editor)
{
    connect(&editor, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char* text, int length, int linesAdded, int, int, int, int, int) {
                modified(position, type, text, length, linesAdded);
            });
}

qint64 CaretColumn::characters(qint64 from, qint64 to) const
{
    if (to <= from)
        return 0;
    if (editor_.SendScintilla(QsciScintillaBase::SCI_GETCODEPAGE) != QsciScintillaBase::SC_CP_UTF8)
        return to - from;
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

CaretColumn::Place CaretColumn::place()
{
    const qint64 position = editor_.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const qint64 line = editor_.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                              static_cast<unsigned long>(position));
    if (knownPosition_ >= 0 && line == knownLine_) {
        if (position >= knownPosition_)
            knownColumn_ += characters(knownPosition_, position);
        else
            knownColumn_ -= characters(position, knownPosition_);
    } else {
        knownLineStart_ = editor_.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE,
                                                static_cast<unsigned long>(line));
        knownColumn_ = characters(knownLineStart_, position);
        knownLine_ = line;
    }
    knownPosition_ = position;
    return {line + 1, knownColumn_ + 1};
}

void CaretColumn::modified(int position, int type, const char* text, int length, int linesAdded)
{
    if (knownPosition_ < 0 || position > knownPosition_)
        return;
    if (type & QsciScintillaBase::SC_MOD_INSERTTEXT) {
        // A break, even one that adds no line (an LF after a lone CR joins the two), moves line starts.
        const bool breaks = linesAdded != 0 || !text || std::memchr(text, '\n', std::size_t(length)) ||
                            std::memchr(text, '\r', std::size_t(length)) ||
                            (byteAt(position - 1) == '\r' && byteAt(position + length) == '\n');
        if (breaks) {
            forget();
        } else if (position < knownLineStart_) {
            knownLineStart_ += length;
            knownPosition_ += length;
        } else if (position < knownPosition_) {
            knownPosition_ += length;
            knownColumn_ += characters(position, position + length);
        }
        // At the known position itself the text follows it: the column there is unchanged.
        return;
    }
    if (type & QsciScintillaBase::SC_MOD_BEFOREDELETE) {
        const qint64 end = qint64(position) + length;
        const char* bytes = reinterpret_cast<const char*>(
            editor_.SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, static_cast<unsigned long>(position),
                                  static_cast<long>(length)));
        // Taking away what stands between a CR and an LF joins them into one break.
        const bool breaks = !bytes || std::memchr(bytes, '\n', std::size_t(length)) ||
                            std::memchr(bytes, '\r', std::size_t(length)) ||
                            (byteAt(position - 1) == '\r' && byteAt(end) == '\n');
        if (breaks) {
            forget();
        } else if (end <= knownLineStart_) {
            knownLineStart_ -= length;
            knownPosition_ -= length;
        } else if (position < knownPosition_) {
            const qint64 before = qMin(end, knownPosition_);
            knownColumn_ -= characters(position, before);
            knownPosition_ = end >= knownPosition_ ? position : knownPosition_ - length;
        }
    }
}

}  // namespace orr::ui
