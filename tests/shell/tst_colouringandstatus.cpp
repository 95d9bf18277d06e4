// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "document/ReplaceAll.h"
#include "ui/ReplacedSpan.h"
#include "shell/AppTools.h"
#include "shell/DocumentCommands.h"
#include "shell/FileCommands.h"
#include "shell/FindCommands.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRandomGenerator>

using namespace orr;
using namespace orr::test;

namespace {

// The label must exist: a wrong name is a null dereference, not a failed check.
QString panel(TestProgram& p, const char* name)
{
    return p.main().findChild<QLabel*>(QString::fromLatin1(name))->text();
}

// Reads the stored style byte and does not make the lexer run. Text not coloured yet reads as 0,
// so callers colour or paint first.
int styleAt(ui::TextControl* text, qint64 position)
{
    return int(text->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, static_cast<unsigned long>(position)));
}

// Clears the bit of value 4 before the comparison, so states 5 and 1 count as equal.
long lineState(ui::TextControl& text, long line)
{
    // Bit 4, "a tag was opened", the lexer only ever stores: it colours nothing.
    return text.SendScintilla(QsciScintillaBase::SCI_GETLINESTATE, static_cast<unsigned long>(line)) & ~4L;
}

// Starts again at byte 0 and, with -1 as the end, runs to the end of the text. It overwrites every
// style already there, so it suits a fresh control or a page before its edit, not a result about
// to be checked.
void colourAll(ui::TextControl* text)
{
    text->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
}

// Colours what is not coloured yet, as showing the rest of the text would.
void colourTheRest(ui::TextControl* text)
{
    // Going on from the end of the styled part leaves the earlier styles untouched. Restarting at
    // 0 would repaint the carried over colours and hide the very errors the tests look for.
    const auto styled = static_cast<unsigned long>(text->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED));
    text->SendScintilla(QsciScintillaBase::SCI_COLOURISE, styled, -1L);
}

// Every byte's style and every line's lexer state are those of `other`,
// both coloured to the end.
void checkSameColours(ui::TextControl* text, ui::TextControl& other, const QByteArray& context)
{
    colourTheRest(text);
    colourTheRest(&other);
    // Equal bytes come first: the loops below take their length from one control only and compare
    // position by position.
    QCOMPARE(text->allBytes(), other.allBytes());
    ui::TextControl& fresh = other;
    const qint64 length = text->byteLength();
    // Stops at the first wrong byte. The failure macros leave this helper only, so a caller that
    // loops has to ask QTest::currentTestFailed() itself.
    for (qint64 k = 0; k < length; ++k) {
        if (styleAt(text, k) != styleAt(&fresh, k))
            QFAIL(qPrintable(QStringLiteral("style at ") + QString::number(k) + QStringLiteral(" is ") +
                             QString::number(styleAt(text, k)) + QStringLiteral(", afresh ") +
                             QString::number(styleAt(&fresh, k)) + QStringLiteral("; the page began ") +
                             QString::fromLatin1(context.toPercentEncoding())));
    }
    // The state at each line end, which the lexer starts the next line from
    // (the last line has no end: its state is never read).
    const long lines = text->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);
    for (long line = 0; line + 1 < lines; ++line)
        QCOMPARE(lineState(*text, line), lineState(fresh, line));
}

// Gives the same verdict as checkSameColours but as a bool, without failing the test, so it can
// decide whether a round is worth judging. Both controls must hold the same bytes and be coloured
// already; neither is checked here.
bool sameColours(ui::TextControl& a, ui::TextControl& b)
{
    for (qint64 k = 0; k < a.byteLength(); ++k) {
        if (styleAt(&a, k) != styleAt(&b, k))
            return false;
    }
    const long lines = a.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);
    for (long line = 0; line + 1 < lines; ++line) {
        if (lineState(a, line) != lineState(b, line))
            return false;
    }
    return true;
}

// The same for a fresh control holding the same bytes, coloured from the start.
void checkColoursAsFresh(ui::TextControl* text, const QByteArray& context)
{
    // A separate control has no earlier styles or line states, so its colours depend on the bytes
    // alone.
    ui::TextControl fresh;
    fresh.setAllBytes(text->allBytes());
    fresh.setSyntaxColouring(true);
    colourAll(&fresh);
    checkSameColours(text, fresh, context);
}

