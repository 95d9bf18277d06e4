// SPDX-License-Identifier: GPL-3.0-or-later
#include "makers/DescriptiveListDialog.h"

#include "makers/ItemListDialog.h"
#include "makers/ListText.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace orr::toolbox {

namespace {

QPlainTextEdit* entryBox(QWidget* parent, const QString& name, int lines)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setTabChangesFocus(true);
    box->setFixedHeight(box->fontMetrics().height() * lines + 12);
    return box;
}

}  // namespace

DescriptiveListDialog::DescriptiveListDialog(const tags::DialogContext& context)
    : TagDialog(context, QStringLiteral("DESCRIPT"), tr("Descriptive List"),
                {.confirmName = QStringLiteral("Command3"),
                 .confirmCaption = tr("Add &Last Topic and Text"),
                 .cancelName = QStringLiteral("Command4"),
                 .cancelCaption = tr("&Done/Cancel")})
{
    auto* frame = new QGroupBox(tr("Enter Descriptive List Topic and List Text"), this);
    auto* layout = new QVBoxLayout(frame);
    topic_ = entryBox(frame, QStringLiteral("Text1"), 2);
    text_ = entryBox(frame, QStringLiteral("Text2"), 4);
    auto* topicLabel = new QLabel(tr("Descriptive List Topic:"), frame);
    topicLabel->setBuddy(topic_);
    auto* textLabel = new QLabel(tr("List Text to follow List Topic:"), frame);
    textLabel->setBuddy(text_);
    layout->addWidget(topicLabel);
    layout->addWidget(topic_);
    layout->addWidget(textLabel);
    layout->addWidget(text_);
    body()->addWidget(frame);

    auto* help = new QGroupBox(tr("Help"), this);
    auto* helpLayout = new QVBoxLayout(help);
    auto* helpText = new QLabel(
        tr("Type the first topic and its text and press \"Insert 1st Topic and Text\": this writes "
           "the start of the list with that entry. Add each further entry with \"Add Topic and "
           "Text\". \"Add Last Topic and Text\" writes the last entry, ends the list and closes the "
           "dialog. \"Done/Cancel\" closes without writing."),
        help);
    helpText->setWordWrap(true);
    helpLayout->addWidget(helpText);
    body()->addWidget(help);
    body()->addStretch(1);

    auto* first = new QPushButton(tr("&Insert 1st Topic and Text"), this);
    first->setObjectName(QStringLiteral("Command1"));
    auto* next = new QPushButton(tr("&Add Topic and Text"), this);
    next->setObjectName(QStringLiteral("Command2"));
    for (QPushButton* button : {first, next})
        button->setAutoDefault(false);
    buttonColumn()->insertWidget(0, first);
    buttonColumn()->insertWidget(1, next);
    connect(first, &QPushButton::clicked, this, [this] { insertEntry(true); });
    connect(next, &QPushButton::clicked, this, [this] { insertEntry(false); });
    topic_->setFocus(Qt::OtherFocusReason);
    resize(560, sizeHint().height());
}

void DescriptiveListDialog::insertEntry(bool first)
{
    const QString topic = itemText(topic_);
    const QString text = itemText(text_);
    if (apply(first ? firstDescriptiveEntry(topic, text) : nextDescriptiveEntry(topic, text))) {
        topic_->clear();
        text_->clear();
        topic_->setFocus(Qt::OtherFocusReason);
    }
}

tags::BuildResult DescriptiveListDialog::build()
{
    return tags::BuildResult::success(lastDescriptiveEntry(itemText(topic_), itemText(text_)));
}

}  // namespace orr::toolbox
