// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ReplaceDialog.h"

#include "ui/Centre.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orr::document {

ReplaceDialog::ReplaceDialog(SearchState& search, QWidget* parent)
    : SearchDialog(search, parent, QStringLiteral("REPLACE"), QStringLiteral("Replace")),
      text2_(new QLineEdit(this)), command1_(new QPushButton(QStringLiteral("&Find Next"), this)),
      command2_(new QPushButton(QStringLiteral("&Replace"), this)),
      command3_(new QPushButton(QStringLiteral("Replace &All"), this))
{
    auto* label1 = new QLabel(QStringLiteral("Fi&nd:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setBuddy(text1_);
    auto* label2 = new QLabel(QStringLiteral("Re&place:"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setBuddy(text2_);
    text2_->setObjectName(QStringLiteral("Text2"));
    command1_->setObjectName(QStringLiteral("Command1"));
    command2_->setObjectName(QStringLiteral("Command2"));
    command3_->setObjectName(QStringLiteral("Command3"));
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command4"));
    for (QPushButton* button : {command1_, command2_, command3_, cancel})
        button->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label1, 0, 0);
    grid->addWidget(text1_, 0, 1, 1, 2);
    grid->addWidget(command1_, 0, 3);
    grid->addWidget(label2, 1, 0);
    grid->addWidget(text2_, 1, 1, 1, 2);
    grid->addWidget(command2_, 1, 3);
    grid->addWidget(chkCase_, 2, 0, 1, 2);
    grid->addWidget(frame1_, 2, 2, 2, 1);
    grid->addWidget(command3_, 2, 3);
    grid->addWidget(cancel, 3, 3);

    // Tab walks the fields first, then the options, then the buttons.
    QWidget::setTabOrder(text1_, text2_);
    QWidget::setTabOrder(text2_, chkCase_);
    QWidget::setTabOrder(chkCase_, frame1_);
    QWidget::setTabOrder(frame1_, command1_);
    QWidget::setTabOrder(command1_, command2_);
    QWidget::setTabOrder(command2_, command3_);
    QWidget::setTabOrder(command3_, cancel);

    updateButtons();
    connect(text1_, &QLineEdit::textChanged, this, &ReplaceDialog::updateButtons);
    connect(text2_, &QLineEdit::textChanged, this, &ReplaceDialog::updateButtons);
    connect(command1_, &QPushButton::clicked, this, [this] { emit findNextRequested(text1_->text()); });
    connect(command2_, &QPushButton::clicked, this,
            [this] { emit replaceRequested(text1_->text(), text2_->text()); });
    connect(command3_, &QPushButton::clicked, this,
            [this] { emit replaceAllRequested(text1_->text(), text2_->text()); });
    connect(cancel, &QPushButton::clicked, this, &ReplaceDialog::reject);
    text1_->setFocus();
    ui::centreOnScreen(this);
}

void ReplaceDialog::updateButtons()
{
    const bool find = !text1_->text().isEmpty();
    const bool both = find && !text2_->text().isEmpty();
    command1_->setEnabled(find);
    command2_->setEnabled(both);
    command3_->setEnabled(both);
}

}  // namespace orr::document
