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
                                              << QByteArray("<br CLEAR=\"left\"/>");
    QTest::newRow("a name written twice") << QByteArray("<img alt=a alt=b>") << QByteArray("<IMG ALT=\"a\" ALT=\"c\">")
                                          << QByteArray("<img alt=a ALT=\"c\">");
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

QTEST_APPLESS_MAIN(TagRewriteTest)
#include "tst_tagrewrite.moc"
