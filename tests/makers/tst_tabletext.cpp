// SPDX-License-Identifier: GPL-3.0-or-later
#include "makers/TableText.h"

#include <QTest>

using namespace orr::toolbox;

// Checks the text side of the table maker: counts typed into size fields, the markup of one cell,
// the step to the next cell, and the whole table's text with its grid of cells. Most tests run
// over rows of input and exact expected output, line breaks and indentation included, so any
// change to the written layout shows up here. The two declarations let the structs travel through
// QVariant, which the data columns and QFETCH need. The resizing test stands apart: its steps
// build on each other and must stay in order.
Q_DECLARE_METATYPE(orr::toolbox::TableAttributes)
Q_DECLARE_METATYPE(orr::toolbox::CellFields)

class TableTextTest : public QObject {
    Q_OBJECT
private slots:
    void sizeCounts_data()
    {
        // clang-format off
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("sizeCount");   // table size dialog
        QTest::addColumn<int>("resizeCount"); // grid's boxes; -1: ignored
        QTest::newRow("empty") << "" << 10 << -1;
        QTest::newRow("zero") << "0" << 10 << -1;
        QTest::newRow("three") << "3" << 3 << 3;
        QTest::newRow("largest") << "999" << 999 << 999;
        QTest::newRow("half rounds to even") << "2.5" << 3 << 3;
        QTest::newRow("other half") << "1.5" << 1 << 1;
        QTest::newRow("below one") << "0.5" << 10 << -1;
        QTest::newRow("negative") << "-2" << 10 << -1;
        // The whole text has to be a number; leading digits are not taken on their own, so this
        // gives the default 10 and not 3.
        QTest::newRow("digits then letters") << "3x" << 10 << -1;
        QTest::newRow("letters") << "abc" << 10 << -1;
        // The text is read as 100000 first and then cut to the largest count, 999.
        QTest::newRow("exponent capped") << "1e5" << 999 << 999;
        // clang-format on
    }
    void sizeCounts()
    {
        QFETCH(QString, text);
        QFETCH(int, sizeCount);
        QFETCH(int, resizeCount);
        QCOMPARE(tableSizeCount(text), sizeCount);
        // The fetched variable hides the function of the same name, so the call needs the full
        // namespace. An empty optional becomes -1, which no accepted count in the table equals.
        QCOMPARE(orr::toolbox::resizeCount(text).value_or(-1), resizeCount);
    }

    void cellMarkups_data()
    {
        // clang-format off
        QTest::addColumn<CellFields>("fields");
        QTest::addColumn<QString>("markup");
        // The braces fill the members by position: row span, column span, horizontal and vertical
        // alignment, header, content. Reordering the struct's members would silently shift these
        // values.
        QTest::newRow("plain") << CellFields{{}, {}, {}, {}, false, "x"} << "<TD> x</TD>";
        QTest::newRow("all attributes, header")
            << CellFields{"2", "3", "Center", "Middle", true, "A"}
            << "<TH ROWSPAN=2 COLSPAN=3 ALIGN=Center VALIGN=Middle> A</TH>";
        // The blank after the start tag is written even when no content follows it.
        QTest::newRow("vertical only, empty content") << CellFields{{}, {}, {}, "Top", false, {}}
                                                      << "<TD VALIGN=Top> </TD>";
        QTest::newRow("image content") << CellFields{{}, "2", {}, {}, false, "<IMG SRC=\"a.gif\">"}
                                       << "<TD COLSPAN=2> <IMG SRC=\"a.gif\"></TD>";
        // clang-format on
    }
    void cellMarkups()
    {
        QFETCH(CellFields, fields);
        QFETCH(QString, markup);
        QCOMPARE(cellMarkup(fields), markup);
    }

