// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomBytes.h"
#include "document/TagRewrite.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace orr::document;

// Checks how an edit made on a builder's version of some markup is carried back into the page.
// mergeEdit gets the page's own text and the builder's text before and after the edit; what is the
// same in both builder texts should stay as the page wrote it. The second half covers changedSpan,
// which measures how much two texts share at their start and end.
class TagRewriteTest : public QObject {
    Q_OBJECT

private slots:
    void keepsWhatTheEditLeftAlone_data();
    void keepsWhatTheEditLeftAlone();
    void noEditChangesNothing();
    void findsTheChangedSpan_data();
    void findsTheChangedSpan();
};

void TagRewriteTest::keepsWhatTheEditLeftAlone_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QByteArray>("expected");

    // The class is unknown to the builder's text and survives; the name href keeps the page's case
    // while its value is replaced.
    QTest::newRow("a link's target")
        << QByteArray("<a href=\"x\" class=\"c\">Text</a>") << QByteArray("<A HREF=\"x\">Text</A>")
        << QByteArray("<A HREF=\"y\">Text</A>") << QByteArray("<a href=\"y\" class=\"c\">Text</a>");
    // The builder writes red as "#red" both before and after, so this is no edit and the page's
    // bare red stays, as does its line break.
    QTest::newRow("one colour of several")
        << QByteArray("<body bgcolor=red\n  text=\"#000000\">") << QByteArray("<BODY BGCOLOR=\"#red\" TEXT=\"#000000\">")
        << QByteArray("<BODY BGCOLOR=\"#red\" TEXT=\"#FFFFFF\">") << QByteArray("<body bgcolor=red\n  text=\"#FFFFFF\">");
    // The attribute goes together with the space before it; the space before the '>' stays.
    QTest::newRow("an attribute removed")
        << QByteArray("<img src='a.gif' class=pic ALT=\"old\" >") << QByteArray("<IMG SRC=\"a.gif\" ALT=\"old\">")
        << QByteArray("<IMG SRC=\"a.gif\">") << QByteArray("<img src='a.gif' class=pic >");
    // New attributes follow the page's last one, before the "/>", in the order the builder gives
    // them, although the builder puts them ahead of ISMAP.
    QTest::newRow("attributes added")
        << QByteArray("<img src=a.gif ismap/>") << QByteArray("<IMG SRC=\"a.gif\" ISMAP>")
        << QByteArray("<IMG SRC=\"a.gif\" WIDTH=10 HEIGHT=5 ISMAP>")
        << QByteArray("<img src=a.gif ismap WIDTH=10 HEIGHT=5/>");
    // ALIGN stands in both builder texts, so it is not taken as added and stays out of the page.
    QTest::newRow("a default the page did not write")
        << QByteArray("<HR>") << QByteArray("<HR ALIGN=center>") << QByteArray("<HR ALIGN=center NOSHADE>")
        << QByteArray("<HR NOSHADE>");
    // Equal names pair up by their order: the second alt takes the change and the first keeps its
    // bare value.
    QTest::newRow("a name written twice")
        << QByteArray("<img alt=a alt=b>") << QByteArray("<IMG ALT=\"a\" ALT=\"b\">")
        << QByteArray("<IMG ALT=\"a\" ALT=\"c\">") << QByteArray("<img alt=a alt=\"c\">");
    QTest::newRow("a cell, the page's layout kept")
        << QByteArray("<table border=1>\n  <tr><td>a</td>\n  <td>b</td></tr>\n</table>")
        << QByteArray("<TABLE BORDER=1>\r\n<TR><TD>a</TD><TD>b</TD></TR>\r\n</TABLE>")
        << QByteArray("<TABLE BORDER=1>\r\n<TR><TD>a</TD><TD>c</TD></TR>\r\n</TABLE>")
        << QByteArray("<table border=1>\n  <tr><td>a</td>\n  <td>c</td></tr>\n</table>");
    // TBODY is in neither builder text, which does not count as its removal.
    QTest::newRow("a tag the reader passed over")
        << QByteArray("<TABLE><TBODY><TR><TD>a</TD></TR></TBODY></TABLE>")
        << QByteArray("<TABLE><TR><TD>a</TD></TR></TABLE>") << QByteArray("<TABLE><TR><TD>b</TD></TR></TABLE>")
        << QByteArray("<TABLE><TBODY><TR><TD>b</TD></TR></TBODY></TABLE>");
    QTest::newRow("a tag dropped")
        << QByteArray("<A HREF=x class=c><IMG SRC=y class=i></A>") << QByteArray("<A HREF=\"x\"><IMG SRC=\"y\"></A>")
        << QByteArray("<A HREF=\"x\">text</A>") << QByteArray("<A HREF=x class=c>text</A>");
    // The breaks around the new row come from the builder as "\r\n", while the one after the TABLE
    // tag stays the page's "\n".
    QTest::newRow("a row added")
        << QByteArray("<TABLE id=t>\n<TR><TD>a</TD></TR>\n</TABLE>")
        << QByteArray("<TABLE>\r\n<TR><TD>a</TD></TR>\r\n</TABLE>")
        << QByteArray("<TABLE>\r\n<TR><TD>a</TD></TR>\r\n<TR><TD>b</TD></TR>\r\n</TABLE>")
        << QByteArray("<TABLE id=t>\n<TR><TD>a</TD></TR>\r\n<TR><TD>b</TD></TR>\r\n</TABLE>");
    // The builder's indents differ from the page's but are the same before and after, so just the
    // word changes.
    QTest::newRow("a term, the page's layout about it kept")
        << QByteArray("<dl><dt>Term</dt>\n<dd>Meaning</dl>")
        << QByteArray("<DL>\r\n     <DT> Term\r\n          <DD> Meaning\r\n</DL>")
        << QByteArray("<DL>\r\n     <DT> Terms\r\n          <DD> Meaning\r\n</DL>")
        << QByteArray("<dl><dt>Terms</dt>\n<dd>Meaning</dl>");
    QTest::newRow("a text emptied, the page's layout kept")
        << QByteArray("<a href=x>\n  Text\n</a>") << QByteArray("<A HREF=\"x\">Text</A>")
        << QByteArray("<A HREF=\"x\"></A>") << QByteArray("<a href=x>\n  \n</a>");
    // The builder's "a" fits two places in "a b a", so the whole text between the tags is replaced
    // rather than one of them picked.
    QTest::newRow("a text the page holds twice: the edited stretch")
        << QByteArray("<a href=x>a b a</a>") << QByteArray("<A HREF=\"x\">a</A>")
        << QByteArray("<A HREF=\"x\">c</A>") << QByteArray("<a href=x>c</a>");
    // The edit drops the line break of the builder's text, so the page's break goes with it.
    QTest::newRow("the builder's own layout changed: the edited stretch")
        << QByteArray("<p>\nx</p>") << QByteArray("<P>\r\nx</P>") << QByteArray("<P>y</P>")
        << QByteArray("<p>y</p>");
    QTest::newRow("another element altogether")
        << QByteArray("<b class=x>x</b>") << QByteArray("<B>x</B>") << QByteArray("<I>x</I>") << QByteArray("<I>x</I>");
    // clang-format on
}

