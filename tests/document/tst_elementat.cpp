// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ElementAt.h"

#include <QtTest>

using namespace orr::document;

// Checks that a tag found at a byte position leads to its partner, forward from a start tag and
// backward from an end tag. Each data row gives a text, a position inside a tag and the expected
// partner, and the test method picks the direction from the tag it finds there. A second test
// tries both directions with a bound that is too short and one that is long enough.
class TestElementAt : public QObject {
    Q_OBJECT
private slots:
    // From the tag at a position to its partner; -1 where there is none.
    void partners_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qint64>("at");       // a position inside the tag looked from
        QTest::addColumn<qint64>("partner");  // the end tag's end, or the start tag's start
        QTest::newRow("start to end") << QByteArray("<A HREF=x>t</A>") << qint64(1) << qint64(15);
        QTest::newRow("end to start") << QByteArray("x<A HREF=x>t</A>") << qint64(13) << qint64(1);
        QTest::newRow("nested of the same name, outer")
            << QByteArray("<FONT><FONT>in</FONT>out</FONT>") << qint64(1) << qint64(31);
        // Position 15 lies in the first end tag, so its partner is the inner start tag at 6 and
        // not the outer one at 0.
        QTest::newRow("nested of the same name, inner end")
            << QByteArray("<FONT><FONT>in</FONT>out</FONT>") << qint64(15) << qint64(6);
        QTest::newRow("outer end over a nested pair")
            << QByteArray("<ul><li><ul><li>x</ul></ul>") << qint64(23) << qint64(0);
        QTest::newRow("names in any case") << QByteArray("<table></TABLE>") << qint64(2) << qint64(15);
        QTest::newRow("an end tag in a comment does not count")
            << QByteArray("<A><!-- </A> --></A>") << qint64(1) << qint64(20);
        QTest::newRow("a start tag in a comment does not count")
            << QByteArray("<A><!-- <A> --></A>") << qint64(17) << qint64(0);
        // Were the self-closed tag counted as a level, the single end tag would close that one and
        // the outer start tag would get -1 instead of 11.
        QTest::newRow("a self-closed one of the same name is no level")
            << QByteArray("<A><A/></A>") << qint64(1) << qint64(11);
        QTest::newRow("never closed") << QByteArray("<A HREF=x>text") << qint64(1) << qint64(-1);
        QTest::newRow("never opened") << QByteArray("text</A>") << qint64(6) << qint64(-1);
    }
    void partners()
    {
        QFETCH(QByteArray, text);
        QFETCH(qint64, at);
        QFETCH(qint64, partner);
        const std::optional<Tag> tag = tagAt(text, at);
        QVERIFY(tag);
        if (!tag->closing) {
            // The forward search gives the offset just past the end tag, while the backward one
            // gives a whole Tag, whose start is compared below.
            const std::optional<qint64> end = matchingEndTag(text, *tag);
            QCOMPARE(end.value_or(-1), partner);
        } else {
            const std::optional<Tag> start = matchingStartTag(text, *tag);
            QCOMPARE(start ? start->start : -1, partner);
        }
    }

    // What lies beyond the bound is not seen.
    void bounded()
    {
        // The text is 107 bytes long with its end tag at 103, so a bound of 50 falls short from
        // either side and 200 spans the gap.
        const QByteArray text = "<A>" + QByteArray(100, 'x') + "</A>";
        const std::optional<Tag> open = tagAt(text, 1);
        QVERIFY(open);
        QCOMPARE(matchingEndTag(text, *open, 50), std::nullopt);
        QCOMPARE(matchingEndTag(text, *open, 200), std::optional<qint64>(text.size()));
        const std::optional<Tag> close = tagAt(text, text.size() - 2);
        QVERIFY(close);
        QVERIFY(!matchingStartTag(text, *close, 50));
        QVERIFY(matchingStartTag(text, *close, 200));
    }
};

QTEST_MAIN(TestElementAt)
#include "tst_elementat.moc"
