// SPDX-License-Identifier: GPL-3.0-or-later
#include "makers/FormElementDialog.h"

#include "document/TagReader.h"
#include "makers/FormElementReader.h"
#include "ui/LineEdits.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace orr::toolbox {

namespace {

// The six rows with markers; Rows and Columns have none.
constexpr int kMarkedRows = 6;
// The values index fields_, labels_, the marker labels and the rows of an InputTypeLayout, and
// they are the grid rows as well. The rows with markers must stay in front, because the code tells
// them by row < kMarkedRows; RowsRow is 6, the first without.
enum Row { NameRow, ValueRow, SizeRow, MaxLengthRow, CheckedRow, SrcRow, RowsRow, ColumnsRow };

QLineEdit* lineEdit(QWidget* parent, const QString& name)
{
    auto* edit = ui::makeLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption = {})
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

// For the buttons that write something while the dialog stays open; without auto-default they
// leave the Enter key alone.
QPushButton* columnButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// Builds the whole dialog once, with the fields of all input types; chooseType later shows the
// ones a type needs. The added buttons write the parts of a form one at a time, and the confirm
// button ends the form through build.
FormElementDialog::FormElementDialog(const tags::DialogContext& context)
    : TagDialog(context, QStringLiteral("FORMELEM"), tr("Form Maker"),
                {.confirmName = QStringLiteral("Command2"),
                 .confirmCaption = tr("&Done with Form"),
                 .cancelName = QStringLiteral("Command1")})
{
    auto* method = new QGroupBox(tr("Form Method:"), this);
    auto* methodLayout = new QHBoxLayout(method);
    get_ = new QRadioButton(QStringLiteral("GET"), method);
    get_->setObjectName(QStringLiteral("Option3D1"));
    post_ = new QRadioButton(QStringLiteral("POST"), method);
    post_->setObjectName(QStringLiteral("Option3D2"));
    // The group makes the two exclusive and lets a double click switch that off for a moment to
    // clear both. Neither is checked at the start, and insertMethodAction passes on both states.
    methods_ = new QButtonGroup(this);
    methods_->addButton(get_);
    methods_->addButton(post_);
    methodLayout->addWidget(get_);
    methodLayout->addWidget(post_);
    auto* actionFrame = new QGroupBox(tr("Form Action:"), this);
    auto* actionLayout = new QHBoxLayout(actionFrame);
    action_ = lineEdit(actionFrame, QStringLiteral("Text2"));
    actionLayout->addWidget(action_);
    auto* top = new QHBoxLayout;
    top->addWidget(method);
    top->addWidget(actionFrame, 1);
    body()->insertLayout(0, top);

    type_ = new QComboBox(this);
    type_->setObjectName(QStringLiteral("Combo1"));
    // The names must be in the order of InputType, as an index in this box is cast straight to
    // that type.
    type_->addItems(inputTypeNames());
    // Filling an empty combo box selects its first item; -1 takes that back, so no type is chosen
    // until the user chooses one.
    type_->setCurrentIndex(-1);
    formText_ = new QPlainTextEdit(this);
    formText_->setObjectName(QStringLiteral("Text1"));
    formText_->setTabChangesFocus(true);
    formText_->setFixedHeight(formText_->fontMetrics().height() * 3 + 12);
    rows()->addRow(tr("Input Type:"), type_);
    rows()->addRow(tr("Form Text:"), formText_);

    auto* middle = new QHBoxLayout;
    middle->addWidget(makeAttributeRows(), 1);
    middle->addWidget(makePreview(), 1);
    body()->addLayout(middle);
    body()->addStretch(1);

    auto* insertMethod = columnButton(this, QStringLiteral("Command4"), tr("Insert Form &Method/Action"));
    auto* insertLine = columnButton(this, QStringLiteral("Command3"), tr("Insert Form &Input Line"));
    insertOption_ = columnButton(this, QStringLiteral("Command6"), tr("Insert &Option"));
    doneSelect_ = columnButton(this, QStringLiteral("Command7"), tr("Done with &Select"));
    int at = 0;
    // Counting from 0 puts the four above the buttons already in the column, in this order.
    for (QPushButton* button : {insertMethod, insertLine, insertOption_, doneSelect_})
        buttonColumn()->insertWidget(at++, button);
    // Shown by chooseType for a type whose layout asks for the select buttons.
    insertOption_->hide();

    connect(insertMethod, &QPushButton::clicked, this, &FormElementDialog::insertMethodAction);
    connect(insertLine, &QPushButton::clicked, this, &FormElementDialog::insertInputLine);
    connect(insertOption_, &QPushButton::clicked, this, &FormElementDialog::insertOption);
    connect(doneSelect_, &QPushButton::clicked, this, &FormElementDialog::endSelect);
    // The activated signal comes from a choice by the user, not from setCurrentIndex, so
    // readElement has to call chooseType itself.
    connect(type_, &QComboBox::activated, this, &FormElementDialog::chooseType);
    get_->setFocus(Qt::OtherFocusReason);
    resize(820, sizeHint().height());
}

// Creates one grid row per attribute: caption, field or fields, and for the first six the two
// marker labels. The pointers are kept by row, so that chooseType can show and hide whole rows in
// a loop.
QWidget* FormElementDialog::makeAttributeRows()
{
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    name_ = lineEdit(box, QStringLiteral("Nametxt"));
    value_ = lineEdit(box, QStringLiteral("Value"));
    multiple_ = checkBox(box, QStringLiteral("Check3"));
    size_ = lineEdit(box, QStringLiteral("Size"));
    maxLength_ = lineEdit(box, QStringLiteral("Maxlength"));
    checked_ = checkBox(box, QStringLiteral("checked"));
    src_ = lineEdit(box, QStringLiteral("Src"));
    rows_ = lineEdit(box, QStringLiteral("Text4"));
    columns_ = lineEdit(box, QStringLiteral("Text5"));
    // One list per row, in the order of Row. The value row holds two widgets, of which one shows
    // at a time.
    fields_ = {
        QList<QWidget*>{name_}, {value_, multiple_}, {size_}, {maxLength_}, {checked_}, {src_}, {rows_}, {columns_}};
    const std::array<QString, kAttributeRowCount> captions = {tr("Name:"),      tr("Value:"),   tr("Size:"),
                                                              tr("MaxLength:"), tr("Checked:"), tr("Src:"),
                                                              tr("Rows:"),      tr("Columns:")};
    for (QLineEdit* edit : {name_, value_, size_, maxLength_, src_, rows_, columns_})
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(u'M') * 14);
    for (int row = 0; row < kAttributeRowCount; ++row) {
        labels_[row] = new QLabel(captions[row], box);
        // The buddy is the first widget of the row, the value field in the value row; chooseType
        // points that label to the Multiple box for a select list.
        labels_[row]->setBuddy(fields_[row].front());
        grid->addWidget(labels_[row], row, 0);
        auto* cell = new QHBoxLayout;
        for (QWidget* field : fields_[row])
            cell->addWidget(field, 1);
        grid->addLayout(cell, row, 1);
        if (row < kMarkedRows) {
            required_[row] = new QLabel(tr("Required"), box);
            required_[row]->setObjectName(QStringLiteral("Label9_%1").arg(row));
            required_[row]->setStyleSheet(QStringLiteral("color: #c00000;"));
            optional_[row] = new QLabel(tr("Optional"), box);
            optional_[row]->setObjectName(QStringLiteral("Label10_%1").arg(row));
            grid->addWidget(required_[row], row, 2);
            // Both markers share one grid cell, so at most one of them may be visible.
            grid->addWidget(optional_[row], row, 2);
            required_[row]->hide();
            optional_[row]->hide();
        }
    }
    // Only a select list has the Multiple box in place of the value.
    multiple_->hide();
    grid->setColumnStretch(1, 1);
    // The row after the last takes the spare height and keeps the fields together at the top.
    grid->setRowStretch(kAttributeRowCount, 1);
    return box;
}