void TagRewriteTest::keepsWhatTheEditLeftAlone()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(QByteArray, expected);
    QCOMPARE(mergeEdit(page, before, after), expected);
}

// Whatever the page holds and however a builder writes it, confirming a
// dialog without an edit writes the page's own text back.
void TagRewriteTest::noEditChangesNothing()
{
    // A fixed seed makes each run draw the same pages, so a failure can be repeated.
    QRandomGenerator random(20270101);
    // '<' and '>' stand twice to favour tags; the other bytes bring quotes, end tags, broken
    // comments and line breaks.
    const QByteArray alphabet = "<<>>/=\"' \nabAB!-";
    for (int round = 0; round < 2000; ++round) {
        const QByteArray page = orr::test::randomBytes(random, random.bounded(40), alphabet);
        const QByteArray built = orr::test::randomBytes(random, random.bounded(40), alphabet);
        // The two texts are drawn apart, so this must hold even when the builder's text has
        // nothing to do with the page.
        QCOMPARE(mergeEdit(page, built, built), page);
        QCOMPARE(mergeEdit(page, page, page), page);
    }
}

void TagRewriteTest::findsTheChangedSpan_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    // Qt Test takes a value in its column's exact type, hence the qint64(3) in the rows; a plain 3
    // would be an int.
    QTest::addColumn<qint64>("commonStart");
    QTest::addColumn<qint64>("commonEnd");

    QTest::newRow("middle") << QByteArray("abcXdef") << QByteArray("abcYYdef") << qint64(3) << qint64(3);
    // The start is counted first and takes all three bytes, which leaves none for the end: the two
    // counts must not overlap in the shorter text.
    QTest::newRow("same") << QByteArray("abc") << QByteArray("abc") << qint64(3) << qint64(0);
    // Both ends of "aa" match "aaa", but the start has used up both bytes, so the change is one
    // "a" added at offset 2.
    QTest::newRow("grown in a run") << QByteArray("aa") << QByteArray("aaa") << qint64(2) << qint64(0);
    QTest::newRow("shrunk at the start") << QByteArray("xabc") << QByteArray("abc") << qint64(0) << qint64(3);
    QTest::newRow("empty") << QByteArray() << QByteArray("a") << qint64(0) << qint64(0);
}

void TagRewriteTest::findsTheChangedSpan()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(qint64, commonStart);
    QFETCH(qint64, commonEnd);
    const ChangedSpan span = changedSpan(before, after);
    QCOMPARE(span.commonStart, commonStart);
    QCOMPARE(span.commonEnd, commonEnd);
}

QTEST_APPLESS_MAIN(TagRewriteTest)
#include "tst_tagrewrite.moc"
