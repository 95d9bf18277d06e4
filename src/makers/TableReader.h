// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "makers/TableText.h"

#include <optional>

// The table maker's fields read back from a table on the page: the table
// attributes, the caption, and the grid of cell texts as tableText writes
// them, one row per TR, each cell's whole markup (<TD ...> content</TD>) as
// the grid holds it. Hand-written tables read the same way: whatever stands
// inside a cell, an element the maker does not know or a table nested in it
// included, stays in that cell's text as written.
//
// Text inside a row but outside any cell is a cell of its own per line, as
// the maker writes a cell text typed and never inserted; a cell left open
// ends where the next cell or row begins. The grid has as many rows as the
// table and as many columns as its longest row, cells filled from the left:
// an empty cell before a filled one, which the maker does not write, does
// not come back, nor do blanks and line breaks at the ends of a cell text.
// A BORDER with a size reads as "Border" checked with that size. Values the
// maker writes unquoted (border size, spacing, padding, a cell's spans and
// alignments) end at their first blank.
namespace orr::toolbox {

struct TableElement {
    TableAttributes attributes;
    TableCells cells{0, 0};
    // Every cell of the first row, or the first cell of every row, is a
    // header cell (TH); false for a table without cells.
    bool headerRow = false;
    bool headerColumn = false;
};

// <TABLE ...>, its caption and rows, </TABLE>
std::optional<TableElement> readTable(const QString& element);

// One cell's markup as cellMarkup writes it, <TD ...> content</TD> or TH,
// back to the cell fields; the builder's blank before the content is not
// part of it.
std::optional<CellFields> readCell(const QString& cell);

}  // namespace orr::toolbox
