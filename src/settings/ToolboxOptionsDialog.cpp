// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ToolboxOptionsDialog.h"

#include "ui/Centre.h"
#include "ui/DialogFrame.h"
#include "ui/HelpButton.h"
#include "ui/Platform.h"
#include "ui/LineEdits.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

namespace orr::toolbox {

namespace {

// The caption boxes skip element 1; the text boxes count from 0.
constexpr std::array<int, kCustomButtonCount> kCaptionElements = {0, 2, 3, 4, 5};

// Shows the custom toolbox buttons as rows of two text boxes, caption and inserted text, and lets
// the user change them. The constructor fills the boxes from the stored values and keeps them in
// captions_ and texts_ under the row index, which confirm() and rows() share. OK goes to
// confirm(), which accepts the dialog after the texts pass its check; editToolboxButtons() then
// collects rows(), and toolboxEntriesToWrite() picks from them what has to be written to the file.
class ToolboxOptionsDialog : public QDialog {
public:
    ToolboxOptionsDialog(ui::Platform& platform, QWidget* parent, const CustomButtons& stored)
        : QDialog(parent), platform_(platform)
    {
        setObjectName(QStringLiteral("TOOLOPTI"));
        setWindowTitle(QCoreApplication::translate("ToolboxOptionsDialog", "Toolbox Options"));
        auto* intro = new QLabel(
            QCoreApplication::translate("ToolboxOptionsDialog",
                                        "Type in the respective Button text and Insertted text in the "
                                        "appropriate boxes below to change buttons on the user-defined "
                                        "toolbox."),
            this);
        intro->setObjectName(QStringLiteral("Label1"));
        intro->setWordWrap(true);
        auto* grid = new QGridLayout;
        grid->addWidget(new QLabel(QCoreApplication::translate("ToolboxOptionsDialog", "Text on Button"), this), 0,
                        1);
        grid->addWidget(new QLabel(QCoreApplication::translate("ToolboxOptionsDialog", "Inserted Text"), this), 0,
                        2);
        // `row` counts from 0 and feeds three numberings: the grid row is one higher because the
        // headings occupy row 0, the visible number starts at kFirstCustomButton, and the object
        // names use their own elements. For row 1 the boxes are "Text1_2" and "Text2_1", in grid
        // row 2.
        for (int row = 0; row < kCustomButtonCount; ++row) {
            auto* label = new QLabel(
                QCoreApplication::translate("ToolboxOptionsDialog", "Button %1").arg(kFirstCustomButton + row),
                this);
            auto* caption = ui::makeLineEdit(this, stored.captions[std::size_t(row)]);
            caption->setObjectName(QStringLiteral("Text1_%1").arg(kCaptionElements[std::size_t(row)]));
            auto* text = ui::makeLineEdit(this, stored.texts[std::size_t(row)]);
            text->setObjectName(QStringLiteral("Text2_%1").arg(row));
            text->setMinimumWidth(260);
            // The column heading is no label of one box: each is named for its row.
            caption->setAccessibleName(
                QCoreApplication::translate("ToolboxOptionsDialog", "Button %1, Text on Button")
                    .arg(kFirstCustomButton + row));
            text->setAccessibleName(QCoreApplication::translate("ToolboxOptionsDialog", "Button %1, Inserted Text")
                                        .arg(kFirstCustomButton + row));
            label->setBuddy(caption);
            grid->addWidget(label, row + 1, 0);
            grid->addWidget(caption, row + 1, 1);
            grid->addWidget(text, row + 1, 2);
            // The arrays hold plain pointers; the boxes are children of the dialog and are deleted
            // with it.
            captions_[std::size_t(row)] = caption;
            texts_[std::size_t(row)] = text;
        }
        auto* ok = new QPushButton(QCoreApplication::translate("ToolboxOptionsDialog", "&OK"), this);
        ok->setObjectName(QStringLiteral("Command1"));
        auto* cancel = new QPushButton(QCoreApplication::translate("ToolboxOptionsDialog", "&Cancel"), this);
        cancel->setObjectName(QStringLiteral("Command2"));
        // Return in a text box would otherwise press an auto-default button, which could close the
        // dialog in the middle of an edit.
        ok->setAutoDefault(false);
        cancel->setAutoDefault(false);
        connect(ok, &QPushButton::clicked, this, &ToolboxOptionsDialog::confirm);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

        ui::DialogFrame layout(*this);
        layout.body()->addWidget(intro);
        layout.body()->addLayout(grid);
        layout.addButton(ok);
        layout.addButton(cancel);
        layout.setHelpButton(ui::makeHelpButton(this, platform));
    }