// Creates the samples of all input types at once, hidden. chooseType shows the group that belongs
// to the chosen type, with one of two labels: one above the samples and one below them.
QGroupBox* FormElementDialog::makePreview()
{
    auto* frame = new QGroupBox(tr("Preview/Example"), this);
    frame->setObjectName(QStringLiteral("Preview"));
    auto* layout = new QVBoxLayout(frame);
    previewLabel_ = new QLabel(frame);
    layout->addWidget(previewLabel_);

    // Registers a sample twice: under its kind, to show it, and in the list of all samples, to
    // hide it. A kind may have several widgets, as the two check boxes have. Samples created
    // without a parent get the frame as their owner here.
    auto add = [&](Preview preview, QWidget* widget) {
        widget->setParent(frame);
        layout->addWidget(widget);
        previews_[int(preview)] << widget;
        previewItems_ << widget;
    };
    add(Preview::TextBox, ui::makeLineEdit(nullptr));
    auto* address = new QPlainTextEdit;
    address->setPlainText(tr("34 Dover Road\nNew York, NY 00000"));
    address->setFixedHeight(address->fontMetrics().height() * 3 + 12);
    add(Preview::TextArea, address);
    auto* list = new QListWidget;
    list->setObjectName(QStringLiteral("List1"));
    list->addItems({tr("Chocolate Cake"), tr("Apple Pie"), tr("Oatmeal Cookies")});
    // The row height can be asked for only after the items are in; an empty list has no row 0 to
    // measure.
    list->setFixedHeight(list->sizeHintForRow(0) * 3 + 8);
    add(Preview::List, list);
    add(Preview::Password, ui::makeLineEdit(nullptr, QStringLiteral("********")));
    add(Preview::CheckBoxes, new QCheckBox(tr("History")));
    auto* science = new QCheckBox(tr("Science"));
    science->setChecked(true);
    add(Preview::CheckBoxes, science);
    // The two radio buttons sit in a widget of their own, so they exclude each other and count as
    // a single sample.
    auto* radios = new QWidget;
    auto* radioLayout = new QVBoxLayout(radios);
    radioLayout->setContentsMargins(0, 0, 0, 0);
    auto* cake = new QRadioButton(tr("Chocolate Cake"), radios);
    cake->setChecked(true);
    radioLayout->addWidget(cake);
    radioLayout->addWidget(new QRadioButton(tr("Strawberry Ice Cream"), radios));
    add(Preview::RadioButtons, radios);
    add(Preview::SubmitButton, new QPushButton(tr("Submit!")));
    add(Preview::ResetButton, new QPushButton(tr("Reset!")));
    // Added after the samples, so it stands below them.
    buttonLabel_ = new QLabel(frame);
    buttonLabel_->setWordWrap(true);
    layout->addWidget(buttonLabel_);
    layout->addStretch(1);

    for (QWidget* item : previewItems_) {
        item->hide();
        // A sample, not a field: it takes no focus and no typing.
        item->setFocusPolicy(Qt::NoFocus);
        if (auto* button = qobject_cast<QPushButton*>(item))
            button->setAutoDefault(false);
    }
    previewLabel_->hide();
    buttonLabel_->hide();
    return frame;
}

