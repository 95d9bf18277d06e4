// SPDX-License-Identifier: GPL-3.0-or-later
#include "makers/TableText.h"

#include "tags/AttributeText.h"

#include <algorithm>
#include <cmath>

namespace orr::toolbox {

namespace {

// The grid size for a number: nearest whole number to n + 1 (halves to even),
// less the header; nothing when the text is no number of 1 or more.
std::optional<int> countFor(const QString& text)
{
    // Halves go to the even neighbour after the 1 is added: "1.5" becomes 2.5, rounds to 2 and
    // gives 1, while "2.5" becomes 3.5, rounds to 4 and gives 3.
    bool ok = false;
    const double n = text.toDouble(&ok);
    // Written as !(n >= 1) rather than n < 1 so that NaN, which fails every ordered comparison, is
    // turned away too.
    if (!ok || !(n >= 1) || !std::isfinite(n))
        return std::nullopt;
    // The boxes hold three characters, but "1e5" is a number too.
    return static_cast<int>(std::nearbyint(std::min(n, double(kMaxTableCount)) + 1)) - 1;
}

}  // namespace

// Always yields a usable count, where resizeCount reports bad text as nullopt and leaves the
// choice to its caller.
int tableSizeCount(const QString& text)
{
    return countFor(text).value_or(kDefaultTableCount);
}

std::optional<int> resizeCount(const QString& text)
{
    return countFor(text);
}

TableCells::TableCells(int rows, int columns) : rows_(std::max(rows, 0)), columns_(std::max(columns, 0)) {}

// Changes only the visible range. Texts outside it stay in filled_: shrinking from 5 rows to 2
// hides a text in row 4, and growing back to 4 shows it again.
void TableCells::resize(int rows, int columns)
{
    rows_ = std::max(rows, 0);
    columns_ = std::max(columns, 0);
}

bool TableCells::contains(CellPosition cell) const
{
    return cell.row >= 1 && cell.row <= rows_ && cell.column >= 1 && cell.column <= columns_;
}

QString TableCells::text(CellPosition cell) const
{
    if (!contains(cell))
        return QString();
    const auto found = filled_.find({cell.row, cell.column});
    return found == filled_.end() ? QString() : found->second;
}

void TableCells::setText(CellPosition cell, const QString& text)
{
    if (!contains(cell))
        return;
    // Clearing a cell removes its entry, so tableText does not write a blank line for it.
    if (text.isEmpty())
        filled_.erase({cell.row, cell.column});
    else
        filled_[{cell.row, cell.column}] = text;
}

QString cellMarkup(const CellFields& fields)
{
    const QString tag = fields.header ? QStringLiteral("TH") : QStringLiteral("TD");
    const QString attributes = tags::attribute(u"ROWSPAN", fields.rowSpan) +
                               tags::attribute(u"COLSPAN", fields.columnSpan) +
                               tags::attribute(u"ALIGN", fields.horizontalAlign) +
                               tags::attribute(u"VALIGN", fields.verticalAlign);
    // The blank after the opening tag is the one readCell takes off again.
    return u'<' + tag + attributes + QStringLiteral("> ") + fields.content + QStringLiteral("</") + tag + u'>';
}

// Goes along the row, then to the start of the next, and stays put on the last cell. In a grid of
// 2 rows and 3 columns, (1, 3) leads to (2, 1) and (2, 3) to itself.
CellPosition nextCell(CellPosition current, int rows, int columns)
{
    if (current.column < columns)
        return {current.row, current.column + 1};
    if (current.row < rows)
        return {current.row + 1, 1};
    return current;
}

QString tableText(const TableAttributes& a, const TableCells& cells)
{
    // A size decides on its own; the border flag matters only when the size is empty, and then
    // gives a bare BORDER.
    const QString border = !a.borderSize.isEmpty() ? tags::attribute(u"BORDER", a.borderSize)
                           : a.border              ? QStringLiteral(" BORDER")
                                                   : QString();
    QString captionAlign;
    if (a.captionAlign == CaptionAlign::Top)
        captionAlign = QStringLiteral(" ALIGN=top");
    else if (a.captionAlign == CaptionAlign::Bottom)
        captionAlign = QStringLiteral(" ALIGN=bottom");
    // Without caption text the chosen alignment is not written either, so readTable gives back
    // None for it.
    const QString caption = a.caption.isEmpty() ? QString()
                                                : QStringLiteral("\r\n<CAPTION") + captionAlign + u'>' + a.caption +
                                                      QStringLiteral("</CAPTION>");

    QString text = QStringLiteral("<TABLE") + border + tags::attribute(u"CELLSPACING", a.cellSpacing) +
                   tags::attribute(u"CELLPADDING", a.cellPadding) + tags::quotedAttribute(u"WIDTH", a.width) +
                   tags::quotedAttribute(u"HEIGHT", a.height) + u'>' + caption + QStringLiteral("\r\n");

    const QString rowStart = QStringLiteral("     <TR>\r\n");
    const QString rowEnd = QStringLiteral("     </TR>\r\n");
    const QString cellIndent(10, u' ');
    const QString lineEnd = QStringLiteral("\r\n");
    // A full grid of a million cells makes tens of megabytes: size it once.
    qsizetype size = text.size() + qsizetype(cells.rows()) * (rowStart.size() + rowEnd.size()) + 8;
    // Only the cells in the grid's range: hidden ones are not written.
    const auto shown = [&](const auto& entry) { return entry.first.second <= cells.columns(); };
    // Entries come ordered by row, then column, so the first row out of range ends the walk. A
    // column out of range skips just that entry, since later rows may still hold visible cells.
    for (const auto& entry : cells.filled()) {
        if (entry.first.first > cells.rows())
            break;
        if (shown(entry))
            size += cellIndent.size() + entry.second.size() + lineEnd.size();
    }
    text.reserve(size);
    auto cell = cells.filled().begin();
    for (int row = 1; row <= cells.rows(); ++row) {
        // A row without texts still gets its TR pair, which keeps the row count when the table is
        // read back.
        text += rowStart;
        for (; cell != cells.filled().end() && cell->first.first == row; ++cell) {
            // Hidden entries must be stepped over, not left: the one iterator serves all rows, and
            // if it stopped at a hidden column 5 in row 1, the later rows would come out empty.
            if (!shown(*cell))
                continue;
            text += cellIndent;
            text += cell->second;
            text += lineEnd;
        }
        text += rowEnd;
    }
    text += QStringLiteral("</TABLE>");
    return text;
}

}  // namespace orr::toolbox