    CustomButtons rows() const
    {
        // Copies the boxes as they stand, half-filled rows included; toolboxEntriesToWrite()
        // leaves those out later.
        CustomButtons rows;
        for (std::size_t row = 0; row < std::size_t(kCustomButtonCount); ++row) {
            rows.captions[row] = captions_[row]->text();
            rows.texts[row] = texts_[row]->text();
        }
        return rows;
    }

private:
    // The settings file holds one line an entry: a row it would refuse is
    // shown, and the dialog stays open, rather than closing as if stored.
    void confirm()
    {
        for (std::size_t row = 0; row < std::size_t(kCustomButtonCount); ++row) {
            for (QLineEdit* box : {captions_[row], texts_[row]}) {
                // A row with an empty box is passed over even if the other box holds a line break,
                // because toolboxEntriesToWrite() will not write that row. With the caption "Bold"
                // and a text broken over two lines, the caption passes and the text box is
                // reported. Rows the user did not touch are checked as well.
                if (captions_[row]->text().isEmpty() || texts_[row]->text().isEmpty() || !hasLineBreak(box->text()))
                    continue;
                platform_.message(
                    QCoreApplication::translate("ToolboxOptionsDialog",
                                                "The %1 of Button %2 holds a line break, which the settings file "
                                                "cannot store. Remove it (write <BR> for a break in the page).")
                        .arg(box == captions_[row]
                                 ? QCoreApplication::translate("ToolboxOptionsDialog", "text on the button")
                                 : QCoreApplication::translate("ToolboxOptionsDialog", "inserted text"))
                        .arg(kFirstCustomButton + int(row)),
                    QStringLiteral("Orrinta"), ui::Buttons::Ok, ui::Icon::Exclamation);
                // The focus goes to the box just reported, and the return skips accept(). One box
                // is reported for each press of OK, so a second bad box shows up at the next
                // press.
                box->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
        accept();
    }

    static bool hasLineBreak(const QString& text)
    {
        // Either character counts alone, so breaks written as "\n", "\r" or "\r\n" are all found.
        return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    }

    ui::Platform& platform_;
    std::array<QLineEdit*, kCustomButtonCount> captions_{};
    std::array<QLineEdit*, kCustomButtonCount> texts_{};
};

}  // namespace

std::optional<CustomButtons> editToolboxButtons(ui::Platform& platform, QWidget* parent, const CustomButtons& stored)
{
    ToolboxOptionsDialog dialog(platform, parent, stored);
    ui::centreOnScreen(&dialog);
    if (platform.runModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    // The rows are returned whole, changed or not; the caller needs the stored values again to
    // tell which ones differ.
    return dialog.rows();
}

QList<QPair<QString, QString>> toolboxEntriesToWrite(const CustomButtons& rows, const CustomButtons& stored)
{
    QList<QPair<QString, QString>> entries;
    for (int row = 0; row < kCustomButtonCount; ++row) {
        const QString& caption = rows.captions[std::size_t(row)];
        const QString& text = rows.texts[std::size_t(row)];
        // A row left as shown stays in the file as it stands.
        const bool edited = caption != stored.captions[std::size_t(row)] || text != stored.texts[std::size_t(row)];
        // If ("Bold", "<B>") was stored, ("Strong", "<B>") yields an entry, but ("", "<B>") yields
        // none: clearing a box does not remove the row from the file. The entry carries both texts
        // even when one of them changed.
        if (edited && !caption.isEmpty() && !text.isEmpty())
            entries.append({customButtonKey(row), customButtonEntry(caption, text)});
    }
    return entries;
}

}  // namespace orr::toolbox
