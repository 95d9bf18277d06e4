// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomBytes.h"
#include "makers/TableReader.h"

#include <QRandomGenerator>
#include <QTest>

using namespace orr::toolbox;

namespace {

// Tests the reading of table markup into values by flattening both sides to one-line strings, so
// that a failed comparison prints the whole table. The data-driven tests hand literal markup to
// readTable and readCell and compare what the shown overloads make of the result. The last test
// goes the other way round: it builds random attributes and cells, writes them with cellMarkup and
// tableText, reads the text back and compares. Its generators avoid values that could not survive
// that trip, so a change to what the writer leaves out has to be matched there.
QString shown(const TableAttributes& a)
{
    // Indexed by the enum's number, so CaptionAlign must keep none, top and bottom as 0, 1 and 2.
    const char* align[] = {"-", "top", "bottom"};
    // Empty fields stay visible as neighbouring bars: a border without a size, nothing else set
    // and a caption at the top gives "border||||||Prices|top".
    return QStringList{
        a.border ? "border" : "-", a.borderSize, a.cellSpacing, a.cellPadding, a.width, a.height, a.caption,
        align[int(a.captionAlign)]}
        .join('|');
}

QString shown(const TableCells& cells)
{
    QStringList rows;
    // Cell positions count from 1. Empty cells are joined too, so a gap keeps its place: a row of
    // two empty cells reads " ; ".
    for (int r = 1; r <= cells.rows(); ++r) {
        QStringList row;
        for (int c = 1; c <= cells.columns(); ++c)
            row << cells.text({r, c});
        rows << row.join(" ; ");
    }
    return QString::number(cells.rows()) + 'x' + QString::number(cells.columns()) + " {" + rows.join(" / ") + '}';
}

QString shown(const std::optional<TableElement>& t)
{
    if (!t)
        return QStringLiteral("none");
    return shown(t->attributes) + ' ' + shown(t->cells) + (t->headerRow ? " header row" : "") +
           (t->headerColumn ? " header column" : "");
}

QString shown(const std::optional<CellFields>& c)
{
    if (!c)
        return QStringLiteral("none");
    return QStringList{c->header ? "TH" : "TD", c->rowSpan,       c->columnSpan,
                       c->horizontalAlign,      c->verticalAlign, c->content}
        .join('|');
}

// Values without quotes, angle brackets or blanks.
QString randomValue(QRandomGenerator& random, int atLeast)
{
    static const QStringList pieces = {"a", "F", "0", "9", "%", ".", "\u00e9", "&amp;", "-"};
    QString text = orr::test::randomPieces(random, pieces, atLeast + random.bounded(4));
    return text;
}

// Cell or caption content: text and inline markup, no blank at its ends.
QString randomContent(QRandomGenerator& random)
{
    static const QStringList pieces = {
        "a", "9", " ", "<B>", "</B>", "<IMG SRC=\"x.gif\">", "&lt;", "\"", "'", "<FONT COLOR=red>", "</FONT>"};
    // The x and y at the ends keep blanks inside, where reading must preserve them, and make sure
    // that content never starts with an angle bracket. The round trip relies on that to tell typed
    // text from cell markup.
    QString text = QStringLiteral("x") + orr::test::randomPieces(random, pieces, random.bounded(5));
    return text + u'y';
}

}  // namespace

class TableReaderTest : public QObject {
    Q_OBJECT
private slots:
    void readsTables_data()
    {
        // clang-format off
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("table");
        QTest::newRow("as written")
            << "<TABLE BORDER>\r\n<CAPTION ALIGN=top>Prices</CAPTION>\r\n     <TR>\r\n          <TH> A</TH>\r\n"
               "          <TD> 5</TD>\r\n     </TR>\r\n</TABLE>"
            << "border||||||Prices|top 1x2 {<TH> A</TH> ; <TD> 5</TD>} header column";
        QTest::newRow("all table attributes, an empty row, a typed cell")
            << "<TABLE BORDER=2 CELLSPACING=1 CELLPADDING=3 WIDTH=\"50%\" HEIGHT=\"20%\">\r\n"
               "<CAPTION ALIGN=bottom>Cap</CAPTION>\r\n     <TR>\r\n     </TR>\r\n     <TR>\r\n"
               "          typed text\r\n          <TD ROWSPAN=2 ALIGN=Center> x</TD>\r\n     </TR>\r\n</TABLE>"
            << "border|2|1|3|50%|20%|Cap|bottom 2x2 { ;  / typed text ; <TD ROWSPAN=2 ALIGN=Center> x</TD>}";
        // A cell left open ends where the next cell or row begins, and the line break after 30 is
        // not part of it. Bob's row has one cell, so the grid fills its second column with an
        // empty one. The first row holds nothing but TH cells, hence the header row.
        QTest::newRow("by hand: sections, open cells, unknown elements")
            << "<table class=t border=\"0\">\n<thead><tr><th>Name<th>Age</tr></thead>\n<tbody>\n"
               "<tr><td><blink>Ann</blink></td><td>30\n<tr><td>Bob</table>"
            << "border|0||||||- 3x2 {<th>Name ; <th>Age / <td><blink>Ann</blink></td> ; <td>30 / <td>Bob ; }"
               " header row";
        QTest::newRow("nested table stays in its cell")
            << "<TABLE><TR><TD><TABLE><TR><TD>in</TD></TR></TABLE></TD><TD>out</TD></TR></TABLE>"
            << "-|||||||- 1x2 {<TD><TABLE><TR><TD>in</TD></TR></TABLE></TD> ; <TD>out</TD>}";
        QTest::newRow("header row") << "<TABLE><TR><TH>A<TH>B<TR><TD>1<TD>2</TABLE>"
                                    << "-|||||||- 2x2 {<TH>A ; <TH>B / <TD>1 ; <TD>2} header row";
        // The first row mixes TH and TD, so it is no header row; the first column is TH all the
        // way down.
        QTest::newRow("header column only") << "<TABLE><TR><TH>1<TD>a<TR><TH>2<TD>b</TABLE>"
                                            << "-|||||||- 2x2 {<TH>1 ; <TD>a / <TH>2 ; <TD>b} header column";
        QTest::newRow("caption without alignment, comment in a row")
            << "<TABLE>\r\n<CAPTION>Plain</CAPTION>\r\n<TR><!-- <TD>old</TD> --><TD>new</TD></TR></TABLE>"
            << "-||||||Plain|- 1x1 {<TD>new</TD>}";
        QTest::newRow("typed cell ending in a form feed keeps it")
            << "<TABLE>\r\n     <TR>\r\n          x\f\r\n     </TR>\r\n</TABLE>" << "-|||||||- 1x1 {x\f}";
        // A table without rows is still a table, 0x0, unlike the next two inputs, which give no
        // value at all.
        QTest::newRow("empty table") << "<TABLE>\r\n</TABLE>" << "-|||||||- 0x0 {}";
        QTest::newRow("two tables") << "<TABLE></TABLE><TABLE></TABLE>" << "none";
        QTest::newRow("unclosed") << "<TABLE><TR><TD>a" << "none";
        // clang-format on
    }
    void readsTables()
    {
        QFETCH(QString, element);
        QFETCH(QString, table);
        QCOMPARE(shown(readTable(element)), table);
    }

