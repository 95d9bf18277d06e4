// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/TextAids.h"
#include "ui/TextControl.h"

#include <QtTest>

using namespace orr;
using ui::TextEncoding;

// The encoding column of completion_data passes its values through Qt's meta-type system, which
// has to know the type.
Q_DECLARE_METATYPE(TextEncoding)

namespace {

using Marks = QList<QPair<qint64, qint64>>;

// "^" in a text is the caret; it is taken out.
void setMarkedText(ui::TextControl& text, const QByteArray& marked)
{
    // Positions are byte offsets, as the text control counts them. The mark must be there, and
    // just one is taken out.
    const qint64 caret = marked.indexOf('^');
    QByteArray bytes = marked;
    bytes.remove(caret, 1);
    text.setAllBytes(bytes);
    // The caret comes after the text, since its position is an offset into the new bytes.
    text.setCaretPosition(caret);
}

QByteArray markedText(ui::TextControl& text)
{
    QByteArray bytes = text.allBytes();
    // The inverse of setMarkedText, so that text and caret are compared in one go.
    bytes.insert(text.caretPosition(), '^');
    return bytes;
}

QByteArray currentCompletion(ui::TextControl& text)
{
    // Scintilla copies the chosen entry of its list into this buffer and returns its length. An
    // entry has to fit in 1024 bytes with its closing zero.
    QByteArray current(1024, '\0');
    const long length = text.SendScintilla(QsciScintillaBase::SCI_AUTOCGETCURRENTTEXT, 0UL, current.data());
    current.truncate(length);
    return current;
}

// Types `keys`; "\t" stands for Ctrl+Space, "\n" for Return.
void type(ui::TextControl& text, const QByteArray& keys)
{
    // Keys are sent one by one through the widget's own key handling, because the aids answer to
    // typing; text put in with setAllBytes would not test that.
    for (const char c : keys) {
        if (c == '\t')
            QTest::keyClick(&text, Qt::Key_Space, Qt::ControlModifier);
        else if (c == '\n')
            QTest::keyClick(&text, Qt::Key_Return);
        else
            QTest::keyClick(&text, c);
    }
}

}  // namespace

// Runs the text aids on a real text control: closing tags added while typing, completion lists,
// the marks on a matching pair of tags, and the jump and selection built on the same pairing.
// Tests set up a text with its caret as "^", type or move, and compare the text and caret, or the
// marks, that result. The marks arrive some time after the caret moves, so those checks wait for
// them. The last slot covers the colours taken from the palette.
class TestTextAids : public QObject {
    Q_OBJECT
private slots:
    void closingTags_data();
    void closingTags();
    void closingTagIsOneUndoStepWithTheTyping();
    void completion_data();
    void completion();
    void matchingTagsMarkedWhenTheCaretSettles_data();
    void matchingTagsMarkedWhenTheCaretSettles();
    void jumpAndSelect();
    void marksAndMarginsTakeThePalettesColours_data();
    void marksAndMarginsTakeThePalettesColours();
};

