// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/CaptionLabel.h"
#include "tags/LinkBuilder.h"
#include "tags/LinkDialogs.h"
#include "tags/TagDialog.h"
#include "ui/LineEdits.h"

#include <QLineEdit>
#include <QPushButton>

namespace orr::tags {

namespace {

class MailtoDialog : public TagDialog {
public:
    explicit MailtoDialog(const DialogContext& context)
        : TagDialog(context, QStringLiteral("MAILTO"), QStringLiteral("MailTo:"))
    {
        confirmButton()->setObjectName(QStringLiteral("Command1"));
        cancelButton()->setObjectName(QStringLiteral("Command2"));
        email_ = ui::makeLineEdit(this);
        email_->setObjectName(QStringLiteral("Email"));
        email_->setMinimumWidth(340);
        rows()->addRow(makeCaption(QStringLiteral("Panel3D1"), QStringLiteral("Enter Email Address here:"), this,
                                   email_));
        rows()->addRow(email_);
        const QString selected = context.selectedText();
        leadText_ = ui::makeLineEdit(this, selected.isEmpty() ? QStringLiteral("You can email me at") : selected);
        leadText_->setObjectName(QStringLiteral("MailToText"));
        leadText_->setMinimumHeight(email_->sizeHint().height() * 3 / 2);
        rows()->addRow(makeCaption(QStringLiteral("Panel3D2"),
                                   QStringLiteral("Enter text that will precede your email address:"), this,
                                   leadText_));
        rows()->addRow(leadText_);
        confirmOnEnter(email_);
        confirmOnEnter(leadText_);
    }

protected:
    BuildResult build() override { return buildMailto({email_->text(), leadText_->text()}); }

private:
    QLineEdit* email_;
    QLineEdit* leadText_;
};

}  // namespace

void showMailtoDialog(const DialogContext& context)
{
    MailtoDialog dialog(context);
    dialog.run();
}

}  // namespace orr::tags
