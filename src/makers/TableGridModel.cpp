// SPDX-License-Identifier: GPL-3.0-or-later
#include "makers/TableGridModel.h"

namespace orr::toolbox {

// Shows a TableCells to Qt's views, shifting between zero-based model indexes and one-based cell
// positions, and signals a text or size change only when the new value differs from the old.
TableGridModel::TableGridModel(int rows, int columns, QObject* parent)
    : QAbstractTableModel(parent), cells_(rows, columns)
{
}

void TableGridModel::setCellText(CellPosition cell, const QString& text)
{
    // Positions outside the grid stop here, so the index built below always lies inside the model.
    if (!cells_.contains(cell) || cells_.text(cell) == text)
        return;
    cells_.setText(cell, text);
    const QModelIndex changed = indexOf(cell);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}

void TableGridModel::resize(int rows, int columns)
{
    if (rows == cells_.rows() && columns == cells_.columns())
        return;
    // A reset costs the same for a thousand rows as for ten: the view asks
    // only for the cells it shows.
    beginResetModel();
    cells_.resize(rows, columns);
    endResetModel();
}

int TableGridModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and the cells of a flat table have no children.
    return parent.isValid() ? 0 : cells_.rows();
}

int TableGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : cells_.columns();
}

QVariant TableGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const QString text = cells_.text(cellAt(index));
    // An empty cell answers with an invalid QVariant, just as an unsupported role does.
    if (text.isEmpty())
        return {};
    return text;
}

QVariant TableGridModel::headerData(int section, Qt::Orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    return QString::number(section + 1);
}

}  // namespace orr::toolbox
