// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TitleDialog.h"

#include "shell/App.h"
#include "shell/MainWindow.h"
#include "ui/Centre.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orr::shell {

TitleDialog::TitleDialog(QString& newDocumentTitle, QWidget* parent)
    : QDialog(parent), title_(newDocumentTitle), text1_(new QLineEdit(this))
{
    setObjectName(QStringLiteral("TITLE"));
    setWindowTitle(QStringLiteral("Title of HTML Document"));
    auto* label = new QLabel(QStringLiteral("&Enter the Title of your HTML document:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setBuddy(text1_);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setMinimumWidth(360);
    auto* next = new QPushButton(QStringLiteral("&Next..."), this);
    next->setObjectName(QStringLiteral("Command1"));
    // Enter in the box has its own default title; the button must not take it.
    next->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(text1_);
    layout->addWidget(next, 0, Qt::AlignRight);
    connect(next, &QPushButton::clicked, this,
            [this] { confirm(QStringLiteral("Document Title should be typed here")); });
    connect(text1_, &QLineEdit::returnPressed, this,
            [this] { confirm(QStringLiteral("Document Title should be typed here.")); });
    text1_->setFocus();
    ui::centreOnScreen(this);
}

void TitleDialog::confirm(const QString& defaultTitle)
{
    title_ = text1_->text().isEmpty() ? defaultTitle : text1_->text();
    accept();
}

void showTitleDialog(App& app)
{
    TitleDialog dialog(app.shell.NewDocumentTitle, &app.mainWindow());
    app.platform().runModal(dialog);
}

}  // namespace orr::shell
