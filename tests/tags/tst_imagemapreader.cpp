// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomBytes.h"
#include "tags/ImageMapReader.h"

#include <QRandomGenerator>
#include <QTest>

using namespace orr::tags;

namespace {

// Checks the readers that turn map markup back into fields, first on fixed samples and then on
// random maps produced by buildMapArea(). The shown() overloads reduce an area or a map to one
// line of text, with "none" for markup the reader did not accept, so expected and actual results
// compare as strings. An area reads as shape, coordinates and URL, followed by " @" and the target
// if there is one.
QString shown(const MapAreaFields& a)
{
    QStringList coordinates(a.coordinates.begin(), a.coordinates.end());
    // Only empty coordinates at the end are dropped; a gap in the middle stays visible, as in
    // "1,,3".
    while (!coordinates.isEmpty() && coordinates.last().isEmpty())
        coordinates.removeLast();
    return a.shape + ' ' + coordinates.join(',') + ' ' + a.url + (a.target.isEmpty() ? "" : " @" + a.target);
}

QString shown(const std::optional<MapAreaFields>& a)
{
    return a ? shown(*a) : QStringLiteral("none");
}

QString shown(const std::optional<ImageMapElement>& map)
{
    if (!map)
        return QStringLiteral("none");
    QStringList areas;
    for (const MapAreaFields& area : map->areas) {
        // Every area has to carry its map's name and count its shape as chosen. Otherwise this
        // text replaces the summary and the comparison fails.
        if (area.mapName != map->name || !area.shapeChosen)
            return QStringLiteral("area without the map's name or shape");
        areas << shown(area);
    }
    return map->name + ": " + areas.join("; ");
}

// Values without quotes, angle brackets, commas or blanks.
QString randomValue(QRandomGenerator& random, int atLeast)
{
    // "&amp;" and "=" are included because they mean something in markup, yet must come back
    // exactly as they went in.
    static const QStringList pieces = {"a", "F", "0", "9", "#", "%", ".", "/", "\u00e9", "&amp;", "=", "-"};
    // bounded(5) yields 0 to 4, so the count runs from atLeast to atLeast + 4, and the text may be
    // empty when atLeast is 0.
    QString text = orr::test::randomPieces(random, pieces, atLeast + random.bounded(5));
    return text;
}

}  // namespace

class ImageMapReaderTest : public QObject {
    Q_OBJECT
private slots:
    void readsMarkup_data()
    {
        // clang-format off
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("area");
        QTest::newRow("map as written")
            << "<MAP NAME=\"nav\">\r\n<AREA SHAPE=Rect COORDS=\"10,20 110,80\" HREF=\"page.htm\">\r\n"
               "<AREA SHAPE=Circle COORDS=\"50,50 25\" HREF=\"c.htm\" TARGET=\"main\">\r\n"
               "<AREA SHAPE=Poly COORDS=\"0,0 10,0 5,9\" HREF=\"p.htm\">\r\n</MAP>"
            << "nav: Rect 10,20,110,80 page.htm; Circle 50,50,25 c.htm @main; Poly 0,0,10,0,5,9 p.htm" << "none";
        // No coordinates leaves two blanks in a row between the shape and the URL.
        QTest::newRow("coordinates left empty")
            << "<MAP NAME=\"m\">\r\n<AREA SHAPE=Circle COORDS=\", \" HREF=\"x\">\r\n</MAP>"
            << "m: Circle  x" << "none";
        // Shape names are normalised, "polygon" to Poly, and of its eight coordinates the first
        // six are kept. The commented-out area is skipped, and the one without a link ends in a
        // blank because its URL is empty.
        QTest::newRow("by hand, any case, other spellings")
            << "<map id=m name='m'>\n  <area shape=\"circle\" coords=\"5, 6, 7\" href=a.htm alt=A>\n"
               "  <!-- <area shape=rect coords=1,1,2,2 href=b> -->\n"
               "  <area shape=polygon coords=\"1,2,3,4,5,6,7,8\" nohref>\n</map>"
            << "m: Circle 5,6,7 a.htm; Poly 1,2,3,4,5,6 " << "none";
        QTest::newRow("unknown shape kept as written") << "<MAP NAME=\"m\"><AREA SHAPE=default HREF=\"d\"></MAP>"
                                                       << "m: default  d" << "none";
        QTest::newRow("map with no areas yet") << "<MAP NAME=\"m\">\r\n</MAP>" << "m: " << "none";
        QTest::newRow("one area") << "<AREA SHAPE=Rect COORDS=\"1,2 3,4\" HREF=\"r.htm\" TARGET=\"_top\">" << "none"
                                  << "Rect 1,2,3,4 r.htm @_top";
        // Neither reader accepts this: the map has no closing tag, and the text is more than a
        // single area.
        QTest::newRow("unclosed map") << "<MAP NAME=\"m\">\r\n<AREA SHAPE=Rect HREF=\"x\">" << "none" << "none";
        QTest::newRow("area with text after") << "<AREA HREF=\"x\"> and" << "none" << "none";
        // clang-format on
    }
    void readsMarkup()
    {
        QFETCH(QString, element);
        QFETCH(QString, map);
        QFETCH(QString, area);
        // Every row goes through both readers, so a map must not pass as an area, nor an area as a
        // map.
        QCOMPARE(shown(readImageMap(element)), map);
        QCOMPARE(shown(readMapArea(element)), area);
    }

    // The map the dialog writes one area at a time, and "&Done".
    void readsBackWhatWasBuilt()
    {
        // The fixed seed gives the same maps on each run, so a failure can be repeated.
        QRandomGenerator random(20270106);
        const QStringList shapes = {"Circle", "Rect", "Poly"};
        for (int round = 0; round < 300; ++round) {
            ImageMapElement map;
            map.name = randomValue(random, 1);
            QString text;
            // One to four areas per map.
            for (int k = 1 + random.bounded(4); k > 0; --k) {
                MapAreaFields area;
                area.mapName = map.name;
                area.shapeChosen = true;
                area.shape = shapes[random.bounded(3)];
                // Only the coordinates the shape uses are filled: 3, 4 or 6.
                const int used = area.shape == u"Circle" ? 3 : area.shape == u"Rect" ? 4 : 6;
                for (int c = 0; c < used; ++c)
                    area.coordinates[c] = randomValue(random, 0);
                // The name and the URL get at least one piece because an empty one would be
                // refused; coordinates and target may be empty.
                area.url = randomValue(random, 1);
                area.target = randomValue(random, 0);
                // 0 asks for the opening MAP line before the first area, and 1 leaves it out for
                // the rest.
                const BuildResult built = buildMapArea(area, text.isEmpty() ? 0 : 1);
                QVERIFY(built.ok());
                text += built.text;
                map.areas.push_back(area);
            }
            text += kMapEnd;
            // Wrapping the map in an optional selects the same shown() overload that the reader's
            // result uses.
            QCOMPARE(shown(readImageMap(text)), shown(std::optional(map)));
        }
    }
};

QTEST_APPLESS_MAIN(ImageMapReaderTest)
#include "tst_imagemapreader.moc"
