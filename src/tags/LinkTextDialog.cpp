// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/CaptionLabel.h"
#include "tags/FieldPieces.h"
#include "tags/LinkBuilder.h"
#include "tags/LinkDialogs.h"
#include "tags/TagDialog.h"
#include "ui/LineEdits.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace orr::tags {

namespace {

class LinkTextDialog : public TagDialog {
public:
    explicit LinkTextDialog(const DialogContext& context)
        : TagDialog(context, QStringLiteral("LINKTEXT"), QStringLiteral("Insert HyperText"))
    {
        confirmButton()->setObjectName(QStringLiteral("LtextOK"));
        cancelButton()->setObjectName(QStringLiteral("Command2"));
        linkText_ = ui::makeLineEdit(this, context.selectedText());
        linkText_->setObjectName(QStringLiteral("Ltext1"));
        linkText_->setMinimumWidth(360);
        rows()->addRow(makeCaption(QStringLiteral("Panel3D1"), QStringLiteral("Enter text to be hyperlinked below:"),
                                   this, linkText_));
        rows()->addRow(linkText_);
        url_ = makeUrlCombo(context, QStringLiteral("httpsite"), this);
        rows()->addRow(makeCaption(QStringLiteral("Panel3D2"),
                                   QStringLiteral("Enter URL, Anchor, Sound file or External Image to link to:"),
                                   this, url_));
        rows()->addRow(url_);
        confirmOnEnter(linkText_);
        confirmOnEnter(url_);
    }

protected:
    BuildResult build() override { return buildTextLink({linkText_->text(), url_->currentText()}); }

private:
    QLineEdit* linkText_;
    QComboBox* url_;
};

}  // namespace

void showLinkTextDialog(const DialogContext& context)
{
    LinkTextDialog dialog(context);
    dialog.run();
}

}  // namespace orr::tags
