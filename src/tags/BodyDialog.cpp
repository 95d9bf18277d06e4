// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/FontRuleReaders.h"
#include "tags/BodyDialog.h"

#include "tags/AttributeText.h"
#include "tags/BodyBuilder.h"
#include "tags/CaptionLabel.h"
#include "tags/FieldPieces.h"
#include "tags/TagDialog.h"
#include "ui/TextControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orr::tags {

namespace {

constexpr const char* kImageFilter = QT_TRANSLATE_NOOP(
    "orr::tags::BodyDialog",
    "All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|BMP Files (*.bmp)|*.bmp|JPEG Files (*.jpg)|*.jpg");

const unsigned kDialogGrey = colourValue(192, 192, 192);

// Gathers five colours and a background image and delivers them in one of three ways: as a
// rewritten BODY tag, as attributes for a new document, or as an insertion into the open document.
// build() makes the text and, for an insertion, also finds the place and keeps it in insertAt_;
// write() then relies on that place, so it may run only after a build() that succeeded. The
// delivered attributes stay in attributes_, where showBodyDialog() picks them up once the dialog
// has run.
class BodyDialog : public TagDialog {
    Q_OBJECT
public:
    BodyDialog(const DialogContext& context, document::SearchState& search, int bodyForNewDocument)
        : TagDialog(context, QStringLiteral("BGCOLOR"), tr("Background/BGColor"),
                    {.confirmName = QStringLiteral("Command2"), .cancelName = QStringLiteral("Command1")}),
          search_(search),
          forNewDocument_(bodyForNewDocument == 1)
    {
        struct Row {
            const char* label;
            const char* caption;
            const char* field;
            const char* select;
            const char* sample;
            bool recoloured;
        };
        // The order of the rows is the order of colours_, and build() and readElement() address
        // the fields by that index. Moving a row without changing both would put, say, the link
        // colour into TEXT. The background row has no recoloured caption, as the other four stand
        // for text colours.
        static constexpr Row kRows[] = {
            {"Label1", QT_TR_NOOP("Background color:"), "Text1", "Command4", "Text5", false},
            {"Label2", QT_TR_NOOP("Text Color:"), "Text2", "Command3", "Text6", true},
            {"Label3", QT_TR_NOOP("Link Color:"), "Text3", "Command5", "Text7", true},
            {"Label4", QT_TR_NOOP("Visited Link Color:"), "Text4", "Command6", "Text8", true},
            {"Label7", QT_TR_NOOP("Active Link Color:"), "Text10", "Command8", "Text11", true},
        };
        auto* grid = new QGridLayout;
        int line = 0;
        for (const Row& row : kRows) {
            auto* field = new ColourField(context, QString::fromLatin1(row.field), QString::fromLatin1(row.sample),
                                          QString::fromLatin1(row.select), this);
            // The sample starts in the dialog's grey, so it looks blank until a colour is picked.
            field->paintSample(kDialogGrey);
            QLabel* caption = makeCaption(QString::fromLatin1(row.label), tr(row.caption), this, field->edit());
            caption->setWordWrap(false);
            grid->addWidget(caption, line, 0);
            grid->addWidget(field, line, 1);
            ++line;
            colours_.push_back(field);
            // The lambda holds the caption by value, since the loop variable is gone when a pick
            // happens; the caption as receiver ends the connection when it is destroyed.
            if (row.recoloured)
                connect(field, &ColourField::picked, caption,
                        [caption](unsigned value) { recolour(caption, value); });
        }
        rows()->addRow(grid);
        // Enter confirms in the first four colour fields, not in Active Link.
        for (int i = 0; i < 4; ++i)
            confirmOnEnter(colours_[std::size_t(i)]->edit());

        image_ = new FileField(context, QStringLiteral("Text9"), QStringLiteral("Command7"), tr(kImageFilter), this,
                               tr("&Browse..."));
        rows()->addRow(makeCaption(QStringLiteral("Label6"), tr("Enter graphic filename for background:"), this,
                                   image_->edit()));
        auto* uppercase = new QPushButton(tr("Uppercase"), this);
        uppercase->setObjectName(QStringLiteral("Command9"));
        // In a QDialog a push button is auto-default unless told otherwise, and Enter could then
        // press this one instead of confirming.
        uppercase->setAutoDefault(false);
        auto* imageRow = new QHBoxLayout;
        imageRow->addWidget(image_, 1);
        imageRow->addWidget(uppercase);
        rows()->addRow(imageRow);
        connect(uppercase, &QPushButton::clicked, this, [this] {
            image_->edit()->setText(image_->text().toUpper());
            image_->edit()->setFocus(Qt::OtherFocusReason);
        });
    }

