// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <map>
#include <optional>
#include <utility>

namespace orr::toolbox {

// Data counts the table size dialog starts the grid with when a box is left
// empty or holds no usable number.
inline constexpr int kDefaultTableCount = 10;
// The size boxes hold at most three characters.
inline constexpr int kTableSizeLength = 3;
inline constexpr int kMaxTableCount = 999;

// A count typed into the table size dialog: a number n of 1 or more gives the
// whole number nearest to n (halves to the even neighbour after adding the
// header); anything else gives the default.
int tableSizeCount(const QString& text);
// A count typed into the grid's resize boxes: as above, but anything that is
// not a number of 1 or more gives nothing, so the grid stays as it is.
std::optional<int> resizeCount(const QString& text);

// A cell of the table, counted from 1 like the grid's data cells.
struct CellPosition {
    int row = 1;
    int column = 1;
    bool operator==(const CellPosition&) const = default;
};

// The data cells of the table. Only filled cells are stored, so a grid of a
// million cells costs only what the user typed.
class TableCells {
public:
    TableCells(int rows = kDefaultTableCount, int columns = kDefaultTableCount);

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    // Texts outside the new range are kept but hidden: typing "12" into the
    // Rows box passes through 1 row, and growing back shows them again.
    void resize(int rows, int columns);

    QString text(CellPosition cell) const;
    void setText(CellPosition cell, const QString& text);
    bool contains(CellPosition cell) const;

    // Filled cells in row order, then column order, hidden ones included
    // (see contains).
    const std::map<std::pair<int, int>, QString>& filled() const { return filled_; }

private:
    int rows_;
    int columns_;
    std::map<std::pair<int, int>, QString> filled_;
};

// The cell fields of the table maker.
struct CellFields {
    QString rowSpan;
    QString columnSpan;
    QString horizontalAlign;  // "Left", "Right", "Center" or empty
    QString verticalAlign;    // "Top", "Bottom", "Middle" or empty
    bool header = false;
    QString content;
};

// "<TD ROWSPAN=.. COLSPAN=.. ALIGN=.. VALIGN=..> content</TD>" (TH for a header).
QString cellMarkup(const CellFields& fields);

// The cell that becomes current after a cell was inserted: the next one to the
// right, the first of the next row after the last column, and the same cell at
// the bottom right.
CellPosition nextCell(CellPosition current, int rows, int columns);

enum class CaptionAlign { None, Top, Bottom };

// The table-wide fields.
struct TableAttributes {
    bool border = false;
    QString borderSize;
    QString cellSpacing;
    QString cellPadding;
    QString width;
    QString height;
    QString caption;
    CaptionAlign captionAlign = CaptionAlign::None;
};

// The whole table: the opening tag with its caption, one TR block per data row
// holding its filled cells, and "</TABLE>" without a line break.
QString tableText(const TableAttributes& attributes, const TableCells& cells);

}  // namespace orr::toolbox
