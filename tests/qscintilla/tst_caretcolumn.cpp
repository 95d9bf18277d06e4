// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TextControl.h"

#include "RandomBytes.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace orr::ui;

namespace {

// The place counted from scratch: lines end at LF, at a CR not followed by
// LF, and at CR LF; the column counts characters of the document's encoding.
CaretColumn::Place naivePlace(const QByteArray& bytes, qint64 caret, bool utf8)
{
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
        // UTF-8 continuation bytes have 10 as their top bits and add no column: the two bytes of
        // \xC3\xA9 move the column by one. In a single-byte encoding each byte counts.
        if (!utf8 || (static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80)
            ++column;
    }
    return {line, column};
}

// The place as Scintilla counts it from the start of the caret's line.
CaretColumn::Place plainPlace(TextControl& text, bool utf8)
{
    const qint64 caret = text.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const qint64 line = text.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                           static_cast<unsigned long>(caret));
    const qint64 start = text.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE,
                                            static_cast<unsigned long>(line));
    // SCI_COUNTCHARACTERS is needed where characters can take several bytes; with one byte per
    // character the distance is the count.
    const qint64 count = utf8 ? text.SendScintilla(QsciScintillaBase::SCI_COUNTCHARACTERS,
                                                   static_cast<unsigned long>(start), static_cast<long>(caret))
                              : caret - start;
    // Scintilla counts lines from 0, the place counts from 1.
    return {line + 1, count + 1};
}

// The start of the character at or before `position`.
qint64 characterStart(TextControl& text, qint64 position)
{
    // Stepping forward and back again moves a position inside a character to its first byte and
    // leaves a character's start where it is. The document's end gives the start of the last
    // character.
    const qint64 after = text.SendScintilla(QsciScintillaBase::SCI_POSITIONAFTER,
                                            static_cast<unsigned long>(position));
    return text.SendScintilla(QsciScintillaBase::SCI_POSITIONBEFORE, static_cast<unsigned long>(after));
}

}  // namespace