void TestTextAids::closingTags_data()
{
    // clang-format off
    QTest::addColumn<bool>("on");
    // The text before typing, the keys, and the text after them, with "^" for the caret in the
    // first and last.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("after");
    // The caret stays between the two tags, ready for the content.
    QTest::newRow("start tag") << true << QByteArray("<div^") << QByteArray(">") << QByteArray("<div>^</div>");
    QTest::newRow("typed whole") << true << QByteArray("^") << QByteArray("<td>") << QByteArray("<td>^</td>");
    // The quoted '>' does not end the tag, and the closing tag repeats the name in the case it was
    // written.
    QTest::newRow("capitals, quoted >") << true << QByteArray("<DIV class=\"a>b\"^") << QByteArray(">")
                                        << QByteArray("<DIV class=\"a>b\">^</DIV>");
    // A void element such as br has no end tag, so none is added.
    QTest::newRow("void") << true << QByteArray("<br^") << QByteArray(">") << QByteArray("<br>^");
    QTest::newRow("void in capitals") << true << QByteArray("<IMG src=x^") << QByteArray(">")
                                      << QByteArray("<IMG src=x>^");
    QTest::newRow("self-closing") << true << QByteArray("<span /^") << QByteArray(">") << QByteArray("<span />^");
    // The quote is still open, so the typed '>' is part of the value and ends no tag.
    QTest::newRow("inside a quoted value") << true << QByteArray("<a title=\"x^") << QByteArray(">")
                                           << QByteArray("<a title=\"x>^");
    QTest::newRow("no tag") << true << QByteArray("a ^") << QByteArray(">") << QByteArray("a >^");
    QTest::newRow("comment") << true << QByteArray("<!-- x^") << QByteArray(">") << QByteArray("<!-- x>^");
    // An element the aids do not know gets no closing tag.
    QTest::newRow("unknown element") << true << QByteArray("<blah^") << QByteArray(">") << QByteArray("<blah>^");
    QTest::newRow("end tag") << true << QByteArray("<b>x</b^") << QByteArray(">") << QByteArray("<b>x</b>^");
    // A slash right after '<' completes the end tag of the innermost open element: li here, not
    // ul.
    QTest::newRow("end tag's name") << true << QByteArray("<ul><li>a<^") << QByteArray("/")
                                    << QByteArray("<ul><li>a</li>^");
    QTest::newRow("end tag's name as written") << true << QByteArray("<P>x<^") << QByteArray("/")
                                               << QByteArray("<P>x</P>^");
    // The b is already closed, so there is no name to fill in and the slash stands alone.
    QTest::newRow("nothing open") << true << QByteArray("<b>x</b><^") << QByteArray("/")
                                  << QByteArray("<b>x</b></^");
    QTest::newRow("slash in text") << true << QByteArray("<b>a^") << QByteArray("/") << QByteArray("<b>a/^");
    QTest::newRow("off: start tag") << false << QByteArray("<div^") << QByteArray(">") << QByteArray("<div>^");
    QTest::newRow("off: end tag") << false << QByteArray("<p>x<^") << QByteArray("/") << QByteArray("<p>x</^");
    // clang-format on
}

void TestTextAids::closingTags()
{
    QFETCH(bool, on);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, after);
    ui::TextControl text;
    // Declared after the text control it works on, the aids are destroyed before it.
    document::TextAids aids(text);
    aids.setAutoCloseTags(on);
    setMarkedText(text, before);
    type(text, typed);
    QCOMPARE(markedText(text), after);
}

void TestTextAids::closingTagIsOneUndoStepWithTheTyping()
{
    ui::TextControl text;
    document::TextAids aids(text);
    aids.setAutoCloseTags(true);
    setMarkedText(text, "<p>^");
    type(text, "<b>");
    QCOMPARE(markedText(text), QByteArray("<p><b>^</b>"));
    text.undo();
    // One undo takes back the last '>' together with the "</b>" it brought; the "<b" typed before
    // stays.
    QCOMPARE(text.allBytes(), QByteArray("<p><b"));
    text.redo();
    QCOMPARE(text.allBytes(), QByteArray("<p><b></b>"));
}

void TestTextAids::completion_data()
{
    // clang-format off
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("typed");
    // The entry highlighted in the list once the keys are typed, with any note it shows; the next
    // column is the text after Return has chosen it.
    QTest::addColumn<QByteArray>("current");
    QTest::addColumn<QByteArray>("after");
    const auto utf8 = TextEncoding::Utf8;
    const auto latin = TextEncoding::Windows1252;
    // Typing '<' opens the list by itself, and the letters after it narrow the choice.
    QTest::newRow("element after <") << utf8 << QByteArray("^") << QByteArray("<tab") << QByteArray("table")
                                     << QByteArray("<table^");
    QTest::newRow("element on demand") << utf8 << QByteArray("<p><str^") << QByteArray("\t")
                                       << QByteArray("strong") << QByteArray("<p><strong^");
    // A name begun in capitals is offered and put in in capitals.
    QTest::newRow("element in capitals") << utf8 << QByteArray("<TAB^") << QByteArray("\t") << QByteArray("TABLE")
                                         << QByteArray("<TABLE^");
    QTest::newRow("end tag's element") << utf8 << QByteArray("<b>x</^") << QByteArray("\tb")
                                       << QByteArray("b") << QByteArray("<b>x</b^");
    // The note "(obsolete)" shows in the list but is left out of the inserted text.
    QTest::newRow("obsolete element, marked") << utf8 << QByteArray("<fon^") << QByteArray("\t")
                                              << QByteArray("font (obsolete)") << QByteArray("<font^");
    QTest::newRow("current before obsolete") << utf8 << QByteArray("<di^") << QByteArray("\t")
                                             << QByteArray("dialog") << QByteArray("<dialog^");
    // A space inside a start tag opens the attribute list. Choosing an entry adds the equals sign
    // and a pair of quotes, and leaves the caret between them.
    QTest::newRow("attribute after a space") << utf8 << QByteArray("<a^") << QByteArray(" hr")
                                             << QByteArray("href") << QByteArray("<a href=\"^\"");
    QTest::newRow("the element's own attribute") << utf8 << QByteArray("<td ^") << QByteArray("\tcol")
                                                 << QByteArray("colspan") << QByteArray("<td colspan=\"^\"");
    QTest::newRow("global attribute") << utf8 << QByteArray("<span id=\"x\" cl^") << QByteArray("\t")
                                      << QByteArray("class") << QByteArray("<span id=\"x\" class=\"^\"");
    QTest::newRow("obsolete attribute") << utf8 << QByteArray("<table bgc^") << QByteArray("\t")
                                        << QByteArray("bgcolor (obsolete)") << QByteArray("<table bgcolor=\"^\"");
    // The entry shows the name with its character, here as UTF-8 bytes; what goes into the text is
    // the name and a closing semicolon.
    QTest::newRow("entity with its character") << utf8 << QByteArray("^") << QByteArray("&rar")
                                               << QByteArray("rarr \u2192") << QByteArray("&rarr;^");
    // In this encoding the character is the single byte E9, and the entry has to be in the
    // control's own encoding.
    QTest::newRow("Windows-1252: a character it holds") << latin << QByteArray("x&eac^") << QByteArray("\t")
                                                        << QByteArray("eacute \xE9") << QByteArray("x&eacute;^");
    // Windows-1252 has no arrow, so the entry gives the code point instead.
    QTest::newRow("Windows-1252: one it cannot hold") << latin << QByteArray("&rar^") << QByteArray("\t")
                                                      << QByteArray("rarr U+2192") << QByteArray("&rarr;^");
    // clang-format on
}

