// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/TagReader.h"

#include <QtTest>

using namespace orr::document;

namespace {

// A tag written back in one line: its name ("/NAME" for an end tag), each
// attribute with its quote as read, and a final "/" for "/>"; empty for none.
QByteArray summary(const std::optional<Tag>& tag)
{
    if (!tag)
        return {};
    // Names and values go out in the case they were read, so a row also checks that the reader
    // keeps the page's own spelling.
    QByteArray out = (tag->closing ? "/" : "") + tag->name;
    for (const TagAttribute& a : tag->attributes) {
        out += ' ' + a.name;
        if (a.hasValue) {
            // A quote of zero means the value was written bare. The tilde makes that visible:
            // alt=Pic becomes alt=~Pic~ and cannot pass for a quoted value, while an attribute
            // without any value, such as ISMAP, leaves just its name.
            const QByteArray quote = a.quote ? QByteArray(1, a.quote) : QByteArray("~");
            out += '=' + quote + a.value + quote;
        }
    }
    if (tag->selfClosing)
        out += " /";
    return out;
}

// "|" marks the position; the rest is the text.
std::pair<QByteArray, qint64> marked(QByteArray text)
{
    // The first bar counts, and its index is the position once it is taken out: "<HR>|" gives
    // "<HR>" and 4. A row must hold a bar, since indexOf returns -1 without one.
    const qint64 at = text.indexOf('|');
    text.remove(at, 1);
    return {text, at};
}

}  // namespace

// Checks the tag reader on plain byte strings at three levels: one tag read at a known offset, the
// tag a position belongs to, and a walk from tag to tag through a page. The table rows compare
// one-line summaries, where an empty line means that no tag was found. The last slot gives the
// searches a bound and checks that they stop there.
class TagReaderTest : public QObject {
    Q_OBJECT

private slots:
    void readsTags_data();
    void readsTags();
    void attributeOffsetsCoverWhatWasWritten();
    void findsTheTagAtAPosition_data();
    void findsTheTagAtAPosition();
    void walksOverCommentsAndScripts();
    void scansStayWithinTheBound();
};

void TagReaderTest::readsTags_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("double quotes") << QByteArray("<A HREF=\"x.htm\">link</A>") << QByteArray("A HREF=\"x.htm\"");
    QTest::newRow("single, bare, unquoted, any case")
        << QByteArray("<img src='a b.gif' ISMAP alt=Pic>") << QByteArray("img src='a b.gif' ISMAP alt=~Pic~");
    QTest::newRow("> inside quotes") << QByteArray("<IMG ALT=\"a>b\" SRC=x>") << QByteArray("IMG ALT=\"a>b\" SRC=~x~");
    QTest::newRow("spaces around =") << QByteArray("<INPUT TYPE = \"text\"\r\n NAME=q>")
                                     << QByteArray("INPUT TYPE=\"text\" NAME=~q~");
    QTest::newRow("empty quoted value") << QByteArray("<P CLASS=\"\">") << QByteArray("P CLASS=\"\"");
    QTest::newRow("end tag") << QByteArray("</TABLE >") << QByteArray("/TABLE");
    QTest::newRow("self-closing") << QByteArray("<br />") << QByteArray("br /");
    QTest::newRow("self-closing, no space") << QByteArray("<BR/>") << QByteArray("BR /");
    // A slash away from the '>' is skipped and does not make the tag self-closing.
    QTest::newRow("stray slash") << QByteArray("<A / HREF=x>") << QByteArray("A HREF=~x~");
    // Inside an unquoted value a slash belongs to the value, even right before the '>', so the
    // summary ends without the " /" of a self-closing tag.
    QTest::newRow("unquoted value with slash") << QByteArray("<A HREF=a/b/>") << QByteArray("A HREF=~a/b/~");
    QTest::newRow("space after <") << QByteArray("< A>") << QByteArray();
    QTest::newRow("not a letter") << QByteArray("<3 apples>") << QByteArray();
    QTest::newRow("comment") << QByteArray("<!-- <B> -->") << QByteArray();
    QTest::newRow("no >") << QByteArray("<A HREF=x") << QByteArray();
    // The '>' after x lies inside the open quote and so cannot end the tag; with no closing quote
    // to follow, there is no tag.
    QTest::newRow("quote never closed") << QByteArray("<A HREF=\"x>text</A>") << QByteArray();
    QTest::newRow("= at the end") << QByteArray("<A HREF=") << QByteArray();
    // clang-format on
}

