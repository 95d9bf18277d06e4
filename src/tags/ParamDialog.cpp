// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/MultimediaReaders.h"
#include "tags/MultimediaBuilders.h"
#include "tags/MultimediaDialogs.h"
#include "tags/TagDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orr::tags {

class ParamDialog : public TagDialog {
    Q_OBJECT
public:
    explicit ParamDialog(const DialogContext& context)
        : TagDialog(context, QStringLiteral("PARAMETR"), tr("Applet Parameter"),
                    {.confirmName = QStringLiteral("Command1"),
                     .confirmCaption = tr("&Insert"),
                     // Lines already written stay, so closing is "&Done" rather than a cancel.
                     .cancelName = QStringLiteral("Command2"),
                     .cancelCaption = tr("&Done")})
    {
        name_ = addTextField(QStringLiteral("Text1"), tr("Name:"), {.captionName = QStringLiteral("Label1")});
        value_ = addTextField(QStringLiteral("Text2"), tr("Value:"), {.captionName = QStringLiteral("Label2")});
        setMinimumWidth(360);
    }

protected:
    BuildResult build() override { return buildParamTag({name_->text(), value_->text()}); }
    bool readElement(const QString& element) override
    {
        const std::optional<ParamFields> fields = readParam(element);
        if (!fields)
            return false;
        name_->setText(fields->name);
        value_->setText(fields->value);
        return true;
    }
    // Stays open with its fields as they are, for the next parameter.
    void afterInsert() override {}

private:
    QLineEdit* name_;
    QLineEdit* value_;
};

template void showDialog<ParamDialog>(const DialogContext& context);

}  // namespace orr::tags

#include "ParamDialog.moc"
