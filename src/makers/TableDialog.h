// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/TagDialog.h"
#include "makers/TableText.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QTableView;

namespace orr::toolbox {

class TableGridModel;

// The table maker's grid: each cell takes finished cell markup (or whatever
// is typed into the content box), the table-wide fields go on the opening
// tag, and the confirm button writes the whole table.
class TableDialog : public tags::TagDialog {
    Q_OBJECT
public:
    explicit TableDialog(const tags::DialogContext& context);

    TableGridModel& grid() const { return *model_; }
    CellPosition currentCell() const;
    void setCurrentCell(CellPosition cell);

protected:
    tags::BuildResult build() override;
    bool readElement(const QString& element) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QWidget* makeSizeRow();
    QWidget* makeCellGroup();
    QWidget* makeTableGroup();
    void resizeFrom(QLineEdit* box, Qt::Orientation orientation);
    void showCurrentCell();
    void copyContentToCell(const QString& text);
    void insertCell();
    void browseForImage();
    void moveDown();
    void clearCellFields();

    TableGridModel* model_;
    QTableView* view_;
    QLineEdit* rowsBox_;
    QLineEdit* columnsBox_;
    QLineEdit* content_;
    QLabel* imageSizeNote_;  // why a chosen image came without its size
    QLineEdit* columnSpan_;
    QLineEdit* rowSpan_;
    QComboBox* horizontalAlign_;
    QComboBox* verticalAlign_;
    QCheckBox* header_;
    QLineEdit* caption_;
    QRadioButton* alignTop_;
    QRadioButton* alignBottom_;
    QCheckBox* border_;
    QLineEdit* borderSize_;
    QComboBox* width_;
    QComboBox* height_;
    QLineEdit* spacing_;
    QLineEdit* padding_;
    bool showingCell_ = false;
};

}  // namespace orr::toolbox
