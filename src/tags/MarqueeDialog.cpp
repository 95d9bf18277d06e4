// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/MultimediaReaders.h"
#include "tags/FieldPieces.h"
#include "tags/ImageBuilder.h"
#include "tags/ListChoiceText.h"
#include "tags/ListEntries.h"
#include "tags/MultimediaBuilders.h"
#include "tags/MultimediaDialogs.h"
#include "tags/TagDialog.h"
#include "ui/LineEdits.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace orr::tags {

// Collects the text and optional attributes of a scrolling marquee. Plain fields are read when
// build() runs, but behaviour, alignment and loop are kept as ready attribute texts, updated by
// signal handlers as the user picks or types, and build() uses those texts instead of the boxes.
// readElement() therefore has to restore both the stored texts and what the boxes show. The
// original text is kept beside the edit box so that its line ends survive when it isn't edited.
class MarqueeDialog : public TagDialog {
    Q_OBJECT
public:
    explicit MarqueeDialog(const DialogContext& context)
        : TagDialog(context, QStringLiteral("MARQUEE"), tr("Marquee"),
                    {.confirmName = QStringLiteral("Command1"), .cancelName = QStringLiteral("Command2")})
    {
        // A taller box: the scrolling text may run over several lines.
        auto* caption = new QLabel(tr("Enter text you wish to scroll in your marquee:"), this);
        caption->setObjectName(QStringLiteral("Label1"));
        text_ = new QPlainTextEdit(this);
        text_->setObjectName(QStringLiteral("Text1"));
        // Tab moves on to the next field instead of typing a tab into the text.
        text_->setTabChangesFocus(true);
        // Room for three lines plus 12 pixels: a line spacing of 16 gives 60.
        text_->setFixedHeight(text_->fontMetrics().lineSpacing() * 3 + 12);
        caption->setBuddy(text_);
        // Positions 0 and 1 put the caption and the box ahead of whatever the body layout already
        // holds.
        body()->insertWidget(0, caption);
        body()->insertWidget(1, text_);
        // Kept exactly as selected, because scrollingText() later compares the box with it.
        prefill_ = context.selectedText();
        text_->setPlainText(prefill_);

        auto* optional = new QLabel(tr("The items below are all optional attributes."), this);
        optional->setObjectName(QStringLiteral("Label12"));
        rows()->addRow(optional);

        // No field of this dialog confirms on Enter.
        behavior_ = addComboField(
            QStringLiteral("Combo2"), tr("Behavior:"),
            {QStringLiteral("Scroll(Default)"), QStringLiteral("Slide"), QStringLiteral("Alternate")}, true,
            {.captionName = QStringLiteral("Label2"), .enterConfirms = false});
        // activated comes from a choice by the user, not from text set by code, so readElement()
        // has to store behaviorText_ itself.
        connect(behavior_, &QComboBox::activated, this,
                [this](int index) { behaviorText_ = marqueeBehaviorAttribute(behavior_->itemText(index)); });
        align_ = addComboField(QStringLiteral("Combo1"), tr("Align:"),
                               {QStringLiteral("None"), QStringLiteral("Top"), QStringLiteral("Middle"),
                                QStringLiteral("Bottom(Default)")},
                               true, {.captionName = QStringLiteral("Label9"), .enterConfirms = false});
        // The image alignment's rule: "None" nothing, "Bottom(Default)" ALIGN=Bottom.
        connect(align_, &QComboBox::activated, this,
                [this](int index) { alignText_ = imageAlignAttribute(align_->itemText(index)); });

        // Radio buttons with the same parent exclude each other, so both belong to this box.
        // Neither is checked at the start, which build() passes on as "not left" and the builder
        // writes as Right.
        auto* direction = new QGroupBox(tr("Direction:"), this);
        direction->setObjectName(QStringLiteral("Frame3D1"));
        auto* directionLayout = new QHBoxLayout(direction);
        left_ = new QRadioButton(tr("Left"), direction);
        left_->setObjectName(QStringLiteral("Option3D1"));
        // No member keeps this button; readElement() finds it again by its object name.
        auto* right = new QRadioButton(tr("Right"), direction);
        right->setObjectName(QStringLiteral("Option3D2"));
        directionLayout->addWidget(left_);
        directionLayout->addWidget(right);
        directionLayout->addStretch(1);
        rows()->addRow(direction);

        loop_ = addComboField(QStringLiteral("Combo3"), tr("Loop:"), loopEntries(), true,
                              {.captionName = QStringLiteral("Label8"), .enterConfirms = false});
        // Typing and picking follow different rules, hence two connections: "None" picked from the
        // list leaves the attribute out, while "None" typed gives " LOOP=None". textEdited reports
        // only edits by the user, so setEditText() in readElement() doesn't run this handler.
        connect(loop_->lineEdit(), &QLineEdit::textEdited, this,
                [this](const QString& text) { loopText_ = loopAttributeTyped(text); });
        connect(loop_, &QComboBox::activated, this,
                [this](int index) { loopText_ = loopAttributeChosen(loop_->itemText(index)); });

        // Sizes and spacings in two columns, as they pair up.
        auto* grid = new QGridLayout;
        // Each field takes two grid columns, label and edit, so the second pair starts at column
        // 2. QT_TR_NOOP only marks the caption for translation; gridField() looks the translation
        // up.
        height_ = gridField(grid, 0, 0, "Text2", "Label4", QT_TR_NOOP("Height:"));
        vspace_ = gridField(grid, 0, 2, "Text6", "Label6", QT_TR_NOOP("Vspace:"));
        width_ = gridField(grid, 1, 0, "Text3", "Label3", QT_TR_NOOP("Width:"));
        hspace_ = gridField(grid, 1, 2, "Text7", "Label7", QT_TR_NOOP("Hspace:"));
        scrollAmount_ = gridField(grid, 2, 0, "Text8", "Label11", QT_TR_NOOP("ScrollAmount:"));
        scrollDelay_ = gridField(grid, 2, 2, "Text9", "Label10", QT_TR_NOOP("ScrollDelay:"));
        body()->addLayout(grid);

        background_ = new ColourField(context, QStringLiteral("Text4"), QStringLiteral("Text5"),
                                      QStringLiteral("Command4"), this);
        auto* colourCaption = new QLabel(tr("Background Color:"), this);
        colourCaption->setObjectName(QStringLiteral("Label5"));
        colourCaption->setBuddy(background_->edit());
        auto* colourRow = new QHBoxLayout;
        colourRow->addWidget(colourCaption);
        colourRow->addWidget(background_, 1);
        body()->addLayout(colourRow);
        setMinimumWidth(460);
    }

protected:
    BuildResult build() override
    {
        MarqueeFields fields;
        // Not the box's plain text, whose line ends are bare line feeds.
        fields.text = scrollingText();
        fields.directionLeft = left_->isChecked();
        fields.height = height_->text();
        fields.width = width_->text();
        fields.background = background_->text();
        fields.vspace = vspace_->text();
        fields.hspace = hspace_->text();
        fields.scrollAmount = scrollAmount_->text();
        fields.scrollDelay = scrollDelay_->text();
        // These come from the stored texts, not from the boxes. A box shows "3" where the builder
        // needs " LOOP=3".
        fields.behaviorText = behaviorText_;
        fields.alignText = alignText_;
        fields.loopText = loopText_;
        return buildMarqueeTag(fields);
    }
    bool readElement(const QString& element) override
    {
        // Nothing in the dialog changes unless the whole element could be read.
        const std::optional<MarqueeFields> fields = readMarquee(element);
        if (!fields)
            return false;
        // The page's text is the untouched one, line ends and all.
        prefill_ = fields->text;
        text_->setPlainText(prefill_);
        left_->setChecked(fields->directionLeft);
        // Unchecking Left isn't enough: an exclusive group keeps its checked button until another
        // one is checked. The name must stay the one given in the constructor.
        if (!fields->directionLeft)
            findChild<QRadioButton*>(QStringLiteral("Option3D2"))->setChecked(true);
        height_->setText(fields->height);
        width_->setText(fields->width);
        background_->edit()->setText(fields->background);
        vspace_->setText(fields->vspace);
        hspace_->setText(fields->hspace);
        scrollAmount_->setText(fields->scrollAmount);
        scrollDelay_->setText(fields->scrollDelay);
        // The stored texts are set directly because the setEditText() calls below don't trigger
        // the handlers. Without this, confirming at once would write the old choices.
        behaviorText_ = fields->behaviorText;
        alignText_ = fields->alignText;
        loopText_ = fields->loopText;
        // Shows the bare value: " BEHAVIOR=Slide" appears as "Slide", and an empty text leaves the
        // box empty.
        behavior_->setEditText(choiceValue(behaviorText_));
        align_->setEditText(choiceValue(alignText_));
        loop_->setEditText(choiceValue(loopText_));
        return true;
    }

private:
    // The box holds lines with bare line feeds; the document's lines end in
    // CR LF. An untouched selection goes back exactly as it came.
    QString scrollingText() const
    {
        // The comparison runs on bare line feeds, as the box gives them. With a selection of "a",
        // CR LF, "b", an unedited box yields "a", LF, "b", which equals the converted copy, so the
        // original is returned.
        const QString typed = text_->toPlainText();
        if (typed == QString(prefill_).replace(QLatin1String("\r\n"), QLatin1String("\n")))
            return prefill_;
        // replace() changes the string it is called on, so it works on a copy. After an edit,
        // every line end becomes CR LF, also those that were bare in the original.
        return QString(typed).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    }

