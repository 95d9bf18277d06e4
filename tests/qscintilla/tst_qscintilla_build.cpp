// SPDX-License-Identifier: GPL-3.0-or-later
// QScintilla as the build links it: its headers are the patched source's, a
// large document takes an edit at its end, the accessibility offsets stay
// right where they no longer count from the start of the document, and a long
// line laid out again only about its edits looks as if laid out afresh, and
// undo and redo retrace every edit.
#include <Qsci/qsciscintilla.h>

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRandomGenerator>
#include <QTest>

#if defined(ORRINTA_QSCINTILLA_FROM_SOURCE) && !defined(QSCINTILLA_ACCESSIBILITY_ON_DEMAND)
#error "<Qsci/qsciscintilla.h> resolved to the packaged headers, not the patched build's"
#endif

namespace {

#if defined(QSCINTILLA_ACCESSIBILITY_ON_DEMAND)
constexpr bool kPatched = true;
#else
constexpr bool kPatched = false;
#endif

using Sci = QsciScintillaBase;

void appendText(QsciScintilla& editor, const QByteArray& bytes)
{
    editor.SendScintilla(Sci::SCI_APPENDTEXT, static_cast<uintptr_t>(bytes.size()), bytes.constData());
}

void insertText(QsciScintilla& editor, long position, const char* text)
{
    editor.SendScintilla(Sci::SCI_INSERTTEXT, static_cast<uintptr_t>(position), text);
}

QByteArray documentBytes(const QsciScintilla& editor)
{
    const long length = editor.SendScintilla(Sci::SCI_GETLENGTH);
    const auto* bytes = reinterpret_cast<const char*>(editor.SendScintilla(Sci::SCI_GETCHARACTERPOINTER));
    return QByteArray(bytes, length);
}

// Generated HTML, CR LF line ends, about `size` bytes.
QByteArray htmlOfSize(qsizetype size)
{
    const QByteArray line = "<p class=\"note\">Caf\xc3\xa9 &amp; tea, item <b>bold</b></p>\r\n";
    QByteArray text;
    text.reserve(size + line.size());
    while (text.size() < size)
        text += line;
    return text;
}

// A paragraph that wraps to several rows at 300 pixels.
QByteArray wrappingParagraph()
{
    QByteArray line = "<p>";
    for (int k = 0; k < 8; ++k)
        line += "word caf\xc3\xa9 and tea ";
    return line + "</p>\r\n";
}

// The editor, 300 by 200 and wrapping, shown with 4 MB of that paragraph.
bool showWrappingPage(QsciScintilla& editor)
{
    editor.SendScintilla(Sci::SCI_SETCODEPAGE, Sci::SC_CP_UTF8);
    editor.setAnnotationDisplay(QsciScintilla::AnnotationHidden);
    editor.setWrapMode(QsciScintilla::WrapWord);
    editor.resize(300, 200);
    editor.show();
    if (!QTest::qWaitForWindowExposed(&editor))
        return false;
    const QByteArray line = wrappingParagraph();
    QByteArray text;
    while (text.size() < 4 * 1024 * 1024)
        text += line;
    appendText(editor, text);
    return true;
}

// Lines at least this long are held windowed (a message of the patched
// build; ignored otherwise, when every line is held whole).
constexpr unsigned int kSetLayoutWindowMin = 2991;
constexpr unsigned long kNeverWindowed = 0x7fffffff;

// One line of about `size` bytes of numbered sentences (rows of varied
// lengths), with a run of 700 bytes without a space now and then; kind:
// plain, tabs, controls (characters drawn as their names, C0 and C1) or
// wide (characters measured by shaping, beyond U+02FF and outside the basic
// plane).
QByteArray longLine(const QByteArray& kind, qsizetype size)
{
    QByteArray sentence = "<p class=\"note\">Caf\xc3\xa9 &amp; tea, item <b>bold</b></p> ";
    if (kind == "tabs")
        sentence.replace("\xc3\xa9 &amp;", "\xc3\xa9\t&amp;");
    if (kind == "controls")
        sentence.replace("tea,",
                         "t\x01"
                         "ea\x1f, \xc2\x85");
    if (kind == "wide")
        sentence.replace("tea,", "\xe2\x86\x92 \xe4\xb8\xad\xe6\x96\x87 \xf0\x9f\x98\x80,");
    int number = 0;
    QByteArray run;
    while (run.size() < 700)
        run += "path/caf\xc3\xa9/";
    QByteArray text;
    while (text.size() < size) {
        for (int k = 0; k < 40; ++k)
            text += sentence + QByteArray::number(++number % 997) + ' ';
        text += run + ' ';
    }
    return text;
}

// Runs of 200 bytes in style 3 every 1000 bytes.
void styleRuns(QsciScintilla& editor, qsizetype length)
{
    for (long p = 0; p + 200 <= length; p += 1000) {
        editor.SendScintilla(Sci::SCI_STARTSTYLING, static_cast<unsigned long>(p), 0L);
        editor.SendScintilla(Sci::SCI_SETSTYLING, 200UL, 3L);
    }
}

// The first of the sampled positions where the two editors put a position's
// point, or the position hit just inside that point, differently; empty when
// they agree on all.
QString firstDifferentPlace(QsciScintilla& one, QsciScintilla& other, const QList<long>& sample, long length)
{
    for (long p : sample) {
        const auto pointOf = [p](QsciScintilla& editor) {
            return QPoint(editor.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, p),
                          editor.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, p));
        };
        const QPoint point = pointOf(one);
        if (point != pointOf(other))
            return QStringLiteral("the point of position %1 of %2").arg(p).arg(length);
        const auto hit = [&point](QsciScintilla& editor) {
            return editor.SendScintilla(Sci::SCI_POSITIONFROMPOINT, static_cast<unsigned long>(point.x() + 2),
                                        static_cast<long>(point.y() + 4));
        };
        if (hit(one) != hit(other))
            return QStringLiteral("the hit at the point of position %1 of %2: %3 against %4")
                .arg(p)
                .arg(length)
                .arg(hit(one))
                .arg(hit(other));
    }
    return QString();
}

QAccessibleTextInterface* textInterface(QsciScintilla& editor)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&editor);
    return accessible ? accessible->textInterface() : nullptr;
}

}  // namespace

