// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/BuildResult.h"
#include "tags/DialogContext.h"
#include "tags/ShowDialog.h"
#include "ui/DialogFrame.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFormLayout>
#include <QVBoxLayout>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace orr::tags {

// The names and captions of a tag dialog's confirm and cancel buttons, given
// when it is made: tests and help find the buttons by these names.
struct DialogButtons {
    QString confirmName = QStringLiteral("OKButton");
    QString confirmCaption = QCoreApplication::translate("orr::tags::TagDialog", "&OK");
    QString cancelName = QStringLiteral("CancelButton");
    QString cancelCaption = QCoreApplication::translate("orr::tags::TagDialog", "&Cancel");
};

// How the kit makes a captioned row: the caption's own name (tests and
// help find captions by it), and whether Enter in the field confirms.
struct FieldOptions {
    QString captionName{};
    bool enterConfirms = true;
};

// The shape every tag dialog shares: its fields in rows at the left, the
// confirm button, "&Cancel" and the help picture button at the right. The
// confirm button and Enter in the listed fields read the fields, run the
// builder and either write its text into the document or show why not and
// stay open.
class TagDialog : public QDialog {
    Q_OBJECT
public:
    TagDialog(const DialogContext& context, const QString& formName, const QString& caption,
              const DialogButtons& buttons = {});

    // Centred and modal, through the platform. A dialog opened on an element
    // of the page (the context's `edited`) first reads it into its fields.
    int run();

    // Fills the fields from the element on the page being edited; false
    // when the element is not this dialog's kind (the fields stay as made).
    // Then what the builder writes for the fields as read is kept, so that
    // confirming without an edit leaves the page as it was.
    bool openOn(const QString& element);
    bool editing() const { return context_.edited != nullptr; }

    const DialogContext& context() const { return context_; }
    QPushButton* confirmButton() const { return confirmButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QToolButton* helpButton() const { return helpButton_; }

public slots:
    void confirm();

protected:
    // Reads the fields into the builder's struct and calls the builder.
    virtual BuildResult build() = 0;
    // After a successful write: closes. Dialogs that stay open override.
    virtual void afterInsert();
    // Writes the built text at the selection or, when editing, back over the
    // edited element.
    virtual void write(const QString& text);
    // Puts what a reader found in the element into the fields; the dialogs
    // that can edit an element on the page override it.
    virtual bool readElement(const QString& element);
    // A failure shows its message and moves the focus; true when written.
    bool apply(const BuildResult& result);

    QFormLayout* rows() const { return frame_.rows(); }
    QVBoxLayout* body() const { return frame_.body(); }
    QVBoxLayout* buttonColumn() const { return frame_.buttonColumn(); }

    // A field with its caption at its left.
    QLineEdit* addTextField(const QString& objectName, const QString& label, const FieldOptions& options = {});
    QComboBox* addComboField(const QString& objectName, const QString& label, const QStringList& items,
                             bool editable = true, const FieldOptions& options = {});
    // `field`, made by the dialog, with its named caption at its left. The
    // caption's mnemonic goes to `buddy`, by default the field.
    QLabel* addCaptionedField(const QString& captionName, const QString& caption, QWidget* field,
                              QWidget* buddy = nullptr);
    // A caption on a row of its own and `field` on the row below it; long
    // captions wrap. The caption's mnemonic goes to `buddy`, by default the field.
    QLabel* addFieldBelowCaption(const QString& captionName, const QString& caption, QWidget* field,
                                 QWidget* buddy = nullptr);
    QCheckBox* addCheckBox(const QString& objectName, const QString& caption);
    // A further button in the column below Cancel.
    QPushButton* addButton(const QString& objectName, const QString& caption);
    void confirmOnEnter(QLineEdit* field);
    void confirmOnEnter(QComboBox* field);

    // Shows a validation message the way every tag dialog does.
    void showMessage(const QString& text);

private:
    void focusFirstField();
    // What the builder writes for the fields as read from `element`.
    QString builtAsRead(const QString& element);

    DialogContext context_;
    QString builtBefore_;  // the builder's text for the fields as read
    bool confirming_ = false;
    ui::DialogFrame frame_;
    QPushButton* confirmButton_;
    QPushButton* cancelButton_;
    QToolButton* helpButton_;
};

template <class Dialog>
void showDialog(const DialogContext& context)
{
    Dialog dialog(context);
    dialog.run();
}

}  // namespace orr::tags
