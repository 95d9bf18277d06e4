// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/HtmlFacts.h"
#include "document/TagMatcher.h"

#include <QtTest>

using namespace orr::document;

namespace {

// A page written with marks: "^" the position asked about, "@" where the
// partner starts, "$" where the whole element ends. The marks are taken out.
struct MarkedPage {
    QByteArray text;
    // -1 means that the mark is absent, which the tests read as "none expected".
    qint64 caret = -1;
    qint64 partner = -1;
    qint64 elementEnd = -1;
};

MarkedPage unmark(const QByteArray& marked)
{
    // Each mark records the length of the text gathered so far, which is the offset of the next
    // real character. "<b>^x@</b>" gives the text "<b>x</b>" with the caret at 3 and the partner
    // at 4. Marks may stand in any order, but a page cannot contain these three characters as
    // text.
    MarkedPage page;
    for (const char c : marked) {
        if (c == '^')
            page.caret = page.text.size();
        else if (c == '@')
            page.partner = page.text.size();
        else if (c == '$')
            page.elementEnd = page.text.size();
        else
            page.text.append(c);
    }
    return page;
}

}  // namespace

// Pages are written with marks and turned into text and offsets by unmark(), so a row shows the
// expected result in place. The last test checks the element and entity tables themselves.
class TestTagMatcher : public QObject {
    Q_OBJECT
private slots:
    void partners_data();
    void partners();
    void caretOutsideTags_data();
    void caretOutsideTags();
    void innermostOpen_data();
    void innermostOpen();
    void factsAreConsistent();
};

// A row with "@" expects a partner, a row with "$" expects an element without a partner, and a row
// with neither expects both to be missing.
void TestTagMatcher::partners_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<qint64>("bound");
    const qint64 wide = kTagMatchBound;
    // Nesting, both directions.
    QTest::newRow("outer start") << QByteArray("<d^iv><div></div>@</div>") << wide;
    QTest::newRow("outer end") << QByteArray("@<div><div></div></d^iv>") << wide;
    QTest::newRow("inner end, caret before its >") << QByteArray("<div>@<div></div^></div>") << wide;
    // The caret touches two tags here, the end of the outer one and the start of the inner one.
    // The tag that starts at the caret wins, so the partner is the inner end tag.
    QTest::newRow("caret at the <") << QByteArray("<div>^<div>x@</div></div>") << wide;
    QTest::newRow("caret just after the >") << QByteArray("<b>^x@</b>") << wide;
    QTest::newRow("letter case") << QByteArray("<D^IV class=a>x@</div>") << wide;
    // An end tag with no matching start must not close the div.
    QTest::newRow("stray end tag passed over") << QByteArray("<di^v></span>@</div>") << wide;
    QTest::newRow("unclosed child") << QByteArray("<di^v><span>@</div>") << wide;
    QTest::newRow("quoted >") << QByteArray("<a title=\"a>b\"^>x@</a>") << wide;
    // The one end tag belongs to the inner div, so the outer one is left without partner or
    // element.
    QTest::newRow("unmatched") << QByteArray("<di^v>x<div></div>") << wide;
    // "<ul" runs into another < before any >, so it does not count as a tag and the end tag finds
    // no start.
    QTest::newRow("an unfinished start tag is none") << QByteArray("<ul<li>a</u^l>") << wide;
    // Void elements are whole in their tag.
    QTest::newRow("void") << QByteArray("<p><b^r>$</p>") << wide;
    QTest::newRow("void in capitals") << QByteArray("<IMG SRC=x.gif^>$</p>") << wide;
    QTest::newRow("self-closing") << QByteArray("<sp^an/>$</span>") << wide;
    QTest::newRow("void between") << QByteArray("<p^><br><img src=x/>@</p>") << wide;
    // Optional end tags: implied by a later start tag, or by the end of the element holding it.
    QTest::newRow("li ended by li") << QByteArray("<ul><l^i>a$<li>b</ul>") << wide;
    QTest::newRow("li ended by the list's end") << QByteArray("<ul><li>a<l^i>b$</ul>") << wide;
    QTest::newRow("li ended by the page's end") << QByteArray("<ul><l^i>a$") << wide;
    // The inner li is closed by the end of its own list, so the later end tag belongs to the outer
    // li.
    QTest::newRow("li with its end after a nested list") << QByteArray("<l^i>x<ul><li>y</ul>@</li>") << wide;
    QTest::newRow("li end finds its start past a nested list") << QByteArray("@<li>x<ul><li>y</ul></l^i>") << wide;
    QTest::newRow("li end finds the nearer li") << QByteArray("<li>a@<li>b</l^i>") << wide;
    QTest::newRow("p ended by div") << QByteArray("<p^>a$<div>b</div>") << wide;
    QTest::newRow("p ended by its parent") << QByteArray("<div><p^>a$</div>") << wide;
    QTest::newRow("p ended by hr") << QByteArray("<p^>a$<hr>") << wide;
    QTest::newRow("p not ended by b") << QByteArray("<p^>a<b>b</b>@</p>") << wide;
    QTest::newRow("td ended by tr") << QByteArray("<table><tr><t^d>a$<tr><td>b</table>") << wide;
    // The second tr ends the td as well as the row that holds it.
    QTest::newRow("tr ended by tr") << QByteArray("<table><t^r><td>a$<tr><td>b</table>") << wide;
    QTest::newRow("option ended by option") << QByteArray("<select><opt^ion>a$<option>b</select>") << wide;
    QTest::newRow("dt ended by dd") << QByteArray("<dl><d^t>a$<dd>b</dl>") << wide;
    QTest::newRow("td nested in a table in a td") << QByteArray("<t^d>x<table><tr><td>y</table>@</td>") << wide;
    // Comments and the content of scripts and style blocks hold no tags.
    QTest::newRow("comment") << QByteArray("<div^><!-- </div> -->@</div>") << wide;
    QTest::newRow("comment, backwards") << QByteArray("@<div><!-- <div> --></div^>") << wide;
    // The end tag inside the script is script text; taking it for a tag would close the div too
    // early.
    QTest::newRow("script") << QByteArray("<div^><script>if (a</div>) x</script>@</div>") << wide;
    QTest::newRow("style, backwards") << QByteArray("@<div><style>p</div>{}</style></di^v>") << wide;
    QTest::newRow("script's own end") << QByteArray("<scr^ipt>var x = '<b>';@</SCRIPT>") << wide;
    QTest::newRow("script's own start") << QByteArray("@<script>var x = '<b>';</scr^ipt>") << wide;
    // The bound: a partner farther away is not reported.
    const QByteArray gap(100, 'x');
    // The end tag starts at offset 105 and ends at 111. A bound of 107 must reach it, while 105 in
    // the next row must not.
    QTest::newRow("within the bound") << QByteArray("<di^v>" + gap + "@</div>") << qint64(107);
    QTest::newRow("past the bound") << QByteArray("<di^v>" + gap + "</div>") << qint64(105);
    QTest::newRow("past the bound, backwards") << QByteArray("<div>" + gap + "</di^v>") << qint64(50);
    QTest::newRow("li end past the bound") << QByteArray("<li>" + gap + "</l^i>") << qint64(50);
}

