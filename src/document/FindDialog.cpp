// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/FindDialog.h"


#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orr::document {

FindDialog::FindDialog(SearchState& search, QWidget* parent)
    : SearchDialog(search, parent, QStringLiteral("FIND"), QStringLiteral("Find")),
      cmdFind_(new QPushButton(QStringLiteral("&Find"), this))
{
    auto* label = new QLabel(QStringLiteral("Fi&nd What:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setBuddy(text1_);
    cmdFind_->setObjectName(QStringLiteral("cmdFind"));
    cmdFind_->setDefault(true);
    cmdFind_->setEnabled(false);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdcancel"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(text1_, 0, 1, 1, 2);
    grid->addWidget(cmdFind_, 0, 3);
    grid->addWidget(chkCase_, 1, 0, 1, 2);
    grid->addWidget(frame1_, 1, 2);
    grid->addWidget(cancel, 1, 3, Qt::AlignTop);

    QWidget::setTabOrder(text1_, chkCase_);
    QWidget::setTabOrder(chkCase_, frame1_);
    QWidget::setTabOrder(frame1_, cmdFind_);
    QWidget::setTabOrder(cmdFind_, cancel);

    connect(text1_, &QLineEdit::textChanged, this,
            [this](const QString& text) { cmdFind_->setEnabled(!text.isEmpty()); });
    connect(cmdFind_, &QPushButton::clicked, this, [this] { emit findNextRequested(text1_->text()); });
    connect(cancel, &QPushButton::clicked, this, &FindDialog::reject);
    text1_->setFocus();
}

}  // namespace orr::document
