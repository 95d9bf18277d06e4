// SPDX-License-Identifier: GPL-3.0-or-later
#include "makers/ItemListDialog.h"

#include "makers/ListReader.h"
#include "ui/LineEdits.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace orr::toolbox {

namespace {

// Writes a numbered, bulleted, directory or menu list into the document item by item, and edits a
// whole list that is already there. The ListKind given to the constructor decides the captions,
// the type options and the tags. While writing, insertFirst and insertNext pass their text to
// apply and empty the box when it succeeds, and build supplies the last item with the end tag.
// Once readElement has accepted a list, its items wait in editedItems_ and build writes the whole
// list from them. types_ and start_ stay null for kinds without those controls, so code using them
// must test for that or run only for the right kind.
struct ListForm {
    QString name;
    QString caption;
    QString frame;
    QString help;
};

// The braces fill ListForm by position, so name, caption, frame and help must keep this order.
// Texts are translated on each call. The constructor needs the form before it has a body to keep
// it in, which is why it calls this again for each base argument.
ListForm listForm(ListKind kind)
{
    switch (kind) {
    case ListKind::Numbered:
        return {QStringLiteral("NUMBERED"), ItemListDialog::tr("Numbered (Ordered) List"),
                ItemListDialog::tr("Enter text for each numbered list item:"),
                //: the list the help text speaks of: "Type the first %1 item"
                ItemListDialog::tr("numbered")};
    case ListKind::Bulleted:
        return {QStringLiteral("BULLETED"), ItemListDialog::tr("Bulleted (Unordered) List"),
                ItemListDialog::tr("Enter text for each bulleted list item:"),
                //: the list the help text speaks of: "Type the first %1 item"
                ItemListDialog::tr("bulleted")};
    case ListKind::Directory:
        return {QStringLiteral("DIRECTRY"), ItemListDialog::tr("Directory List"),
                ItemListDialog::tr("Enter text for each Directory List item:"),
                //: the list the help text speaks of: "Type the first %1 item"
                ItemListDialog::tr("directory")};
    case ListKind::Menu:
        return {QStringLiteral("INTERACT"), ItemListDialog::tr("Interactive Menu"),
                ItemListDialog::tr("Enter text for each Interactive menu item:"),
                //: the list the help text speaks of: "Type the first %1 item"
                ItemListDialog::tr("menu")};
    }
    // Reached only by a value outside the four enumerators; all four texts are then empty.
    return {};
}

// The sentence is translated with %1 still in it and the list word is put in afterwards, so a
// translation can place that word where its grammar wants it.
QString instructions(const QString& what)
{
    return ItemListDialog::tr(
               "Type the first %1 item and press \"Insert 1st List Item\": this writes the start of "
               "the list with that item. Type each further item and press \"Add a List Item\". "
               "Type the last item and press \"Add Last List Item\": this also ends the list and "
               "closes the dialog. \"Done/Cancel\" closes without writing, when you have added items "
               "to a list written earlier.")
        .arg(what);
}

}  // namespace

