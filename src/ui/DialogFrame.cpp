// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DialogFrame.h"

#include "ui/CaptionNames.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace orr::ui {

// Nests the layouts so that later additions land in place: rows and body at the left, buttons in a
// box of their own at the right.
DialogFrame::DialogFrame(QDialog& dialog)
    : rows_(new QFormLayout), body_(new QVBoxLayout), buttons_(new QVBoxLayout), column_(new QVBoxLayout)
{
    rows_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    body_->addLayout(rows_);
    column_->addLayout(buttons_);
    // Buttons added later go into the box above this stretch, while a help button appended to the
    // column lands below it.
    column_->addStretch(1);
    auto* outer = new QHBoxLayout(&dialog);
    outer->addLayout(body_, 1);
    outer->addLayout(column_);
    nameFieldsAfterCaptions(dialog);
}

void DialogFrame::addButton(QWidget* button)
{
    buttons_->addWidget(button);
}

void DialogFrame::setHelpButton(QWidget* button)
{
    column_->addWidget(button, 0, Qt::AlignRight);
}

}  // namespace orr::ui
