// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/ListChoiceText.h"
#include "tags/MultimediaReaders.h"
#include "tags/AlignPreviewBox.h"
#include "tags/ImageBuilder.h"
#include "tags/MultimediaBuilders.h"
#include "tags/MultimediaDialogs.h"
#include "tags/TagDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orr::tags {

namespace {

// The applet's own descriptions, among the dialog's texts.
struct Texts {
    // Gives the free function below a tr() with the dialog's own translation context, so its texts
    // are looked up together with those of AppletDialog.
    Q_DECLARE_TR_FUNCTIONS(orr::tags::AppletDialog)
};

// What the preview's description says for an alignment entry.
QString appletAlignDescription(const QString& entry)
{
    // The comparisons are exact, including case and the "(Default)" suffix, so an entry reworded
    // in the alignment list must be reworded here too.
    if (entry == u"Top")
        return Texts::tr(
            "Aligns the top of the applet with the top of the tallest item (image, text, etc.) in "
            "the line.");
    if (entry == u"Bottom(Default)" || entry == u"Baseline")
        return Texts::tr("Aligns the bottom of the applet with the baseline of the text.");
    if (entry == u"Middle")
        return Texts::tr("Aligns the middle of the applet with the middle of the baseline text.");
    if (entry == u"Texttop")
        return Texts::tr("Aligns the top of the applet with the top of the tallest text in the line.");
    if (entry == u"Absbottom")
        return Texts::tr("Aligns the bottom of the applet with the bottom of the lowest item in the line.");
    if (entry == u"Absmiddle")
        return Texts::tr("Aligns the middle of the applet with the middle of the largest item in the line.");
    if (entry == u"Left")
        return Texts::tr(
            "Aligns applet to the left margin and wraps multiple lines of text next to (to the "
            "right of) the image.");
    if (entry == u"Right")
        return Texts::tr(
            "Aligns applet to the right margin and wraps multiple lines of text next to (to the "
            "left of) the image.");
    // An unknown entry gives an empty text, and the preview box then leaves its description line
    // hidden.
    return {};
}

}  // namespace

// Dialog for an applet element: seven text fields, an alignment list and a preview of the chosen
// alignment. The text fields are read straight from their widgets when the tag is built. The
// alignment takes another path: a choice goes through chooseAlignment(), which keeps the attribute
// text in alignText_ and redraws the preview, and build() uses that text, not what the combo box
// shows.
class AppletDialog : public TagDialog {
    Q_OBJECT
public:
    explicit AppletDialog(const DialogContext& context)
        : TagDialog(context, QStringLiteral("APPLET"), tr("Java Applet"),
                    {.confirmName = QStringLiteral("Command1"), .cancelName = QStringLiteral("Command2")})
    {
        // QT_TR_NOOP only marks the caption for translation; field() does the lookup when it calls
        // tr().
        code_ = field("Text1", "Label1", QT_TR_NOOP("Enter name of Java Applet:"));
        alt_ = field("Text4", "Label4", QT_TR_NOOP("ALTernative text for browsers not supporting Java:"));
        codebase_ = field("Text5", "Label5", QT_TR_NOOP("Codebase (Applet directory):"));
        height_ = field("Text2", "Label2", QT_TR_NOOP("Height:"));
        width_ = field("Text3", "Label3", QT_TR_NOOP("Width:"));
        vspace_ = field("Text6", "Label6", QT_TR_NOOP("Vspace:"));
        hspace_ = field("Text7", "Label7", QT_TR_NOOP("Hspace:"));
        align_ = addComboField(QStringLiteral("Combo1"), tr("Align:"), imageAlignEntries(), true,
                               {.captionName = QStringLiteral("Label8")});
        // Only choosing from the list sets the alignment; typed text is ignored.
        connect(align_, &QComboBox::activated, this,
                [this](int index) { chooseAlignment(align_->itemText(index)); });

        auto* frame = new QGroupBox(tr("Align Preview:"), this);
        frame->setObjectName(QStringLiteral("Frame3D2"));
        auto* frameLayout = new QVBoxLayout(frame);
        preview_ = new AlignPreviewBox(frame, tr("Blue box is Java Applet."), tr("Applet"));
        frameLayout->addWidget(preview_);
        body()->addWidget(frame);

        // Sets alignText_ and the preview to the state for "no entry". It has to come after
        // preview_ is created, because chooseAlignment() uses that pointer.
        chooseAlignment(QString());
        setMinimumWidth(460);
    }

protected:
    BuildResult build() override
    {
        // The values are matched to the members of AppletFields by position: height and width come
        // before the alternative text here, although the dialog shows them after it. All are
        // strings, so a swapped pair would still compile.
        return buildAppletTag({code_->text(), height_->text(), width_->text(), alt_->text(), codebase_->text(),
                               vspace_->text(), hspace_->text()},
                              alignText_);
    }
    // The applet's own fields; its PARAM lines stay on the page as they are.
    bool readElement(const QString& element) override
    {
        // Elements that readApplet() does not recognise are turned down before any field changes.
        const std::optional<AppletElement> applet = readApplet(element);
        if (!applet)
            return false;
        const AppletFields& f = applet->fields;
        code_->setText(f.code);
        alt_->setText(f.alt);
        codebase_->setText(f.codebase);
        height_->setText(f.height);
        width_->setText(f.width);
        vspace_->setText(f.vspace);
        hspace_->setText(f.hspace);
        // The attribute text is taken over as read, so building again without touching the list
        // passes on the same alignment. The box gets only its value for display.
        alignText_ = applet->align;
        align_->setEditText(choiceValue(applet->align));
        return true;
    }

private:
    QLineEdit* field(const char* name, const char* labelName, const char* caption)
    {
        return addTextField(QString::fromLatin1(name), tr(caption), {.captionName = QString::fromLatin1(labelName)});
    }

    // The image dialog's alignment rule and preview, with the applet's own descriptions.
    void chooseAlignment(const QString& entry)
    {
        alignText_ = imageAlignAttribute(entry);
        AlignPreview preview = alignPreview(entry);
        // Replaces the image wording only where the image preview has a description; an entry
        // without one stays without one.
        if (!preview.description.isEmpty())
            preview.description = appletAlignDescription(entry);
        preview_->showAlignment(preview);
    }

    QLineEdit* code_;
    QLineEdit* alt_;
    QLineEdit* codebase_;
    QLineEdit* height_;
    QLineEdit* width_;
    QLineEdit* vspace_;
    QLineEdit* hspace_;
    QComboBox* align_;
    // The ALIGN text of the last choice in the list.
    QString alignText_;
    AlignPreviewBox* preview_;
};

// Instantiated here because the dialog class is visible in this source file alone.
template void showDialog<AppletDialog>(const DialogContext& context);

}  // namespace orr::tags

#include "AppletDialog.moc"
