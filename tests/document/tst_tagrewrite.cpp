// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomBytes.h"
#include "document/TagRewrite.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace orr::document;

class TagRewriteTest : public QObject {
    Q_OBJECT

private slots:
    void keepsWhatTheBuilderDidNotChange_data();
    void keepsWhatTheBuilderDidNotChange();
    void rebuildingWhatWasReadChangesNothing();
    void mergesWholeElements_data();
    void mergesWholeElements();
    void findsTheChangedSpan_data();
    void findsTheChangedSpan();
};

void TagRewriteTest::keepsWhatTheBuilderDidNotChange_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QByteArray>("built");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray img = "<img src='a.gif'  class=pic ALT=\"old\" width=10 >";
    QTest::newRow("nothing changed") << img << QByteArray("<IMG SRC=\"a.gif\" ALT=\"old\" WIDTH=10>") << img;
    QTest::newRow("one value changed")
        << img << QByteArray("<IMG SRC=\"a.gif\" ALT=\"new\" WIDTH=10>")
        << QByteArray("<img src='a.gif'  class=pic ALT=\"new\" width=10 >");
    QTest::newRow("one removed") << img << QByteArray("<IMG SRC=\"a.gif\" WIDTH=10>")
                                 << QByteArray("<img src='a.gif'  class=pic width=10 >");
    QTest::newRow("one added") << img << QByteArray("<IMG SRC=\"a.gif\" ALT=\"old\" HEIGHT=5 WIDTH=10 ISMAP>")
                               << QByteArray("<img src='a.gif'  class=pic ALT=\"old\" width=10 HEIGHT=5 ISMAP >");
    QTest::newRow("bare kept") << QByteArray("<IMG SRC=x ismap>") << QByteArray("<IMG SRC=\"x\" ISMAP>")
                               << QByteArray("<IMG SRC=x ismap>");
    QTest::newRow("self-closing ending kept") << QByteArray("<br clear=\"all\"/>") << QByteArray("<BR CLEAR=\"left\">")
                                              << QByteArray("<br clear=\"left\"/>");
    QTest::newRow("a name written twice") << QByteArray("<img alt=a alt=b>") << QByteArray("<IMG ALT=\"a\" ALT=\"c\">")
                                          << QByteArray("<img alt=a alt=\"c\">");
    QTest::newRow("end tag") << QByteArray("</a >") << QByteArray("</A>") << QByteArray("</a >");
}

void TagRewriteTest::keepsWhatTheBuilderDidNotChange()
{
    QFETCH(QByteArray, original);
    QFETCH(QByteArray, built);
    QFETCH(QByteArray, expected);
    const std::optional<Tag> was = readTagAt(original, 0);
    const std::optional<Tag> now = readTagAt(built, 0);
    QVERIFY(was && now);
    const QList<QByteArray> owned = {"SRC", "ALT", "WIDTH", "HEIGHT", "ISMAP", "CLEAR"};
    QCOMPARE(mergeTag(original, *was, built, *now, owned), expected);
}

// Any tag read from the page and built again from what was read (in the
// builder's own spelling) is written back unchanged.
void TagRewriteTest::rebuildingWhatWasReadChangesNothing()
{
    QRandomGenerator random(20270101);
    const QList<QByteArray> names = {"SRC", "alt", "Width", "ISMAP", "class", "style"};
    for (int round = 0; round < 500; ++round) {
        QByteArray original = "<IMG";
        QByteArray built = "<IMG";
        for (const QByteArray& name : names) {
            if (random.bounded(2))
                continue;
            const QByteArray value = orr::test::randomBytes(random, random.bounded(6), "ab <>=/\t");
            const QByteArray space = QByteArray(1 + random.bounded(2), random.bounded(2) ? ' ' : '\n');
            const char quote = "\"'"[random.bounded(2)];
            original += space + name + '=' + quote + value + quote;
            built += " " + name.toUpper() + "=\"" + value + '"';
        }
        original += random.bounded(2) ? ">" : " />";
        built += ">";
        const std::optional<Tag> was = readTagAt(original, 0);
        const std::optional<Tag> now = readTagAt(built, 0);
        QVERIFY2(was && now, original.constData());
        QCOMPARE(mergeTag(original, *was, built, *now, {"SRC", "ALT", "WIDTH", "ISMAP"}), original);
    }
}

void TagRewriteTest::mergesWholeElements_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QByteArray>("built");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("a link's target changed")
        << QByteArray("<a href=\"x\" class=\"c\">Text</a>") << QByteArray("<A HREF=\"y\">Text</A>")
        << QByteArray("<a href=\"y\" class=\"c\">Text</a>");
    QTest::newRow("a cell changed, the page's layout kept")
        << QByteArray("<table border=1>\n  <tr><td>a</td>\n  <td>b</td></tr>\n</table>")
        << QByteArray("<TABLE BORDER=1>\r\n<TR><TD>a</TD><TD>c</TD></TR>\r\n</TABLE>")
        << QByteArray("<table border=1>\n  <tr><td>a</td>\n  <td>c</td></tr>\n</table>");
    QTest::newRow("markup inside a cell kept")
        << QByteArray("<TD><span class=s>x</span></TD>") << QByteArray("<TD><span class=s>x</span></TD>")
        << QByteArray("<TD><span class=s>x</span></TD>");
    QTest::newRow("a tag dropped")
        << QByteArray("<A HREF=x class=c><IMG SRC=y></A>") << QByteArray("<A HREF=\"x\">text</A>")
        << QByteArray("<A HREF=x class=c>text</A>");
    QTest::newRow("a row added")
        << QByteArray("<TABLE id=t>\n<TR><TD>a</TD></TR>\n</TABLE>")
        << QByteArray("<TABLE>\r\n<TR><TD>a</TD></TR>\r\n<TR><TD>b</TD></TR>\r\n</TABLE>")
        << QByteArray("<TABLE id=t>\n<TR><TD>a</TD></TR>\r\n<TR><TD>b</TD></TR>\r\n</TABLE>");
    QTest::newRow("another element altogether")
        << QByteArray("<B>x</B>") << QByteArray("<I>x</I>") << QByteArray("<I>x</I>");
}

void TagRewriteTest::mergesWholeElements()
{
    QFETCH(QByteArray, original);
    QFETCH(QByteArray, built);
    QFETCH(QByteArray, expected);
    QCOMPARE(mergeElement(original, built, {"HREF", "SRC", "BORDER"}), expected);
}

void TagRewriteTest::findsTheChangedSpan_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<qint64>("commonStart");
    QTest::addColumn<qint64>("commonEnd");

    QTest::newRow("middle") << QByteArray("abcXdef") << QByteArray("abcYYdef") << qint64(3) << qint64(3);
    QTest::newRow("same") << QByteArray("abc") << QByteArray("abc") << qint64(3) << qint64(0);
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
