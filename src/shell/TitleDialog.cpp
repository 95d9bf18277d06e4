// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TitleDialog.h"

#include "ui/Platform.h"
#include "ui/Centre.h"
#include "ui/DialogFrame.h"
#include "ui/LineEdits.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orr::shell {

// Asks for the title of a new document and writes the answer straight into the caller's string,
// which must outlive the dialog. The button and the Enter key both go through confirm() and differ
// only in the default title they pass. Closing the dialog any other way leaves the caller's string
// as it was.
TitleDialog::TitleDialog(QString& newDocumentTitle, QWidget* parent)
    : QDialog(parent), title_(newDocumentTitle), titleText_(ui::makeLineEdit(this))
{
    setObjectName(QStringLiteral("TITLE"));
    setWindowTitle(tr("Title of HTML Document"));
    auto* label = new QLabel(tr("&Enter the Title of your HTML document:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setBuddy(titleText_);
    titleText_->setObjectName(QStringLiteral("Text1"));
    titleText_->setMinimumWidth(360);
    auto* next = new QPushButton(tr("&Next..."), this);
    next->setObjectName(QStringLiteral("Command1"));
    // Enter in the box has its own default title; the button must not take it.
    next->setAutoDefault(false);
    // The label is longer than a row's caption: it stands above its box.
    ui::DialogFrame frame(*this);
    frame.body()->addWidget(label);
    frame.body()->addWidget(titleText_);
    frame.body()->addStretch(1);
    frame.addButton(next);
    connect(next, &QPushButton::clicked, this,
            [this] { confirm(QStringLiteral("Document Title should be typed here")); });
    // An empty box confirmed with Enter gives this text with its full stop; the button gives it
    // without.
    connect(titleText_, &QLineEdit::returnPressed, this,
            [this] { confirm(QStringLiteral("Document Title should be typed here.")); });
    titleText_->setFocus();
    ui::centreOnScreen(this);
}

void TitleDialog::confirm(const QString& defaultTitle)
{
    // Only an empty box takes the default: a single space counts as a title and is kept.
    title_ = titleText_->text().isEmpty() ? defaultTitle : titleText_->text();
    accept();
}

void showTitleDialog(ui::Platform& platform, QString& title, QWidget* parent)
{
    TitleDialog dialog(title, parent);
    platform.runModal(dialog);
}

}  // namespace orr::shell