// Replace All from the start of the coloured document, as the dialog does it.
void replaceAllFromTheStart(TestProgram& p, const QString& find, const QString& replacement)
{
    // With the caret at 0, the direction down and the search marked as new, the whole page lies
    // ahead and nothing from an earlier search has a say.
    p.text()->setCaretPosition(0);
    p.app().search().findDirection = document::Direction::Down;
    p.app().search().findFirstTime = true;
    shell::replaceAllCommand(*p.active(), p.app().search(), p.platform, find, replacement);
}

}  // namespace

// Checks syntax colouring and the status panels on a running TestProgram. The colouring tests
// share one method: change a page through the editor, let the lexer finish what is not yet styled,
// then compare each style byte and line state with a second control that coloured the same bytes
// from the start. The remaining tests switch the setting, open files and move the caret, and read
// the menu item, the ini file and the panel labels.
class ColouringAndStatusTest : public QObject {
    Q_OBJECT
private slots:
    void colouringIsOnUntilSwitchedOffAndRemembered()
    {
        {
            TestProgram p;
            p.start();
            QAction* item = p.active()->action(QStringLiteral("mnuSyntaxColouring"));
            // No ini was written for this program, so the item is checked by default.
            QVERIFY(item && item->isCheckable() && item->isChecked());
            QCOMPARE(item->text(), QStringLiteral("Syntax &Colouring"));
            QVERIFY(p.text()->syntaxColouringShown());
            ui::TextControl* text = p.text();
            // Coloured as it is drawn, without being asked.
            p.main().show();
            QTRY_VERIFY(styleAt(text, 1) != 0);  // inside "<HTML>"
            shell::NewBlankDocument(p.app().documents(), p.app().mainWindow());
            QCOMPARE(p.main().documentWindows().size(), 2);
            // Triggered in the active document only, yet the setting belongs to the program: the
            // loop expects both open documents to have changed.
            trigger(*p.active(), QStringLiteral("mnuSyntaxColouring"));
            for (document::DocumentWindow* doc : p.main().documentWindows()) {
                QVERIFY(!doc->action(QStringLiteral("mnuSyntaxColouring"))->isChecked());
                QVERIFY(!doc->text()->syntaxColouringShown());
            }
            // Switching off also clears the styles already given, so the byte that was coloured
            // above reads 0 again.
            QCOMPARE(styleAt(text, 1), 0);
            QVERIFY(p.readIni().contains("[Miscellaneous]\r\nSyntaxColouring=off\r\n"));
        }
        TestProgram again;
        // The ini has to be in place before start() for the program to come up with colouring off.
        again.writeIni("[Miscellaneous]\r\nSyntaxColouring=off\r\n");
        again.start();
        QVERIFY(!again.active()->action(QStringLiteral("mnuSyntaxColouring"))->isChecked());
        QVERIFY(!again.text()->syntaxColouringShown());
        trigger(*again.active(), QStringLiteral("mnuSyntaxColouring"));
        QVERIFY(again.text()->syntaxColouringShown());
        QVERIFY(again.readIni().contains("SyntaxColouring=on\r\n"));
    }