    // Adds one label and its edit side by side, starting at the given column. The caption arrives
    // untranslated and goes through tr() here; the names become the widgets' object names.
    QLineEdit* gridField(QGridLayout* grid, int row, int column, const char* name, const char* labelName,
                         const char* caption)
    {
        auto* edit = ui::makeLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        auto* label = new QLabel(tr(caption), this);
        label->setObjectName(QString::fromLatin1(labelName));
        label->setBuddy(edit);
        grid->addWidget(label, row, column);
        grid->addWidget(edit, row, column + 1);
        return edit;
    }

    QPlainTextEdit* text_;
    // The text last loaded, from the selection or from an element, with its own line ends.
    QString prefill_;
    QComboBox* behavior_;
    QComboBox* align_;
    // Only Left needs a member, since anything else counts as Right.
    QRadioButton* left_;
    QComboBox* loop_;
    QLineEdit* height_;
    QLineEdit* vspace_;
    QLineEdit* width_;
    QLineEdit* hspace_;
    QLineEdit* scrollAmount_;
    QLineEdit* scrollDelay_;
    ColourField* background_;
    // The three list texts live while the dialog is open.
    QString behaviorText_;
    QString alignText_;
    QString loopText_;
};

// Instantiated where the class is complete, to match the extern declaration in
// MultimediaDialogs.h.
template void showDialog<MarqueeDialog>(const DialogContext& context);

}  // namespace orr::tags

#include "MarqueeDialog.moc"
