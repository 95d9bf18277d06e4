// SPDX-License-Identifier: GPL-3.0-or-later
#include "makers/ListText.h"

#include <QTest>

using namespace orr::toolbox;

// Checks the text that the list builders write, piece by piece, and what they refuse. The start
// tag functions turn a type number, and for numbered lists a start value, into the opening tag.
// The item functions then add entries: the first brings the start tag, further ones only their own
// lines, the last the end tag. First and further entries refuse empty text, while the last takes
// it as a plain close. Registering ListKind as a metatype lets it be a column in the data tables.
Q_DECLARE_METATYPE(orr::toolbox::ListKind)

class ListTextTest : public QObject {
    Q_OBJECT
private slots:
    void numberedStarts_data()
    {
        // clang-format off
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("message");
        QTest::newRow("small roman from 3") << 3 << "3" << "<OL TYPE=i START=3>" << false;
        // A start of exactly "1" is the default and is left out of the tag.
        QTest::newRow("capitals") << 0 << "1" << "<OL TYPE=A>" << false;
        QTest::newRow("numbers") << 4 << "1" << "<OL TYPE=1>" << false;
        QTest::newRow("no type, start 5") << -1 << "5" << "<OL START=5>" << false;
        // A message does not cost the tag: the type is kept and only START is dropped.
        QTest::newRow("start empty") << 1 << "" << "<OL TYPE=a>" << true;
        QTest::newRow("start 0") << -1 << "0" << "<OL>" << true;
        QTest::newRow("start letters") << -1 << "x" << "<OL>" << true;
        // The value is judged by its leading number, 2, but written as typed.
        QTest::newRow("as typed after a number") << -1 << "2x" << "<OL START=2x>" << false;
        // Leaving START out depends on the text, not the value: "1.0" equals 1, passes the lower
        // limit and is still written.
        QTest::newRow("1.0 is not exactly 1") << -1 << "1.0" << "<OL START=1.0>" << false;
        QTest::newRow("blank before 1") << -1 << " 1" << "<OL START= 1>" << false;
        QTest::newRow("below 1") << -1 << "0.5" << "<OL>" << true;
        // clang-format on
    }
    void numberedStarts()
    {
        QFETCH(int, type);
        QFETCH(QString, start);
        QFETCH(QString, tag);
        QFETCH(bool, message);
        const ListStart result = numberedStart(type, start);
        QCOMPARE(result.tag, tag);
        QCOMPARE(result.message,
                 message ? QString("The Netscape Start value must be equal to or greater than 1.") : QString());
    }

    void bulletedStarts()
    {
        // -1 means no type chosen; 0 to 2 pick the bullet name.
        QCOMPARE(bulletedStart(-1), QString("<UL>"));
        QCOMPARE(bulletedStart(0), QString("<UL TYPE=disc>"));
        QCOMPARE(bulletedStart(1), QString("<UL TYPE=circle>"));
        QCOMPARE(bulletedStart(2), QString("<UL TYPE=square>"));
    }

    void items_data()
    {
        // clang-format off
        QTest::addColumn<ListKind>("kind");
        QTest::addColumn<QString>("startTag");
        QTest::addColumn<QString>("endTag");
        QTest::addColumn<QString>("emptyMessage");
        QTest::newRow("numbered") << ListKind::Numbered << "<OL>" << "</OL>"
                                  << "Please enter text for a Numbered List item.";
        QTest::newRow("bulleted") << ListKind::Bulleted << bulletedStart(2) << "</UL>"
                                  << "Please enter text for a Bulleted List item.";
        QTest::newRow("directory") << ListKind::Directory << plainStart(ListKind::Directory) << "</DIR>"
                                   << "Please enter text for an Directory List item.";
        QTest::newRow("menu") << ListKind::Menu << plainStart(ListKind::Menu) << "</MENU>"
                              << "Please enter text for an Interactive Menu item.";
        // clang-format on
    }
    void items()
    {
        QFETCH(ListKind, kind);
        QFETCH(QString, startTag);
        QFETCH(QString, endTag);
        QFETCH(QString, emptyMessage);
        QCOMPARE(firstListItem(kind, startTag, "Apples").text, "\r\n" + startTag + "\r\n     <LI> Apples\r\n");
        QCOMPARE(nextListItem(kind, "Pears").text, QString("     <LI> Pears\r\n"));
        // With text, nothing follows the end tag; without text, the end tag is followed by a line
        // break. A caller that joins the pieces has to allow for both.
        QCOMPARE(lastListItem(kind, "Plums"), "     <LI> Plums\r\n" + endTag);
        QCOMPARE(lastListItem(kind, ""), endTag + "\r\n");
        for (const auto& refused : {firstListItem(kind, startTag, ""), nextListItem(kind, "")}) {
            QVERIFY(!refused.ok());
            QCOMPARE(refused.failure->message, emptyMessage);
        }
    }

    void descriptive_data()
    {
        // clang-format off
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("text");
        // An empty refusal marks the row whose entry is accepted; descriptive() branches on it.
        QTest::addColumn<QString>("refusal");  // of the first and further entries
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("last");
        const QString entry = "     <DT> Cat\r\n          <DD> Purrs\r\n";
        QTest::newRow("both") << "Cat" << "Purrs" << "" << "" << entry + "</DL>\r\n";
        // As the last entry, an incomplete pair is dropped without a message and only the end tag
        // is written.
        QTest::newRow("no topic") << "" << "Purrs" << "Please enter text for a Descriptive list Topic." << "Text1"
                                  << "</DL>\r\n";
        QTest::newRow("no text") << "Cat" << "" << "Please enter text for the Descriptive list Text." << "Text2"
                                 << "</DL>\r\n";
        // clang-format on
    }
    void descriptive()
    {
        QFETCH(QString, topic);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        QFETCH(QString, focus);
        QFETCH(QString, last);
        const auto first = firstDescriptiveEntry(topic, text);
        const auto next = nextDescriptiveEntry(topic, text);
        if (refusal.isEmpty()) {
            QCOMPARE(next.text, descriptiveEntry(topic, text));
            // The first entry differs from a further one just by the line break and the DL line in
            // front.
            QCOMPARE(first.text, "\r\n<DL>\r\n" + descriptiveEntry(topic, text));
        } else {
            for (const auto& refused : {first, next})
                QCOMPARE(refused.failure, (orr::tags::BuildFailure{refusal, focus}));
        }
        QCOMPARE(lastDescriptiveEntry(topic, text), last);
    }
};

// Only strings are handled, so no application object is created; a test with widgets would need
// QTEST_MAIN.
QTEST_APPLESS_MAIN(ListTextTest)
#include "tst_listtext.moc"