void TagReaderTest::readsTags()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    // The tag is read at offset 0, so a row's text has to begin with the '<' under test.
    QCOMPARE(summary(readTagAt(text, 0)), expected);
}

void TagReaderTest::attributeOffsetsCoverWhatWasWritten()
{
    const QByteArray text = "x<IMG  SRC = 'a.gif' ISMAP WIDTH=10>y";
    const std::optional<Tag> tag = readTagAt(text, 1);
    QVERIFY(tag);
    QCOMPARE(tag->start, 1);
    // The end is one past the '>': the tag runs from 1 to 36 here, and end - start is its length.
    QCOMPARE(text.mid(tag->start, tag->end - tag->start), QByteArray("<IMG  SRC = 'a.gif' ISMAP WIDTH=10>"));
    QStringList written;
    for (const TagAttribute& a : tag->attributes)
        written << QString::fromLatin1(text.mid(a.start, a.end - a.start));
    // An attribute's span takes in the spaces around its '=' and both quotes, but not the space
    // before the next attribute. SRC runs from 7 to 20.
    QCOMPARE(written, QStringList({"SRC = 'a.gif'", "ISMAP", "WIDTH=10"}));
    QVERIFY(tag->attribute("src"));
    QCOMPARE(tag->attribute("Width")->value, QByteArray("10"));
    QVERIFY(!tag->attribute("HEIGHT"));
}

void TagReaderTest::findsTheTagAtAPosition_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("inside a start tag") << QByteArray("<P>a <A HR|EF=x>b</A>") << QByteArray("A HREF=~x~");
    // A position touching either edge of a tag counts as in it: before the '<' here, after the '>'
    // in the next row.
    QTest::newRow("on its <") << QByteArray("text |<B>bold</B>") << QByteArray("B");
    QTest::newRow("just after its >") << QByteArray("<B>|bold</B>") << QByteArray("B");
    // Position 3 touches both tags; the one that starts there wins over the one that ends there.
    QTest::newRow("between two tags: the next") << QByteArray("<B>|<I>x</I></B>") << QByteArray("I");
    QTest::newRow("inside an end tag") << QByteArray("<B>x</|B>") << QByteArray("/B");
    QTest::newRow("in text") << QByteArray("<B>bo|ld</B>") << QByteArray();
    QTest::newRow("at the very end") << QByteArray("<HR>|") << QByteArray("HR");
    QTest::newRow("empty text") << QByteArray("|") << QByteArray();
    // The nearest '<' before the mark is the quoted one, so a search backwards that settled for it
    // would miss the IMG tag.
    QTest::newRow("quoted < in a value") << QByteArray("<IMG ALT=\"a<b\" S|RC=x>") << QByteArray("IMG ALT=\"a<b\" SRC=~x~");
    QTest::newRow("inside a comment") << QByteArray("<!-- <A HR|EF=x> -->") << QByteArray();
    QTest::newRow("after a closed comment") << QByteArray("<!-- c --><A HR|EF=x>") << QByteArray("A HREF=~x~");
    QTest::newRow("inside a declaration") << QByteArray("<!DOCTYPE HT|ML>") << QByteArray();
    // The text "<b && c>" has the shape of a tag, yet within a script it is plain text. The mark
    // is put in by replace.
    QTest::newRow("inside script text") << QByteArray("<SCRIPT>if (a <b && c>d) x();</SCRIPT>").replace("<b &", "<b| &")
                                        << QByteArray();
    QTest::newRow("the script's start tag") << QByteArray("<SCR|IPT TYPE=x>a<b;</SCRIPT>")
                                            << QByteArray("SCRIPT TYPE=~x~");
    QTest::newRow("the script's end tag") << QByteArray("<script>a<b;</scr|ipt>") << QByteArray("/script");
    QTest::newRow("after the script") << QByteArray("<style>p>b{}</style><B|>") << QByteArray("B");
    QTest::newRow("inside a title") << QByteArray("<TITLE>a <B|> b</TITLE>") << QByteArray();
    // Nothing ends PLAINTEXT, not even its own end tag, so what follows it holds no tags.
    QTest::newRow("after PLAINTEXT") << QByteArray("<PLAINTEXT>a <B|> </PLAINTEXT>") << QByteArray();
    // clang-format on
}

