// SPDX-License-Identifier: GPL-3.0-or-later
// Replace All applied to the real text control as one edit: the bytes, the
// editor's line and wrap bookkeeping, the caret, the report, and one Undo
// that brings back every byte.
#include "TestSupport.h"

#include "shell/FindCommands.h"

using namespace orr;
using namespace orr::test;

namespace {

// Runs Replace All on a live Scintilla control and checks that the control's own bookkeeping stays
// in step with its bytes. Each test loads bytes, replaces through the shell command or directly
// through replaceMatches, and then goes back with a single Undo, which fails if the change was
// recorded as several steps. checkLines() compares line starts with a control freshly filled with
// the same bytes and checks the display lines against the wrap counts. The tests that use it put a
// long wrapped line first and wait until it has wrapped, since otherwise each line would take just
// one display line and errors there would not show.
long send(ui::TextControl* text, unsigned int message, unsigned long wParam = 0, long lParam = 0)
{
    return text->SendScintilla(message, wParam, lParam);
}

// The line starts are those of a fresh control holding the same bytes, and
// the display lines of every document line add up.
void checkLines(ui::TextControl* text)
{
    // Filled in one go, this control works out its lines from scratch, while `text` has updated
    // its own through edits; the two must agree.
    ui::TextControl fresh;
    fresh.setAllBytes(text->allBytes());
    const long lines = send(text, QsciScintillaBase::SCI_GETLINECOUNT);
    QCOMPARE(lines, send(&fresh, QsciScintillaBase::SCI_GETLINECOUNT));
    // The bound is inclusive, so the index just past the last line is compared as well.
    for (long line = 0; line <= lines; ++line) {
        QCOMPARE(send(text, QsciScintillaBase::SCI_POSITIONFROMLINE, line),
                 send(&fresh, QsciScintillaBase::SCI_POSITIONFROMLINE, line));
    }
    for (long line = 0; line < lines; ++line) {
        const long first = send(text, QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, line);
        // The display lines between the start of one line and the start of the next must be as
        // many as the first wraps into; an error left over from an edit shifts every line after
        // it.
        QCOMPARE(send(text, QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, line + 1) - first,
                 send(text, QsciScintillaBase::SCI_WRAPCOUNT, line));
        // The way back: the first display line of a document line must lead to that same line.
        QCOMPARE(send(text, QsciScintillaBase::SCI_DOCLINEFROMVISIBLE, first), line);
    }
}

// A first line long enough to wrap, so the editor keeps per-line display
// bookkeeping that every change of lines must follow.
const QByteArray kLongLine = QByteArray(3000, 'w') + "\r\n";

QString report(int count)
{
    return QStringLiteral("Orrinta has completed searching the document.  A total of %1 replacements were made")
        .arg(count);
}

}  // namespace

