// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/LinkReader.h"
#include "tags/CaptionLabel.h"
#include "tags/LinkBuilder.h"
#include "tags/LinkDialogs.h"
#include "tags/TagDialog.h"
#include "ui/LineEdits.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orr::tags {

namespace {

// What the help frame says, at the start and for each choice.
constexpr const char* kOpeningHelp = QT_TRANSLATE_NOOP(
    "orr::tags::AnchorDialog",
    "Use: To link from a specific location in \"source\" document A (your document) to a specific "
    "point in a \"destination\" document B. The specific destination point could also be at a "
    "location in the source document A (your document). ");

constexpr const char* kSourceHelp = QT_TRANSLATE_NOOP(
    "orr::tags::AnchorDialog",
    "-In the Hyperlink text box, enter the text or inline image filename that will be hyperlinked "
    "to the Destination point in the target Document B.\n"
    "-In the next box enter the Destination Document Name and the Destination Anchor Name in the "
    "displayed format.  Remember the # sign between the document name and anchor name.\n"
    "-When the hyperlink text is selected by someone browsing your Web site, they will be linked to "
    "the Destination point in the Destination Document. ");

constexpr const char* kDestinationHelp = QT_TRANSLATE_NOOP(
    "orr::tags::AnchorDialog",
    "In the above box, enter the anchor name that will serve as a bookmark in the destination "
    "document");

}  // namespace

// Dialog for both ends of a link to a named place: the source that is clicked and the destination
// it leads to. The two radio buttons decide which fields are usable, what their captions and the
// help say, and what the fields start with. build() hands the state of the widgets to
// buildAnchor(), and readElement() goes the other way, filling the widgets from an existing
// element.
class AnchorDialog : public TagDialog {
    Q_OBJECT
public:
    // Opens with neither option chosen and with the check box and both text fields disabled;
    // chooseSource() or chooseDestination() enables what its mode uses.
    explicit AnchorDialog(const DialogContext& context)
        : TagDialog(context, QStringLiteral("ANCHOR1"), tr("Anchor"),
                    {.confirmName = QStringLiteral("Command1"), .cancelName = QStringLiteral("Command2")})
    {
        auto* choose = new QGroupBox(tr("Choose:"), this);
        choose->setObjectName(QStringLiteral("Frame3D1"));
        // Both buttons have the group box as parent, which is what makes Qt treat them as
        // exclusive. Keep them under one parent.
        sourceMode_ = new QRadioButton(tr("Enter Source Anchor Name in the"), choose);
        sourceMode_->setObjectName(QStringLiteral("Option3D1"));
        destinationMode_ = new QRadioButton(tr("Enter Destination Anchor Name in the"), choose);
        destinationMode_->setObjectName(QStringLiteral("Option3D2"));
        // Each option's caption goes on in a label below it: read as one.
        sourceMode_->setAccessibleName(tr("Enter Source Anchor Name in the Source Document A"));
        destinationMode_->setAccessibleName(tr("Enter Destination Anchor Name in the Destination Document B"));
        auto* chooseLayout = new QVBoxLayout(choose);
        chooseLayout->addWidget(sourceMode_);
        chooseLayout->addWidget(secondLine(QStringLiteral("Label3"), tr("Source Document A"), choose));
        chooseLayout->addWidget(destinationMode_);
        chooseLayout->addWidget(secondLine(QStringLiteral("Label2"), tr("Destination Document B"), choose));
        rows()->addRow(choose);

        graphic_ = addCheckBox(QStringLiteral("Check3D1"), tr("Hyperlinked Graphic"));
        graphic_->setEnabled(false);

        source_ = ui::makeLineEdit(this);
        source_->setObjectName(QStringLiteral("Source"));
        source_->setEnabled(false);
        source_->setMinimumWidth(440);
        // Its caption is shown only while it is in use; the name stays.
        source_->setAccessibleName(tr("Enter Hyperlink text or graphic"));
        // The caption starts empty and gets its text in chooseSource(); chooseDestination() clears
        // it again.
        sourceCaption_ = makeCaption(QStringLiteral("Panel3D2"), QString(), this, source_);
        rows()->addRow(sourceCaption_);
        rows()->addRow(source_);
        target_ = ui::makeLineEdit(this);
        target_->setObjectName(QStringLiteral("Target"));
        target_->setEnabled(false);
        targetCaption_ = makeCaption(QStringLiteral("Panel3D1"), tr("Enter Destination Anchor text:"), this,
                                     target_);
        rows()->addRow(targetCaption_);
        rows()->addRow(target_);

        auto* helpFrame = new QGroupBox(tr("Help:"), this);
        helpFrame->setObjectName(QStringLiteral("Frame3D2"));
        help_ = makeCaption(QStringLiteral("Label1"), tr(kOpeningHelp), helpFrame);
        // Room for ten lines is kept from the start, since the help text is swapped for one of
        // another length with each choice.
        help_->setMinimumHeight(help_->fontMetrics().lineSpacing() * 10);
        help_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto* helpLayout = new QVBoxLayout(helpFrame);
        helpLayout->addWidget(help_);
        rows()->addRow(helpFrame);

        confirmOnEnter(source_);
        confirmOnEnter(target_);
        // clicked() comes from the user and not from setChecked(), so code that checks a button
        // must call the matching choose method itself, as readElement() does. It also comes when
        // the button is already checked, and the fields are then filled afresh.
        connect(sourceMode_, &QRadioButton::clicked, this, [this] { chooseSource(); });
        connect(destinationMode_, &QRadioButton::clicked, this, [this] { chooseDestination(); });
        connect(graphic_, &QCheckBox::clicked, this, [this] { source_->setFocus(Qt::OtherFocusReason); });
    }

protected:
    BuildResult build() override
    {
        AnchorFields fields;
        // Before any choice neither button is checked, and the builder gets AnchorMode::None with
        // empty fields.
        fields.mode = sourceMode_->isChecked()        ? AnchorMode::Source
                      : destinationMode_->isChecked() ? AnchorMode::Destination
                                                      : AnchorMode::None;
        fields.graphic = graphic_->isChecked();
        fields.source = source_->text();
        fields.target = target_->text();
        return buildAnchor(fields);
    }
    // Sets the mode first and the values last. The choose methods write the selection or a sample
    // text into the fields, so filling in the element's values any earlier would lose them. An
    // element that cannot be read returns false before any widget is touched.
    bool readElement(const QString& element) override
    {
        const std::optional<AnchorFields> fields = readAnchor(element);
        if (!fields)
            return false;
        if (fields->mode == AnchorMode::Source) {
            sourceMode_->setChecked(true);
            chooseSource();
        } else {
            // Any mode other than Source is shown as a destination.
            destinationMode_->setChecked(true);
            chooseDestination();
        }
        // setChecked() does not emit clicked(), so the focus stays where the choose method put it.
        graphic_->setChecked(fields->graphic);
        source_->setText(fields->source);
        target_->setText(fields->target);
        return true;
    }

private:
    static QLabel* secondLine(const QString& name, const QString& text, QWidget* parent)
    {
        QLabel* label = makeCaption(name, text, parent);
        // Under the option's caption, past its round button.
        label->setIndent(22);
        return label;
    }