class TestQScintillaBuild : public QObject {
    Q_OBJECT

private slots:
    void largeDocumentTakesAnInsertAtItsEnd()
    {
        QsciScintilla editor;
        editor.SendScintilla(Sci::SCI_SETCODEPAGE, Sci::SC_CP_UTF8);
        const QByteArray text = htmlOfSize(20 * 1024 * 1024);
        appendText(editor, text);

        QElapsedTimer timer;
        timer.start();
        insertText(editor, text.size(), "x");
        qInfo("one character inserted at the end of %lld MB in %.3f ms (%s QScintilla)",
              static_cast<long long>(text.size() / (1024 * 1024)), timer.nsecsElapsed() / 1e6,
              kPatched ? "patched" : "system");

        QCOMPARE(editor.SendScintilla(Sci::SCI_GETLENGTH), static_cast<long>(text.size() + 1));
        QVERIFY(documentBytes(editor) == text + "x");
    }

    // Offsets index the QString of the text (UTF-16 code units); a document in
    // the single-byte code page decodes one byte to one character.
    void accessibleOffsetsMatchTheText_data()
    {
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("position");

        QTest::newRow("empty document") << true << QByteArray() << 0;
        QTest::newRow("first line") << true << QByteArray("<b>x</b>\r\nnext") << 3;
        QTest::newRow("after CR LF line ends") << true << QByteArray("one\r\ntwo\r\nthree") << 12;
        QTest::newRow("after lone CR and LF") << true << QByteArray("a\rb\nc") << 4;
        QTest::newRow("two-byte characters") << true << QByteArray("caf\xc3\xa9\r\nna\xc3\xafve") << 11;
        QTest::newRow("outside the basic plane")
            << true << QByteArray("\xf0\x9f\x98\x80 one\r\n\xf0\x9f\x98\x80\xf0\x9f\x98\x80 two") << 18;
        QTest::newRow("end of the document") << true << QByteArray("\xc3\xa9\r\n\xc3\xa9") << 6;
        QTest::newRow("single-byte code page") << false << QByteArray("caf\xe9\r\nna\xefve") << 8;
    }

    void accessibleOffsetsMatchTheText()
    {
        if (!kPatched)
            QSKIP("the packaged library counts code points, not UTF-16 code units");
        QFETCH(bool, utf8);
        QFETCH(QByteArray, text);
        QFETCH(int, position);

        QsciScintilla editor;
        editor.SendScintilla(Sci::SCI_SETCODEPAGE, utf8 ? Sci::SC_CP_UTF8 : 0);
        appendText(editor, text);
        QAccessibleTextInterface* accessible = textInterface(editor);
        QVERIFY(accessible);

        const auto decode = [utf8](const QByteArray& bytes) {
            return utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
        };
        const QString whole = decode(text);
        const int offset = static_cast<int>(decode(text.left(position)).size());

        QCOMPARE(accessible->characterCount(), static_cast<int>(whole.size()));
        QCOMPARE(accessible->text(offset, static_cast<int>(whole.size())), whole.mid(offset));
        QCOMPARE(accessible->text(0, offset), whole.left(offset));
        if (offset < whole.size()) {
            // Offset to position and back again.
            int start = -1;
            int end = -1;
            const QString character = accessible->textAtOffset(offset, QAccessible::CharBoundary, &start, &end);
            const int units = whole.at(offset).isHighSurrogate() ? 2 : 1;
            QCOMPARE(start, offset);
            QCOMPARE(end, offset + units);
            QCOMPARE(character, whole.mid(offset, units));
        }

        // Back from an offset to the byte position, after an edit before it.
        insertText(editor, 0, utf8 ? "\xf0\x9f\x98\x80\r\n" : "\xe9\r\n");
        accessible->setCursorPosition(offset + (utf8 ? 4 : 3));
        QCOMPARE(editor.SendScintilla(Sci::SCI_GETCURRENTPOS), static_cast<long>(position + (utf8 ? 6 : 3)));
    }