    // Empty until write() has run, which is how the caller tells a cancelled dialog from a
    // confirmed one with no attributes.
    const std::optional<QString>& attributes() const { return attributes_; }

protected:
    // Editing and new documents return before the search, so only an insertion changes the shared
    // search state or can be refused for lack of a BODY tag.
    BuildResult build() override
    {
        BodyFields fields;
        fields.background = colours_[0]->text();
        fields.text = colours_[1]->text();
        fields.link = colours_[2]->text();
        fields.visitedLink = colours_[3]->text();
        fields.activeLink = colours_[4]->text();
        fields.image = image_->text();
        BuildResult result = buildBodyAttributes(fields);
        // The BODY tag being edited is written whole, with the attributes.
        if (editing() && result.ok())
            return BuildResult::success(QStringLiteral("<BODY") + result.text + QStringLiteral(">"));
        if (forNewDocument_ || !result.ok())
            return result;
        ui::TextControl& text = context().text;
        // The caret, the length and the position found are all byte offsets into the text
        // control's buffer, not QString indexes. The search state is changed even when no tag is
        // found.
        insertAt_ = locateBodyAttributes(text.characterPointer(), text.byteLength(), text.caretPosition(), search_,
                                         text.encoding());
        // Refusing here, before write(), is what makes the later dereference of insertAt_ valid.
        if (!insertAt_)
            return BuildResult::refuse(noBodyTagMessage());
        return result;
    }

    // Fills the fields from an existing BODY tag. When the element cannot be read it returns false
    // before any field is touched.
    bool readElement(const QString& element) override
    {
        const std::optional<BodyFields> fields = readBodyAttributes(element);
        if (!fields)
            return false;
        // Same order as kRows, one value for each entry of colours_; the loop below indexes this
        // array by the size of colours_.
        const QString values[] = {fields->background, fields->text, fields->link, fields->visitedLink,
                                  fields->activeLink};
        for (std::size_t i = 0; i < colours_.size(); ++i)
            colours_[i]->edit()->setText(values[i]);
        image_->edit()->setText(fields->image);
        return true;
    }

    void write(const QString& attributes) override
    {
        // build() wrapped the attributes as "<BODY" + attributes + ">", so five characters come
        // off the front and one off the end: of the 8 characters in "<BODY X>", mid(5, 2) keeps "
        // X". The base class gets the whole tag.
        if (editing()) {
            // What the new document's skeleton would take: the attributes alone.
            attributes_ = attributes.mid(5, attributes.size() - 6);
            TagDialog::write(attributes);
            return;
        }
        attributes_ = attributes;
        if (forNewDocument_)
            return;
        // The caret has to move first, because insert() writes at the selection; otherwise the
        // attributes would land wherever the user had left the caret.
        context().text.setCaretPosition(*insertAt_);
        context().insert(attributes);
    }

private:
    // A recoloured caption shows the picked colour; grey on the dialog's grey
    // would vanish, so it gets a black background then.
    static void recolour(QLabel* caption, unsigned value)
    {
        QPalette palette = caption->palette();
        palette.setColor(QPalette::WindowText, colourOf(value));
        // Raw colour values are compared, so only the exact grey 192, 192, 192 switches the
        // background to black; a neighbouring grey keeps the grey one.
        palette.setColor(QPalette::Window, colourOf(value == kDialogGrey ? 0 : kDialogGrey));
        // A QLabel does not paint its Window colour by default, so without this the background
        // chosen above would not show.
        caption->setAutoFillBackground(true);
        caption->setPalette(palette);
    }

    document::SearchState& search_;
    bool forNewDocument_;
    // In kRows order. The fields are children of the dialog, which deletes them.
    std::vector<ColourField*> colours_;
    FileField* image_;
    // Byte offset right after "<BODY", set only by build() when inserting into an open document.
    std::optional<qint64> insertAt_;
    std::optional<QString> attributes_;
};

}  // namespace

// Whatever run() returns is not looked at: the result is what write() left in attributes(), read
// before the dialog goes out of scope.
std::optional<QString> showBodyDialog(const DialogContext& context, document::SearchState& search,
                                      int bodyForNewDocument)
{
    BodyDialog dialog(context, search, bodyForNewDocument);
    dialog.run();
    return dialog.attributes();
}

}  // namespace orr::tags

#include "BodyDialog.moc"