// Works in two steps: first everything that depends on the type is hidden and the captions are set
// back, then the rows, sample and buttons of the chosen type are shown. Nothing is left over from
// the type before, whatever the order of choices.
void FormElementDialog::chooseType(int index)
{
    for (int row = 0; row < kAttributeRowCount; ++row) {
        labels_[row]->hide();
        for (QWidget* field : fields_[row])
            field->hide();
        if (row < kMarkedRows) {
            required_[row]->hide();
            optional_[row]->hide();
        }
    }
    for (QWidget* item : previewItems_)
        item->hide();
    previewLabel_->hide();
    buttonLabel_->hide();
    insertOption_->hide();
    doneSelect_->hide();
    // These four captions are the ones a select list changes, so they are restored before each
    // choice.
    labels_[ValueRow]->setText(tr("Value:"));
    labels_[MaxLengthRow]->setText(tr("Maxlength:"));
    labels_[CheckedRow]->setText(tr("Checked:"));
    labels_[SrcRow]->setText(tr("Src:"));
    // With no type chosen (-1) everything stays hidden. The check also guards the cast below.
    if (index < 0 || index >= kInputTypeCount)
        return;

    const auto type = static_cast<InputType>(index);
    const InputTypeLayout layout = inputTypeLayout(type);
    const bool select = type == InputType::Select;
    if (select) {
        // A select list uses these rows for other things: the MaxLength field takes an option's
        // text, the Checked box whether it is selected and the Src field its value. insertOption
        // reads them in that sense.
        labels_[ValueRow]->setText(tr("Multiple:"));
        labels_[MaxLengthRow]->setText(tr("Option:"));
        labels_[CheckedRow]->setText(tr("Selected:"));
        labels_[SrcRow]->setText(tr("Value:"));
    }
    for (int row = 0; row < kAttributeRowCount; ++row) {
        const Marker marker = layout.rows[row];
        // The row was hidden above and stays so.
        if (marker == Marker::Hidden)
            continue;
        labels_[row]->show();
        if (row == ValueRow) {
            // The cast gives both branches of the conditional a common type, which QCheckBox* and
            // QLineEdit* do not have by themselves.
            QWidget* field = select ? static_cast<QWidget*>(multiple_) : value_;
            field->show();
            labels_[row]->setBuddy(field);
        } else {
            for (QWidget* field : fields_[row])
                field->show();
        }
        // Rows and Columns have no marker labels to index.
        if (row < kMarkedRows) {
            required_[row]->setVisible(marker == Marker::Required);
            optional_[row]->setVisible(marker == Marker::Optional);
        }
    }
    // The label of the two button samples goes below them, the label of the others above.
    const bool buttonPreview = layout.preview == Preview::SubmitButton || layout.preview == Preview::ResetButton;
    if (layout.preview != Preview::None) {
        for (QWidget* item : previews_[int(layout.preview)])
            item->show();
        QLabel* label = buttonPreview ? buttonLabel_ : previewLabel_;
        label->setText(layout.previewLabel);
        label->show();
    }
    insertOption_->setVisible(layout.selectButtons);
    doneSelect_->setVisible(layout.selectButtons);
}