    // A jump near the end right after a wrapped document is loaded (Ctrl+End,
    // or a selection set as Find sets it) shows its target at once, wraps only
    // the lines about it (the middle still waits for the background pass), and
    // stays on the target while the background pass wraps the lines before it.
    void jumpPastTheBackgroundWrappingShowsItsTarget_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<int>("linesBeforeEnd");
        QTest::newRow("Ctrl+End") << true << 0;
        QTest::newRow("selection near the end") << false << 40;
    }

    void jumpPastTheBackgroundWrappingShowsItsTarget()
    {
        QsciScintilla editor;
        QVERIFY(showWrappingPage(editor));
        const QByteArray line = wrappingParagraph();
        const QByteArray text = documentBytes(editor);
        const long lines = editor.SendScintilla(Sci::SCI_GETLINECOUNT);
        // Display lines before a document line: the wrapped heights of the lines above it.
        const auto displayLine = [&](long documentLine) {
            return editor.SendScintilla(Sci::SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(documentLine));
        };

        QFETCH(bool, byKey);
        QFETCH(int, linesBeforeEnd);
        const long target = text.size() - linesBeforeEnd * line.size();
        if (byKey)
            editor.SendScintilla(Sci::SCI_DOCUMENTEND);
        else
            editor.SendScintilla(Sci::SCI_SETSEL, static_cast<unsigned long>(target - 4), target);
        const long caret = editor.SendScintilla(Sci::SCI_GETCURRENTPOS);
        QCOMPARE(caret, target);
        const long targetLine = editor.SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
        const auto caretOnScreen = [&] {
            const long y = editor.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, caret);
            return y >= 0 && y < editor.viewport()->height();
        };
        // The paint wraps the lines it shows: the target must still be among them.
        editor.viewport()->repaint();
        QVERIFY(caretOnScreen());
        // The lines about the target are wrapped (each takes several display lines).
        QVERIFY(displayLine(targetLine - 1) - displayLine(targetLine - 2) > 1);
        if (kPatched)
            QVERIFY(displayLine(lines - 1) < 2 * lines);

        QTRY_VERIFY_WITH_TIMEOUT(displayLine(lines - 1) > 3 * lines, 60000);
        QVERIFY(caretOnScreen());
    }

    // Edits past the background wrapping, where the lines about the caret are
    // wrapped ahead of it and are not wrapped again until an edit touches them:
    // every line about the caret, above it and below, keeps the height its text
    // wraps to now, as lines are typed into, split, joined, removed, pasted and
    // brought back by undo, and the caret stays on the screen.
    void editsPastTheBackgroundWrappingKeepLineHeights_data()
    {
        using namespace Qt::StringLiterals;
        QTest::addColumn<QStringList>("steps");
        const QString words = QStringLiteral("tea and coffee ").repeated(12);
        QTest::newRow("typing at the end") << QStringList{u"end"_s, u"type "_s + words};
        QTest::newRow("Enter at the end") << QStringList{u"end"_s,   u"type abc"_s, u"enter"_s, u"type "_s + words,
                                                         u"enter"_s, u"enter"_s,    u"type x"_s};
        QTest::newRow("Enter within a line") << QStringList{u"at 300"_s, u"enter"_s, u"type "_s + words, u"enter"_s};
        QTest::newRow("line ends deleted")
            << QStringList{u"at 300"_s, u"line start"_s, u"backspace"_s, u"line end"_s, u"delete"_s, u"type x"_s};
        QTest::newRow("lines removed") << QStringList{u"at 300"_s, u"select 5"_s, u"delete"_s};
        QTest::newRow("lines pasted") << QStringList{u"at 300"_s, u"paste 10"_s};
        QTest::newRow("undo after a jump")
            << QStringList{u"end"_s,        u"type "_s + words, u"enter"_s,     u"at 300"_s, u"enter"_s,
                           u"line start"_s, u"backspace"_s,     u"backspace"_s, u"undo 5"_s};
    }

    void editsPastTheBackgroundWrappingKeepLineHeights()
    {
        using namespace Qt::StringLiterals;
        QFETCH(QStringList, steps);
        QsciScintilla editor;
        editor.SendScintilla(Sci::SCI_SETLAYOUTCACHE, static_cast<unsigned long>(Sci::SC_CACHE_PAGE));
        editor.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        QVERIFY(showWrappingPage(editor));

        const auto send = [&editor](unsigned int message, unsigned long w = 0, long l = 0) {
            return editor.SendScintilla(message, w, l);
        };
        const auto caretLine = [&] { return send(Sci::SCI_LINEFROMPOSITION, send(Sci::SCI_GETCURRENTPOS)); };
        for (const QString& step : steps) {
            const QString verb = step.section(u' ', 0, 0);
            const QString rest = step.section(u' ', 1);
            const long lines = send(Sci::SCI_GETLINECOUNT);
            if (step == u"end") {
                QTest::keyClick(&editor, Qt::Key_End, Qt::ControlModifier);
            } else if (verb == u"at") {
                // Into a line as Find puts its match there.
                const long at = send(Sci::SCI_POSITIONFROMLINE, lines - rest.toLong()) + 20;
                send(Sci::SCI_SETSEL, at, at);
            } else if (verb == u"type") {
                QTest::keyClicks(&editor, rest);
            } else if (step == u"enter") {
                QTest::keyClick(&editor, Qt::Key_Return);
            } else if (step == u"backspace") {
                QTest::keyClick(&editor, Qt::Key_Backspace);
            } else if (step == u"delete") {
                QTest::keyClick(&editor, Qt::Key_Delete);
            } else if (step == u"line start") {
                send(Sci::SCI_GOTOPOS, send(Sci::SCI_POSITIONFROMLINE, caretLine()));
            } else if (step == u"line end") {
                send(Sci::SCI_GOTOPOS, send(Sci::SCI_GETLINEENDPOSITION, caretLine()));
            } else if (verb == u"select") {
                const long from = send(Sci::SCI_GETCURRENTPOS);
                send(Sci::SCI_SETSEL, from, send(Sci::SCI_POSITIONFROMLINE, caretLine() + rest.toLong()) + 7);
            } else if (verb == u"paste") {
                QByteArray pasted;
                for (int k = 0; k < rest.toInt(); ++k)
                    pasted += QByteArray("pasted ").repeated(k * 4) + "\r\n";
                editor.SendScintilla(Sci::SCI_REPLACESEL, 0UL, pasted.constData());
            } else if (verb == u"undo") {
                for (int k = 0; k < rest.toInt(); ++k)
                    send(Sci::SCI_UNDO);
            } else {
                QFAIL(qPrintable(u"unknown step "_s + step));
            }
            editor.viewport()->repaint();
            const long caretY = send(Sci::SCI_POINTYFROMPOSITION, 0, send(Sci::SCI_GETCURRENTPOS));
            QVERIFY2(caretY >= 0 && caretY < editor.viewport()->height(), qPrintable(step));
        }

        const long lines = send(Sci::SCI_GETLINECOUNT);
        const auto displayLine = [&](long documentLine) { return send(Sci::SCI_VISIBLEFROMDOCLINE, documentLine); };
        // Still ahead of the background pass: the middle of the text is not wrapped.
        if (kPatched)
            QVERIFY(displayLine(lines - 1) < 2 * lines);
        // Each screen from two above the caret down to the end, as scrolling there
        // shows it: a line on the screen is as high as its text now wraps.
        const long screen = send(Sci::SCI_LINESONSCREEN);
        const long caret = caretLine();
        for (long top = qMax(0L, caret - 2 * screen); top < lines; top += screen / 2) {
            send(Sci::SCI_SETFIRSTVISIBLELINE, displayLine(top));
            editor.viewport()->repaint();
            const long first = send(Sci::SCI_DOCLINEFROMVISIBLE, send(Sci::SCI_GETFIRSTVISIBLELINE));
            const long last = qMin(lines - 1,
                                   send(Sci::SCI_DOCLINEFROMVISIBLE, send(Sci::SCI_GETFIRSTVISIBLELINE) + screen));
            for (long l = first; l <= last; ++l) {
                // (After the last line comes the count of display lines in all.)
                const long height = displayLine(l + 1) - displayLine(l);
                QVERIFY2(height == send(Sci::SCI_WRAPCOUNT, l),
                         qPrintable(QStringLiteral("line %1 of %2 (caret on %3): %4 rows high, wraps to %5")
                                        .arg(l)
                                        .arg(lines)
                                        .arg(caret)
                                        .arg(height)
                                        .arg(send(Sci::SCI_WRAPCOUNT, l))));
            }
        }
    }

    // The first line higher than one row (or the first line hidden) turns the
    // plain one-row-per-line mapping into the full one for every line at once:
    // each line then still starts on its own display line, all visible, and
    // hiding and showing lines moves the ones after them.
    void displayLinesMapAfterTheFirstWrappedLine()
    {
        QsciScintilla editor;
        editor.setAnnotationDisplay(QsciScintilla::AnnotationHidden);
        editor.setWrapMode(QsciScintilla::WrapWord);
        editor.resize(300, 200);
        QByteArray text;
        for (int k = 0; k < 5000; ++k)
            text += "<li>" + QByteArray::number(k) + "</li>\r\n";
        appendText(editor, text);
        const long wrapped = 3000;
        insertText(editor, editor.SendScintilla(Sci::SCI_POSITIONFROMLINE, wrapped),
                   QByteArray("tea and coffee ").repeated(20).constData());
        editor.SendScintilla(Sci::SCI_GOTOLINE, wrapped);
        const long rows = editor.SendScintilla(Sci::SCI_WRAPCOUNT, wrapped);
        QVERIFY(rows > 1);
        const long lines = editor.SendScintilla(Sci::SCI_GETLINECOUNT);
        QCOMPARE(lines, 5001L);
        const auto check = [&](long hiddenFrom, long hiddenTo) {
            long display = 0;
            for (long l = 0; l <= lines; ++l) {
                const bool hidden = l >= hiddenFrom && l < hiddenTo;
                QCOMPARE(editor.SendScintilla(Sci::SCI_VISIBLEFROMDOCLINE, l), display);
                if (l == lines)
                    break;
                QCOMPARE(editor.SendScintilla(Sci::SCI_GETLINEVISIBLE, l), hidden ? 0L : 1L);
                if (!hidden) {
                    QCOMPARE(editor.SendScintilla(Sci::SCI_DOCLINEFROMVISIBLE, display), l);
                    display += l == wrapped ? rows : 1;
                }
            }
        };
        check(0, 0);
        editor.SendScintilla(Sci::SCI_HIDELINES, 100UL, 199L);
        check(100, 200);
        editor.SendScintilla(Sci::SCI_SHOWLINES, 100UL, 199L);
        check(0, 0);
    }

    // Clearing the styles (colouring switched off) right after the caret went
    // to the start of a freshly loaded page, whose lines about it were wrapped
    // then: they stay as high as their text wraps to, a whole line or many.
    void clearedStylesKeepWrappedLinesWrapped_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("one long line") << longLine("plain", 2 * 1024 * 1024);
        QTest::newRow("wrapping lines")
            << htmlOfSize(1024 * 1024).replace("\r\n", " a fairly long run of words\r\n");
    }

    void clearedStylesKeepWrappedLinesWrapped()
    {
        QFETCH(QByteArray, text);
        QsciScintilla editor;
        editor.SendScintilla(Sci::SCI_SETCODEPAGE, Sci::SC_CP_UTF8);
        editor.setAnnotationDisplay(QsciScintilla::AnnotationHidden);
        editor.setWrapMode(QsciScintilla::WrapWord);
        editor.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        editor.resize(300, 200);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        appendText(editor, text);
        editor.SendScintilla(Sci::SCI_GOTOPOS, 0UL);
        editor.SendScintilla(Sci::SCI_CLEARDOCUMENTSTYLE);
        editor.viewport()->repaint();
        // The display line of the second line: the rows of the first.
        const long rows = editor.SendScintilla(Sci::SCI_VISIBLEFROMDOCLINE, 1UL);
        QVERIFY2(rows > 1, qPrintable(QStringLiteral("the first line is %1 row high").arg(rows)));
    }

    // Far into a line of many megabytes the characters still sit where the
    // font puts them: in a fixed-pitch font, 60 characters of one wrapped row
    // span 60 advances (positions held in too coarse a type drifted by tens of
    // pixels there, and the row's text ran past the window edge).
    void positionsStayExactFarIntoALongLine()
    {
        QsciScintilla editor;
        QFont font(QStringLiteral("DejaVu Sans Mono"));
        font.setPointSize(10);
        if (!QFontInfo(font).fixedPitch())
            QSKIP("no fixed-pitch font installed");
        editor.setFont(font);
        editor.setAnnotationDisplay(QsciScintilla::AnnotationHidden);
        editor.setWrapMode(QsciScintilla::WrapWord);
        editor.resize(900, 300);
        QByteArray text;
        const QByteArray word = "abcdefghij ";
        while (text.size() < 12 * 1024 * 1024)
            text += word;
        appendText(editor, text);
        editor.SendScintilla(Sci::SCI_DOCUMENTEND);

        const auto rowOf = [&](long position) {
            return editor.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, position);
        };
        // 60 characters on one row, a few rows above the end.
        long start = text.size() - 100 * word.size();
        while (rowOf(start + 60) != rowOf(start) && start < text.size() - 61)
            start += word.size();
        const long end = start + 60;
        QCOMPARE(rowOf(end), rowOf(start));
        const double advance = QFontMetricsF(editor.font()).horizontalAdvance(QLatin1Char('a'));
        const long span = editor.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, end) -
                          editor.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, start);
        QVERIFY2(qAbs(span - 60 * advance) <= 1,
                 qPrintable(QStringLiteral("%1 px for 60 advances of %2 px").arg(span).arg(advance)));
    }

    // A line long enough to be laid out again only about its edits looks and
    // maps exactly as the same text laid out afresh, after the window grew and
    // after edits anywhere in it: its rows, where each character sits (caret x and y), which character
    // is under a point, and the painted view with a selection over the edit.
    void editedLongLineLaysOutAsAfresh_data()
    {
        QTest::addColumn<double>("where");     // fraction of the line
        QTest::addColumn<bool>("inLongWord");  // moved into the next long run without spaces
        QTest::addColumn<int>("removed");      // -1: the word at a row start but its first character
        QTest::addColumn<QByteArray>("inserted");
        QTest::addColumn<int>("repeats");  // edits before the next paint
        QTest::addColumn<bool>("byKeys");
        QTest::addColumn<QByteArray>("kind");  // of line: plain, tabs, controls, wide, styled, indented
        QTest::addColumn<bool>("windowed");    // held only about the rows in use

        QTest::newRow("typed at the end")
            << 1.0 << false << 0 << QByteArray("x") << 3 << true << QByteArray("plain") << false;
        QTest::newRow("typed in the middle")
            << 0.5 << false << 0 << QByteArray("ab") << 2 << true << QByteArray("plain") << false;
        QTest::newRow("words at the start")
            << 0.0 << false << 0 << QByteArray("new words ") << 1 << false << QByteArray("plain") << false;
        QTest::newRow("space in a long word")
            << 0.5 << true << 0 << QByteArray(" ") << 1 << false << QByteArray("plain") << false;
        QTest::newRow("two-byte character")
            << 0.3 << false << 0 << QByteArray("\xc3\xa9") << 2 << false << QByteArray("plain") << false;
        QTest::newRow("removed across words")
            << 0.5 << false << 9 << QByteArray() << 1 << false << QByteArray("plain") << false;
        QTest::newRow("backspaces at the end")
            << 1.0 << false << 2 << QByteArray() << 1 << true << QByteArray("plain") << false;
        QTest::newRow("replaced, then again")
            << 0.7 << false << 4 << QByteArray("wxyz abc") << 2 << false << QByteArray("plain") << false;
        QTest::newRow("removed in a long word")
            << 0.6 << true << 40 << QByteArray() << 1 << false << QByteArray("plain") << false;
        QTest::newRow("word at a row start shortened")
            << 0.4 << false << -1 << QByteArray() << 1 << false << QByteArray("plain") << false;
        QTest::newRow("tab typed") << 0.5 << false << 0 << QByteArray("\t") << 1 << false << QByteArray("plain")
                                   << false;
        QTest::newRow("tabs after the edit")
            << 0.5 << false << 0 << QByteArray("x") << 1 << false << QByteArray("tabs") << false;
        QTest::newRow("control character typed")
            << 0.5 << false << 0 << QByteArray("\x01") << 2 << false << QByteArray("plain") << false;
        QTest::newRow("typed before control characters")
            << 0.5 << false << 0 << QByteArray("x") << 2 << true << QByteArray("controls") << false;
        QTest::newRow("three- and four-byte characters")
            << 0.5 << false << 0 << QByteArray("\xe2\x86\x92\xf0\x9f\x98\x80") << 2 << false << QByteArray("wide")
            << false;
        QTest::newRow("zero-width character typed")
            << 0.5 << false << 0 << QByteArray("\xe2\x80\x8b") << 1 << false << QByteArray("plain") << false;
        QTest::newRow("typed in a styled line")
            << 0.5 << false << 0 << QByteArray("ab") << 2 << true << QByteArray("styled") << false;
        QTest::newRow("removed across a style change")
            << 0.5 << false << 30 << QByteArray() << 1 << false << QByteArray("styled") << false;
        // Held windowed: the rows about the edit wrapped again, the rest moved.
        QTest::newRow("windowed, typed at the end")
            << 1.0 << false << 0 << QByteArray("x") << 3 << true << QByteArray("plain") << true;
        QTest::newRow("windowed, typed in the middle")
            << 0.5 << false << 0 << QByteArray("ab") << 2 << true << QByteArray("plain") << true;
        QTest::newRow("windowed, words at the start")
            << 0.0 << false << 0 << QByteArray("new words ") << 1 << false << QByteArray("plain") << true;
        QTest::newRow("windowed, typed at the start")
            << 0.0 << false << 0 << QByteArray("x") << 2 << true << QByteArray("plain") << true;
        QTest::newRow("windowed, spaces typed at the start")
            << 0.0 << false << 0 << QByteArray("  ") << 1 << false << QByteArray("indented") << true;
        QTest::newRow("windowed, typed in an indented line")
            << 0.5 << false << 0 << QByteArray("ab") << 2 << true << QByteArray("indented") << true;
        QTest::newRow("windowed, space in a long word")
            << 0.5 << true << 0 << QByteArray(" ") << 1 << false << QByteArray("plain") << true;
        QTest::newRow("windowed, removed across words")
            << 0.5 << false << 9 << QByteArray() << 1 << false << QByteArray("plain") << true;
        QTest::newRow("windowed, backspaces at the end")
            << 1.0 << false << 2 << QByteArray() << 1 << true << QByteArray("plain") << true;
        QTest::newRow("windowed, word at a row start shortened")
            << 0.4 << false << -1 << QByteArray() << 1 << false << QByteArray("plain") << true;
        QTest::newRow("windowed, tab typed")
            << 0.5 << false << 0 << QByteArray("\t") << 1 << false << QByteArray("plain") << true;
        QTest::newRow("windowed, tabs after the edit")
            << 0.5 << false << 0 << QByteArray("x") << 1 << false << QByteArray("tabs") << true;
        QTest::newRow("windowed, typed before control characters")
            << 0.5 << false << 0 << QByteArray("x") << 2 << true << QByteArray("controls") << true;
        QTest::newRow("windowed, three- and four-byte characters")
            << 0.5 << false << 0 << QByteArray("\xe2\x86\x92\xf0\x9f\x98\x80") << 2 << false << QByteArray("wide")
            << true;
        QTest::newRow("windowed, typed in a styled line")
            << 0.5 << false << 0 << QByteArray("ab") << 2 << true << QByteArray("styled") << true;
    }

    void editedLongLineLaysOutAsAfresh()
    {
        QFETCH(double, where);
        QFETCH(bool, inLongWord);
        QFETCH(int, removed);
        QFETCH(QByteArray, inserted);
        QFETCH(int, repeats);
        QFETCH(bool, byKeys);
        QFETCH(QByteArray, kind);
        QFETCH(bool, windowed);

        const auto makeEditor = [&kind](QsciScintilla& editor) {
            editor.SendScintilla(Sci::SCI_SETCODEPAGE, Sci::SC_CP_UTF8);
            // Rows after the first indented as far as the line's text.
            if (kind == "indented")
                editor.SendScintilla(Sci::SCI_SETWRAPINDENTMODE,
                                     static_cast<unsigned long>(Sci::SC_WRAPINDENT_INDENT));
            editor.setAnnotationDisplay(QsciScintilla::AnnotationHidden);
            editor.setWrapMode(QsciScintilla::WrapWord);
            editor.SendScintilla(Sci::SCI_SETLAYOUTCACHE, static_cast<unsigned long>(Sci::SC_CACHE_PAGE));
            // Wider than the default style: a styled run changes the widths and
            // ends a segment and (wrapping by words) may end a row.
            editor.SendScintilla(Sci::SCI_STYLESETBOLD, 3UL, 1L);
            // A scroll bar throughout, so that both wrap to the same width.
            editor.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            editor.resize(600, 300);
            editor.show();
        };
        // One line of about 400 KB.
        const QByteArray text = (kind == "indented" ? QByteArray("    ") : QByteArray()) +
                                longLine(kind == "styled" || kind == "indented" ? QByteArray("plain") : kind,
                                         400 * 1024);
        QByteArray run;
        while (run.size() < 700)
            run += "path/caf\xc3\xa9/";

        QsciScintilla edited;
        makeEditor(edited);
        // Held windowed, or whole as the layout afresh always is.
        edited.SendScintilla(kSetLayoutWindowMin, windowed ? 100000UL : kNeverWindowed);
        // Shorter at first: the layout laid out then is kept when it grows.
        edited.resize(600, 150);
        QVERIFY(QTest::qWaitForWindowExposed(&edited));
        appendText(edited, text);
        if (kind == "styled")
            styleRuns(edited, text.size());
        long position = static_cast<long>(where * (text.size() - qMax(0, removed)));
        if (inLongWord)
            position = text.indexOf(run, position) + 301;
        edited.SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(position));
        edited.viewport()->repaint();
        edited.resize(600, 300);
        edited.viewport()->repaint();
        if (removed < 0) {
            // A row starting with a long word after a row with room for a letter
            // and a space: what is left of the word moves up to the row before,
            // though that row's text did not change.
            const auto pointOf = [&edited](long p) {
                return QPoint(edited.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, p),
                              edited.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, p));
            };
            long word = position;
            do {
                word = text.indexOf("class=", word + 1);
            } while (word > 0 && !(pointOf(word - 1).y() < pointOf(word).y() &&
                                   pointOf(word - 1).x() < edited.viewport()->width() - 40));
            QVERIFY(word > 0);
            position = word + 1;
            removed = static_cast<int>(text.indexOf(' ', position) - position);
        }
        const long editedAt = position;
        for (int k = 0; k < repeats; ++k) {
            if (byKeys) {
                edited.SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(position + removed));
                for (int r = 0; r < removed; ++r)
                    QTest::keyClick(&edited, Qt::Key_Backspace);
                QTest::keyClicks(&edited, QString::fromUtf8(inserted));
            } else {
                edited.SendScintilla(Sci::SCI_DELETERANGE, static_cast<unsigned long>(position),
                                     static_cast<long>(removed));
                insertText(edited, position, inserted.constData());
            }
            position += inserted.size();
        }
        edited.viewport()->repaint();

        QByteArray expected = text;
        long at = editedAt;
        for (int k = 0; k < repeats; ++k, at += inserted.size())
            expected.replace(at, removed, inserted);
        QVERIFY(documentBytes(edited) == expected);

        QsciScintilla afresh;
        makeEditor(afresh);
        afresh.SendScintilla(kSetLayoutWindowMin, kNeverWindowed);
        QVERIFY(QTest::qWaitForWindowExposed(&afresh));
        appendText(afresh, expected);
        if (kind == "styled") {
            // The same styles as the edited text, run by run.
            const long length = static_cast<long>(expected.size());
            afresh.SendScintilla(Sci::SCI_STARTSTYLING, 0UL, 0L);
            for (long p = 0; p < length;) {
                const long style = edited.SendScintilla(Sci::SCI_GETSTYLEAT, static_cast<unsigned long>(p));
                long next = p + 1;
                while (next < length &&
                       edited.SendScintilla(Sci::SCI_GETSTYLEAT, static_cast<unsigned long>(next)) == style)
                    ++next;
                afresh.SendScintilla(Sci::SCI_SETSTYLING, static_cast<unsigned long>(next - p), style);
                p = next;
            }
        }
        // Wrapped whole (in the background otherwise).
        afresh.SendScintilla(Sci::SCI_DOCUMENTEND);
        afresh.viewport()->repaint();

        QCOMPARE(edited.SendScintilla(Sci::SCI_WRAPCOUNT, 0UL), afresh.SendScintilla(Sci::SCI_WRAPCOUNT, 0UL));
        QVERIFY(edited.SendScintilla(Sci::SCI_WRAPCOUNT, 0UL) > 100);
        // The same rows on screen in both, the edit among them.
        const long row = edited.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, position) /
                         edited.SendScintilla(Sci::SCI_TEXTHEIGHT, 0UL);
        const long top = edited.SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE) + row - 3;
        for (QsciScintilla* editor : {&edited, &afresh}) {
            editor->SendScintilla(Sci::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(qMax(0L, top)));
            editor->SendScintilla(Sci::SCI_SETSEL, static_cast<unsigned long>(qMax(0L, position - 150)),
                                  position + 40);
            editor->SendScintilla(Sci::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(qMax(0L, top)));
        }
        QCOMPARE(edited.SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE),
                 afresh.SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE));
        const long length = static_cast<long>(expected.size());
        QList<long> sample;
        for (long p = qMax(0L, position - 3000); p < qMin(length, position + 3000); p += 3)
            sample << p;
        for (long p = qMax(0L, length - 3000); p <= length; ++p)
            sample << p;
        const QString differs = firstDifferentPlace(edited, afresh, sample, length);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
        QCOMPARE(edited.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, length),
                 afresh.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, length));
        QCOMPARE(edited.viewport()->grab().toImage(), afresh.viewport()->grab().toImage());
    }

    // A line held windowed draws and maps exactly as the same line held whole,
    // wherever the view and the caret are in it: after a jump to the start,
    // the middle or (Ctrl+End) the end, with a selection reaching back far
    // past the rows held, an indicator run over most of the line, a brace
    // highlighted far from the other, after being unwrapped for a moment, and
    // after scrolling elsewhere; points of
    // characters and hits near and far (each moving what is held).
    void windowedLineDrawsAndMapsAsWhole_data()
    {
        QTest::addColumn<double>("where");  // fraction of the line
        QTest::addColumn<QByteArray>("kind");
        QTest::newRow("start") << 0.0 << QByteArray("plain");
        QTest::newRow("middle") << 0.5 << QByteArray("plain");
        QTest::newRow("end, Ctrl+End") << 1.0 << QByteArray("plain");
        QTest::newRow("middle, tabs") << 0.5 << QByteArray("tabs");
        QTest::newRow("end, tabs") << 1.0 << QByteArray("tabs");
        QTest::newRow("middle, styled") << 0.5 << QByteArray("styled");
        QTest::newRow("middle, wide characters") << 0.5 << QByteArray("wide");
        QTest::newRow("end, control characters") << 1.0 << QByteArray("controls");
        QTest::newRow("end, italic") << 1.0 << QByteArray("italic");
    }

    void windowedLineDrawsAndMapsAsWhole()
    {
        QFETCH(double, where);
        QFETCH(QByteArray, kind);
        const QByteArray text = longLine(kind == "styled" ? QByteArray("plain") : kind, 400 * 1024) +
                                (kind == "italic" ? QByteArray("<i>end</i>") : QByteArray());
        const long length = static_cast<long>(text.size());
        const long target = static_cast<long>(where * length);

        QsciScintilla windowed;
        QsciScintilla whole;
        for (QsciScintilla* editor : {&windowed, &whole}) {
            editor->SendScintilla(kSetLayoutWindowMin, editor == &windowed ? 1000UL : kNeverWindowed);
            editor->SendScintilla(Sci::SCI_SETCODEPAGE, Sci::SC_CP_UTF8);
            editor->setAnnotationDisplay(QsciScintilla::AnnotationHidden);
            editor->setWrapMode(QsciScintilla::WrapWord);
            editor->SendScintilla(Sci::SCI_STYLESETBOLD, 3UL, 1L);
            editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            editor->resize(600, 300);
            editor->show();
            QVERIFY(QTest::qWaitForWindowExposed(editor));
            appendText(*editor, text);
            if (kind == "styled")
                styleRuns(*editor, length);
            if (kind == "italic") {
                // The line ends in an italic run: the end reaches past its last advance.
                editor->SendScintilla(Sci::SCI_STYLESETITALIC, 4UL, 1L);
                editor->SendScintilla(Sci::SCI_STARTSTYLING, static_cast<unsigned long>(length - 300), 0L);
                editor->SendScintilla(Sci::SCI_SETSTYLING, 300UL, 4L);
            }
            // An indicator over most of the line (its runs start rows before the
            // rows drawn) and a brace pair, one of them far from the view.
            editor->SendScintilla(Sci::SCI_INDICSETSTYLE, 8UL, static_cast<long>(Sci::INDIC_POINTCHARACTER));
            editor->SendScintilla(Sci::SCI_INDICSETSTYLE, 9UL, static_cast<long>(Sci::INDIC_STRAIGHTBOX));
            editor->SendScintilla(Sci::SCI_SETINDICATORCURRENT, 8UL);
            editor->SendScintilla(Sci::SCI_INDICATORFILLRANGE, 1000UL, length - 2000);
            editor->SendScintilla(Sci::SCI_SETINDICATORCURRENT, 9UL);
            editor->SendScintilla(Sci::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(qMax(0L, target - 5000)),
                                  5100L);
            editor->SendScintilla(Sci::SCI_BRACEHIGHLIGHT, static_cast<unsigned long>(qMax(0L, target - 10)), 20L);
            // Unwrapped for a moment (held whole then) and wrapped again.
            editor->setWrapMode(QsciScintilla::WrapNone);
            editor->viewport()->repaint();
            editor->setWrapMode(QsciScintilla::WrapWord);
            // Until the scroll bar that wrapping brings back is back.
            editor->viewport()->repaint();
            QTest::qWait(20);
            editor->viewport()->repaint();
            if (where == 1.0) {
                QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
            } else {
                editor->SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(target));
            }
            editor->viewport()->repaint();
            // A selection from far before the rows drawn.
            editor->SendScintilla(Sci::SCI_SETSEL, static_cast<unsigned long>(qMax(0L, target - 20000)), target);
            editor->viewport()->repaint();
        }
        QCOMPARE(windowed.SendScintilla(Sci::SCI_GETCURRENTPOS), target);
        QCOMPARE(windowed.SendScintilla(Sci::SCI_WRAPCOUNT, 0UL), whole.SendScintilla(Sci::SCI_WRAPCOUNT, 0UL));
        QVERIFY(windowed.SendScintilla(Sci::SCI_WRAPCOUNT, 0UL) > 1000);
        QCOMPARE(windowed.SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE),
                 whole.SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE));
        QCOMPARE(windowed.viewport()->grab().toImage(), whole.viewport()->grab().toImage());

        // Near the caret, at both ends, and between them in turns.
        QList<long> sample;
        for (long p = qMax(0L, target - 2000); p < qMin(length, target + 2000); p += 7)
            sample << p;
        for (long p = 0; p < 1500; p += 5)
            sample << p << length - p;
        for (long p = 0; p <= length; p += length / 50)
            sample << p << length / 2 + p / 2;
        const QString differs = firstDifferentPlace(windowed, whole, sample, length);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));

        // Scrolled to the middle and to the last rows, the view drawn again.
        const long rows = whole.SendScintilla(Sci::SCI_WRAPCOUNT, 0UL);
        for (long top : {rows / 2, rows / 3 + 7, rows - 5}) {
            for (QsciScintilla* editor : {&windowed, &whole}) {
                editor->SendScintilla(Sci::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(top));
                editor->viewport()->repaint();
            }
            QCOMPARE(windowed.SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE),
                     whole.SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE));
            QCOMPARE(windowed.viewport()->grab().toImage(), whole.viewport()->grab().toImage());
        }
    }

    // Characters counted between two positions, as many as stepping one
    // character at a time finds wholly between them, over texts longer than the pieces the count
    // reads: characters across a piece boundary, invalid bytes, ends inside a
    // character.
    void charactersCountAsSteppedThrough_data()
    {
        QTest::addColumn<QByteArray>("unit");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("back");  // bytes before the end where the count stops

        QTest::newRow("plain text") << QByteArray("<p>tea</p> ") << 0 << 0;
        QTest::newRow("two to four bytes") << QByteArray("caf\xc3\xa9 \xe2\x86\x92 \xf0\x9f\x98\x80.") << 1 << 0;
        QTest::newRow("invalid bytes") << QByteArray("a\xc3 \xa9\xff\xe2\x86 \xf0\x9f\x98") << 2 << 1;
        QTest::newRow("ends inside a character") << QByteArray("\xe2\x86\x92\xf0\x9f\x98\x80") << 5 << 2;
    }

    void charactersCountAsSteppedThrough()
    {
        QFETCH(QByteArray, unit);
        QFETCH(int, from);
        QFETCH(int, back);
        QsciScintilla editor;
        editor.SendScintilla(Sci::SCI_SETCODEPAGE, Sci::SC_CP_UTF8);
        QByteArray text;
        while (text.size() < 200 * 1024)
            text += unit;
        appendText(editor, text);
        const long to = text.size() - back;
        // The characters wholly between the two.
        long stepped = 0;
        for (long p = 0; p < to;) {
            const long next = editor.SendScintilla(Sci::SCI_POSITIONRELATIVE, static_cast<unsigned long>(p), 1L);
            if (p >= from && next <= to)
                ++stepped;
            p = next;
        }
        QCOMPARE(editor.SendScintilla(Sci::SCI_COUNTCHARACTERS, static_cast<unsigned long>(from), to), stepped);
    }

    // Without an assistive technology the notifiers convert nothing: edits
    // leave no character index behind (the conversions would allocate one).
    void notifiersIdleWithoutAssistiveTechnology()
    {
        if (!kPatched)
            QSKIP("the packaged library converts on every edit");
        if (QAccessible::isActive())
            QSKIP("an assistive technology is active");
        QsciScintilla editor;
        editor.SendScintilla(Sci::SCI_SETCODEPAGE, Sci::SC_CP_UTF8);
        appendText(editor, htmlOfSize(64 * 1024));

        insertText(editor, editor.SendScintilla(Sci::SCI_GETLENGTH), "x");
        editor.SendScintilla(Sci::SCI_DELETERANGE, 0, 10L);
        QCOMPARE(editor.SendScintilla(Sci::SCI_GETLINECHARACTERINDEX),
                 static_cast<long>(Sci::SC_LINECHARACTERINDEX_NONE));
    }

    // Undo walks back through every text the edits left, Redo forward again,
    // and so on after a partial undo: insertions keep no copy of their text
    // until undone, so what is redone comes from what the undo took away.
    void undoAndRedoRetraceEveryEdit_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("maxInsert");
        QTest::newRow("short edits") << 3u << 8;
        QTest::newRow("long edits") << 5u << 5000;
    }
    void undoAndRedoRetraceEveryEdit()
    {
        QFETCH(quint32, seed);
        QFETCH(int, maxInsert);
        using namespace Qt::StringLiterals;
        QsciScintilla editor;
        const auto send = [&](unsigned int message, unsigned long w = 0, long l = 0) {
            return editor.SendScintilla(message, w, l);
        };
        QRandomGenerator rng(seed);
        const auto randomText = [&](int size) {
            QByteArray text;
            for (int k = 0; k < size; ++k)
                text += "ab\r\n\xc3\xa9 "[rng.bounded(7)];
            return text;
        };
        appendText(editor, randomText(2000));
        send(Sci::SCI_EMPTYUNDOBUFFER);
        QList<QByteArray> texts{documentBytes(editor)};
        for (int step = 0; step < 200; ++step) {
            // Each step one undo step, of one to three edits (the later ones
            // coalesce with the first where Scintilla coalesces them).
            send(Sci::SCI_BEGINUNDOACTION);
            for (int edit = rng.bounded(1, 4); edit > 0; --edit) {
                const long length = send(Sci::SCI_GETLENGTH);
                const long at = rng.bounded(int(length) + 1);
                const long span = std::min<long>(rng.bounded(1, maxInsert + 1), length - at);
                const QByteArray text = randomText(rng.bounded(1, maxInsert + 1));
                switch (rng.bounded(3)) {
                case 0:
                    insertText(editor, at, text.constData());
                    break;
                case 1:
                    if (span > 0) {
                        send(Sci::SCI_DELETERANGE, at, span);
                        break;
                    }
                    [[fallthrough]];
                default:
                    send(Sci::SCI_SETTARGETRANGE, at, at + span);
                    editor.SendScintilla(Sci::SCI_REPLACETARGET, static_cast<uintptr_t>(text.size()),
                                         text.constData());
                }
            }
            send(Sci::SCI_ENDUNDOACTION);
            texts << documentBytes(editor);
        }
        const auto undoTo = [&](qsizetype from, qsizetype to) {
            for (qsizetype k = from; k > to; --k) {
                send(Sci::SCI_UNDO);
                QVERIFY2(documentBytes(editor) == texts[k - 1], qPrintable(u"undo to "_s + QString::number(k - 1)));
            }
        };
        const auto redoTo = [&](qsizetype from, qsizetype to) {
            for (qsizetype k = from; k < to; ++k) {
                send(Sci::SCI_REDO);
                QVERIFY2(documentBytes(editor) == texts[k + 1], qPrintable(u"redo to "_s + QString::number(k + 1)));
            }
        };
        const qsizetype last = texts.size() - 1;
        undoTo(last, 0);
        QVERIFY(!send(Sci::SCI_CANUNDO));
        redoTo(0, last);
        undoTo(last, last / 2);
        redoTo(last / 2, last);
        undoTo(last, 0);
    }
};

QTEST_MAIN(TestQScintillaBuild)
#include "tst_qscintilla_build.moc"
