// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PanelRow.h"

#include <QTest>

using orr::ui::fitRow;
using orr::ui::RowPlace;
using Places = std::vector<RowPlace>;
using Widths = std::vector<int>;

Q_DECLARE_METATYPE(Places)
Q_DECLARE_METATYPE(Widths)

class TestPanelRow : public QObject {
    Q_OBJECT
private slots:
    // The designed widths are the least; a wider text widens its place and
    // moves every later one along by the same, gaps kept; the first place
    // yields where the row would run out of room.
    void fitsEachText_data()
    {
        // clang-format off
        QTest::addColumn<Places>("designed");
        QTest::addColumn<Widths>("needed");
        QTest::addColumn<int>("room");
        QTest::addColumn<Places>("placed");
        const Places row{{7, 306}, {320, 57}, {384, 73}};
        QTest::newRow("all fit") << row << Widths{300, 40, 0} << 0 << row;
        QTest::newRow("first grows") << row << Widths{400, 40, 60} << 0 << Places{{7, 400}, {414, 57}, {478, 73}};
        QTest::newRow("middle grows") << row << Widths{0, 70, 60} << 0 << Places{{7, 306}, {320, 70}, {397, 73}};
        QTest::newRow("two grow") << row << Widths{310, 60, 80} << 0 << Places{{7, 310}, {324, 60}, {391, 80}};
        QTest::newRow("fewer widths than places") << row << Widths{310} << 0 << Places{{7, 310}, {324, 57}, {388, 73}};
        QTest::newRow("empty") << Places{} << Widths{} << 0 << Places{};
        // Past the end of the room the first place gives back its growth.
        QTest::newRow("room enough") << row << Widths{400, 40, 60} << 600 << Places{{7, 400}, {414, 57}, {478, 73}};
        QTest::newRow("first yields") << row << Widths{400, 40, 60} << 500 << Places{{7, 349}, {363, 57}, {427, 73}};
        QTest::newRow("not below its designed width")
            << row << Widths{400, 90, 60} << 400 << Places{{7, 306}, {320, 90}, {417, 73}};
        // clang-format on
    }
    void fitsEachText()
    {
        QFETCH(Places, designed);
        QFETCH(Widths, needed);
        QFETCH(int, room);
        QFETCH(Places, placed);
        QCOMPARE(fitRow(designed, needed, room), placed);
    }
};

QTEST_APPLESS_MAIN(TestPanelRow)
#include "tst_panelrow.moc"