void TestTextAids::completion()
{
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, current);
    QFETCH(QByteArray, after);
    ui::TextControl text;
    text.setEncoding(encoding);
    document::TextAids aids(text);
    text.show();
    QVERIFY(QTest::qWaitForWindowExposed(&text));
    setMarkedText(text, before);
    type(text, typed);
    QVERIFY(text.completionShown());
    QCOMPARE(currentCompletion(text), current);
    // With the list open, Return chooses the entry and adds no line break, as the expected texts
    // show.
    type(text, "\n");
    QVERIFY(!text.completionShown());
    QCOMPARE(markedText(text), after);
    // Choosing is one undo step.
    text.undo();
    // Back to the text as typed before the choice: "<a" and " hr" give "<a hr". The tab is dropped
    // because Ctrl+Space adds no character.
    QCOMPARE(text.allBytes(), before.replace("^", "") + typed.replace("\t", ""));
}

void TestTextAids::matchingTagsMarkedWhenTheCaretSettles_data()
{
    QTest::addColumn<QByteArray>("page");
    // Pairs of start and end offsets, the end being one past the '>'. In the first row the start
    // tag is 0 to 5 and the end tag 12 to 18.
    QTest::addColumn<Marks>("marks");
    QTest::newRow("start tag") << QByteArray("<d^iv><b></b></div>") << Marks{{0, 5}, {12, 18}};
    // The caret at 9 is just before the '<' of the end tag, which counts as being on it.
    QTest::newRow("end tag") << QByteArray("<div><b>x^</b></div>") << Marks{{5, 8}, {9, 13}};
    QTest::newRow("text") << QByteArray("<b>te^xt</b>") << Marks{};
    QTest::newRow("void") << QByteArray("<p><b^r></p>") << Marks{};
    // The li ends where the next one begins and has no end tag of its own, so there is no pair to
    // mark.
    QTest::newRow("implied end") << QByteArray("<ul><l^i>a<li>b</ul>") << Marks{};
    QTest::newRow("unmatched") << QByteArray("<di^v>x") << Marks{};
}

void TestTextAids::matchingTagsMarkedWhenTheCaretSettles()
{
    QFETCH(QByteArray, page);
    QFETCH(Marks, marks);
    ui::TextControl text;
    document::TextAids aids(text);
    text.show();
    QVERIFY(QTest::qWaitForWindowExposed(&text));
    // Marks left from before go when the caret moves on.
    setMarkedText(text, "<i>^x</i>" + QByteArray(page).replace("^", ""));
    // These marks must appear first: for a row that expects none, an empty list would otherwise
    // prove nothing. QTRY_COMPARE keeps trying, since the marks come after the caret settles.
    QTRY_COMPARE(text.matchingTagMarks(), (Marks{{0, 3}, {4, 8}}));
    // The "<i>x</i>" put in front is 8 bytes long, so the row's caret and marks all move by 8.
    text.setCaretPosition(page.indexOf('^') + 8);
    const auto shifted = [&marks] {
        Marks moved;
        for (const auto& [start, end] : marks)
            moved.append({start + 8, end + 8});
        return moved;
    }();
    QTRY_COMPARE(text.matchingTagMarks(), shifted);
    // None while text is selected.
    text.selectRange(0, 2);
    QTRY_COMPARE(text.matchingTagMarks(), Marks{});
}