// The box's lines as the document writes them.
QString itemText(const QPlainTextEdit* box)
{
    // toPlainText separates lines with a bare LF, so "a", LF, "b" becomes "a", CR LF, "b". Nothing
    // is added after the last line; the list writers add that break.
    return box->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

// The base class is built before kind_, so its arguments use the parameter. addTypeOptions reads
// kind_, which is set by the time the body runs.
ItemListDialog::ItemListDialog(const tags::DialogContext& context, ListKind kind)
    : TagDialog(context, listForm(kind).name, listForm(kind).caption,
                {.confirmName = QStringLiteral("Command3"),
                 .confirmCaption = tr("Add &Last List Item"),
                 .cancelName = QStringLiteral("Command4"),
                 .cancelCaption = tr("&Done/Cancel")}),
      kind_(kind)
{
    const ListForm form = listForm(kind);

    auto* frame = new QGroupBox(form.frame, this);
    auto* frameLayout = new QVBoxLayout(frame);
    item_ = new QPlainTextEdit(frame);
    item_->setObjectName(QStringLiteral("Text1"));
    // Tab leaves the box instead of putting a tab character into the item.
    item_->setTabChangesFocus(true);
    item_->setFixedHeight(item_->fontMetrics().height() * 4 + 12);
    frameLayout->addWidget(item_);
    body()->addWidget(frame);

    // The order of the captions is the option number that numberedType and bulletedType expect:
    // "Large Roman Numerals" is option 2, which writes TYPE=I. Directory and menu lists get no
    // options.
    if (kind == ListKind::Numbered)
        addTypeOptions({tr("Capital Letters"), tr("Small Letters"), tr("Large Roman Numerals"),
                        tr("Small Roman Numerals"), tr("Numbers(default)")});
    else if (kind == ListKind::Bulleted)
        addTypeOptions({tr("Disc"), tr("Circle"), tr("Square")});

    auto* help = new QGroupBox(tr("Help"), this);
    auto* helpLayout = new QVBoxLayout(help);
    auto* helpText = new QLabel(instructions(form.help), help);
    helpText->setWordWrap(true);
    helpLayout->addWidget(helpText);
    body()->addWidget(help);
    body()->addStretch(1);

    auto* first = new QPushButton(tr("&Insert 1st List Item"), this);
    first->setObjectName(QStringLiteral("Command1"));
    auto* next = new QPushButton(tr("&Add a List Item"), this);
    next->setObjectName(QStringLiteral("Command2"));
    // Keeps Enter from pressing one of these as an automatic default button.
    for (QPushButton* button : {first, next})
        button->setAutoDefault(false);
    buttonColumn()->insertWidget(0, first);
    buttonColumn()->insertWidget(1, next);
    connect(first, &QPushButton::clicked, this, &ItemListDialog::insertFirst);
    connect(next, &QPushButton::clicked, this, &ItemListDialog::insertNext);

    // The selection becomes the first item, so the first press turns it into a list.
    item_->setPlainText(context.selectedText());
    item_->setFocus(Qt::OtherFocusReason);
    resize(560, sizeHint().height());
}

// Relies on kind_ to decide whether the "Start=" box is made as well.
void ItemListDialog::addTypeOptions(const QStringList& captions)
{
    auto* frame = new QGroupBox(tr("Netscape Type"), this);
    auto* layout = new QGridLayout(frame);
    types_ = new QButtonGroup(this);
    for (int i = 0; i < captions.size(); ++i) {
        auto* option = new QRadioButton(captions[i], frame);
        option->setObjectName(QStringLiteral("Option3D%1").arg(i + 1));
        // The button's id is its option number. With no button checked, checkedId gives -1, which
        // writes no TYPE.
        types_->addButton(option, i);
        // Fills columns of three from the top: option 4 goes to row 1, column 1.
        layout->addWidget(option, i % 3, i / 3);
    }
    if (kind_ == ListKind::Numbered) {
        start_ = ui::makeLineEdit(frame, QStringLiteral("1"));
        start_->setObjectName(QStringLiteral("Text2"));
        start_->setFixedWidth(start_->fontMetrics().horizontalAdvance(u'0') * 6 + 12);
        auto* startRow = new QHBoxLayout;
        auto* label = new QLabel(tr("Start="), frame);
        label->setBuddy(start_);
        startRow->addWidget(label);
        startRow->addWidget(start_);
        startRow->addStretch(1);
        // Five options leave row 2, column 1 free, and the "Start=" row takes that place.
        layout->addLayout(startRow, 2, 1);
    }
    body()->addWidget(frame);
}

// Can show a message as well as return a tag, both when the first item is inserted and when an
// edited list is written back.
QString ItemListDialog::startTag()
{
    switch (kind_) {
    case ListKind::Numbered: {
        // Option 2 with "5" in the box gives <OL TYPE=I START=5>.
        const ListStart start = numberedStart(types_->checkedId(), start_->text());
        if (!start.message.isEmpty())
            showMessage(start.message);
        return start.tag;
    }
    case ListKind::Bulleted:
        return bulletedStart(types_->checkedId());
    case ListKind::Directory:
    case ListKind::Menu:
        break;
    }
    return plainStart(kind_);
}

// The box is emptied only when apply reports success, so refused text stays for correction.
void ItemListDialog::insertFirst()
{
    const QString tag = startTag();
    if (apply(firstListItem(kind_, tag, itemText(item_))))
        item_->clear();
    item_->setFocus(Qt::OtherFocusReason);
}

// Keeps no record of whether a first item was written, so it can also extend a list begun earlier.
void ItemListDialog::insertNext()
{
    if (apply(nextListItem(kind_, itemText(item_))))
        item_->clear();
    item_->setFocus(Qt::OtherFocusReason);
}

// Both refusals come before any control is changed, so a false result leaves the dialog as it was.
bool ItemListDialog::readElement(const QString& element)
{
    const std::optional<ListElement> list = readList(element);
    if (!list || list->kind != kind_)
        return false;
    // An option of -1, for no TYPE or one that no option writes, leaves the buttons alone.
    if (types_ && list->typeOption >= 0) {
        if (QAbstractButton* option = types_->button(list->typeOption))
            option->setChecked(true);
    }
    if (start_)
        start_->setText(list->startText);
    editedItems_ = list->items;
    // The items stay as the page has them: the item box and the buttons
    // that write one item are out of use, and confirming writes the list back.
    item_->setEnabled(false);
    // These are the object names set in the constructor; a renamed button would no longer be found
    // and would stay enabled.
    for (const char* name : {"Command1", "Command2"}) {
        if (auto* button = findChild<QPushButton*>(QString::fromLatin1(name)))
            button->setEnabled(false);
    }
    confirmButton()->setText(QStringLiteral("&OK"));
    return true;
}

// An edited bulleted list with Disc and the items "a" and "b" gives <UL TYPE=disc>, two item lines
// and </UL>, each on its own line. Unlike firstListItem it puts no line break before the start
// tag.
tags::BuildResult ItemListDialog::build()
{
    if (editing()) {
        const ListTexts texts = listTexts(kind_);
        QString whole = startTag() + QStringLiteral("\r\n");
        for (const QString& item : editedItems_)
            whole += texts.itemPrefix + item + QStringLiteral("\r\n");
        return tags::BuildResult::success(whole + texts.endTag);
    }
    // An empty box is not refused here: lastListItem then gives just the end tag and a line break.
    return tags::BuildResult::success(lastListItem(kind_, itemText(item_)));
}

void ItemListDialog::clearTypes()
{
    if (!types_)
        return;
    // An exclusive group does not let its checked button be unchecked, so the rule is lifted for
    // the loop and restored after it.
    types_->setExclusive(false);
    for (QAbstractButton* option : types_->buttons())
        option->setChecked(false);
    types_->setExclusive(true);
    if (start_)
        start_->setText(QStringLiteral("1"));
}

void ItemListDialog::mouseDoubleClickEvent(QMouseEvent* event)
{
    clearTypes();
    TagDialog::mouseDoubleClickEvent(event);
}

// The dialog is a temporary that lives until run returns.
void showNumberedList(const tags::DialogContext& context)
{
    ItemListDialog(context, ListKind::Numbered).run();
}

void showBulletedList(const tags::DialogContext& context)
{
    ItemListDialog(context, ListKind::Bulleted).run();
}

void showDirectoryList(const tags::DialogContext& context)
{
    ItemListDialog(context, ListKind::Directory).run();
}

void showInteractiveMenu(const tags::DialogContext& context)
{
    ItemListDialog(context, ListKind::Menu).run();
}

}  // namespace orr::toolbox