// Drives a real text control through long random runs of edits and caret moves and, after each
// step, compares the reported line and column with a full count. The first test uses short text
// and counts the bytes itself. The second works on a long line, where a CaretColumn with closely
// set marks is checked next to the control's own, and lets Scintilla do the reference count.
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
        // Characters of one to four bytes and all three line breaks. Under Windows-1252 the same
        // bytes count as one character each.
        const QList<QByteArray> pieces = {"a",  "\xC3\xA9", "\xE2\x86\x92", "\r\n",
                                          "\n", "\r",       "xyz",          "\xF0\x9F\x98\x80"};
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
                // One to three characters. At the end of the document the position stays put, so
                // the range may be shorter or empty.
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
                text.SendScintilla(static_cast<unsigned int>(moves[random.bounded(8)]));
                break;
            }
            }
            const qint64 caret = text.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
            const CaretColumn::Place expected = naivePlace(text.allBytes(), caret, utf8);
            const CaretColumn::Place place = text.caretPlace();
            // Compared by hand so that the message can name the step; with the fixed seed, that
            // step comes round again in the next run.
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

    // A line several mark spacings long, edited before, at and after its
    // marks (and before the line, and across its breaks), with undo, redo,
    // whole replacements and reloads between far jumps of the caret: the
    // column must be the plain count from the line's start every time.
    void marksFollowEveryEdit_data()
    {
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QByteArray>("alphabet");
        QTest::addColumn<quint32>("seed");
        QTest::newRow("UTF-8, ASCII") << true << QByteArray("abc <>=\"/") << 11u;
        QTest::newRow("UTF-8, multi-byte") << true << QByteArray("ab \xC3\xA9\xE2\x86\x92\xF0\x9F\x98\x80") << 12u;
        QTest::newRow("UTF-8, stray bytes") << true << QByteArray("a \x80\xBF\xC3\xE2\x86\xEF\xBF\xBE\xF0") << 13u;
        QTest::newRow("Windows-1252") << false << QByteArray("ab \xE9\x80\xBF\xC3") << 14u;
    }
    void marksFollowEveryEdit()
    {
        QFETCH(bool, utf8);
        QFETCH(QByteArray, alphabet);
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        // Marks closer together than the program's, so that a short line has many.
        constexpr qint64 kSpacing = 1024;
        // Draws from the same generator as the steps, so adding or moving a call changes the whole
        // sequence that follows.
        const auto longLine = [&](qint64 size) { return orr::test::randomBytes(random, size, alphabet); };
        const QByteArray first = "head\r\nof\rthe\n";
        const QByteArray whole = first + longLine(6 * kSpacing + 123) + "\r\ntail\rx\n";

        TextControl text;
        text.setEncoding(utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252);
        text.setAllBytes(whole);
        // Declared after the control it works on, and so destroyed before it.
        CaretColumn column(text, kSpacing);
        // Besides whole characters there are the first byte and the last two bytes of \xE2\x86\x92
        // on their own. Inserting them can split a character or complete one, which changes the
        // count of the bytes around them.
        const QList<QByteArray> pieces = {
            "a", "\xC3\xA9", "\xE2\x86\x92", "\xF0\x9F\x98\x80", "\x86\x92", "\xE2", "\r\n", "\r", "\n"};
        // Near the places where marks go, or anywhere.
        const auto somewhere = [&]() -> qint64 {
            const qint64 length = text.byteLength();
            // Half of the positions fall from 4 bytes before to 19 bytes after a multiple of the
            // spacing, counted from the long line's original start; the others are spread over the
            // whole text.
            qint64 at = random.bounded(2) ? first.size() + random.bounded(7) * kSpacing + random.bounded(-4, 20)
                                          : qint64(random.bounded(double(length + 1)));
            // Deletions may have left the document shorter than the places computed above.
            return qBound<qint64>(0, at, length);
        };
        for (int step = 0; step < 4000; ++step) {
            // Twelve values for nine numbered cases: 9, 10 and 11 fall to the default, so a
            // quarter of the steps move the caret by a key or a jump.
            const int what = random.bounded(12);
            switch (what) {
            case 0:
            case 1: {
                // An insertion away from the caret.
                const QByteArray piece = random.bounded(8) == 0 ? longLine(random.bounded(1, int(2 * kSpacing)))
                                                                : pieces[random.bounded(int(pieces.size()))];
                const qint64 at = somewhere();
                text.replaceRange(at, at, piece);
                break;
            }
            case 2: {
                // A deletion away from the caret, short or long.
                const qint64 at = somewhere();
                // A quarter of the deletions can reach across one or two spacings, the rest take 1
                // to 5 bytes. Both count bytes, not characters, and may cut a character apart.
                const qint64 span = random.bounded(4) == 0 ? random.bounded(1, int(2 * kSpacing))
                                                           : random.bounded(1, 6);
                text.replaceRange(at, qMin(at + span, text.byteLength()), QByteArray());
                break;
            }
            case 3:
                text.replaceSelection(pieces[random.bounded(int(pieces.size()))]);
                break;
            case 4:
                text.SendScintilla(QsciScintillaBase::SCI_DELETEBACK);
                break;
            case 5:
                // Undo is drawn twice as often as redo, since redo has something to do only after
                // an undo.
                text.SendScintilla(random.bounded(3) ? QsciScintillaBase::SCI_UNDO : QsciScintillaBase::SCI_REDO);
                break;
            case 6:
                if (random.bounded(4) == 0) {
                    // Replace All's way: one change with the notifications held back.
                    QByteArray all = text.allBytes();
                    // Each a becomes two characters, so columns after it change along with the
                    // byte offsets.
                    all.replace('a', "xy");
                    text.replaceLargeRange(0, text.byteLength(), all);
                    // With the notifications held back, the column has not heard of the change; it
                    // has to be told to drop what it remembers, or its marks would still describe
                    // the old text.
                    column.forget();
                } else if (random.bounded(4) == 0) {
                    // A reload.
                    text.setAllBytes(whole);
                    column.forget();
                }
                break;
            case 7:
                text.SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
                break;
            case 8:
                text.SendScintilla(QsciScintillaBase::SCI_HOME);
                break;
            default: {
                static constexpr int moves[] = {QsciScintillaBase::SCI_CHARLEFT, QsciScintillaBase::SCI_CHARRIGHT,
                                                QsciScintillaBase::SCI_WORDLEFT, QsciScintillaBase::SCI_LINEUP};
                if (random.bounded(2))
                    text.SendScintilla(static_cast<unsigned int>(moves[random.bounded(4)]));
                else
                    text.setCaretPosition(characterStart(text, somewhere()));
                break;
            }
            }
            // Scintilla's own count is the reference here because the text can hold broken UTF-8.
            // naivePlace gives a stray continuation byte no column, while Scintilla counts it as a
            // character.
            const CaretColumn::Place expected = plainPlace(text, utf8);
            // The control's own (whose marks are too far apart for this line) and the close-marked one.
            for (const CaretColumn::Place place : {text.caretPlace(), column.place()}) {
                if (place.line != expected.line || place.column != expected.column) {
                    // The message also names the kind of step, which tells whether an edit, an
                    // undo or a mere move came just before the mismatch.
                    QFAIL(qPrintable(QStringLiteral("step %1 (%2): Ln %3 Col %4, expected Ln %5 Col %6")
                                         .arg(step)
                                         .arg(what)
                                         .arg(place.line)
                                         .arg(place.column)
                                         .arg(expected.line)
                                         .arg(expected.column)));
                }
            }
        }
    }
};

// The control is a widget, so this test needs a full application object.
QTEST_MAIN(CaretColumnTest)
#include "tst_caretcolumn.moc"
