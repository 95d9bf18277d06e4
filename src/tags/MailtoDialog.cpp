// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/LinkReader.h"
#include "tags/LinkBuilder.h"
#include "tags/LinkDialogs.h"
#include "tags/TagDialog.h"
#include "ui/LineEdits.h"

#include <QLineEdit>
#include <QPushButton>

namespace orr::tags {

// Asks for an email address and the words that lead up to it. The constructor creates both fields,
// build() passes their text to buildMailto, and readElement() refills them from an address block
// that readMailto accepts.
class MailtoDialog : public TagDialog {
    Q_OBJECT
public:
    explicit MailtoDialog(const DialogContext& context)
        : TagDialog(context, QStringLiteral("MAILTO"), tr("MailTo:"),
                    {.confirmName = QStringLiteral("Command1"), .cancelName = QStringLiteral("Command2")})
    {
        // The address starts out empty: a selection on the page is taken as lead text, not as the
        // address.
        email_ = ui::makeLineEdit(this);
        email_->setObjectName(QStringLiteral("Email"));
        email_->setMinimumWidth(340);
        addFieldBelowCaption(QStringLiteral("Panel3D1"), tr("Enter Email Address here:"), email_);
        const QString selected = context.selectedText();
        // The stock sentence is used only when nothing is selected; a selection replaces it whole.
        leadText_ = ui::makeLineEdit(this, selected.isEmpty() ? QStringLiteral("You can email me at") : selected);
        leadText_->setObjectName(QStringLiteral("MailToText"));
        // One and a half times the height of the address field, in whole pixels: a hint of 21
        // gives 63 / 2 = 31.
        leadText_->setMinimumHeight(email_->sizeHint().height() * 3 / 2);
        addFieldBelowCaption(QStringLiteral("Panel3D2"), tr("Enter text that will precede your email address:"),
                             leadText_);
        confirmOnEnter(email_);
        confirmOnEnter(leadText_);
    }

protected:
    // MailtoFields is filled by position, address first and lead text second, and both are
    // strings.
    BuildResult build() override { return buildMailto({email_->text(), leadText_->text()}); }
    bool readElement(const QString& element) override
    {
        // A block that readMailto turns down, for instance one whose link text differs from its
        // address, leaves the fields untouched.
        const std::optional<MailtoFields> fields = readMailto(element);
        if (!fields)
            return false;
        email_->setText(fields->email);
        leadText_->setText(fields->leadText);
        return true;
    }

private:
    QLineEdit* email_;
    QLineEdit* leadText_;
};

// Instantiated here because the class is complete only in this file; LinkDialogs.h declares it
// extern for the callers.
template void showDialog<MailtoDialog>(const DialogContext& context);

}  // namespace orr::tags

#include "MailtoDialog.moc"