class TestReplaceAllInTheText : public QObject {
    Q_OBJECT
private slots:
    void replacesAsOneEdit_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("down");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QByteArray>("after");
        // Counted from the end of the long line, which the test puts in front of both texts.
        QTest::addColumn<int>("caret");  // in `after`
        QTest::addColumn<int>("count");
        QTest::newRow("matches at the very start and end")
            << QByteArray("cat in the middle cat") << true << "cat" << "dog" << QByteArray("dog in the middle dog")
            << 21 << 2;
        QTest::newRow("adjacent matches, longer") << QByteArray("catcatcat") << true << "cat" << "tiger"
                                                  << QByteArray("tigertigertiger") << 15 << 3;
        QTest::newRow("shorter") << QByteArray("a cat, a cat.") << true << "cat" << "ox" << QByteArray("a ox, a ox.")
                                 << 10 << 2;
        // The caret lands where the second "cat" was, after "a  b ", at 5.
        QTest::newRow("empty replacement") << QByteArray("a cat b cat c") << true << "cat" << ""
                                           << QByteArray("a  b  c") << 5 << 2;
        // Three line ends disappear, so four lines become one and the control has to drop their
        // wrap entries.
        QTest::newRow("CR LF searched: lines join")
            << QByteArray("a\r\nb\r\nc\r\nd") << true << "\r\n" << " " << QByteArray("a b c d") << 6 << 3;
        // The reverse: one line becomes four, and entries have to be added for the new ones.
        QTest::newRow("CR LF in the replacement: lines split")
            << QByteArray("x;y;z;w") << true << ";" << "\r\n" << QByteArray("x\r\ny\r\nz\r\nw") << 9 << 3;
        // Before the change, CR and LF end lines of their own, which makes five lines. Removing
        // the X between them joins them into one line end, leaving three. The caret at 5 stands
        // between the last CR and its LF.
        QTest::newRow("a lone CR and LF become one line end")
            << QByteArray("a\rX\nb\rX\nc") << true << "X" << "" << QByteArray("a\r\nb\r\nc") << 5 << 2;
        QTest::newRow("every line replaced")
            << QByteArray("cat\r\ncat\r\ncat\r\n") << true << "cat\r\n" << "dog\r\n\r\n"
            << QByteArray("dog\r\n\r\ndog\r\n\r\ndog\r\n\r\n") << 21 << 3;
        // The caret starts at the end and finishes at the first match, so it is 0 here instead of
        // the end of the last replacement.
        QTest::newRow("searching up") << QByteArray("cat cat\r\ncat") << false << "cat" << "dogs"
                                      << QByteArray("dogs dogs\r\ndogs") << 0 << 3;
        // clang-format on
    }
    void replacesAsOneEdit()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, down);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(QByteArray, after);
        QFETCH(int, caret);
        QFETCH(int, count);
        TestProgram p;
        p.start();
        // Shown because the wrap check below needs the control to have a width to lay its lines
        // out in.
        p.main().show();
        ui::TextControl* text = p.text();
        const QByteArray original = kLongLine + before;
        text->setAllBytes(original);
        // Wrapping may come only once events are processed, so this waits for it. Going on sooner
        // would test lines that have not wrapped yet.
        QTRY_VERIFY(send(text, QsciScintillaBase::SCI_WRAPCOUNT, 0) > 1);
        // Cleared after loading, so that isModified() below can only be due to the replacement.
        p.active()->setModified(false);
        // Puts all of `before` ahead of the search in its direction: from its first byte going
        // down, from the end of the text going up.
        text->setCaretPosition(down ? kLongLine.size() : original.size());
        document::SearchState& search = p.app().search();
        search.findDirection = down ? document::Direction::Down : document::Direction::Up;
        search.findFirstTime = true;
        shell::replaceAllCommand(*p.active(), search, p.platform, find, replacement);

        QCOMPARE(text->allBytes(), kLongLine + after);
        QCOMPARE(p.platform.messageTexts(), QStringList{report(count)});
        QCOMPARE(text->caretPosition(), kLongLine.size() + caret);
        QCOMPARE(text->selectionLength(), 0);
        QVERIFY(p.active()->isModified());
        checkLines(text);

        // A single Undo has to restore everything, however many matches were replaced. The lines
        // are checked after Undo and Redo too, as both change the text again.
        trigger(*p.active(), "mnuUndo");
        QCOMPARE(text->allBytes(), original);
        checkLines(text);
        trigger(*p.active(), "mnuRedo");
        QCOMPARE(text->allBytes(), kLongLine + after);
        checkLines(text);
    }

    // Matches replaced piece by piece give the text replaced in one go, the
    // editor's lines of a fresh control, and one Undo back to the start.
    void replacesInPieces_data()
    {
        // clang-format off
        QTest::addColumn<qint64>("pieceBytes");
        QTest::addColumn<QByteArray>("find");
        QTest::addColumn<QByteArray>("replacement");
        QTest::newRow("a match a piece, longer") << qint64(1) << QByteArray("ab") << QByteArray("xyz");
        // Taking the CR away can leave the LF after it as a line end by itself, so line ends
        // change kind as well as number.
        QTest::newRow("a match a piece, shorter") << qint64(1) << QByteArray("b\r") << QByteArray("q");
        QTest::newRow("a few matches a piece, line ends in") << qint64(23) << QByteArray("b")
                                                             << QByteArray("\r\nB\n");
        // The match starts with a line end and leaves a lone CR, which forms a new CR LF if an LF
        // comes next.
        QTest::newRow("pieces across line ends") << qint64(64) << QByteArray("\r\na") << QByteArray("\r");
        // The control's own piece size, with a replacement as long as the match, so no byte
        // outside the matches moves.
        QTest::newRow("one piece") << ui::TextControl::kReplacePieceBytes << QByteArray("ab")
                                   << QByteArray("ba");
        // clang-format on
    }
    void replacesInPieces()
    {
        QFETCH(qint64, pieceBytes);
        QFETCH(QByteArray, find);
        QFETCH(QByteArray, replacement);
        QRandomGenerator rng(17);
        QByteArray body;
        const QByteArray alphabet("ab\r\n c");
        for (int k = 0; k < 4000; ++k)
            body.append(alphabet[rng.bounded(int(alphabet.size()))]);
        const QByteArray original = kLongLine + body;
        ui::ReplacedMatches matches{{}, find.size(), replacement};
        QByteArray expected;
        qsizetype from = 0;
        // Goes on behind each match, so the starts are ascending and do not overlap, and the
        // expected text is the gaps and replacements in turn.
        for (qsizetype at = original.indexOf(find); at >= 0; at = original.indexOf(find, at + find.size())) {
            matches.starts.append(at);
            expected += original.mid(from, at - from) + replacement;
            from = at + find.size();
        }
        // The bytes after the last match, which the loop does not copy.
        expected += original.mid(from);
        // Guards the test itself: with only a few matches it would hardly exercise the division
        // into pieces.
        QVERIFY(matches.starts.size() > 10);

        TestProgram p;
        p.start();
        p.main().show();
        ui::TextControl* text = p.text();
        text->setAllBytes(original);
        QTRY_VERIFY(send(text, QsciScintillaBase::SCI_WRAPCOUNT, 0) > 1);
        text->replaceMatches(matches, pieceBytes);
        QCOMPARE(text->allBytes(), expected);
        checkLines(text);
        trigger(*p.active(), "mnuUndo");
        QCOMPARE(text->allBytes(), original);
        checkLines(text);
        trigger(*p.active(), "mnuRedo");
        QCOMPARE(text->allBytes(), expected);
        checkLines(text);
    }

    // In a Windows-1252 document the replacement goes in as that encoding's
    // bytes, with a numeric reference for what it cannot hold.
    void replacementInAWindows1252Document()
    {
        TestProgram p;
        p.start();
        ui::TextControl* text = p.text();
        // Set before the bytes go in, so that E9 is one letter of this encoding and not a broken
        // UTF-8 sequence.
        text->setEncoding(ui::TextEncoding::Windows1252);
        const QByteArray original("caf\xe9 X, X\r\nX");
        text->setAllBytes(original);
        text->setCaretPosition(0);
        p.app().search().findDirection = document::Direction::Down;
        p.app().search().findFirstTime = true;
        // The lower-case x finds the capital X because case is ignored by default.
        shell::replaceAllCommand(*p.active(), p.app().search(), p.platform, QStringLiteral("x"),
                                 QString::fromUtf8("\u2192\u00e9"));
        // U+2192 is 8594 in decimal and has no Windows-1252 byte, so it becomes a reference, while
        // U+00E9 fits and goes in as the single byte E9.
        QCOMPARE(text->allBytes(), QByteArray("caf\xe9 &#8594;\xe9, &#8594;\xe9\r\n&#8594;\xe9"));
        QCOMPARE(p.platform.messageTexts(), QStringList{report(3)});
        trigger(*p.active(), "mnuUndo");
        QCOMPARE(text->allBytes(), original);
    }
};

QTEST_MAIN(TestReplaceAllInTheText)
#include "tst_replaceallinthetext.moc"
