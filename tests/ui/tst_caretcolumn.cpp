// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TextControl.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace orr::ui;

namespace {

// The place counted from scratch: lines end at LF, at a CR not followed by
// LF, and at CR LF; the column counts characters of the document's encoding.
CaretColumn::Place naivePlace(const QByteArray& bytes, qint64 caret, bool utf8)
{
    // Lines and columns both count from 1, so a caret at position 0 is at Ln 1 Col 1, even in an
    // empty document.
    qint64 line = 1;
    qint64 lineStart = 0;
    for (qint64 i = 0; i < caret; ++i) {
        const char c = bytes[i];
        if (c == '\n' || (c == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) {
            ++line;
            lineStart = i + 1;
        }
    }
    qint64 column = 1;
    for (qint64 i = lineStart; i < caret; ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx and add no column: C3 A9 adds one column
        // in UTF-8, but two in Windows-1252, where each byte is a character.
        if (!utf8 || (static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80)
            ++column;
    }
    return {line, column};
}

}  // namespace

// Makes random edits and caret moves in a real TextControl and, after every step, compares its
// caretPlace() with a count of the whole text from the start.
class CaretColumnTest : public QObject {
    Q_OBJECT
private slots:
    void followsEveryEdit_data()
    {
        QTest::addColumn<bool>("utf8");
        QTest::newRow("UTF-8") << true;
        QTest::newRow("Windows-1252") << false;
    }
    void followsEveryEdit()
    {
        QFETCH(bool, utf8);
        TextControl text;
        text.setEncoding(utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252);
        text.setAllBytes(QByteArray("start\r\nof the\rx\ntext"));
        // Characters of one to four UTF-8 bytes and all three line ends. CR and LF also come
        // singly, so that edits can join them into one line end or split a pair.
        const QList<QByteArray> pieces = {"a", "\xC3\xA9", "\xE2\x86\x92", "\r\n", "\n", "\r", "xyz", "\xF0\x9F\x98\x80"};
        // The fixed seed repeats the same edits in every run, so the step number in a failure can
        // be reproduced.
        QRandomGenerator random(7);
        for (int step = 0; step < 5000; ++step) {
            switch (random.bounded(5)) {
            case 0:
            case 1:
                text.replaceSelection(pieces[random.bounded(int(pieces.size()))]);
                break;
            case 2: {
                // Delete a stretch around the caret, on whole characters.
                const qint64 at = text.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
                qint64 end = at;
                // Takes one to three characters, as the upper bound is excluded. At the end of the
                // document the position stays put and nothing is deleted.
                for (int n = random.bounded(1, 4); n > 0; --n)
                    end = text.SendScintilla(QsciScintillaBase::SCI_POSITIONAFTER, static_cast<unsigned long>(end));
                text.selectRange(at, end);
                text.replaceSelection(QByteArray());
                break;
            }
            case 3:
                text.SendScintilla(QsciScintillaBase::SCI_DELETEBACK);
                break;
            default: {
                // The moves a user makes.
                static constexpr int moves[] = {QsciScintillaBase::SCI_CHARLEFT, QsciScintillaBase::SCI_CHARRIGHT,
                                                QsciScintillaBase::SCI_LINEUP,   QsciScintillaBase::SCI_LINEDOWN,
                                                QsciScintillaBase::SCI_HOME,     QsciScintillaBase::SCI_LINEEND,
                                                QsciScintillaBase::SCI_WORDLEFT, QsciScintillaBase::SCI_WORDRIGHT};
                // The bound must equal the number of entries in moves.
                text.SendScintilla(static_cast<unsigned int>(moves[random.bounded(8)]));
                break;
            }
            }
            const qint64 caret = text.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
            const CaretColumn::Place expected = naivePlace(text.allBytes(), caret, utf8);
            const CaretColumn::Place place = text.caretPlace();
            if (place.line != expected.line || place.column != expected.column) {
                QFAIL(qPrintable(QStringLiteral("step %1: Ln %2 Col %3, expected Ln %4 Col %5")
                                     .arg(step)
                                     .arg(place.line)
                                     .arg(place.column)
                                     .arg(expected.line)
                                     .arg(expected.column)));
            }
        }
    }
};

QTEST_MAIN(CaretColumnTest)
#include "tst_caretcolumn.moc"
