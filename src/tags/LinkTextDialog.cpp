// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/LinkReader.h"
#include "tags/FieldPieces.h"
#include "tags/LinkBuilder.h"
#include "tags/LinkDialogs.h"
#include "tags/TagDialog.h"
#include "ui/LineEdits.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace orr::tags {

// Asks for the text and the URL of a hypertext link. The constructor creates both fields and puts
// the page's selected text into the first; build() passes their current values to buildTextLink,
// and readElement() goes the other way, filling them from an existing link through readTextLink.
// The two line up only as long as builder and reader agree on the same TextLinkFields.
class LinkTextDialog : public TagDialog {
    Q_OBJECT
public:
    explicit LinkTextDialog(const DialogContext& context)
        : TagDialog(context, QStringLiteral("LINKTEXT"), tr("Insert HyperText"),
                    {.confirmName = QStringLiteral("LtextOK"), .cancelName = QStringLiteral("Command2")})
    {
        linkText_ = ui::makeLineEdit(this, context.selectedText());
        linkText_->setObjectName(QStringLiteral("Ltext1"));
        linkText_->setMinimumWidth(360);
        addFieldBelowCaption(QStringLiteral("Panel3D1"), tr("Enter text to be hyperlinked below:"), linkText_);
        url_ = makeUrlCombo(context, QStringLiteral("httpsite"), this);
        addFieldBelowCaption(QStringLiteral("Panel3D2"),
                             tr("Enter URL, Anchor, Sound file or External Image to link to:"), url_);
        confirmOnEnter(linkText_);
        confirmOnEnter(url_);
    }

protected:
    // The braces fill TextLinkFields by position, text first and URL second. Both are strings, so
    // swapping them would still compile.
    BuildResult build() override { return buildTextLink({linkText_->text(), url_->currentText()}); }
    bool readElement(const QString& element) override
    {
        // Parsing comes before the first assignment, so an element of another kind returns false
        // and leaves both fields as they were.
        const std::optional<TextLinkFields> fields = readTextLink(element);
        if (!fields)
            return false;
        linkText_->setText(fields->linkText);
        // Sets the text of the edit line, so the URL need not be one of the combo's entries.
        url_->setEditText(fields->url);
        return true;
    }

private:
    QLineEdit* linkText_;
    QComboBox* url_;
};

// The class is defined only in this source file, so the template has to be instantiated here; the
// extern declaration in LinkDialogs.h lets callers link to it with just the forward declaration.
template void showDialog<LinkTextDialog>(const DialogContext& context);

}  // namespace orr::tags

#include "LinkTextDialog.moc"
