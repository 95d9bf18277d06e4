// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/MapAreaBuilder.h"

#include <QTest>

using namespace orr::tags;

// Checks the text buildMapArea writes for one image map area and the refusals it gives for
// incomplete input. The areas test copies a row's coordinates into the fields, builds, and
// compares the whole text, line ends included. The refusals test varies URL, map name and chosen
// shape and compares both the message and the name of the field to focus. In both, mapStarted
// decides whether the opening MAP line belongs to the result: 0 means the name is needed and
// written, 1 means it is neither.
class MapAreaBuilderTest : public QObject {
    Q_OBJECT
private slots:
    void areas_data()
    {
        // clang-format off
        QTest::addColumn<QString>("mapName");
        QTest::addColumn<QStringList>("coordinates");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("mapStarted");
        QTest::addColumn<QString>("text");

        // Six empty strings, one for each coordinate field, so the rows using it differ in shape
        // alone.
        const QStringList none{"", "", "", "", "", ""};
        QTest::newRow("first area opens the map")
            << "nav" << QStringList{"10", "20", "110", "80", "", ""} << "page.htm" << "" << "Rect" << 0
            << "<MAP NAME=\"nav\">\r\n<AREA SHAPE=Rect COORDS=\"10,20 110,80\" HREF=\"page.htm\">\r\n";
        // The empty name is accepted because mapStarted is 1, and the result begins directly with
        // the AREA tag.
        QTest::newRow("later area: name not read again")
            << "" << QStringList{"10", "20", "110", "80", "", ""} << "page.htm" << "" << "Rect" << 1
            << "<AREA SHAPE=Rect COORDS=\"10,20 110,80\" HREF=\"page.htm\">\r\n";
        QTest::newRow("circle: centre then radius")
            << "m" << QStringList{"50", "50", "20", "", "", ""} << "a.htm" << "" << "Circle" << 1
            << "<AREA SHAPE=Circle COORDS=\"50,50 20\" HREF=\"a.htm\">\r\n";
        QTest::newRow("polygon: three points")
            << "m" << QStringList{"0", "0", "40", "0", "20", "30"} << "a.htm" << "" << "Poly" << 1
            << "<AREA SHAPE=Poly COORDS=\"0,0 40,0 20,30\" HREF=\"a.htm\">\r\n";
        // A circle takes the first three values, giving "1,2 3"; the 4, 5 and 6 must not reach the
        // tag.
        QTest::newRow("hidden fields ignored for a circle")
            << "m" << QStringList{"1", "2", "3", "4", "5", "6"} << "a.htm" << "" << "Circle" << 1
            << "<AREA SHAPE=Circle COORDS=\"1,2 3\" HREF=\"a.htm\">\r\n";
        // Separators are written even around empty values: two pairs of nothing, each with its
        // comma, joined by a blank, give ", ,".
        QTest::newRow("empty coordinates as they stand")
            << "m" << none << "a.htm" << "" << "Rect" << 1 << "<AREA SHAPE=Rect COORDS=\", ,\" HREF=\"a.htm\">\r\n";
        QTest::newRow("empty polygon")
            << "m" << none << "a.htm" << "" << "Poly" << 1 << "<AREA SHAPE=Poly COORDS=\", , ,\" HREF=\"a.htm\">\r\n";
        // The blank in " 2" is kept, so "x", " 2" and "r" join to "x, 2 r" with no trimming and no
        // number check.
        QTest::newRow("non-numeric kept")
            << "m" << QStringList{"x", " 2", "r", "", "", ""} << "a.htm" << "" << "Circle" << 1
            << "<AREA SHAPE=Circle COORDS=\"x, 2 r\" HREF=\"a.htm\">\r\n";
        QTest::newRow("target frame")
            << "m" << QStringList{"1", "2", "3", "", "", ""} << "a.htm" << "main" << "Circle" << 1
            << "<AREA SHAPE=Circle COORDS=\"1,2 3\" HREF=\"a.htm\" TARGET=\"main\">\r\n";
        // The quote in the name and the ampersand in the URL go out as typed, so the expected text
        // holds an unbalanced quote on purpose.
        QTest::newRow("values unescaped")
            << "a\"b" << QStringList{"1", "2", "3", "", "", ""} << "x.htm?a=1&b" << "" << "Circle" << 0
            << "<MAP NAME=\"a\"b\">\r\n<AREA SHAPE=Circle COORDS=\"1,2 3\" HREF=\"x.htm?a=1&b\">\r\n";
        // clang-format on
    }
    void areas()
    {
        QFETCH(QString, mapName);
        QFETCH(QStringList, coordinates);
        QFETCH(QString, url);
        QFETCH(QString, target);
        QFETCH(QString, shape);
        QFETCH(int, mapStarted);
        QFETCH(QString, text);
        // The values follow the declaration order of the fields; the coordinates start out empty
        // and are filled by the copy, and true marks a shape as chosen.
        MapAreaFields fields{mapName, {}, url, target, true, shape};
        // std::copy neither checks nor grows its target, so a row must not list more strings than
        // the field holds. The rows here list six.
        std::copy(coordinates.begin(), coordinates.end(), fields.coordinates.begin());
        const BuildResult result = buildMapArea(fields, mapStarted);
        QVERIFY(result.ok());
        QCOMPARE(result.text, text);
    }

    // Checks in order: URL, map name (only before the map is started), shape.
    void refusals_data()
    {
        // clang-format off
        QTest::addColumn<QString>("mapName");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("shapeChosen");
        QTest::addColumn<int>("mapStarted");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString urlMessage = "Enter URL to link image area to.";
        const QString nameMessage = "Enter a name for your image map.";
        const QString shapeMessage = "Choose the shape of the image area.";
        QTest::newRow("empty url") << "m" << "" << true << 1 << urlMessage << "Combo1";
        QTest::newRow("prefill url, before the name") << "" << "http://" << false << 0 << urlMessage << "Combo1";
        QTest::newRow("no name for a new map") << "" << "a.htm" << true << 0 << nameMessage << "Text1";
        QTest::newRow("no shape, new map") << "m" << "a.htm" << false << 0 << shapeMessage << "Option3D1";
        // The name is empty too, but with the map started it is not asked for, and the shape is
        // the next thing missing.
        QTest::newRow("no shape, started map") << "" << "a.htm" << false << 1 << shapeMessage << "Option3D1";
        // clang-format on
    }
    void refusals()
    {
        QFETCH(QString, mapName);
        QFETCH(QString, url);
        QFETCH(bool, shapeChosen);
        QFETCH(int, mapStarted);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        // The shape text is "Circle" in each row, so a refusal over the shape can come only from
        // shapeChosen being false.
        const BuildResult result = buildMapArea({mapName, {"1", "2", "3"}, url, {}, shapeChosen, "Circle"},
                                                mapStarted);
        QVERIFY(!result.ok());
        QCOMPARE(result.text, QString());
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments. The failure may be dereferenced because the QVERIFY above has already left
        // the test if the build succeeded.
        QCOMPARE(*result.failure, (BuildFailure{message, focus}));
    }
};

QTEST_APPLESS_MAIN(MapAreaBuilderTest)
#include "tst_mapareabuilder.moc"
