// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <vector>

class QsciScintillaBase;

namespace orr::ui {

// The caret's line and column, for the status bar. The column counts
// characters from the start of the line. Counting them afresh costs the
// length of the line, so the counts are remembered: the caret's last place,
// and along a long line a mark every so often, each adjusted by every
// change. A new place is then counted from the nearest remembered one, and
// typing costs time in proportion to what was typed.
class CaretColumn : public QObject {
    Q_OBJECT
public:
    // Bytes between the marks laid down along a long line.
    static constexpr qint64 kMarkSpacing = 64 * 1024;

    // Along a line longer than `markSpacing` bytes, a mark about every `markSpacing` bytes.
    explicit CaretColumn(QsciScintillaBase& editor, qint64 markSpacing = kMarkSpacing);

    struct Place {
        qint64 line = 1;    // from 1
        qint64 column = 1;  // from 1
    };
    Place place();
    // After a change the notifications did not report (a new document, a
    // change with notifications held back).
    void forget();

    // A position and the characters before it on its line. Every mark is a
    // place where the count can resume: its byte is no UTF-8 trail byte, so
    // a count from the line's start steps onto it, whatever came before.
    struct Mark {
        qint64 position = 0;
        qint64 column = 0;
    };

private:
    // The marks of one line, known by the position of its start; no line
    // break lies between the start and any mark.
    struct LineMarks {
        qint64 lineStart = 0;
        std::vector<Mark> marks;  // ascending, all past lineStart
        // The last place counted, when there is one.
        bool hasCaret = false;
        Mark caret;
        // Set by the notice before a change, used by the one after it.
        bool pending = false;
        qint64 regionStart = 0;
        qint64 regionEnd = 0;
        qint64 regionColumns = 0;  // -1: no known place lies past it
    };

    void modified(int position, int type, const char* text, int length);
    void beforeChange(qint64 position, qint64 removed);
    void afterInsert(qint64 position, qint64 length, bool breaks);
    void afterDelete(qint64 position, qint64 length);
    LineMarks& marksOfLine(qint64 lineStart);
    qint64 countFrom(LineMarks& line, const Mark& from, qint64 to);
    qint64 characters(qint64 from, qint64 to) const;
    bool resumable(qint64 position) const;
    char byteAt(qint64 position) const;

    QsciScintillaBase& editor_;
    const qint64 markSpacing_;
    // The most recently used line first.
    std::vector<LineMarks> lines_;
};

}  // namespace orr::ui