    // Switches to the source end: all three inputs become usable, the text to link starts as the
    // document's selection, and the target starts as a sample address. Whatever was typed in
    // either text field is replaced.
    void chooseSource()
    {
        sourceCaption_->setText(tr("Enter Hyperlink text or graphic"));
        targetCaption_->setText(tr("Enter Document name and Destination Anchor Name:"));
        source_->setEnabled(true);
        graphic_->setEnabled(true);
        source_->setText(context().selectedText());
        source_->setFocus(Qt::OtherFocusReason);
        help_->setText(tr(kSourceHelp));
        target_->setEnabled(true);
        // This is real text and not a placeholder, so build() passes it on unless the user edits
        // it. It shows the form the caption asks for: document, # sign, anchor name.
        target_->setText(QStringLiteral("http://www...document.html#[destination anchor name]"));
    }

    // Switches to the destination end, where only the target field is used. The source field is
    // emptied as well as disabled, because build() reads its text in either mode.
    void chooseDestination()
    {
        source_->clear();
        source_->setEnabled(false);
        graphic_->setEnabled(false);
        sourceCaption_->clear();
        targetCaption_->setText(tr("Enter Destination Anchor text:"));
        target_->setEnabled(true);
        const QString selected = context().selectedText();
        // The selection becomes the anchor text. With nothing selected, the bracketed sample goes
        // in as ordinary text and is read by build() like typed text.
        target_->setText(selected.isEmpty() ? QStringLiteral("[destination anchor text]") : selected);
        help_->setText(tr(kDestinationHelp));
        target_->setFocus(Qt::OtherFocusReason);
    }

    QRadioButton* sourceMode_;
    QRadioButton* destinationMode_;
    QCheckBox* graphic_;
    QLabel* sourceCaption_;
    QLineEdit* source_;
    QLabel* targetCaption_;
    QLineEdit* target_;
    QLabel* help_;
};

// The class exists only in this source file, so the template has to be instantiated here, after
// the full definition, for callers elsewhere to link against it.
template void showDialog<AnchorDialog>(const DialogContext& context);

}  // namespace orr::tags

#include "AnchorDialog.moc"
