// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PageMarks.h"

#include <QtTest>

using orr::preview::markElements;

// Checks that markElements adds to each start tag an attribute with the tag's byte offset in the
// input, and changes nothing else. The data rows spell that attribute in short form, which the
// test expands before comparing. The second test takes the attributes out again and expects the
// original bytes, including ones that are not valid text.
class PageMarksTest : public QObject {
    Q_OBJECT
private slots:
    // `@N` in the expected text stands for the offset attribute with value N.
    void marksStartTagsOnly_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("elements, nested") << QByteArray("<p>a<b>c</b></p>") << QByteArray("<p@0>a<b@4>c</b></p>");
        QTest::newRow("attributes and a closing slash")
            << QByteArray("<IMG SRC=a.png/><br/>") << QByteArray("<IMG@0 SRC=a.png/><br@16/>");
        QTest::newRow("a > inside a quoted value")
            << QByteArray("<a title=\"x>y\" href='<b>'>t</a><i>") << QByteArray("<a@0 title=\"x>y\" href='<b>'>t</a><i@31>");
        // A quote in the middle of an unquoted value does not open a quoted stretch, so the next >
        // ends the tag and the later <i> is found at byte 18.
        QTest::newRow("a quote that opens no value")
            << QByteArray("<p class=x\"y>t</p><i>") << QByteArray("<p@0 class=x\"y>t</p><i@18>");
        QTest::newRow("declaration, comment and processing instruction")
            << QByteArray("<!DOCTYPE html><!-- <p> --><?x <p>?><p>")
            << QByteArray("<!DOCTYPE html><!-- <p> --><?x <p>?><p@36>");
        QTest::newRow("an unclosed comment hides the rest") << QByteArray("<i><!-- <p>") << QByteArray("<i@0><!-- <p>");
        QTest::newRow("script text is not markup")
            << QByteArray("<script>if (a<b) x='<p>';</script><p>")
            << QByteArray("<script@0>if (a<b) x='<p>';</script><p@34>");
        QTest::newRow("textarea and title keep their text")
            << QByteArray("<TITLE><b></TITLE><textarea><i></textarea >x<u>")
            << QByteArray("<TITLE@0><b></TITLE><textarea@18><i></textarea >x<u@44>");
        QTest::newRow("a longer name does not end the script")
            << QByteArray("<script></scripts><p></script><i>") << QByteArray("<script@0></scripts><p></script><i@30>");
        QTest::newRow("less-than signs that start no tag")
            << QByteArray("a < b <3 <\r\n<p>") << QByteArray("a < b <3 <\r\n<p@12>");
        // The attribute goes right after the name, so even a tag that never reaches its > receives
        // one.
        QTest::newRow("end tags and an unfinished tag") << QByteArray("</p><p><div") << QByteArray("</p><p@4><div@7");
        QTest::newRow("offsets count bytes") << QByteArray("\xc3\xa9\r\n<p>") << QByteArray("\xc3\xa9\r\n<p@4>");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        // clang-format on
    }
    void marksStartTagsOnly()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expected);
        QByteArray spelled = expected;
        static const QRegularExpression mark(QStringLiteral("@(\\d+)"));
        // Latin-1 maps each byte to one character and back, so the detour through QString for the
        // regular expression loses nothing.
        QString asText = QString::fromLatin1(spelled);
        // Here %1 takes the attribute's name and \1 the digits that were matched, so @4 becomes a
        // blank, the name and "4" in quotes.
        asText.replace(mark, QStringLiteral(" %1=\"\\1\"").arg(QLatin1String(orr::preview::kOffsetAttribute)));
        QCOMPARE(markElements(text), asText.toLatin1());
    }

    // NUL bytes and bytes that are not UTF-8 go through untouched.
    void keepsEveryOtherByte()
    {
        // The length is given because the text would otherwise end at the NUL byte. The three
        // bytes between the tags put <b> at offset 6.
        QByteArray text("<p>\0\xff\x80<b>", 9);
        const QByteArray marked = markElements(text);
        QByteArray stripped = marked;
        static const QRegularExpression mark(QStringLiteral(" data-orrinta-at=\"\\d+\""));
        stripped = QString::fromLatin1(stripped).remove(mark).toLatin1();
        QCOMPARE(stripped, text);
        QVERIFY(marked.contains("<b data-orrinta-at=\"6\">"));
    }
};

QTEST_GUILESS_MAIN(PageMarksTest)
#include "tst_pagemarks.moc"