void TagReaderTest::findsTheTagAtAPosition()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    const auto [bytes, position] = marked(text);
    QCOMPARE(summary(tagAt(bytes, position)), expected);
}

void TagReaderTest::walksOverCommentsAndScripts()
{
    // The tags X, Y, Z, Q and R stand where markup does not count: in a comment, a title, a
    // script, an IFRAME and after PLAINTEXT. None of them may turn up in the names below.
    const QByteArray page =
        "<!DOCTYPE html><HTML><!-- <X> --><HEAD><TITLE>a<Y>b</TITLE>"
        "<SCRIPT>if (a<b) document.write('<Z>');</SCRIPT><STYLE>p>i{}</STYLE></HEAD>"
        "<?php echo 1 ?><BODY>a < b<BR/><IFRAME><Q></IFRAME><PLAINTEXT><R></BODY></HTML>";
    TagWalker walker(page, 0);
    QList<QByteArray> names;
    while (std::optional<Tag> tag = walker.next())
        names << summary(tag);
    QCOMPARE(names, QList<QByteArray>({"HTML", "HEAD", "TITLE", "/TITLE", "SCRIPT", "/SCRIPT", "STYLE", "/STYLE",
                                       "/HEAD", "BODY", "BR /", "IFRAME", "/IFRAME", "PLAINTEXT"}));
    // After PLAINTEXT the walker has run to the end of the page, past the end tags of BODY and
    // HTML.
    QCOMPARE(walker.position(), page.size());
}

void TagReaderTest::scansStayWithinTheBound()
{
    // A long page: the tag is seen only when it lies within the bound.
    QByteArray page(4000, 'x');
    // The opening tag takes bytes 0 to 9 and the B tag starts at 4010, far beyond the bounds of
    // 100 used below.
    page.prepend("<A HREF=x>");
    page.append("<B>");
    QVERIFY(tagAt(page, 5, 100));
    // From 5, a bound of 3 reaches 8, and the '>' is at 9.
    QVERIFY(!tagAt(page, 5, 3));                   // its '>' lies beyond the bound
    QVERIFY(!tagAt(page, page.size() - 10, 100));  // no '<' within the bound back
    TagWalker near(page, 0, 100);
    QVERIFY(near.next());
    QVERIFY(!near.next());  // the <B> lies beyond it
    // The walker stops at its bound, not at the end of the page.
    QCOMPARE(near.position(), 100);
    TagWalker whole(page, 0, page.size());
    QVERIFY(whole.next());
    QCOMPARE(summary(whole.next()), QByteArray("B"));

    // An opaque element left open within the bound hides the rest.
    const QByteArray open = "<SCRIPT>" + QByteArray(200, ';') + "</SCRIPT><B>";
    // The script's end tag starts at 208, past the bound of 100, so the walk ends inside the
    // script.
    TagWalker cut(open, 0, 100);
    QCOMPARE(summary(cut.next()), QByteArray("SCRIPT"));
    QVERIFY(!cut.next());
}

QTEST_APPLESS_MAIN(TagReaderTest)
#include "tst_tagreader.moc"
