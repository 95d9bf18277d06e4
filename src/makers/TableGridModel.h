// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "makers/TableText.h"

#include <QAbstractTableModel>

namespace orr::toolbox {

// The table maker's grid: the data cells of a TableCells, with the row and
// column numbers as header cells. Index (r, c) is data cell (r + 1, c + 1).
class TableGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TableGridModel(int rows, int columns, QObject* parent = nullptr);

    const TableCells& cells() const { return cells_; }
    QString cellText(CellPosition cell) const { return cells_.text(cell); }
    void setCellText(CellPosition cell, const QString& text);
    void resize(int rows, int columns);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static CellPosition cellAt(const QModelIndex& index) { return {index.row() + 1, index.column() + 1}; }
    QModelIndex indexOf(CellPosition cell) const { return index(cell.row - 1, cell.column - 1); }

private:
    TableCells cells_;
};

}  // namespace orr::toolbox