// Checks the tag under the caret first, then its partner or the extent of its element.
void TestTagMatcher::partners()
{
    QFETCH(QByteArray, page);
    QFETCH(qint64, bound);
    const MarkedPage p = unmark(page);
    const TagMatch match = matchTagAt(p.text.constData(), p.text.size(), p.caret, bound);
    QVERIFY(match.tag.isValid());
    // Both edges count as touching the tag, so a caret just after the > still selects it.
    QVERIFY(match.tag.start <= p.caret && p.caret <= match.tag.end);
    QCOMPARE(p.text.at(match.tag.start), '<');
    QCOMPARE(p.text.at(match.tag.end - 1), '>');
    // A missing partner must have a start of -1, the same value that unmark() leaves when there is
    // no "@".
    QCOMPARE(match.partner.start, p.partner);
    if (p.partner >= 0) {
        QCOMPARE(p.text.at(match.partner.end - 1), '>');
        const bool forward = match.partner.start > match.tag.start;
        // The element runs from the start of the earlier tag to the end of the later one,
        // whichever was asked about. For "<b>x</b>" the tags are 0 to 3 and 4 to 8, and the
        // element is 0 to 8.
        QCOMPARE(match.element, (TextRange{forward ? match.tag.start : match.partner.start,
                                           forward ? match.partner.end : match.tag.end}));
        // Each is the other's partner.
        const TagMatch back = matchTagAt(p.text.constData(), p.text.size(), match.partner.start + 1, bound);
        // The second query used one byte past the partner's start, because the start itself may
        // also be the end of the tag before it.
        QCOMPARE(back.partner, match.tag);
    } else if (p.elementEnd >= 0) {
        // With an implied end the element stops where the next tag begins or the page ends: in
        // "<ul><li>a<li>b</ul>" the first li covers 4 to 9.
        QCOMPARE(match.element, (TextRange{match.tag.start, p.elementEnd}));
    } else {
        QVERIFY(!match.element.isValid());
    }
}

