// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Search.h"
#include "tags/BodyBuilder.h"

#include <QTest>

using namespace orr::tags;

// Checks the two halves of writing BODY attributes: buildBodyAttributes() makes the text from six
// fields, and locateBodyAttributes() finds the offset where it belongs. The search takes the
// nearest "<BODY" before the caret and falls back to one after it. It also writes to the
// SearchState it is given, so the tests look at that as well as at the offset.
class BodyBuilderTest : public QObject {
    Q_OBJECT
private slots:
    void attributes_data()
    {
        QTest::addColumn<QStringList>("fields");  // BGCOLOR, TEXT, LINK, VLINK, ALINK, BACKGROUND
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing") << QStringList{"", "", "", "", "", ""} << "";
        QTest::newRow("background image first")
            << QStringList{"FF0000", "", "", "", "", "back.gif"} << " BACKGROUND=\"back.gif\" BGCOLOR=\"#FF0000\"";
        QTest::newRow("all, in order")
            << QStringList{"000000", "C0C0C0", "0000FF", "800080", "FF0000", "Tile.GIF"}
            << " BACKGROUND=\"Tile.GIF\" BGCOLOR=\"#000000\" TEXT=\"#C0C0C0\" LINK=\"#0000FF\" VLINK=\"#800080\""
               " ALINK=\"#FF0000\"";
        // "#" goes before whatever was typed, so "red" becomes "#red" and a single blank "# ";
        // only empty fields are left out.
        QTest::newRow("as typed") << QStringList{"", "red", "", "", " ", ""} << " TEXT=\"#red\" ALINK=\"# \"";
    }
    void attributes()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, expected);
        const BuildResult result = buildBodyAttributes(
            {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]});
        QVERIFY(result.ok());
        QCOMPARE(result.text, expected);
    }

    // "|" marks the caret; the answer is the offset right after the chosen "<BODY", or -1.
    void locate_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("matchCase");
        QTest::addColumn<int>("expected");
        QTest::newRow("caret at end") << QByteArray("<HTML><BODY>\r\n</BODY>|") << 0 << 11;
        // No tag precedes the caret, so the one after it counts: it starts at 13 and "<BODY" is 5
        // long, giving 18.
        QTest::newRow("caret in head") << QByteArray("<HEAD>|</HEAD><BODY>") << 0 << 18;
        QTest::newRow("caret at start") << QByteArray("|<BODY>") << 0 << 5;
        // The second tag starts at 8, so the answer is 13; the third, right at the caret, is
        // passed over.
        QTest::newRow("nearest before the caret")
            << QByteArray("<BODY a><BODY b>|<BODY c>") << 0 << 13;
        QTest::newRow("case ignored") << QByteArray("<html><body>|") << 0 << 11;
        QTest::newRow("case kept: lower case missed") << QByteArray("<body>|") << 1 << -1;
        QTest::newRow("none") << QByteArray("<HTML>|</HTML>") << 0 << -1;
        // clang-format on
    }
    void locate()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, matchCase);
        QFETCH(int, expected);
        // Offsets in the table count without the marker, so it is taken out once its place is
        // known.
        const qint64 caret = text.indexOf('|');
        text.remove(caret, 1);
        orr::document::SearchState search;
        search.findMatchCase = matchCase;
        const auto at = locateBodyAttributes(text.constData(), text.size(), caret, search,
                                             orr::ui::TextEncoding::Windows1252);
        QCOMPARE(at.value_or(-1), qint64(expected));
        // A later Find Next looks for "<BODY" upwards.
        QCOMPARE(search.findText, QByteArray("<BODY"));
        QCOMPARE(search.findDirection, orr::document::Direction::Up);
    }

    void locateAfterAFindSelectedTheTag()
    {
        // Find left its last position on the only "<BODY": the body dialog still finds it.
        const QByteArray text("<HEAD></HEAD><BODY>");
        orr::document::SearchState search;
        // With the caret and the last find position both at 13, where the tag starts, the old
        // state must not make the search skip it; 13 + 5 gives 18.
        search.findText = "<BODY";
        search.findLastPos = 13;
        search.findFirstTime = false;
        QCOMPARE(locateBodyAttributes(text.constData(), text.size(), 13, search, orr::ui::TextEncoding::Windows1252)
                     .value_or(-1),
                 qint64(18));
    }
};

QTEST_APPLESS_MAIN(BodyBuilderTest)
#include "tst_bodybuilder.moc"
