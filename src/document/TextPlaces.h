// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <vector>

namespace orr::document {

// Lines and columns of a text's bytes (which it does not copy), as the editor counts them: CR LF,
// lone CR and lone LF each end a line; a column counts characters (UTF-8
// sequences, or bytes of a single-byte text) from 1.
class TextPlaces {
public:
    TextPlaces(const QByteArray& text, bool singleByte);

    int lineCount() const { return int(lineStarts_.size()); }
    int lineOf(qint64 offset) const;    // from 1
    int columnOf(qint64 offset) const;  // from 1, a tab counting one
    // The offset of a column counted with tabs to the next multiple of 8, as
    // the HTML library counts; the line's end when the line is shorter.
    qint64 offsetOfTabbedColumn(int line, int column) const;
    qint64 lineEnd(int line) const;

private:
    bool startsCharacter(qint64 offset) const;

    // The last place each walk reached: places asked for in text order walk
    // a long line once, not once each.
    struct Walked {
        int line = 0;
        int column = 0;
        qint64 offset = 0;
    };
    mutable Walked lastColumn_;
    mutable Walked lastTabbed_;

    const QByteArray& text_;
    bool singleByte_;
    std::vector<qint64> lineStarts_;
};

}  // namespace orr::document
