// SPDX-License-Identifier: GPL-3.0-or-later
#include "makers/TableDialog.h"

#include "makers/TableReader.h"
#include "tags/CaptionLabel.h"
#include "tags/ImageSize.h"

#include "tags/FieldPieces.h"
#include "makers/TableGridModel.h"
#include "ui/LineEdits.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace orr::toolbox {

namespace {

// Shows a table as a grid with one content box for the current cell, plus fields for cell and
// table attributes, and turns all this into markup and back. The model holds the cell texts.
// Moving in the grid loads a cell into the content box, and changes in the box are copied to the
// model, with showingCell_ set during a load so that it is not copied back. The size boxes resize
// the model and record the counts in the context's state. insertCell replaces a cell's text with
// its markup, build hands the table fields and the model's cells to tableText, and readElement
// fills everything from an existing table.
constexpr const char* kImageFilter = QT_TRANSLATE_NOOP(
    "orr::toolbox::TableDialog",
    "All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|BMP Files (*.bmp)|*.bmp|JPEG Files (*.jpg)|*.jpg");

// Gives nine entries, "10%" to "90%".
QStringList percentages()
{
    QStringList list;
    for (int p = 10; p <= 90; p += 10)
        list << QString::number(p) + u'%';
    return list;
}

// A pick-only list with nothing chosen.
QComboBox* pickList(QWidget* parent, const QString& name, const QStringList& items)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    // Must follow addItems: adding items to an empty box selects the first one.
    box->setCurrentIndex(-1);
    return box;
}

// Starts as a pick list and is then made editable, so a value outside the offered ones can be
// typed.
QComboBox* typedList(QWidget* parent, const QString& name, const QStringList& items)
{
    auto* box = pickList(parent, name, items);
    box->setEditable(true);
    ui::keepWholeValues(box);
    // Without this, Enter in the box would add the typed text to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setEditText(QString());
    return box;
}

QLineEdit* lineEdit(QWidget* parent, const QString& name)
{
    auto* edit = ui::makeLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

// The attributes only some browsers know are labelled in red.
QLabel* extensionLabel(const QString& text, QWidget* buddy)
{
    // The label takes its parent from the buddy, so the buddy must exist and have its parent
    // before this is called.
    auto* label = new QLabel(text, buddy->parentWidget());
    label->setBuddy(buddy);
    label->setStyleSheet(QStringLiteral("color: #c00000;"));
    return label;
}

// A pick-only list with no choice gives an empty string; an editable one gives its text whether or
// not that is in the list.
QString comboText(const QComboBox* box)
{
    return box->isEditable() ? box->currentText() : (box->currentIndex() < 0 ? QString() : box->currentText());
}

}  // namespace

