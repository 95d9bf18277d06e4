// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/FontRuleReaders.h"
#include "tags/FontRuleBuilders.h"
#include "tags/FontRuleDialogs.h"
#include "tags/TagDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orr::tags {

class RuleDialog : public TagDialog {
    Q_OBJECT
public:
    explicit RuleDialog(const DialogContext& context)
        : TagDialog(context, QStringLiteral("HR"), tr("<HR> - Netscape"),
                    {.confirmName = QStringLiteral("Command1"), .cancelName = QStringLiteral("Command2")})
    {
        size_ = addTextField(QStringLiteral("Text1"), tr("Size:"), {.captionName = QStringLiteral("Label1")});
        width_ = addTextField(QStringLiteral("Text2"), tr("Width:"), {.captionName = QStringLiteral("Label2")});
        noShade_ = addCheckBox(QStringLiteral("Check3D1"), tr("No Shading"));

        auto* frame = new QGroupBox(tr("Align"), this);
        frame->setObjectName(QStringLiteral("AlignFrme"));
        auto* layout = new QVBoxLayout(frame);
        left_ = option(layout, "Option3D1", QT_TR_NOOP("Left"));
        right_ = option(layout, "Option3D2", QT_TR_NOOP("Right"));
        center_ = option(layout, "Option3D3", QT_TR_NOOP("Center"));
        rows()->addRow(frame);
        setMinimumWidth(300);
    }

protected:
    BuildResult build() override
    {
        RuleFields fields;
        fields.size = size_->text();
        fields.width = width_->text();
        fields.noShade = noShade_->isChecked();
        fields.align = left_->isChecked()     ? RuleAlign::Left
                       : right_->isChecked()  ? RuleAlign::Right
                       : center_->isChecked() ? RuleAlign::Center
                                              : RuleAlign::None;
        return buildRuleTag(fields);
    }
    bool readElement(const QString& element) override
    {
        const std::optional<RuleFields> fields = readRuleTag(element);
        if (!fields)
            return false;
        size_->setText(fields->size);
        width_->setText(fields->width);
        noShade_->setChecked(fields->noShade);
        left_->setChecked(fields->align == RuleAlign::Left);
        right_->setChecked(fields->align == RuleAlign::Right);
        center_->setChecked(fields->align == RuleAlign::Center);
        return true;
    }

private:
    QRadioButton* option(QVBoxLayout* layout, const char* name, const char* caption)
    {
        auto* button = new QRadioButton(tr(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        layout->addWidget(button);
        return button;
    }

    QLineEdit* size_;
    QLineEdit* width_;
    QCheckBox* noShade_;
    QRadioButton* left_;
    QRadioButton* right_;
    QRadioButton* center_;
};

template void showDialog<RuleDialog>(const DialogContext& context);

}  // namespace orr::tags

#include "RuleDialog.moc"