    void readsCells_data()
    {
        // clang-format off
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("fields");
        QTest::newRow("as written") << "<TH ROWSPAN=2 COLSPAN=3 ALIGN=Center VALIGN=Middle> Total</TH>"
                                    << "TH|2|3|Center|Middle|Total";
        QTest::newRow("plain") << "<TD> x</TD>" << "TD|||||x";
        QTest::newRow("by hand") << "<td valign=top class=c><b>bold</b></td>" << "TD||||top|<b>bold</b>";
        QTest::newRow("image picked") << "<TD> <IMG SRC=\"a.gif\"></TD>" << "TD|||||<IMG SRC=\"a.gif\">";
        QTest::newRow("typed text") << "typed" << "none";
        QTest::newRow("left open") << "<TD> x" << "none";
        // clang-format on
    }
    void readsCells()
    {
        QFETCH(QString, cell);
        QFETCH(QString, fields);
        QCOMPARE(shown(readCell(cell)), fields);
    }

    // Grids filled from the left, as the maker fills them cell after cell.
    void readsBackWhatWasBuilt()
    {
        // The fixed seed repeats the same 300 tables on each run, so a failure can be reproduced.
        QRandomGenerator random(20270109);
        for (int round = 0; round < 300; ++round) {
            TableAttributes a;
            a.borderSize = random.bounded(2) ? randomValue(random, 1) : QString();
            // A size is written as BORDER=n even when border is false, and reads back as a border.
            // A size with border false would therefore fail the comparison.
            a.border = !a.borderSize.isEmpty() || random.bounded(2);
            a.cellSpacing = randomValue(random, 0);
            a.cellPadding = randomValue(random, 0);
            a.width = randomValue(random, 0);
            a.height = randomValue(random, 0);
            a.caption = random.bounded(2) ? randomContent(random) : QString();
            // Alignment without a caption is not written, so it would be lost on the way; None is
            // the one value that comes back.
            a.captionAlign = a.caption.isEmpty() ? CaptionAlign::None : static_cast<CaptionAlign>(random.bounded(3));
            const int rows = 1 + random.bounded(4);
            const int columns = 1 + random.bounded(4);
            TableCells cells(rows, columns);
            int widest = 0;
            for (int r = 1; r <= rows; ++r) {
                // The first row is filled completely because the text holds no column count: with
                // 4 columns and no row longer than 3 cells, the reader could not know of the
                // fourth. Later rows may be short or empty.
                const int filled = r == 1 ? columns : random.bounded(columns + 1);
                widest = std::max(widest, filled);
                for (int c = 1; c <= filled; ++c) {
                    CellFields cell;
                    cell.header = random.bounded(2);
                    cell.rowSpan = randomValue(random, 0);
                    cell.columnSpan = randomValue(random, 0);
                    cell.horizontalAlign = random.bounded(2) ? "Center" : "";
                    cell.verticalAlign = random.bounded(2) ? "Top" : "";
                    cell.content = randomContent(random);
                    // About one cell in five is typed text without a TD or TH around it.
                    const QString text = random.bounded(5) ? cellMarkup(cell) : cell.content;
                    cells.setText({r, c}, text);
                    if (text.startsWith(u'<'))
                        QCOMPARE(shown(readCell(text)), shown(std::optional(cell)));
                }
            }
            const QString text = tableText(a, cells);
            const std::optional<TableElement> read = readTable(text);
            QVERIFY(read);
            QCOMPARE(shown(read->attributes), shown(a));
            QCOMPARE(shown(read->cells), shown(cells));
            // Writing the values again must give the same bytes, which also covers the line breaks
            // and indentation around the cells.
            QCOMPARE(tableText(read->attributes, read->cells), text);
        }
    }
};

QTEST_APPLESS_MAIN(TableReaderTest)
#include "tst_tablereader.moc"
