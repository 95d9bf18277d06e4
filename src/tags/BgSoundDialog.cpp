// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/MultimediaReaders.h"
#include "tags/FieldPieces.h"
#include "tags/ListChoiceText.h"
#include "tags/ListEntries.h"
#include "tags/MultimediaBuilders.h"
#include "tags/MultimediaDialogs.h"
#include "tags/TagDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orr::tags {

// Dialog that asks for a sound file and a loop count and hands both to buildBgSoundTag(). The file
// name is read from its field at build time, while the loop setting is kept in loopText_, which is
// updated on each edit, list choice or read of an existing element. Whatever sets the loop box
// from code must therefore set loopText_ too, as readElement() does.
class BgSoundDialog : public TagDialog {
    Q_OBJECT
public:
    explicit BgSoundDialog(const DialogContext& context)
        : TagDialog(context, QStringLiteral("BGSOUND"), tr("Background Sound"),
                    {.confirmName = QStringLiteral("Command2"), .cancelName = QStringLiteral("Command3")})
    {
        file_ = new FileField(context, QStringLiteral("Text1"), QStringLiteral("Command1"),
                              tr("All Files (*.*)|*.*|WAV Files (*.wav)|*.wav|AU Files (*.au)|*.au"), this,
                              tr("&Browse..."));
        confirmOnEnter(file_->edit());
        // The caption stays on one line and sets the dialog's width.
        addFieldBelowCaption(QStringLiteral("Label1"), tr("Enter the filename of the background sound:"), file_,
                             file_->edit())
            ->setWordWrap(false);

        loop_ = addComboField(QStringLiteral("Combo1"), tr("Loop:"), loopEntries(), true,
                              {.captionName = QStringLiteral("Label2")});
        // Typing and choosing each leave the loop text the builder reads.
        connect(loop_->lineEdit(), &QLineEdit::textEdited, this,
                [this](const QString& text) { loopText_ = loopAttributeTyped(text); });
        // Choosing from the list changes the text from code, which does not emit textEdited(), so
        // it needs its own connection. Typed and listed texts go through different functions.
        connect(loop_, &QComboBox::activated, this,
                [this](int index) { loopText_ = loopAttributeChosen(loop_->itemText(index)); });

        setMinimumWidth(400);
    }

protected:
    BuildResult build() override { return buildBgSoundTag({file_->text()}, loopText_); }
    bool readElement(const QString& element) override
    {
        const std::optional<BgSoundElement> sound = readBgSound(element);
        if (!sound)
            return false;
        file_->edit()->setText(sound->fields.fileName);
        loopText_ = sound->loop;
        // setEditText() triggers neither connection above, so loopText_ keeps the element's own
        // text from the line before.
        loop_->setEditText(choiceValue(sound->loop));
        return true;
    }

private:
    FileField* file_;
    QComboBox* loop_;
    // The LOOP text as last typed or chosen.
    QString loopText_;
};

// Emits the template for this class, which is defined only in this source file.
template void showDialog<BgSoundDialog>(const DialogContext& context);

}  // namespace orr::tags

#include "BgSoundDialog.moc"
