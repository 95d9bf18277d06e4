// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ReplaceDialog.h"

#include "document/FindCommands.h"
#include "document/SearchText.h"
#include "shell/App.h"
#include "shell/MainWindow.h"
#include "ui/Centre.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orr::document {

ReplaceDialog::ReplaceDialog(shell::App& app, QWidget* parent)
    : QDialog(parent), app_(app), text1_(new QLineEdit(this)), text2_(new QLineEdit(this)),
      chkCase_(new QCheckBox(QStringLiteral("Match &Case"), this)),
      command1_(new QPushButton(QStringLiteral("&Find Next"), this)),
      command2_(new QPushButton(QStringLiteral("&Replace"), this)),
      command3_(new QPushButton(QStringLiteral("Replace &All"), this))
{
    setObjectName(QStringLiteral("REPLACE"));
    setWindowTitle(QStringLiteral("Replace"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setMouseTracking(true);

    auto* label1 = new QLabel(QStringLiteral("Fi&nd:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setBuddy(text1_);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setMinimumWidth(260);
    auto* label2 = new QLabel(QStringLiteral("Re&place:"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setBuddy(text2_);
    text2_->setObjectName(QStringLiteral("Text2"));
    chkCase_->setObjectName(QStringLiteral("chkCase"));
    auto* frame = new QGroupBox(QStringLiteral("Direction"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* up = new QRadioButton(QStringLiteral("&Up"), frame);
    up->setObjectName(QStringLiteral("optDirection_0"));
    auto* down = new QRadioButton(QStringLiteral("&Down"), frame);
    down->setObjectName(QStringLiteral("optDirection_1"));
    down->setChecked(true);
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->addWidget(up);
    frameLayout->addWidget(down);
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
    grid->addWidget(frame, 2, 2, 2, 1);
    grid->addWidget(command3_, 2, 3);
    grid->addWidget(cancel, 3, 3);

    app_.search.findDirection = 1;
    updateButtons();
    connect(text1_, &QLineEdit::textChanged, this, &ReplaceDialog::updateButtons);
    connect(text2_, &QLineEdit::textChanged, this, &ReplaceDialog::updateButtons);
    connect(chkCase_, &QCheckBox::clicked, this,
            [this](bool checked) { app_.search.findMatchCase = checked ? 1 : 0; });
    connect(up, &QRadioButton::clicked, this, [this] { app_.search.findDirection = 0; });
    connect(down, &QRadioButton::clicked, this, [this] { app_.search.findDirection = 1; });
    connect(command1_, &QPushButton::clicked, this, [this] {
        storeFindText(app_, text1_->text());
        FindNextMatch(app_);
    });
    connect(command2_, &QPushButton::clicked, this,
            [this] { replaceOnce(app_, text1_->text(), text2_->text()); });
    connect(command3_, &QPushButton::clicked, this,
            [this] { replaceAllCommand(app_, text1_->text(), text2_->text()); });
    connect(cancel, &QPushButton::clicked, this, &ReplaceDialog::reject);
    text1_->setFocus();
    ui::centreOnScreen(this);
}

void ReplaceDialog::setFindText(const QString& text)
{
    text1_->setText(text);
}

void ReplaceDialog::updateButtons()
{
    const bool find = !text1_->text().isEmpty();
    const bool both = find && !text2_->text().isEmpty();
    command1_->setEnabled(find);
    command2_->setEnabled(both);
    command3_->setEnabled(both);
}

void ReplaceDialog::reject()
{
    storeFindText(app_, text1_->text());
    app_.search.findMatchCase = chkCase_->isChecked() ? 1 : 0;
    QDialog::reject();
}

void ReplaceDialog::mouseMoveEvent(QMouseEvent* event)
{
    app_.mainWindow().HideToolTip();
    QDialog::mouseMoveEvent(event);
}

}  // namespace orr::document
