// SPDX-License-Identifier: GPL-3.0-or-later
#include "makers/TableReader.h"

#include "tags/ElementText.h"

#include <QList>

#include <vector>

namespace orr::toolbox {

namespace {

using document::Tag;

// Turns table markup back into attributes, caption and cell grid, and one cell's markup back into
// its fields. readTable splits the element, takes the attributes from its opening tag and hands
// the content to a GridReader, which walks the tags once and collects rows of raw cell bytes.
// Those rows may differ in length, so readTable sizes the grid by the longest before filling it,
// and judges the header row and column from the same bytes. readCell works apart from this, on a
// single cell's markup.
bool isCellTag(const Tag& tag)
{
    return tag.isNamed("TD") || tag.isNamed("TH");
}

// The rows of a table's content, each a list of cell texts, and its caption.
class GridReader {
public:
    explicit GridReader(const QByteArray& content) : content_(content) {}

    void read()
    {
        int depth = 0;  // tables nested in a cell
        document::TagWalker walker(content_, 0, content_.size());
        while (const std::optional<Tag> tag = walker.next()) {
            if (tag->isNamed("TABLE")) {
                // Tags of a nested table are passed over, so its rows and cells do not split the
                // outer cell, whose slice still takes them in.
                depth += tag->closing ? -1 : 1;
                continue;
            }
            if (depth > 0)
                continue;
            if (tag->isNamed("TR")) {
                // An opening TR also ends a row that was left open. After a closing TR inRow_ is
                // false, so the next call does nothing.
                endRow(tag->start);
                if (!tag->closing) {
                    rows_.emplace_back();
                    inRow_ = true;
                    rawFrom_ = tag->end;
                }
            } else if (isCellTag(*tag) && !tag->closing) {
                if (!inRow_) {  // a cell before any TR opens a row
                    rows_.emplace_back();
                    inRow_ = true;
                    rawFrom_ = tag->start;
                }
                // The open cell has to end before loose text is taken: endCell moves rawFrom_ up
                // to this tag, which leaves addRaw nothing to add a second time.
                endCell(tag->start);
                addRaw(tag->start);
                cellStart_ = tag->start;
                cellName_ = tag->name;
            } else if (isCellTag(*tag) && cellStart_ >= 0 && document::sameName(tag->name, cellName_)) {
                // The slice runs from the opening tag through the closing one, so the cell keeps
                // its own markup. A closing TH does not end an open TD.
                rows_.back().push_back(content_.mid(cellStart_, tag->end - cellStart_));
                cellStart_ = -1;
                rawFrom_ = tag->end;
            } else if (tag->isNamed("CAPTION") && !inRow_ && cellStart_ < 0) {
                // Captions count only outside rows and cells. When several are complete, the last
                // one's text is kept.
                if (!tag->closing) {
                    captionStart_ = tag->end;
                    captionTag_ = *tag;
                } else if (captionStart_ >= 0) {
                    caption_ = content_.mid(captionStart_, tag->start - captionStart_);
                    captionStart_ = -1;
                }
            }
        }
        // Ends a last row that has no closing TR, with any cell still open in it.
        endRow(content_.size());
    }

    const std::vector<std::vector<QByteArray>>& rows() const { return rows_; }
    const QByteArray& caption() const { return caption_; }
    const std::optional<Tag>& captionTag() const { return captionTag_; }

private:
    // A cell left open ends where the next cell or row begins.
    void endCell(qint64 at)
    {
        if (cellStart_ < 0)
            return;
        rows_.back().push_back(tags::trimmedBlanks(QByteArrayView(content_).sliced(cellStart_, at - cellStart_)));
        cellStart_ = -1;
        rawFrom_ = at;
    }

    // Text between cells: a cell per line that holds more than blanks or a
    // comment.
    void addRaw(qint64 to)
    {
        if (!inRow_ || to <= rawFrom_)
            return;
        // Three lines holding "a", nothing and "b" add two cells, "a" and "b".
        for (const QByteArray& line : content_.mid(rawFrom_, to - rawFrom_).split('\n'))
            if (const QByteArray text = tags::trimmedBlanks(line);
                !text.isEmpty() && !(text.startsWith("<!--") && text.endsWith("-->")))
                rows_.back().push_back(text);
        rawFrom_ = to;
    }