    void advance_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("nextRow");
        QTest::addColumn<int>("nextColumn");
        QTest::newRow("to the right") << 1 << 1 << 1 << 2;
        // The grid has 3 rows and 4 columns, so the step from column 4 of row 1 leads to column 1
        // of row 2.
        QTest::newRow("last column wraps") << 1 << 4 << 2 << 1;
        QTest::newRow("bottom right stays") << 3 << 4 << 3 << 4;
    }
    void advance()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, nextRow);
        QFETCH(int, nextColumn);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(nextCell({row, column}, 3, 4), (CellPosition{nextRow, nextColumn}));
    }

    void tables_data()
    {
        // clang-format off
        QTest::addColumn<TableAttributes>("attributes");
        QTest::addColumn<QString>("text");
        // The part that all expected texts share. It has to match the two cells that tables() puts
        // into the grid, a header A and a plain 5.
        const QString rowsOnly = "     <TR>\r\n          <TH> A</TH>\r\n          <TD> 5</TD>\r\n     </TR>\r\n"
                                 "</TABLE>";
        TableAttributes example;
        example.border = true;
        example.caption = "Prices";
        example.captionAlign = CaptionAlign::Top;
        QTest::newRow("example") << example
                                 << "<TABLE BORDER>\r\n<CAPTION ALIGN=top>Prices</CAPTION>\r\n" + rowsOnly;
        QTest::newRow("no attributes") << TableAttributes{} << "<TABLE>\r\n" + rowsOnly;

        TableAttributes all;
        all.border = true;
        all.borderSize = "2";
        all.cellSpacing = "3";
        all.cellPadding = "4";
        // Width and height are written in quotes, the other values bare.
        all.width = "50%";
        all.height = "20%";
        all.caption = "C";
        all.captionAlign = CaptionAlign::Bottom;
        QTest::newRow("all, in order")
            << all
            << "<TABLE BORDER=2 CELLSPACING=3 CELLPADDING=4 WIDTH=\"50%\" HEIGHT=\"20%\">\r\n"
               "<CAPTION ALIGN=bottom>C</CAPTION>\r\n" + rowsOnly;

        TableAttributes sizeUnchecked;
        // With border left false, the size alone still brings out the BORDER attribute.
        sizeUnchecked.borderSize = "5";
        QTest::newRow("size kept after unchecking") << sizeUnchecked << "<TABLE BORDER=5>\r\n" + rowsOnly;

        TableAttributes captionOnly;
        captionOnly.caption = "Plain";
        QTest::newRow("caption without alignment")
            << captionOnly << "<TABLE>\r\n<CAPTION>Plain</CAPTION>\r\n" + rowsOnly;

        TableAttributes alignWithoutCaption;
        alignWithoutCaption.captionAlign = CaptionAlign::Top;
        QTest::newRow("alignment without caption") << alignWithoutCaption << "<TABLE>\r\n" + rowsOnly;
        // clang-format on
    }
    void tables()
    {
        QFETCH(TableAttributes, attributes);
        QFETCH(QString, text);
        TableCells cells(1, 2);
        cells.setText({1, 1}, cellMarkup({{}, {}, {}, {}, true, "A"}));
        cells.setText({1, 2}, cellMarkup({{}, {}, {}, {}, false, "5"}));
        QCOMPARE(tableText(attributes, cells), text);
    }

    // Empty cells write nothing, empty rows still their TR lines, typed text
    // is written as it is; shrinking hides what falls outside (not written)
    // and growing again brings it back.
    void cellsAfterResizing()
    {
        TableCells cells(3, 3);
        cells.setText({1, 3}, "typed");
        cells.setText({2, 2}, "<TD> b</TD>");
        cells.setText({3, 1}, "gone");
        cells.setText({4, 1}, "outside");  // beyond the grid: refused
        QVERIFY(cells.text({4, 1}).isEmpty());

        // Dropping the third row hides "gone", while "typed" in column 3 stays within the grid.
        cells.resize(2, 3);
        QCOMPARE(tableText({}, cells), QString("<TABLE>\r\n"
                                               "     <TR>\r\n          typed\r\n     </TR>\r\n"
                                               "     <TR>\r\n          <TD> b</TD>\r\n     </TR>\r\n"
                                               "</TABLE>"));
        QVERIFY(cells.text({3, 1}).isEmpty());
        // Now the third row returns but columns 2 and 3 go. The first two rows have nothing left
        // to show and keep their bare TR lines, and "gone" is written again although it was hidden
        // a moment ago.
        cells.resize(3, 1);
        QCOMPARE(tableText({}, cells), QString("<TABLE>\r\n"
                                               "     <TR>\r\n     </TR>\r\n"
                                               "     <TR>\r\n     </TR>\r\n"
                                               "     <TR>\r\n          gone\r\n     </TR>\r\n"
                                               "</TABLE>"));
        cells.resize(3, 3);
        QCOMPARE(cells.text({1, 3}), QStringLiteral("typed"));
        QCOMPARE(tableText({}, cells), QString("<TABLE>\r\n"
                                               "     <TR>\r\n          typed\r\n     </TR>\r\n"
                                               "     <TR>\r\n          <TD> b</TD>\r\n     </TR>\r\n"
                                               "     <TR>\r\n          gone\r\n     </TR>\r\n"
                                               "</TABLE>"));
        // Setting an empty text must remove a cell from the filled ones, not leave an empty entry
        // behind. Cell 1,1 is filled and cleared at once to cover a cell that had no text before.
        cells.setText({1, 3}, "");
        cells.setText({2, 2}, "");
        cells.setText({3, 1}, "");
        cells.setText({1, 1}, "x");
        cells.setText({1, 1}, "");
        QVERIFY(cells.filled().empty());
    }
};

QTEST_APPLESS_MAIN(TableTextTest)
#include "tst_tabletext.moc"
