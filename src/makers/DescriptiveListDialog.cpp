// SPDX-License-Identifier: GPL-3.0-or-later
#include "makers/DescriptiveListDialog.h"

#include "makers/ItemListDialog.h"
#include "makers/ListReader.h"
#include "makers/ListText.h"
#include "ui/TextControl.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace orr::toolbox {

namespace {

// Writes a descriptive list entry by entry, or changes one entry of a list already in the page.
// For a new list the two added buttons call insertEntry, which writes a first or a further entry
// and empties the boxes; the confirm button goes through build, which writes the last entry and
// the end of the list. For an existing list readElement keeps the entries it parsed and shows the
// one at the caret, and build writes the whole list with that entry replaced.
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
    // At a line height of 16 pixels the topic box is 2 * 16 + 12 = 44 pixels high and the text box
    // 76. Tab moves on from them instead of typing a tab.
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
    // Kept as a member because readElement replaces the text when an existing list is edited.
    helpText_ = new QLabel(
        tr("Type the first topic and its text and press \"Insert 1st Topic and Text\": this writes "
           "the start of the list with that entry. Add each further entry with \"Add Topic and "
           "Text\". \"Add Last Topic and Text\" writes the last entry, ends the list and closes the "
           "dialog. \"Done/Cancel\" closes without writing."),
        help);
    helpText_->setWordWrap(true);
    helpLayout->addWidget(helpText_);
    body()->addWidget(help);
    body()->addStretch(1);

    auto* first = new QPushButton(tr("&Insert 1st Topic and Text"), this);
    first->setObjectName(QStringLiteral("Command1"));
    auto* next = new QPushButton(tr("&Add Topic and Text"), this);
    next->setObjectName(QStringLiteral("Command2"));
    // Keeps these two from taking the Enter key as the dialog's default button.
    for (QPushButton* button : {first, next})
        button->setAutoDefault(false);
    // Places 0 and 1 put the two buttons above those already in the column, in the order they are
    // used.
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
    // The boxes are emptied only when apply returns true; otherwise the typed entry stays for
    // another try. The focus then returns to the topic, ready for the next entry.
    if (apply(first ? firstDescriptiveEntry(topic, text) : nextDescriptiveEntry(topic, text))) {
        topic_->clear();
        text_->clear();
        topic_->setFocus(Qt::OtherFocusReason);
    }
}

// Returns false for an element that cannot be read as a descriptive list, before a member or a box
// has changed.
bool DescriptiveListDialog::readElement(const QString& element)
{
    std::optional<std::vector<DescriptiveEntry>> entries = readDescriptiveList(element);
    if (!entries)
        return false;
    editedEntries_ = std::move(*entries);
    const tags::DialogContext& c = context();
    // The caret counts from the start of the document, the entry search from the start of the
    // element: with the element at 100 and the caret at 130 it looks at 30. Without an edited
    // element the first entry is taken.
    editedEntry_ = c.edited ? descriptiveEntryAt(c.edited->original, c.text.caretPosition() - c.edited->start) : 0;
    // A list without entries gets its first one.
    if (editedEntries_.empty())
        editedEntries_.emplace_back();
    // Keeps the index inside the list. This must follow the emplace_back above, since size() - 1
    // of an empty list would wrap round to a huge number.
    editedEntry_ = std::min(editedEntry_, editedEntries_.size() - 1);
    // The boxes hold lines; itemText gives them back with CR LF between.
    const auto lines = [](QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); };
    topic_->setPlainText(lines(editedEntries_[editedEntry_].topic));
    text_->setPlainText(lines(editedEntries_[editedEntry_].text));
    // In this mode the button writes the changed list, not a last entry, so its caption and the
    // help change together.
    confirmButton()->setText(tr("&OK"));
    helpText_->setText(
        tr("Change the topic and its text and press \"OK\": the entry is written back in its "
           "list, the other entries as they are. Empty both boxes to take the entry out of the "
           "list. \"Done/Cancel\" closes without writing."));
    return true;
}

tags::BuildResult DescriptiveListDialog::build()
{
    if (editing()) {
        // Both boxes emptied take the entry out of the list.
        std::vector<DescriptiveEntry> entries = editedEntries_;
        entries[editedEntry_] = {itemText(topic_), itemText(text_)};
        // The list is written whole, the untouched entries included, because the result stands for
        // the complete element.
        return tags::BuildResult::success(descriptiveList(entries));
    }
    // For a new list this writes only the closing entry; the earlier ones were written by
    // insertEntry.
    return tags::BuildResult::success(lastDescriptiveEntry(itemText(topic_), itemText(text_)));
}

}  // namespace orr::toolbox
