// SPDX-License-Identifier: GPL-3.0-or-later
#include "entities/EntityPickerDialog.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QPushButton>
#include <QSet>

namespace orr::toolbox {

namespace {

// Shows an EntityPicker's signs as a grid of small buttons and inserts the text of the one
// clicked. A click goes through pick, which stores the element number and calls confirm; build
// then returns that button's text, and afterInsert closes the dialog unless the check box is
// ticked. The picker is held by reference and read again at each build, so it must outlive the
// dialog.
constexpr int kButtonSize = 34;
constexpr int kColumnGap = 16;
// The faces are single signs: a little larger than the dialog's text, in its font.
constexpr double kFaceScale = 1.25;

// A button caption shows "&" only doubled; a single one marks the access key.
QString captionFor(const QString& face)
{
    QString caption = face;
    return caption.replace(u'&', QStringLiteral("&&"));
}

}  // namespace

// The caption is translated here, in this class's context, which is the one the tables mark their
// captions with.
EntityPickerDialog::EntityPickerDialog(const tags::DialogContext& context, const EntityPicker& picker)
    : TagDialog(context, picker.formName, tr(picker.caption.toUtf8().constData()),
                {.cancelName = QStringLiteral("Command2"), .cancelCaption = tr("&Close")}),
      picker_(picker)
{
    // Every click writes; there is nothing to confirm.
    confirmButton()->hide();

    QFont faceFont = font();
    faceFont.setPointSizeF(faceFont.pointSizeF() * kFaceScale);
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    QSet<int> usedColumns;
    int lastColumn = 0;
    for (size_t i = 0; i < picker.buttons.size(); ++i) {
        const EntityButton& entry = picker.buttons[i];
        auto* button = new QPushButton(captionFor(entry.face()), this);
        button->setObjectName(entityButtonName(int(i)));
        // An auto-default button would take the Enter key in a dialog.
        button->setAutoDefault(false);
        button->setFont(faceFont);
        button->setFixedSize(kButtonSize, kButtonSize);
        // The accessible name is the plain face, without the doubled "&" of the caption.
        button->setAccessibleName(entry.face());
        button->setEnabled(entry.enabled);
        button->setToolTip(entry.text);
        grid->addWidget(button, entry.row, entry.column);
        usedColumns.insert(entry.column);
        lastColumn = qMax(lastColumn, entry.column);
        // The index is captured by value, since the loop variable is gone by the time of a click.
        connect(button, &QPushButton::clicked, this, [this, i] { pick(int(i)); });
    }
    // An empty grid column has no width of its own. The vowels use columns 0 to 6 and 8 to 14, so
    // column 7 gets the gap between capitals and small letters.
    for (int column = 0; column < lastColumn; ++column)
        if (!usedColumns.contains(column))
            grid->setColumnMinimumWidth(column, kColumnGap);
    body()->insertLayout(0, grid);

    check1_ = addCheckBox(QStringLiteral("Check1"), tr("Click here if you want to insert more than one character."));
}

void EntityPickerDialog::pick(int element)
{
    // Must be set before confirm, because build reads it.
    picked_ = element;
    confirm();
}

tags::BuildResult EntityPickerDialog::build()
{
    // picked_ starts at -1, which as a size_t is far out of range, so at() throws if no button was
    // picked first.
    return tags::BuildResult::success(picker_.buttons.at(size_t(picked_)).text);
}

void EntityPickerDialog::afterInsert()
{
    // With the box ticked the dialog stays open for the next click.
    if (!check1_->isChecked())
        accept();
}

void showEntityPicker(const tags::DialogContext& context, const EntityPicker& picker)
{
    EntityPickerDialog dialog(context, picker);
    dialog.run();
}

void showVowels(const tags::DialogContext& context)
{
    showEntityPicker(context, vowelsPicker());
}

void showVariousChars(const tags::DialogContext& context)
{
    showEntityPicker(context, variousCharsPicker());
}

void showMathChars(const tags::DialogContext& context)
{
    showEntityPicker(context, mathCharsPicker());
}

}  // namespace orr::toolbox
