// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/TagDialog.h"

#include "tags/AttributeText.h"
#include "tags/CaptionLabel.h"
#include "ui/Centre.h"
#include "ui/HelpButton.h"
#include "ui/Platform.h"
#include "ui/LineEdits.h"
#include "ui/TextControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QAbstractSpinBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <vector>

namespace orr::tags {

namespace {

QPushButton* makeButton(QWidget* parent, const QString& objectName, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    // Enter belongs to the listed fields; a default button would take it from every field.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// Runs an action on Enter and keeps the key from the widget it watches.
class EnterKeyFilter : public QObject {
public:
    EnterKeyFilter(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                action_();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action_;
};

}  // namespace

TagDialog::TagDialog(const DialogContext& context, const QString& formName, const QString& caption,
                     const DialogButtons& buttons)
    : QDialog(context.parent),
      context_(context),
      frame_(*this),
      confirmButton_(makeButton(this, buttons.confirmName, buttons.confirmCaption)),
      cancelButton_(makeButton(this, buttons.cancelName, buttons.cancelCaption)),
      helpButton_(ui::makeHelpButton(this, context.platform))
{
    setObjectName(formName);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose, false);

    frame_.addButton(confirmButton_);
    frame_.addButton(cancelButton_);
    frame_.setHelpButton(helpButton_);

    connect(confirmButton_, &QPushButton::clicked, this, &TagDialog::confirm);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

int TagDialog::run()
{
    if (context_.edited)
        openOn(context_.text.decodeText(context_.edited->original));
    focusFirstField();
    ui::centreOnScreen(this);
    return context_.platform.runModal(*this);
}

void TagDialog::focusFirstField()
{
    // The base makes its buttons before a dialog adds its fields, so Tab
    // already walks the fields and then the buttons, round and round; but
    // the dialog would open on its confirm button. It opens on its first
    // field instead, unless the dialog chose one itself. Buttons a dialog
    // adds to the column are no fields either ("&Done" would take Space).
    if (focusWidget())
        return;
    for (QWidget* w = helpButton_->nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if (buttonColumn()->indexOf(w) >= 0)
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this) && !w->focusProxy()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void TagDialog::confirm()
{
    confirming_ = true;
    const bool written = apply(build());
    confirming_ = false;
    if (!written)
        return;
    // An element written back is done with; the dialogs that stay open for
    // the next insertion close too.
    if (editing())
        accept();
    else
        afterInsert();
}

void TagDialog::afterInsert()
{
    accept();
}

bool TagDialog::openOn(const QString& element)
{
    if (!readElement(element))
        return false;
    builtBefore_ = builtAsRead(element);
    // Only the confirm button writes the element back: the column's other
    // buttons write pieces at the caret, which here would replace it.
    for (int i = 0; i < buttonColumn()->count(); ++i) {
        auto* button = qobject_cast<QPushButton*>(buttonColumn()->itemAt(i)->widget());
        if (button && button != confirmButton_ && button != cancelButton_)
            button->setEnabled(false);
    }
    return true;
}

namespace {

// A text box of a dialog, put aside for a while and given back as it was.
struct MarkableBox {
    QWidget* box;
    std::function<void(const QString&)> set;
    QString was;
};

// The boxes a builder may ask to be filled: empty line edits (also those of
// combo boxes, and a URL box holding just its prefill) and multi-line boxes.
std::vector<MarkableBox> emptyBoxes(const QWidget& dialog)
{
    std::vector<MarkableBox> boxes;
    for (auto* edit : dialog.findChildren<QLineEdit*>()) {
        const bool empty = edit->text().isEmpty() || edit->text() == kUrlPrefill;
        if (!empty || qobject_cast<QAbstractSpinBox*>(edit->parent()))
            continue;
        boxes.push_back({edit, [edit](const QString& text) { edit->setText(text); }, edit->text()});
    }
    for (auto* box : dialog.findChildren<QPlainTextEdit*>()) {
        if (!box->toPlainText().isEmpty())
            continue;
        boxes.push_back({box, [box](const QString& text) { box->setPlainText(text); }, QString()});
    }
    return boxes;
}

void fill(const MarkableBox& box, const QString& text)
{
    // Nothing follows from it: no image size looked up, no box enabled.
    const QSignalBlocker quiet(box.box);
    box.set(text);
}

}  // namespace

QString TagDialog::builtAsRead(const QString& element)
{
    BuildResult built = build();
    if (built.ok())
        return built.text;
    // A hand-written element can leave a box empty that the builder asks
    // for (an image's file, a link's target). The text the builder would
    // write is taken with those boxes holding a character no page holds,
    // each box filled only where that gets the builder further: the mark
    // stands apart from what the edit writes there, and the attributes the
    // builder does not write stay unpaired, and so kept, in the merge.
    const QString mark(QChar(0xE000));
    std::vector<MarkableBox> filled;
    for (const MarkableBox& box : emptyBoxes(*this)) {
        fill(box, mark);
        BuildResult now = build();
        if (now.failure == built.failure) {
            fill(box, box.was);
            continue;
        }
        filled.push_back(box);
        built = std::move(now);
        if (built.ok())
            break;
    }
    for (const MarkableBox& box : filled)
        fill(box, box.was);
    // Still refused: the page's own text is compared with; the attributes
    // the builder does not write are then dropped.
    return built.ok() ? built.text : element;
}

bool TagDialog::readElement(const QString&)
{
    return false;
}

void TagDialog::write(const QString& text)
{
    if (!context_.edited)
        context_.insert(text);
    else if (confirming_)
        context_.writeBack(builtBefore_, text);
}

bool TagDialog::apply(const BuildResult& result)
{
    if (result.failure) {
        showMessage(result.failure->message);
        if (!result.failure->focusField.isEmpty()) {
            if (auto* field = findChild<QWidget*>(result.failure->focusField))
                field->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
    write(result.text);
    return true;
}

void TagDialog::showMessage(const QString& text)
{
    context_.platform.message(text, QStringLiteral("Orrinta"), ui::Buttons::Ok, ui::Icon::None);
}

QLineEdit* TagDialog::addTextField(const QString& objectName, const QString& label, const FieldOptions& options)
{
    auto* field = ui::makeLineEdit(this);
    field->setObjectName(objectName);
    auto* caption = new QLabel(label, this);
    caption->setObjectName(options.captionName);
    caption->setBuddy(field);
    rows()->addRow(caption, field);
    if (options.enterConfirms)
        confirmOnEnter(field);
    return field;
}

QComboBox* TagDialog::addComboField(const QString& objectName, const QString& label, const QStringList& items,
                                    bool editable, const FieldOptions& options)
{
    auto* field = new QComboBox(this);
    field->setObjectName(objectName);
    field->setEditable(editable);
    ui::keepWholeValues(field);
    field->setInsertPolicy(QComboBox::NoInsert);
    field->addItems(items);
    if (editable)
        field->setEditText(QString());
    auto* caption = new QLabel(label, this);
    caption->setObjectName(options.captionName);
    caption->setBuddy(field);
    rows()->addRow(caption, field);
    if (editable && options.enterConfirms)
        confirmOnEnter(field);
    return field;
}

QLabel* TagDialog::addCaptionedField(const QString& captionName, const QString& caption, QWidget* field,
                                     QWidget* buddy)
{
    auto* label = new QLabel(caption, this);
    label->setObjectName(captionName);
    label->setBuddy(buddy ? buddy : field);
    rows()->addRow(label, field);
    return label;
}

QLabel* TagDialog::addFieldBelowCaption(const QString& captionName, const QString& caption, QWidget* field,
                                        QWidget* buddy)
{
    QLabel* label = makeCaption(captionName, caption, this, buddy ? buddy : field);
    rows()->addRow(label);
    rows()->addRow(field);
    return label;
}

QCheckBox* TagDialog::addCheckBox(const QString& objectName, const QString& caption)
{
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(objectName);
    rows()->addRow(box);
    return box;
}

QPushButton* TagDialog::addButton(const QString& objectName, const QString& caption)
{
    auto* button = makeButton(this, objectName, caption);
    frame_.addButton(button);
    return button;
}

void TagDialog::confirmOnEnter(QLineEdit* field)
{
    connect(field, &QLineEdit::returnPressed, this, &TagDialog::confirm);
}

void TagDialog::confirmOnEnter(QComboBox* field)
{
    // An editable combo box hands an unused Enter back to its line edit, which
    // would then report it a second time: take the key before either sees it.
    // Typed keys reach the combo box, which holds the focus for its line edit
    // and passes them on directly, past the line edit's filters.
    field->installEventFilter(new EnterKeyFilter(field, [this] { confirm(); }));
    if (QLineEdit* edit = field->lineEdit())
        edit->installEventFilter(new EnterKeyFilter(edit, [this] { confirm(); }));
}

}  // namespace orr::tags
