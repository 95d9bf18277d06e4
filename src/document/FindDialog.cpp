// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/FindDialog.h"

#include "document/FindCommands.h"
#include "document/SearchText.h"
#include "shell/App.h"
#include "shell/MainWindow.h"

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

FindDialog::FindDialog(shell::App& app, QWidget* parent)
    : QDialog(parent), app_(app), text1_(new QLineEdit(this)), chkCase_(new QCheckBox(this)),
      cmdFind_(new QPushButton(QStringLiteral("&Find"), this))
{
    setObjectName(QStringLiteral("FIND"));
    setWindowTitle(QStringLiteral("Find"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setMouseTracking(true);

    auto* label = new QLabel(QStringLiteral("Fi&nd What:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setBuddy(text1_);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setMinimumWidth(260);
    chkCase_->setObjectName(QStringLiteral("chkCase"));
    chkCase_->setText(QStringLiteral("Match &Case"));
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
    grid->addWidget(frame, 1, 2);
    grid->addWidget(cancel, 1, 3, Qt::AlignTop);

    app_.search.findDirection = 1;
    connect(text1_, &QLineEdit::textChanged, this,
            [this](const QString& text) { cmdFind_->setEnabled(!text.isEmpty()); });
    connect(chkCase_, &QCheckBox::clicked, this,
            [this](bool checked) { app_.search.findMatchCase = checked ? 1 : 0; });
    connect(up, &QRadioButton::clicked, this, [this] { app_.search.findDirection = 0; });
    connect(down, &QRadioButton::clicked, this, [this] { app_.search.findDirection = 1; });
    connect(cmdFind_, &QPushButton::clicked, this, [this] {
        storeFindText(app_, text1_->text());
        FindNextMatch(app_);
    });
    connect(cancel, &QPushButton::clicked, this, &FindDialog::reject);
    text1_->setFocus();
}

void FindDialog::setFindText(const QString& text)
{
    text1_->setText(text);
}

void FindDialog::reject()
{
    storeFindText(app_, text1_->text());
    app_.search.findMatchCase = chkCase_->isChecked() ? 1 : 0;
    QDialog::reject();
}

void FindDialog::mouseMoveEvent(QMouseEvent* event)
{
    app_.mainWindow().HideToolTip();
    QDialog::mouseMoveEvent(event);
}

}  // namespace orr::document