    void endRow(qint64 at)
    {
        if (!inRow_)
            return;
        endCell(at);
        addRaw(at);
        inRow_ = false;
    }

    // Held by reference, so the array passed in must outlive the reader.
    const QByteArray& content_;
    std::vector<std::vector<QByteArray>> rows_;
    bool inRow_ = false;
    qint64 rawFrom_ = 0;
    // Offset of the open cell's opening tag, or -1 while no cell is open.
    qint64 cellStart_ = -1;
    QByteArray cellName_;
    qint64 captionStart_ = -1;
    QByteArray caption_;
    std::optional<Tag> captionTag_;
};

bool isHeaderCell(const QByteArray& cell)
{
    // Only a tag at the very start counts: a TH further in, such as one in a nested table, does
    // not make this a header cell.
    const std::optional<Tag> tag = document::readTagAt(cell, 0, cell.size());
    return tag && !tag->closing && tag->isNamed("TH");
}

}  // namespace

std::optional<TableElement> readTable(const QString& element)
{
    const std::optional<tags::ElementParts> table = tags::splitElement(element.toUtf8(), "TABLE");
    if (!table)
        return std::nullopt;
    TableElement read;
    TableAttributes& a = read.attributes;
    const Tag& open = table->open;
    a.border = tags::hasAttribute(open, "BORDER");
    a.borderSize = tags::attributeText(open, "BORDER");
    a.cellSpacing = tags::attributeText(open, "CELLSPACING");
    a.cellPadding = tags::attributeText(open, "CELLPADDING");
    a.width = tags::attributeText(open, "WIDTH");
    a.height = tags::attributeText(open, "HEIGHT");

    GridReader grid(table->content);
    grid.read();
    a.caption = QString::fromUtf8(grid.caption());
    if (grid.captionTag()) {
        const QString align = tags::attributeText(*grid.captionTag(), "ALIGN").toLower();
        a.captionAlign = align == u"top"      ? CaptionAlign::Top
                         : align == u"bottom" ? CaptionAlign::Bottom
                                              : CaptionAlign::None;
    }

    const auto& rows = grid.rows();
    // Rows of 2, 4 and 3 cells make a grid of 3 rows and 4 columns; the places the shorter rows
    // lack stay empty.
    std::size_t columns = 0;
    for (const auto& row : rows)
        columns = std::max(columns, row.size());
    read.cells = TableCells(int(rows.size()), int(columns));
    bool anyCell = false;
    // Starts true only if the first row has cells; the loop then clears it at the first cell that
    // is not a TH.
    read.headerRow = !rows.empty() && !rows.front().empty();
    read.headerColumn = true;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            read.cells.setText({int(r) + 1, int(c) + 1}, QString::fromUtf8(rows[r][c]));
        if (r == 0)
            for (const QByteArray& cell : rows[r])
                read.headerRow = read.headerRow && isHeaderCell(cell);
        if (!rows[r].empty()) {
            anyCell = true;
            // A row without cells does not count against the header column. anyCell covers the
            // table where no row has one, which would otherwise keep the initial true.
            read.headerColumn = read.headerColumn && isHeaderCell(rows[r].front());
        }
    }
    read.headerColumn = read.headerColumn && anyCell;
    return read;
}

std::optional<CellFields> readCell(const QString& cell)
{
    const QByteArray utf8 = cell.toUtf8();
    // The kind is settled first because splitElement needs the name to look for. Text that does
    // not start with a TH is tried as a TD.
    const bool header = isHeaderCell(utf8);
    const std::optional<tags::ElementParts> parts = tags::splitElement(utf8, header ? "TH" : "TD");
    if (!parts)
        return std::nullopt;
    CellFields fields;
    fields.header = header;
    fields.rowSpan = tags::attributeText(parts->open, "ROWSPAN");
    fields.columnSpan = tags::attributeText(parts->open, "COLSPAN");
    fields.horizontalAlign = tags::attributeText(parts->open, "ALIGN");
    fields.verticalAlign = tags::attributeText(parts->open, "VALIGN");
    const QByteArray& content = parts->content;
    // Takes off a single blank, the one cellMarkup adds, so content typed with one leading blank
    // of its own keeps it.
    fields.content = QString::fromUtf8(content.startsWith(' ') ? content.mid(1) : content);
    return fields;
}

}  // namespace orr::toolbox