    // After Replace All every colour is what colouring the new text afresh
    // gives: where the colours carry over and where the lexer must go on.
    void replaceAllKeepsColoursExact_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("page");
        // The column names are the link to the QFETCH calls in the test, which must use the same
        // name and type.
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("colouredFirst");  // styled to the end before the replacement
        // Each line is 52 bytes with three matches, so the page has 20800 bytes and 1200 matches,
        // in plain text and inside an element.
        const QByteArray lines = QByteArray("<P CLASS=\"c1\">quokka <B>quokka</B> quokka text</P>\r\n").repeated(400);
        // The replacement is three bytes longer than the match, so each style after the first
        // match has to move with its text.
        QTest::newRow("words in the text carry over") << lines << "quokka" << "wombat 42" << true;
        QTest::newRow("not yet coloured to the end") << lines << "quokka" << "wombat" << false;
        // The first match turns into <!-- and no --> follows anywhere, so all the old colours
        // below it are wrong and must not be carried over.
        QTest::newRow("the replacement opens a comment below the screen")
            << QByteArray("quokka\r\n") + lines << "quokka" << "<!--" << true;
        // The tag name itself changes, so text that was plain content has to be coloured as
        // script.
        QTest::newRow("a tag name becomes a script")
            << QByteArray("<quokka>var x = 1;</quokka>\r\n") + lines << "quokka" << "script" << true;
        // The same word occurs as code and after //. As var it becomes a keyword in the first
        // place and stays comment in the second.
        QTest::newRow("in a script a word becomes a keyword")
            << QByteArray("<script>quokka = 1; // quokka\r\n</script>\r\n") + lines << "quokka" << "var" << true;
        // One line puts a match inside an entity, after one, and in a comment, a declaration, a
        // processing instruction and server script, each a different lexer state.
        QTest::newRow("entities, comments and declarations")
            << QByteArray("&quokka; &amp;quokka <!-- quokka --> <!quokka> <?quokka?> <%quokka%>\r\n") + lines
            << "quokka" << "wombat" << true;
        QTest::newRow("just after <! and <?")
            << QByteArray("<!-- x -->quokka <![CDATA[ quokka ]]> <?x quokka\r\n") + lines << "quokka" << "dog"
            << true;
        // The match takes the end tag with it, so styles of markup must vanish along with the
        // bytes.
        QTest::newRow("a match spanning a tag") << lines << "quokka</B>" << "wombat" << true;
        // The search text begins with the space, so "1 < quokka 2" becomes "1 <b 2" and the lone <
        // turns into the start of a tag. The change of colour begins before the match.
        QTest::newRow("a lone < before the match") << QByteArray("1 < quokka 2\r\n") + lines << " quokka" << "b"
                                                  << true;
        // "<![CDAta[" becomes "<![CDATA[", the start of a CDATA section. Nothing changes in
        // length, yet text on both sides of the match can change colour.
        QTest::newRow("a declaration just before the match")
            << QByteArray("<![CDAta[x]]> <!x quokka\r\n") + lines << "ta" << "TA" << true;
        // clang-format on
    }
    // Qt Test runs this once for each row of the slot with the same name and _data at its end, so
    // the two names have to change together.
    void replaceAllKeepsColoursExact()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(bool, colouredFirst);
        TestProgram p;
        p.start();
        ui::TextControl* text = p.text();
        QVERIFY(text->syntaxColouringShown());
        text->setAllBytes(page);
        // Without this step the replacement meets a page whose styles are not complete, and only
        // the finished part has colours to carry over.
        if (colouredFirst)
            colourAll(text);
        replaceAllFromTheStart(p, find, replacement);
        // Makes sure a replacement took place. If nothing had been found, the comparison below
        // would pass on the unchanged page.
        QVERIFY(p.platform.messageTexts().last().contains(QStringLiteral("A total of")));
        checkColoursAsFresh(text, page.left(80));
    }

    // Random pages of the lexer's special pieces, replaced by texts that may
    // or may not leave the colours alone. The oracle is a fresh colouring of
    // the new page; where the lexer itself, going on after the same edit
    // without anything carried over, already differs from that (it can, in
    // declarations and server script), the round says nothing.
    void replaceAllKeepsColoursExactOnRandomPages()
    {
        // Openers and closers are separate pieces, so random pages hold unclosed comments, stray
        // ends and nested scripts, and a match can form across two pieces: "a" followed by "b" is
        // found as "ab".
        const QList<QByteArray> pieces{"<P>",       "</P>",     "<B CLASS=\"x\">",
                                       "</B>",      " ",        "\r\n",
                                       "text",      "ab",       "a",
                                       "b",         "ab ab",    "&amp;",
                                       "&ab",       ";",        "<!--",
                                       "-->",       "<script>", "</script>",
                                       "<style>",   "</style>", "<?",
                                       "?>",        "<%",       "%>",
                                       "<!",        "<",        ">",
                                       "\"",        "'",        "=",
                                       "<![CDATA[", "]]>",      "{",
                                       "}",         "#",        "/",
                                       "-",         "<a",       "<ab>",
                                       "9"};
        const QList<QString> finds{"ab", "a", "b", "ab ab", "b a", "t"};
        // The empty text deletes the matches, "a\r\nb" adds lines and so line states, and several
        // others open or close a construct.
        const QList<QString> replacements{"x", "xy z", "ab", "", "9", "<", "<!--", "&", "script", "-->", "a\r\nb"};
        // The fixed seed gives the same pages on each run, so a failing round can be repeated.
        // Adding or reordering a draw changes all the rounds after it.
        QRandomGenerator rng(1234);
        int judged = 0;
        for (int round = 0; round < 1000; ++round) {
            QByteArray page;
            // The upper bound is exclusive: a page has 1 to 59 pieces.
            const int count = rng.bounded(1, 60);
            for (int k = 0; k < count; ++k)
                page += pieces[rng.bounded(int(pieces.size()))];
            // True in about three rounds of four; the others start with no colours at all.
            const bool colouredFirst = rng.bounded(4) != 0;
            const QString find = finds[rng.bounded(int(finds.size()))];
            const QString replacement = replacements[rng.bounded(int(replacements.size()))];
            // Small pieces carry the colours piece by piece.
            const qint64 pieceBytes = rng.bounded(2) ? rng.bounded(1, 16) : ui::TextControl::kReplacePieceBytes;
            // Makes the same edit in one of two ways. With carry the control replaces the matches
            // itself and takes the colours along; without it the whole edited range is put in as
            // new bytes and the lexer has to colour it. Both then colour whatever is left, so the
            // results can be compared.
            const auto replaced = [&](bool carry, ui::TextControl& text) {
                text.setAllBytes(page);
                text.setSyntaxColouring(true);
                if (colouredFirst)
                    colourAll(&text);
                document::SearchState search;
                search.findDirection = document::Direction::Down;
                search.findFirstTime = true;
                const document::ReplaceAllResult r = document::replaceAll(page.constData(), page.size(), 0, 0,
                                                                          find.toUtf8(), replacement.toUtf8(),
                                                                          search, ui::TextEncoding::Utf8);
                // Without a match there is no edited range to build, and the control keeps the
                // page as it is.
                if (r.count == 0)
                    return;
                ui::ReplacedMatches matches;
                matches.starts = r.matchStarts;
                // Counts characters where the control works on bytes, which agrees only while the
                // search texts are plain ASCII.
                matches.findLength = find.size();
                matches.replacement = replacement.toUtf8();
                if (carry) {
                    text.replaceMatches(matches, pieceBytes);
                } else {
                    QByteArray bytes;
                    // Builds the text from the start of the edit to its end with all the matches
                    // replaced, which is what replaceLargeRange then puts in.
                    ui::appendReplacedSpan(bytes, page.constData() + r.editStart, matches, 0, matches.starts.size());
                    text.replaceLargeRange(r.editStart, r.editEnd, bytes);
                }
                colourTheRest(&text);
            };
            ui::TextControl ours, lexed, fresh;
            replaced(true, ours);
            replaced(false, lexed);
            // Takes its bytes from the control without carrying, so the byte comparison further
            // down also checks that replaceMatches made the same text.
            fresh.setAllBytes(lexed.allBytes());
            fresh.setSyntaxColouring(true);
            colourAll(&fresh);
            if (sameColours(lexed, fresh)) {
                ++judged;
                checkSameColours(&ours, fresh, find.toUtf8() + " by " + replacement.toUtf8() + " in " + page);
                // A failure in the helper does not leave this loop; without the return the
                // remaining rounds would run on and bury the first message.
                if (QTest::currentTestFailed())
                    return;
            }
        }
        // Guards against a test that skips its way to success: more than half of the 1000 rounds
        // must have been compared.
        QVERIFY(judged > 500);
    }

    // A jump far past the part coloured in order colours what it shows
    // from a line that starts a tag: right there where such lines are
    // outside scripts, styles and comments. The idle pass colours the
    // whole page in order; it then equals a page coloured from the start.
    void largePagesColourAheadThenInOrder_data()
    {
        QTest::addColumn<bool>("tagLinesOnlyOutside");
        QTest::newRow("tag lines outside scripts and comments") << true;
        QTest::newRow("tag lines inside comments and scripts too") << false;
    }
    void largePagesColourAheadThenInOrder()
    {
        QFETCH(bool, tagLinesOnlyOutside);
        // Inside the scripts, styles and comments each line is indented except the closing tag, so
        // a line that begins by opening a tag is outside them.
        const QList<QByteArray> blocks{
            "<p class=\"c\">Text &amp; more &#8594; caf\xc3\xa9 <b>bold</b> &nbsp;</p>\r\n",
            "<script type=\"text/javascript\">\r\n  var x = 1 < 2 ? 'a' : \"b\"; // note\r\n"
            "  /* a block\r\n  comment */\r\n</script>\r\n",
            "<style>\r\n  p { color: red; }\r\n  /* rule */ b { font-weight: bold; }\r\n</style>\r\n",
            "<!-- a comment\r\n  over lines -->\r\n",
            "<table border=\"1\"><tr><td>cell</td>\r\n<td>&lt;cell&gt;</td></tr></table>\r\n",
        };
        // Here a line starts with <p> inside a comment, or with <!-- inside a script, so a start
        // taken from such a line can give wrong colours.
        const QList<QByteArray> misleading{
            "<!--\r\n<p>inside a comment</p>\r\n-->\r\n",
            "<script>\r\n<!--\r\nvar s = '<p>';\r\n//-->\r\n</script>\r\n",
        };
        QRandomGenerator rng(2027);
        QByteArray page = "<!DOCTYPE html>\r\n<html><body>\r\n";
        while (page.size() < 200 * 1024) {
            // The random number is drawn only when misleading blocks are allowed, so the two rows
            // get different pages from the same seed. In the second row about one block in four is
            // misleading.
            const bool mislead = !tagLinesOnlyOutside && rng.bounded(4) == 0;
            page += mislead ? misleading[rng.bounded(int(misleading.size()))]
                            : blocks[rng.bounded(int(blocks.size()))];
        }
        page += "</body></html>\r\n";

        TestProgram p;
        p.start();
        p.main().show();
        ui::TextControl* text = p.text();
        // 4096 bytes is a small part of a page of at least 204800, so the jumps below land far
        // beyond what is coloured in order.
        text->setStyleAheadBytes(4096);
        text->setAllBytes(page);
        QVERIFY(text->syntaxColouringShown());
        // Marks how far the colouring in order has come. Colouring ahead must not move it, or the
        // text in between would count as done.
        const auto endStyled = [&] { return qint64(text->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED)); };
        // The lines on the screen, coloured as a fresh control colours them.
        const auto checkScreen = [&](const char* step) {
            // repaint() paints at once, without returning to the event loop, so the check sees the
            // colours of this very paint.
            text->viewport()->repaint();
            // The part done in order must still end in the first half. Had it reached the screen,
            // the step would prove nothing about colouring ahead.
            QVERIFY2(endStyled() < text->byteLength() / 2, step);
            // With misleading lines the colours ahead may be wrong for a while, so only the
            // position above is checked; the full comparison at the end covers this row.
            if (!tagLinesOnlyOutside)
                return;
            ui::TextControl fresh;
            fresh.setAllBytes(text->allBytes());
            fresh.setSyntaxColouring(true);
            colourAll(&fresh);
            // The first line on the screen is a display line. It has to be turned into a document
            // line, since folded or wrapped lines make the two counts differ.
            const long first = text->SendScintilla(QsciScintillaBase::SCI_DOCLINEFROMVISIBLE,
                                                   text->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE));
            const long last = first + text->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN);
            const qint64 from = text->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, first);
            const qint64 to = text->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, last);
            // An empty range would let the loop below pass without comparing a byte.
            QVERIFY2(to > from, step);
            for (qint64 k = from; k < to; ++k) {
                if (styleAt(text, k) != styleAt(&fresh, k))
                    QFAIL(
                        qPrintable(QString::fromLatin1(step) + QStringLiteral(": style at ") + QString::number(k)));
            }
        };
        QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
        checkScreen("Ctrl+End");
        // An edit beyond the part coloured in order must neither pull that part forward nor spoil
        // the colours on the screen.
        QTest::keyClick(text, 'x');
        checkScreen("a keystroke at the end");
        // As Find Next shows a match in the middle.
        text->selectRange(text->byteLength() / 2, text->byteLength() / 2 + 1);
        // Selecting alone need not scroll; the match has to be on the screen for the check to look
        // at the middle of the page.
        text->ensureCursorVisible();
        checkScreen("a jump to the middle");

        // The wait runs the event loop, which gives the idle pass its turns until it reaches the
        // last byte.
        QTRY_VERIFY_WITH_TIMEOUT(endStyled() == text->byteLength(), 60000);
        // Holds for both rows: the pass in order has to correct any colours guessed ahead from a
        // misleading line.
        checkColoursAsFresh(text, page.left(64));
    }

    // A large page opened plain has no style bytes: switched on, its
    // colouring waits for the next opening and the status panel says so.
    void largePageOpenedPlainIsColouredFromItsNextOpening()
    {
        TestProgram p;
        const QString path = p.path(QStringLiteral("big.htm"));
        // Each line is 10 bytes. Dividing by 10 drops at most 9 bytes and the ten extra lines add
        // 100, so the file is 91 to 100 bytes over the limit.
        writeFile(path, QByteArray("<p>x</p>\r\n").repeated(int(ui::kStylesWhilePlainLimit / 10) + 10));
        p.start();
        // Has to be off before the file is opened, since the opening decides whether the document
        // gets style bytes.
        p.app().settings().SyntaxColouring = false;
        shell::OpenDocumentFile(shell::documentTools(p.app()), path);
        QVERIFY(!p.text()->syntaxColouringShown());
        p.text()->setSyntaxColouring(true);
        // The request is accepted but not carried out: the control still reports plain text, and
        // the panel tells the user why.
        QVERIFY(!p.text()->syntaxColouringShown());
        // Folding, on by default, waits with the colouring.
        const QString notice = QStringLiteral(
            "Syntax colouring and folding start for this document when it is opened again.");
        QCOMPARE(panel(p, "Panel3D2"), notice);
        QCOMPARE(p.main().findChild<QLabel*>(QStringLiteral("Panel3D2"))->toolTip(), notice);
        // With the setting on at the time of opening, the same file at the same size is coloured.
        p.app().settings().SyntaxColouring = true;
        shell::OpenDocumentFile(shell::documentTools(p.app()), path);
        QVERIFY(p.text()->syntaxColouringShown());
    }

    void panelsFollowTheCaretAndTheDocument()
    {
        TestProgram p;
        const QString path = p.path(QStringLiteral("latin.htm"));
        // The byte E9 followed by a line break is not valid UTF-8, so the file has to be read as
        // Windows-1252.
        writeFile(path, QByteArray("caf\xE9\r\nline two"));
        p.start();
        ui::TextControl* text = p.text();
        text->setAllBytes(QByteArray());
        QTest::keyClick(text, Qt::Key_H);
        // A key event with text but no key code, as the accented letter has no key of its own to
        // click here.
        QKeyEvent accented(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\u00e9"));
        QCoreApplication::sendEvent(text, &accented);
        // The column counts characters and starts at 1: h and é put the caret at column 3,
        // although they take three bytes in UTF-8.
        QTRY_COMPARE(panel(p, "CaretPanel"), QStringLiteral("Ln 1, Col 3"));
        QTRY_COMPARE(panel(p, "EncodingPanel"), QStringLiteral("UTF-8"));
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClick(text, Qt::Key_A);
        QTRY_COMPARE(panel(p, "CaretPanel"), QStringLiteral("Ln 2, Col 2"));
        QTest::keyClick(text, Qt::Key_Up);
        QTest::keyClick(text, Qt::Key_End);
        QTRY_COMPARE(panel(p, "CaretPanel"), QStringLiteral("Ln 1, Col 3"));
        // Kept for the end of the test, as opening the file makes another document the active one.
        document::DocumentWindow* first = p.active();

        shell::OpenDocumentFile(shell::documentTools(p.app()), path);
        QCoreApplication::processEvents();
        QTRY_COMPARE(panel(p, "EncodingPanel"), QStringLiteral("Windows-1252"));
        QTRY_COMPARE(panel(p, "CaretPanel"), QStringLiteral("Ln 1, Col 1"));
        // Four characters, "café", lie to the left of the caret, which gives column 5.
        p.text()->setCaretPosition(4);
        QCoreApplication::processEvents();
        QTRY_COMPARE(panel(p, "CaretPanel"), QStringLiteral("Ln 1, Col 5"));

        auto* area = p.main().findChild<QMdiArea*>();
        // Nothing is typed after the switch, so the panels must refresh on activation alone and
        // show the first document's own encoding and the caret where it was left.
        area->setActiveSubWindow(first->subWindow());
        QTRY_COMPARE(panel(p, "EncodingPanel"), QStringLiteral("UTF-8"));
        QTRY_COMPARE(panel(p, "CaretPanel"), QStringLiteral("Ln 1, Col 3"));
    }
};

// The controls are widgets and need the application object that this main creates before the first
// test runs.
QTEST_MAIN(ColouringAndStatusTest)
#include "tst_colouringandstatus.moc"
