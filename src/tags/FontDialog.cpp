// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/FontRuleReaders.h"
#include "tags/FieldPieces.h"
#include "tags/FontRuleBuilders.h"
#include "tags/FontRuleDialogs.h"
#include "tags/TagDialog.h"
#include "ui/Platform.h"
#include "ui/TextControl.h"
#include "ui/Twips.h"
#include "ui/LineEdits.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace orr::tags {

namespace {

// The font dialog opens at its designed place rather than centred.
constexpr int kLeftTwips = 2730;
constexpr int kTopTwips = 3315;

}  // namespace

// Edits the face list and colour of a FONT pair. For an existing element readElement fills both
// boxes and keeps the text between the tags, and build writes that text back inside the new pair.
class FontDialog : public TagDialog {
    Q_OBJECT
public:
    explicit FontDialog(const DialogContext& context)
        : TagDialog(context, QStringLiteral("FONT"), tr("Font"),
                    {.confirmName = QStringLiteral("Command3"), .cancelName = QStringLiteral("Command2")})
    {
        faces_ = ui::makeLineEdit(this);
        faces_->setObjectName(QStringLiteral("Text2"));
        confirmOnEnter(faces_);
        auto* addFont = new QPushButton(tr("&Add Font..."), this);
        addFont->setObjectName(QStringLiteral("Command1"));
        // Push buttons in a Qt dialog are auto-default, so Enter could otherwise open the font
        // picker instead of confirming.
        addFont->setAutoDefault(false);
        connect(addFont, &QPushButton::clicked, this, &FontDialog::addFont);
        auto* faceRow = new QWidget(this);
        auto* faceLayout = new QHBoxLayout(faceRow);
        faceLayout->setContentsMargins(0, 0, 0, 0);
        faceLayout->addWidget(faces_, 1);
        faceLayout->addWidget(addFont);
        faceRow->setFocusProxy(faces_);
        addCaptionedField(QStringLiteral("Label2"), tr("Font Face:"), faceRow, faces_);

        colour_ = new ColourField(context, QStringLiteral("Text1"), QStringLiteral("Text5"),
                                  QStringLiteral("Command4"), this);
        confirmOnEnter(colour_->edit());
        addCaptionedField(QStringLiteral("Label1"), tr("Font Color:"), colour_, colour_->edit());
        setMinimumWidth(420);
    }

protected:
    BuildResult build() override
    {
        // An edited element's content wins over the selection even when it is empty, because an
        // engaged optional holding an empty string still counts as set.
        return buildFontTag({colour_->text(), faces_->text()}, content_ ? *content_ : context().selectedText());
    }
    bool readElement(const QString& element) override
    {
        const std::optional<FontElement> font = readFontTag(element);
        // Nothing has been changed at this point, so an element that is no FONT pair leaves both
        // boxes as they were.
        if (!font)
            return false;
        faces_->setText(font->fields.faces);
        colour_->edit()->setText(font->fields.colour);
        content_ = font->content;
        return true;
    }

    // An empty pair leaves the caret between its tags, ready for typing.
    void write(const QString& text) override
    {
        // Asked before the base class writes, since the insertion can change the selection.
        const bool wrapping = context().text.hasSelection();
        TagDialog::write(text);
        // This counts on the caret standing right behind the inserted text. With the face Arial
        // and no colour attribute the pair is 26 characters long, and going back 7 from its end
        // lands at 19, just after the opening tag.
        if (!wrapping && !editing())
            context().text.setCaretPosition(context().text.caretPosition() - kFontCloseLength);
    }

    void showEvent(QShowEvent* event) override
    {
        // The base class goes first so that the move below has the last word on the position.
        TagDialog::showEvent(event);
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QPoint origin = screen->geometry().topLeft();
            // A twip is 1/1440 inch, so at 96 DPI the offsets come to 182 and 221 pixels from the
            // primary screen's top left corner.
            move(origin.x() + ui::twipsToPixels(kLeftTwips, logicalDpiX()),
                 origin.y() + ui::twipsToPixels(kTopTwips, logicalDpiY()));
        }
    }

private:
    void addFont()
    {
        // The picker starts from a default choice, not from the faces already listed. Cancelling
        // leaves the list alone, and of a choice just the family name is used.
        if (const std::optional<ui::FontChoice> choice = context().platform.fontDialog(ui::FontChoice{}))
            faces_->setText(appendFontFace(faces_->text(), choice->family));
    }

    QLineEdit* faces_;
    ColourField* colour_;
    // The edited element's content, written back between its tags.
    std::optional<QString> content_;
};

// FontRuleDialogs.h declares this instantiation extern and knows the class by name alone, so it
// has to be made here, where the class is complete.
template void showDialog<FontDialog>(const DialogContext& context);

}  // namespace orr::tags

#include "FontDialog.moc"