// Messages and text are independent in the result: all messages are shown first, then the text is
// written if there is one. A message alone does not hold the text back.
void FormElementDialog::insertMethodAction()
{
    const FormStartResult result = formStart({get_->isChecked(), post_->isChecked(), action_->text()});
    for (const QString& message : result.messages)
        showMessage(message);
    if (!result.text.isEmpty())
        write(result.text);
}

// Collects the fields as they stand, hidden ones included; what a type makes of them is left to
// inputLine. Both inserting and editing take their values from here.
InputLineFields FormElementDialog::attributeFields() const
{
    InputLineFields fields;
    // The text box separates lines with a bare LF, the text for the page with CR LF: "a", LF, "b"
    // becomes "a", CR, LF, "b".
    fields.formText = formText_->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    fields.name = name_->text();
    fields.value = value_->text();
    fields.size = size_->text();
    fields.maxLength = maxLength_->text();
    fields.checked = checked_->isChecked();
    fields.src = src_->text();
    fields.rows = rows_->text();
    fields.columns = columns_->text();
    fields.multiple = multiple_->isChecked();
    return fields;
}

void FormElementDialog::insertInputLine()
{
    const int index = type_->currentIndex();
    // The index is -1 until a type is chosen; then no line is written.
    if (index >= 0 && index < kInputTypeCount)
        apply(inputLine(static_cast<InputType>(index), attributeFields()));
    // Comes after apply, which needs the values. For a select list this also empties the fields
    // that next take the first option.
    clearAttributeFields();
}

// Fills the dialog from an element in the page. It returns false before any change when the
// element cannot be read. The form text is not filled, since build leaves it out of an edited
// element.
bool FormElementDialog::readElement(const QString& element)
{
    const std::optional<FormElement> read = readFormElement(element);
    if (!read)
        return false;
    // A select list is edited by its start tag; its options stay as the page has them.
    editedOptions_ = read->options;
    const int index = static_cast<int>(read->type);
    type_->setCurrentIndex(index);
    // Called by hand, because setCurrentIndex does not send the signal that chooseType is
    // connected to. It brings up the rows and captions that fit the element.
    chooseType(index);
    const InputLineFields& f = read->fields;
    name_->setText(f.name);
    value_->setText(f.value);
    size_->setText(f.size);
    maxLength_->setText(f.maxLength);
    checked_->setChecked(f.checked);
    src_->setText(f.src);
    rows_->setText(f.rows);
    columns_->setText(f.columns);
    multiple_->setChecked(f.multiple);
    return true;
}