void TestTagMatcher::caretOutsideTags_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::newRow("text") << QByteArray("<b>te^xt</b>");
    QTest::newRow("after a tag and text") << QByteArray("<b>xy^z</b>");
    QTest::newRow("in a comment") << QByteArray("<!-- a^b -->");
    QTest::newRow("a lone <") << QByteArray("a <^ b");
    QTest::newRow("an unfinished tag") << QByteArray("<di^v");
    QTest::newRow("empty") << QByteArray("^");
}

// A caret that touches no complete tag must give neither a tag nor a partner.
void TestTagMatcher::caretOutsideTags()
{
    QFETCH(QByteArray, page);
    const MarkedPage p = unmark(page);
    const TagMatch match = matchTagAt(p.text.constData(), p.text.size(), p.caret);
    QVERIFY(!match.tag.isValid());
    QVERIFY(!match.partner.isValid());
}

void TestTagMatcher::innermostOpen_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("open");
    QTest::newRow("nested") << QByteArray("<div><p class=x>a^") << QByteArray("p");
    // The name is expected in the page's own letter case, not in the lower case of the element
    // table.
    QTest::newRow("as written") << QByteArray("<DIV><B>a^") << QByteArray("B");
    QTest::newRow("after a closed child") << QByteArray("<ul><li>a</li>^") << QByteArray("ul");
    QTest::newRow("items ended by the list's end") << QByteArray("<div><ul><li>a<li>b</ul>^")
                                                   << QByteArray("div");
    QTest::newRow("second item") << QByteArray("<ul><li>a<li>b^") << QByteArray("li");
    // The div's start tag has already ended the p, so closing the div leaves body as the
    // innermost.
    QTest::newRow("p ended by a div") << QByteArray("<body><p>a<div>x</div>^") << QByteArray("body");
    QTest::newRow("void elements") << QByteArray("<span><br><img src=x><hr/>^") << QByteArray("span");
    QTest::newRow("comment") << QByteArray("<div><!-- <span> -->^") << QByteArray("div");
    QTest::newRow("script") << QByteArray("<div><script>if (a<b) x()</script>^") << QByteArray("div");
    // The < in the condition opens nothing, so the script itself is still the innermost element.
    QTest::newRow("inside a script") << QByteArray("<div><script>if (a<b) ^") << QByteArray("script");
    QTest::newRow("td in a table in a td") << QByteArray("<td>x<table><tr><td>y</table>^") << QByteArray("td");
    QTest::newRow("nothing open") << QByteArray("<b>x</b>^") << QByteArray();
    // clang-format on
}

void TestTagMatcher::innermostOpen()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, open);
    const MarkedPage p = unmark(page);
    const std::string_view name = innermostOpenElement(p.text.constData(), p.text.size(), p.caret);
    // The view has a length and need not end in a null byte, so the size is passed along. With
    // nothing open it is empty and equals the empty array of the last row.
    QCOMPARE(QByteArray(name.data(), qsizetype(name.size())), open);
}

void TestTagMatcher::factsAreConsistent()
{
    // Looked up by halving: the table must stay sorted, names in lower case.
    const auto elements = htmlElements();
    for (std::size_t k = 0; k < elements.size(); ++k) {
        const QByteArray name(elements[k].name);
        QCOMPARE(name.toLower(), name);
        // The comparison is strict, so a duplicate name fails as well as a misplaced one.
        if (k > 0)
            QVERIFY2(QByteArray(elements[k - 1].name) < name, elements[k].name);
        // Addresses are compared, so the lookup must return the table's own entry and not an equal
        // copy.
        QCOMPARE(findElement(elements[k].name), &elements[k]);
        QCOMPARE(findElement(name.toUpper().toStdString()), &elements[k]);
        // A void element has no end tag at all, so it cannot also have an optional one.
        QVERIFY2(!(elements[k].isVoid && elements[k].hasOptionalEnd()), elements[k].name);
        // Every name that ends an element is an element.
        if (elements[k].endedBy) {
            for (const QByteArray& next : QByteArray(elements[k].endedBy).split(' ')) {
                // Splitting at single spaces gives empty pieces for leading, trailing or doubled
                // spaces, and these are not names.
                if (!next.isEmpty())
                    QVERIFY2(findElement(next.toStdString()), next.constData());
            }
        }
    }
    QVERIFY(!findElement("nosuchelement"));
    const auto entities = htmlEntities();
    // Starts at 1 because each name is compared with the one before it. Unlike element names,
    // entity names are not required to be in lower case.
    for (std::size_t k = 1; k < entities.size(); ++k)
        QVERIFY2(QByteArray(entities[k - 1].name) < QByteArray(entities[k].name), entities[k].name);
}

QTEST_APPLESS_MAIN(TestTagMatcher)
#include "tst_tagmatcher.moc"