// Each count is taken from the state on its own, and one that is zero or below falls back to the
// default: 4 rows and 0 columns give 4 rows and the default number of columns.
TableDialog::TableDialog(const tags::DialogContext& context)
    : TagDialog(context, QStringLiteral("TABLE"), tr("Table Maker"),
                {.confirmName = QStringLiteral("Command1"),
                 .confirmCaption = tr("Insert &Table Into Document"),
                 .cancelName = QStringLiteral("Command2")}),
      model_(new TableGridModel(context.state.TableRows > 0 ? context.state.TableRows : kDefaultTableCount,
                                context.state.TableCols > 0 ? context.state.TableCols : kDefaultTableCount, this)),
      view_(new QTableView(this))
{
    view_->setObjectName(QStringLiteral("Grid1"));
    view_->setAccessibleName(tr("Cells"));
    view_->setModel(model_);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Cells are edited through the content box, never in place.
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Long cell texts stay on one line, which suits the fixed row height set below.
    view_->setWordWrap(false);
    // Fixed section sizes: the view never measures a thousand rows.
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view_->horizontalHeader()->setDefaultSectionSize(110);
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    view_->setMinimumSize(560, 200);
    // Lets eventFilter see key presses before the view handles them.
    view_->installEventFilter(this);

    content_ = lineEdit(this, QStringLiteral("Text7"));

    auto* contentRow = new QHBoxLayout;
    auto* browse = new QPushButton(tr("&Browse for Image..."), this);
    browse->setObjectName(QStringLiteral("Command4"));
    browse->setAutoDefault(false);
    contentRow->addWidget(content_, 1);
    contentRow->addWidget(browse);

    body()->addWidget(makeSizeRow());
    body()->addWidget(view_, 1);
    auto* contentLabel = new QLabel(tr("Enter/view contents of the selected cell in the text box below:"), this);
    contentLabel->setBuddy(content_);
    body()->addWidget(contentLabel);
    body()->addLayout(contentRow);
    // Starts empty; browseForImage fills it after a pick.
    imageSizeNote_ = tags::makeCaption(QStringLiteral("ImageSizeNote"), QString(), this);
    body()->addWidget(imageSizeNote_);
    auto* groups = new QHBoxLayout;
    groups->addWidget(makeCellGroup(), 1);
    groups->addWidget(makeTableGroup(), 1);
    body()->addLayout(groups);
    auto* note = new QLabel(tr("Netscape extensions are noted in red."), this);
    note->setStyleSheet(QStringLiteral("color: #c00000;"));
    body()->addWidget(note);

    // The view gets its selection model from setModel, so this connection has to come after that
    // call.
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this, &TableDialog::showCurrentCell);
    connect(view_, &QTableView::doubleClicked, this, [this] { content_->setFocus(Qt::MouseFocusReason); });
    connect(content_, &QLineEdit::textChanged, this, &TableDialog::copyContentToCell);
    connect(content_, &QLineEdit::returnPressed, this, &TableDialog::moveDown);
    connect(browse, &QPushButton::clicked, this, &TableDialog::browseForImage);

    // Cells count from 1. This call loads the content box, so content_ must have been made by now.
    setCurrentCell({1, 1});
    // Typing starts in the first cell at once.
    view_->setFocus(Qt::OtherFocusReason);
    resize(900, 720);
}

// The boxes start empty and do not show the grid's present size. They hold at most
// kTableSizeLength characters.
QWidget* TableDialog::makeSizeRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    rowsBox_ = lineEdit(row, QStringLiteral("Text9"));
    columnsBox_ = lineEdit(row, QStringLiteral("Text10"));
    layout->addWidget(new QLabel(tr("Change size of Table:"), row));
    for (auto [box, caption] : {std::pair{rowsBox_, tr("Rows:")}, std::pair{columnsBox_, tr("Columns:")}}) {
        box->setMaxLength(kTableSizeLength);
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(u'0') * 5 + 12);
        auto* label = new QLabel(caption, row);
        label->setBuddy(box);
        layout->addWidget(label);
        layout->addWidget(box);
    }
    layout->addStretch(1);
    // textChanged fires at every change, so typing 12 passes on "1" and then "12". It also fires
    // for setText, which readElement uses to size the grid.
    connect(rowsBox_, &QLineEdit::textChanged, this, [this] { resizeFrom(rowsBox_, Qt::Vertical); });
    connect(columnsBox_, &QLineEdit::textChanged, this, [this] { resizeFrom(columnsBox_, Qt::Horizontal); });
    return row;
}