// Writes one option of a select list from the reused rows: MaxLength holds its text, Src its value
// and Checked whether it is selected.
void FormElementDialog::insertOption()
{
    apply(optionLine(maxLength_->text(), src_->text(), checked_->isChecked()));
    // Clears just the three fields of the option and returns to its text, so several options can
    // be typed in a row; the other fields keep their contents.
    maxLength_->clear();
    checked_->setChecked(false);
    src_->clear();
    maxLength_->setFocus(Qt::OtherFocusReason);
}

void FormElementDialog::endSelect()
{
    write(kSelectEnd.toString());
    // Stays hidden until chooseType shows it again for a type with select buttons, so the end tag
    // is not written twice by a second click.
    doneSelect_->hide();
}

// Empties what belongs to one input line. The method and the action belong to the form as a whole
// and stay.
void FormElementDialog::clearAttributeFields()
{
    formText_->clear();
    for (QLineEdit* edit : {name_, value_, size_, maxLength_, src_, rows_, columns_})
        edit->clear();
    checked_->setChecked(false);
    multiple_->setChecked(false);
}

// Has two results: while editing, the changed element alone, to stand in for the old one;
// otherwise the end of the form, as the confirm button finishes a form whose parts the other
// buttons have written.
tags::BuildResult FormElementDialog::build()
{
    if (editing()) {
        // The line the maker writes, cut down to its element: no form text,
        // no line break after it.
        const int index = type_->currentIndex();
        if (index < 0 || index >= kInputTypeCount)
            return tags::BuildResult::refuse(tr("Please choose an Input Type."));
        InputLineFields fields = attributeFields();
        fields.formText.clear();
        const tags::BuildResult line = inputLine(static_cast<InputType>(index), fields);
        // A refusal is passed on as it is, before anything is cut from a line that was not made.
        if (line.failure)
            return line;
        // The tag reader is given bytes and its end position is used as a byte position, so the
        // line is cut as UTF-8. An accented letter such as é is one unit in a QString but two
        // bytes here, and mixed positions would cut in the wrong place.
        const QByteArray bytes = line.text.toUtf8();
        // The element begins at the first '<'; anything the line has before it is dropped.
        const qsizetype start = bytes.indexOf('<');
        if (static_cast<InputType>(index) == InputType::Select) {
            QString whole = QString::fromUtf8(bytes.mid(start));
            // The options read from the page are written again after the new start tag, in their
            // old order. They are not shown in the dialog, so without this loop an edit would lose
            // them.
            for (const OptionFields& option : editedOptions_) {
                const tags::BuildResult optionText = optionLine(option.option, option.value, option.selected);
                // One refused option refuses the whole element, so a shortened list is never
                // returned.
                if (optionText.failure)
                    return optionText;
                whole += optionText.text;
            }
            // The last two characters of the end text are left off, so that the element ends with
            // its tag and not with a line break.
            return tags::BuildResult::success(whole + kSelectEnd.left(kSelectEnd.size() - 2).toString());
        }
        // A text area goes on after its start tag, so cutting at the end of that tag would lose
        // the rest of the element.
        if (static_cast<InputType>(index) == InputType::Textarea)
            return tags::BuildResult::success(QString::fromUtf8(bytes.mid(start)));
        // For the remaining types the element is a single tag: what follows the tag's end is cut
        // off. If no tag can be read, the line is kept up to its last byte.
        const std::optional<document::Tag> tag = document::readTagAt(bytes, start);
        const qsizetype end = tag ? tag->end : bytes.size();
        return tags::BuildResult::success(QString::fromUtf8(bytes.mid(start, end - start)));
    }
    return tags::BuildResult::success(kFormEnd.toString());
}

// A double click on the dialog itself empties the form, the action and the method included, unlike
// clearAttributeFields.
void FormElementDialog::mouseDoubleClickEvent(QMouseEvent* event)
{
    for (QLineEdit* edit : {name_, value_, size_, maxLength_, src_, action_})
        edit->clear();
    formText_->clear();
    checked_->setChecked(false);
    // In an exclusive group the checked button cannot be unchecked, only replaced by another. With
    // exclusivity off both can be cleared; it must be switched on again afterwards, or GET and
    // POST could be checked together.
    methods_->setExclusive(false);
    get_->setChecked(false);
    post_->setChecked(false);
    methods_->setExclusive(true);
    TagDialog::mouseDoubleClickEvent(event);
}

}  // namespace orr::toolbox
