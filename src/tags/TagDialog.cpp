// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/TagDialog.h"

#include "ui/Centre.h"
#include "ui/HelpButton.h"
#include "ui/Platform.h"
#include "ui/LineEdits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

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
                     const QString& confirmCaption)
    : QDialog(context.parent),
      context_(context),
      frame_(*this),
      confirmButton_(makeButton(this, QStringLiteral("OKButton"), confirmCaption)),
      cancelButton_(makeButton(this, QStringLiteral("CancelButton"), QStringLiteral("&Cancel"))),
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
    if (apply(build()))
        afterInsert();
}

void TagDialog::afterInsert()
{
    accept();
}

void TagDialog::write(const QString& text)
{
    context_.insert(text);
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

QLineEdit* TagDialog::addTextField(const QString& objectName, const QString& label, bool enterConfirms)
{
    auto* field = ui::makeLineEdit(this);
    field->setObjectName(objectName);
    auto* caption = new QLabel(label, this);
    caption->setBuddy(field);
    rows()->addRow(caption, field);
    if (enterConfirms)
        confirmOnEnter(field);
    return field;
}

QComboBox* TagDialog::addComboField(const QString& objectName, const QString& label, const QStringList& items,
                                    bool editable, bool enterConfirms)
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
    caption->setBuddy(field);
    rows()->addRow(caption, field);
    if (editable && enterConfirms)
        confirmOnEnter(field);
    return field;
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
