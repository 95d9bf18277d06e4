// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QsciScintillaBase;

namespace orr::ui {

// The caret's line and column, for the status bar. The column counts
// characters from the start of the line; it is kept from one position to
// the next and adjusted by each change, so typing costs time in proportion
// to what was typed, not to the length of the line.
class CaretColumn : public QObject {
    Q_OBJECT
public:
    explicit CaretColumn(QsciScintillaBase& editor);

    struct Place {
        qint64 line = 1;    // from 1
        qint64 column = 1;  // from 1
    };
    Place place();
    // After a change the notifications did not report (a new document, a
    // change with notifications held back).
    void forget() { knownPosition_ = -1; }

private:
    void modified(int position, int type, const char* text, int length, int linesAdded);
    qint64 characters(qint64 from, qint64 to) const;
    char byteAt(qint64 position) const;

    QsciScintillaBase& editor_;
    // A position whose column is known, with its line and the line's start.
    qint64 knownPosition_ = -1;
    qint64 knownLine_ = 0;
    qint64 knownLineStart_ = 0;
    qint64 knownColumn_ = 0;
};

}  // namespace orr::ui