void TestTextAids::jumpAndSelect()
{
    ui::TextControl text;
    document::TextAids aids(text);
    // The tags start at 0 (ul), 4 and 9 (li), 14 (the end of ul), 19 (div) and 26 (the end of
    // div).
    setMarkedText(text, "<ul><l^i>a<li>b</ul><div>xy</div>");
    QVERIFY(aids.goToMatchingTag());
    QCOMPARE(text.caretPosition(), 9);  // where the next LI ends it
    // From 9 the second li is taken. It has no end tag either, so it ends before the one of ul, at
    // 14.
    QVERIFY(aids.selectElement());
    QCOMPARE(text.selectedBytes(), QByteArray("<li>b"));
    text.setCaretPosition(20);
    QVERIFY(aids.goToMatchingTag());
    // The jump goes to the '<' of the partner, and from there a second jump leads back to the
    // start tag.
    QCOMPARE(text.caretPosition(), 26);
    QVERIFY(aids.goToMatchingTag());
    QCOMPARE(text.caretPosition(), 19);
    QVERIFY(aids.selectElement());
    QCOMPARE(text.selectedBytes(), QByteArray("<div>xy</div>"));
    // Between x and y the caret is on no tag; both calls report this by returning false.
    text.setCaretPosition(25);
    QVERIFY(!aids.goToMatchingTag());
    QVERIFY(!aids.selectElement());
}

void TestTextAids::marksAndMarginsTakeThePalettesColours_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("windowText");
    QTest::addColumn<QColor>("highlight");
    QTest::newRow("light") << QColor(0xf0, 0xf0, 0xf0) << QColor(Qt::black) << QColor(0x30, 0x8c, 0xc6);
    QTest::newRow("dark") << QColor(0x2d, 0x2d, 0x30) << QColor(0xdc, 0xdc, 0xdc) << QColor(0x26, 0x4f, 0x78);
}

void TestTextAids::marksAndMarginsTakeThePalettesColours()
{
    QFETCH(QColor, window);
    QFETCH(QColor, windowText);
    QFETCH(QColor, highlight);
    // Scintilla keeps a colour as one number with red in the lowest byte, so the light highlight
    // 30, 8c, c6 becomes c68c30.
    const auto bgr = [](const QColor& c) { return long(c.red()) | long(c.green()) << 8 | long(c.blue()) << 16; };
    ui::TextControl text;
    text.setLineNumbers(true);
    QPalette palette = text.palette();
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, windowText);
    palette.setColor(QPalette::Highlight, highlight);
    text.setPalette(palette);
    const auto indicator = static_cast<unsigned long>(ui::TextControl::kMatchingTagIndicator);
    QCOMPARE(text.SendScintilla(QsciScintillaBase::SCI_INDICGETFORE, indicator), bgr(highlight));
    const auto numbers = static_cast<unsigned long>(QsciScintillaBase::STYLE_LINENUMBER);
    QCOMPARE(text.SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, numbers), bgr(window));
    // The numbers a step towards the background, and still far from it.
    const long fore = text.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, numbers);
    // Takes the colour apart again, red from the lowest byte.
    const QColor numberColour(int(fore & 0xff), int(fore >> 8 & 0xff), int(fore >> 16 & 0xff));
    // With the next line, this asks for a lightness below 80 on the light palette (window 240,
    // text 0) and above about 146 on the dark one (window about 46, text 220).
    QVERIFY(qAbs(numberColour.lightness() - window.lightness()) > 100);
    QVERIFY(qAbs(numberColour.lightness() - windowText.lightness()) < 80);
    // A new font resets the styles: the margin keeps its colours.
    text.setFontSize(20);
    QCOMPARE(text.SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, numbers), bgr(window));
}

// Widgets, key events and palettes need an application object, which this main creates.
QTEST_MAIN(TestTextAids)
#include "tst_textaids.moc"
