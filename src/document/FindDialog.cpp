// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/FindDialog.h"

#include "ui/DialogFrame.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orr::document {

// Builds the Find dialog on top of SearchDialog, which supplies the text field, the case option
// and the direction frame. Every widget must exist before the layout, the tab order and the
// connections use it. The dialog does no searching itself: a click on Find emits findNextRequested
// with the field's current text, and Cancel goes to reject.
FindDialog::FindDialog(SearchState& search, QWidget* parent)
    : SearchDialog(search, parent, QStringLiteral("FIND"), tr("Find")),
      findNextButton_(new QPushButton(tr("&Find"), this))
{
    auto* label = new QLabel(tr("Fi&nd What:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setBuddy(findText_);
    findNextButton_->setObjectName(QStringLiteral("cmdFind"));
    findNextButton_->setDefault(true);
    findNextButton_->setEnabled(false);
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdcancel"));

    ui::DialogFrame frame(*this);
    frame.rows()->addRow(label, findText_);
    auto* options = new QHBoxLayout;
    options->addWidget(matchCase_);
    options->addWidget(directionFrame_);
    frame.body()->addLayout(options);
    frame.addButton(findNextButton_);
    frame.addButton(cancel);

    // Each call starts from the widget that ended the one before; in another order the chain would
    // break.
    QWidget::setTabOrder(findText_, matchCase_);
    QWidget::setTabOrder(matchCase_, directionFrame_);
    QWidget::setTabOrder(directionFrame_, findNextButton_);
    QWidget::setTabOrder(findNextButton_, cancel);

    // Only an empty field disables Find; a single space is a valid search text.
    connect(findText_, &QLineEdit::textChanged, this,
            [this](const QString& text) { findNextButton_->setEnabled(!text.isEmpty()); });
    connect(findNextButton_, &QPushButton::clicked, this, [this] { emit findNextRequested(findText_->text()); });
    connect(cancel, &QPushButton::clicked, this, &FindDialog::reject);
    findText_->setFocus();
}

}  // namespace orr::document