// These fields belong to no particular cell: moving in the grid does not load or clear them, and
// insertCell reads whatever they hold. Values therefore carry over from one cell to the next until
// they are changed or cleared.
QWidget* TableDialog::makeCellGroup()
{
    auto* group = new QGroupBox(tr("Cell Properties"), this);
    auto* layout = new QVBoxLayout(group);
    auto* note = new QLabel(tr("Insert this information for EACH CELL that you insert into the table.  "
                               "These are OPTIONAL attributes."),
                            group);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* form = new QFormLayout;
    columnSpan_ = lineEdit(group, QStringLiteral("Text4"));
    rowSpan_ = lineEdit(group, QStringLiteral("Text5"));
    horizontalAlign_ = pickList(group, QStringLiteral("Combo2"),
                                {QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Center")});
    verticalAlign_ = pickList(group, QStringLiteral("Combo1"),
                              {QStringLiteral("Top"), QStringLiteral("Bottom"), QStringLiteral("Middle")});
    form->addRow(tr("Column Span:"), columnSpan_);
    form->addRow(tr("Row Span:"), rowSpan_);
    form->addRow(tr("Horizontal Align:"), horizontalAlign_);
    form->addRow(tr("Vertical Align:"), verticalAlign_);
    header_ = new QCheckBox(tr("Table Header"), group);
    header_->setObjectName(QStringLiteral("Check3D2"));
    form->addRow(header_);
    layout->addLayout(form);
    auto* insert = new QPushButton(tr("&Insert Cell Into Table Above"), group);
    insert->setObjectName(QStringLiteral("Command3"));
    insert->setAutoDefault(false);
    layout->addWidget(insert);
    layout->addStretch(1);
    connect(insert, &QPushButton::clicked, this, &TableDialog::insertCell);
    return group;
}

// Nothing here touches the grid; build reads these fields when the table is written.
QWidget* TableDialog::makeTableGroup()
{
    auto* group = new QGroupBox(tr("Table Properties"), this);
    auto* layout = new QVBoxLayout(group);
    auto* note = new QLabel(tr("Insert this information ONCE for each table you wish to create."), group);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* captionFrame = new QGroupBox(tr("Table Caption"), group);
    auto* captionLayout = new QVBoxLayout(captionFrame);
    caption_ = lineEdit(captionFrame, QStringLiteral("Text1"));
    alignTop_ = new QRadioButton(tr("Align Top"), captionFrame);
    alignTop_->setObjectName(QStringLiteral("Option3D2"));
    alignBottom_ = new QRadioButton(tr("Align Bottom"), captionFrame);
    alignBottom_->setObjectName(QStringLiteral("Option3D3"));
    auto* alignRow = new QHBoxLayout;
    alignRow->addWidget(alignTop_);
    alignRow->addWidget(alignBottom_);
    captionLayout->addWidget(caption_);
    captionLayout->addLayout(alignRow);
    layout->addWidget(captionFrame);

    auto* form = new QFormLayout;
    border_ = new QCheckBox(tr("Border"), group);
    border_->setObjectName(QStringLiteral("Check3D1"));
    borderSize_ = lineEdit(group, QStringLiteral("Text6"));
    width_ = typedList(group, QStringLiteral("Combo3"), percentages());
    height_ = typedList(group, QStringLiteral("Combo4"), percentages());
    spacing_ = lineEdit(group, QStringLiteral("Text2"));
    padding_ = lineEdit(group, QStringLiteral("Text3"));
    form->addRow(border_);
    form->addRow(extensionLabel(tr("Border Size:"), borderSize_), borderSize_);
    form->addRow(extensionLabel(tr("Table Width:"), width_), width_);
    form->addRow(extensionLabel(tr("Table Height:"), height_), height_);
    form->addRow(extensionLabel(tr("Cell Spacing:"), spacing_), spacing_);
    form->addRow(extensionLabel(tr("Cell Padding:"), padding_), padding_);
    layout->addLayout(form);
    layout->addStretch(1);

    // The signals below fire only on a change, so the starting state, no border and no caption,
    // has to be set by hand.
    borderSize_->setEnabled(false);
    alignTop_->setEnabled(false);
    alignBottom_->setEnabled(false);
    // Disabling the box keeps its text, so switching the border off and on again brings the size
    // back.
    connect(border_, &QCheckBox::toggled, borderSize_, &QLineEdit::setEnabled);
    connect(caption_, &QLineEdit::textChanged, this, [this](const QString& text) {
        alignTop_->setEnabled(!text.isEmpty());
        alignBottom_->setEnabled(!text.isEmpty());
    });
    return group;
}

// Falls back to the first cell while the view has no current index.
CellPosition TableDialog::currentCell() const
{
    const QModelIndex current = view_->currentIndex();
    return current.isValid() ? TableGridModel::cellAt(current) : CellPosition{1, 1};
}

// A position outside the grid is ignored and the current cell stays.
void TableDialog::setCurrentCell(CellPosition cell)
{
    const QModelIndex index = model_->indexOf(cell);
    if (!index.isValid())
        return;
    view_->setCurrentIndex(index);
    view_->scrollTo(index);
    // Needed besides the currentChanged signal, which does not fire when the index was already
    // current, although the cell's text may have changed.
    showCurrentCell();
}

// Brings the content box in line with the model; copyContentToCell works the other way.
void TableDialog::showCurrentCell()
{
    const QString text = model_->cellText(currentCell());
    // Setting equal text again would move the cursor and drop the undo history for nothing.
    if (content_->text() == text)
        return;
    // setText emits textChanged before it returns, so the flag has to be set around exactly this
    // call.
    showingCell_ = true;
    content_->setText(text);
    showingCell_ = false;
}

// Runs for typed text and for text set by code alike, which is how a picked image or the first key
// typed on the grid reaches the model.
void TableDialog::copyContentToCell(const QString& text)
{
    if (!showingCell_)
        model_->setCellText(currentCell(), text);
}

void TableDialog::resizeFrom(QLineEdit* box, Qt::Orientation orientation)
{
    // No count and a count of 0 are treated alike: the grid keeps its size, for instance while the
    // box is being retyped.
    const int count = resizeCount(box->text()).value_or(0);
    if (count < 1)
        return;
    // Only the box's own dimension changes; the other is read from the model, so neither box needs
    // to be filled in.
    if (orientation == Qt::Vertical)
        model_->resize(count, model_->cells().columns());
    else
        model_->resize(model_->cells().rows(), count);
    // The constructor reads these two values, so a later dialog with the same state opens at this
    // size. They are taken from the model after resizing, not from the box.
    context().state.TableRows = model_->cells().rows();
    context().state.TableCols = model_->cells().columns();
    // The cell that was current may lie outside the new size.
    setCurrentCell({1, 1});
}

// Replaces the cell's plain text with its markup, then moves on to the next cell.
void TableDialog::insertCell()
{
    // Kept in a variable because the write and the step to the next cell must both start from the
    // same place.
    const CellPosition cell = currentCell();
    // The braces fill the fields by position, row span before column span, the reverse of their
    // order on the form.
    const QString markup = cellMarkup({rowSpan_->text(), columnSpan_->text(), comboText(horizontalAlign_),
                                       comboText(verticalAlign_), header_->isChecked(), content_->text()});
    model_->setCellText(cell, markup);
    showCurrentCell();
    // With the focus on the grid, the next character typed goes through eventFilter and starts the
    // next cell's text.
    view_->setFocus(Qt::OtherFocusReason);
    setCurrentCell(nextCell(cell, model_->cells().rows(), model_->cells().columns()));
}

void TableDialog::browseForImage()
{
    context().state.PickedFileTitle.clear();
    // The filter was only marked for translation where it is defined; the lookup happens here,
    // under the class's own context.
    const std::optional<QString> title = tags::pickFileTitle(context(), tr(kImageFilter));
    // A cancelled pick keeps what the box held.
    if (!title)
        return;
    // The image's own size goes with it, read from the file's header.
    const tags::ImageSizeReading reading = tags::readImageSize({context().state.PickedFilePath}, *title);
    // Set after every completed pick, so a note about an earlier image does not remain.
    imageSizeNote_->setText(reading.note);
    // Without a readable size both attributes are left out. A 32 by 16 image "cat.gif" gives <IMG
    // SRC="cat.gif" WIDTH=32 HEIGHT=16>.
    const QString size =
        reading.size ? QStringLiteral(" WIDTH=%1 HEIGHT=%2").arg(reading.size->width()).arg(reading.size->height())
                     : QString();
    // Replaces all of the box's text; the textChanged signal then stores it in the current cell.
    content_->setText(QStringLiteral("<IMG SRC=\"") + *title + QStringLiteral("\"") + size + QStringLiteral(">"));
}

// Enter in the content box goes down one row in the same column. With 3 rows, cell 2,4 leads to
// 3,4, where a further Enter changes nothing. The focus stays in the box, so a column can be typed
// in one go.
void TableDialog::moveDown()
{
    const CellPosition cell = currentCell();
    if (cell.row < model_->cells().rows())
        setCurrentCell({cell.row + 1, cell.column});
}

// Leaves the content box, the grid and the table's own fields as they are.
void TableDialog::clearCellFields()
{
    columnSpan_->clear();
    rowSpan_->clear();
    header_->setChecked(false);
    horizontalAlign_->setCurrentIndex(-1);
    verticalAlign_->setCurrentIndex(-1);
}

// Has no refusal of its own. The cells come from the model, which already holds what was typed in
// the content box.
tags::BuildResult TableDialog::build()
{
    TableAttributes attributes;
    attributes.border = border_->isChecked();
    // Passed on even when the border is unchecked; the border flag goes with it.
    attributes.borderSize = borderSize_->text();
    attributes.cellSpacing = spacing_->text();
    attributes.cellPadding = padding_->text();
    attributes.width = width_->currentText();
    attributes.height = height_->currentText();
    attributes.caption = caption_->text();
    // Neither button is checked at first, and that gives None.
    attributes.captionAlign = alignTop_->isChecked()      ? CaptionAlign::Top
                              : alignBottom_->isChecked() ? CaptionAlign::Bottom
                                                          : CaptionAlign::None;
    return tags::BuildResult::success(tableText(attributes, model_->cells()));
}

// Returns false before any field is touched when readTable finds no table.
bool TableDialog::readElement(const QString& element)
{
    const std::optional<TableElement> table = readTable(element);
    if (!table)
        return false;
    const TableAttributes& a = table->attributes;
    // The toggled signal enables the border size box here, and filling the caption below enables
    // the two align buttons in the same way.
    border_->setChecked(a.border);
    borderSize_->setText(a.borderSize);
    spacing_->setText(a.cellSpacing);
    padding_->setText(a.cellPadding);
    width_->setEditText(a.width);
    height_->setEditText(a.height);
    caption_->setText(a.caption);
    alignTop_->setChecked(a.captionAlign == CaptionAlign::Top);
    alignBottom_->setChecked(a.captionAlign == CaptionAlign::Bottom);
    // The boxes size the grid as typing in them does; then the cells fill it.
    const TableCells& cells = table->cells;
    rowsBox_->setText(QString::number(cells.rows()));
    columnsBox_->setText(QString::number(cells.columns()));
    // Sizes the model directly as well, because the boxes limit their length and resizeFrom
    // ignores some texts, while the cells below need the full size.
    model_->resize(cells.rows(), cells.columns());
    // The key of each filled cell is its row and column, and cells without an entry are not
    // written.
    for (const auto& [place, text] : cells.filled())
        model_->setCellText({place.first, place.second}, text);
    // The content box was last loaded before the cells were filled, so the first cell's text has
    // to be fetched again.
    showCurrentCell();
    return true;
}

bool TableDialog::eventFilter(QObject* watched, QEvent* event)
{
    // A character typed on the grid starts the current cell's text afresh in
    // the content box.
    if (watched == view_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Shift is left out on purpose of the test's meaning: a capital letter is still typed
        // text, while Ctrl, Alt and Meta combinations go on to the view.
        const bool command = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        // Arrow keys carry no text, and Tab and Enter carry unprintable characters, so these keep
        // their usual effect in the grid.
        if (!command && text.size() == 1 && text[0].isPrint()) {
            content_->setFocus(Qt::OtherFocusReason);
            // Replaces the cell's old text: typing "x" on a cell that holds "abc" leaves "x", and
            // further keys go to the box, which now has the focus.
            content_->setText(text);
            content_->setCursorPosition(int(content_->text().size()));
            // Stops the event here, so the view does not also act on the key.
            return true;
        }
    }
    return TagDialog::eventFilter(watched, event);
}

// Double-clicking the dialog itself resets the cell fields before the base class handles the
// event.
void TableDialog::mouseDoubleClickEvent(QMouseEvent* event)
{
    clearCellFields();
    TagDialog::mouseDoubleClickEvent(event);
}

}  // namespace orr::toolbox
