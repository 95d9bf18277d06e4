// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/ImageSize.h"
#include "tags/ImageReader.h"
#include "tags/ListChoiceText.h"
#include "tags/AlignPreviewBox.h"
#include "tags/CaptionLabel.h"
#include "tags/FieldPieces.h"
#include "tags/ImageBuilder.h"
#include "tags/ImageDialogs.h"
#include "tags/TagDialog.h"
#include "ui/LineEdits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace orr::tags {

namespace {

// Lets the user describe an inline image and turns the widgets into a whole tag, or through Insert
// into its attributes alone. The constructor builds the rows from top to bottom, fields() gathers
// the widgets into an ImageFields for the builders, and readElement goes the other way for an
// existing tag. The alignment and the video clip are kept as finished attribute text in align_ and
// video_, which change through a list choice, the video dialog or readElement. The size row
// connects to the file field, so the file rows have to be built before it.
constexpr const char* kImageFilter = QT_TRANSLATE_NOOP(
    "orr::tags::ImageDialog",
    "All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|BMP Files (*.bmp)|*.bmp|JPEG Files (*.jpg)|*.jpg");
// Marked here for translation and translated later through tr() in the class. The context given
// here has to stay the class's full name, or the lookup would miss.
constexpr const char* kLinkFilter = QT_TRANSLATE_NOOP("orr::tags::ImageDialog",
                                                      "All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|BMP Files "
                                                      "(*.bmp)|*.bmp|AU Files (*.au)|*.au|HTML Files (*.htm)|*.htm");

}  // namespace

// The widgets belong to their Qt parents, so the pointers kept here never need deleting. Object
// names matter to the code as well: readElement finds Option3D1, Combo1 and Command1 by name
// because no member points to them.
class ImageDialog : public TagDialog {
    Q_OBJECT
public:
    explicit ImageDialog(const DialogContext& context)
        : TagDialog(context, QStringLiteral("LINKGRPH"), tr("Insert Inline Image"),
                    {.confirmName = QStringLiteral("LgraphOK"), .cancelName = QStringLiteral("CANCELBUT")})
    {
        // "&Insert" stands between OK and Cancel.
        QPushButton* insert = addButton(QStringLiteral("Command2"), tr("&Insert"));
        buttonColumn()->removeWidget(insert);
        // Taking the button out of the layout did not destroy it; it now goes back in at index 1,
        // right after the first button.
        buttonColumn()->insertWidget(1, insert);
        // Without this the Tab key would follow the order of creation instead of the order on
        // screen.
        QWidget::setTabOrder(confirmButton(), insert);
        connect(insert, &QPushButton::clicked, this, [this] {
            // The dialog closes only if apply reports success, otherwise it stays open with the
            // entries intact.
            if (apply(buildImageAttributes(fields())))
                accept();
        });

        // The order of these calls sets the order on screen. It also matters to the code, since
        // addSizeRow uses the file_ that addFileRows creates.
        addTypeRow();
        addFileRows();
        addMapRows();
        addSizeRow();
        addAlignRows();
        addLinkRows();

        // A selection is usually words: it becomes the alternative text.
        alt_->setText(context.selectedText());
        // Has to come after the rows are built, because these pointers have no value before.
        for (QLineEdit* field : {file_->edit(), alt_, width_, height_, border_, vspace_, hspace_, directory_})
            confirmOnEnter(field);
        confirmOnEnter(link_);
    }

protected:
    BuildResult build() override { return buildImageTag(fields()); }
    bool readElement(const QString& element) override
    {
        const std::optional<ImageElement> image = readImage(element);
        // Leaves before any widget is touched, so a text that is no image keeps the dialog as it
        // was.
        if (!image)
            return false;
        const ImageFields& f = image->fields;
        figure_->setChecked(f.figure);
        // In an exclusive group the checked radio button cannot simply be unchecked. Checking its
        // partner is what switches the pair back to Image.
        if (!f.figure)
            findChild<QRadioButton*>(QStringLiteral("Option3D1"))->setChecked(true);
        // Setting the text from code does not emit editingFinished, so loading a tag does not
        // start the size lookup.
        file_->edit()->setText(f.fileName);
        alt_->setText(f.alt);
        directory_->setText(f.directory);
        width_->setText(f.width);
        height_->setText(f.height);
        border_->setText(f.border);
        vspace_->setText(f.vspace);
        hspace_->setText(f.hspace);
        // Stored separately from the box below, because setEditText does not emit activated and
        // the handler that normally sets align_ does not run.
        align_ = f.align;
        findChild<QComboBox*>(QStringLiteral("Combo1"))->setEditText(choiceValue(f.align));
        video_ = f.video;
        ismap_->setChecked(image->ismap);
        usemap_->setChecked(image->usemap);
        mapName_->setText(image->mapName);
        // The check boxes react to clicked, which setChecked does not emit, so the states that go
        // with them are set by hand here.
        mapName_->setEnabled(image->usemap);
        mapLabel_->setEnabled(image->usemap);
        linked_->setChecked(f.link);
        // As with the map name, the link box and its Browse button have to follow the check box
        // explicitly. This also keeps the focus from jumping to the link box while a tag is
        // loaded.
        link_->setEnabled(f.link);
        findChild<QPushButton*>(QStringLiteral("Command1"))->setEnabled(f.link);
        link_->setEditText(f.linkTarget);
        return true;
    }

private:
    // Takes a fresh snapshot of the widgets, shared by OK and Insert so that both work from the
    // same values.
    ImageFields fields()
    {
        ImageFields f;
        f.figure = figure_->isChecked();
        f.fileName = file_->text();
        f.alt = alt_->text();
        f.directory = directory_->text();
        f.width = width_->text();
        f.height = height_->text();
        f.border = border_->text();
        f.vspace = vspace_->text();
        f.hspace = hspace_->text();
        f.link = linked_->isChecked();
        f.linkTarget = link_->currentText();
        // Taken from the last list choice or the loaded tag, not from the combo box, so text
        // merely typed there does not reach the tag.
        f.align = align_;
        f.video = video_;
        // The map attribute follows the check boxes as they stand now.
        f.map = imageMapAttribute(ismap_->isChecked(), usemap_->isChecked(), mapName_->text());
        return f;
    }

    QLineEdit* lineEdit(const QString& name)
    {
        auto* edit = ui::makeLineEdit(this);
        edit->setObjectName(name);
        return edit;
    }

    void addTypeRow()
    {
        auto* type = new QGroupBox(tr("Image Type"), this);
        type->setObjectName(QStringLiteral("Frame3D3"));
        auto* image = new QRadioButton(tr("Image"), type);
        image->setObjectName(QStringLiteral("Option3D1"));
        // Image is chosen from the start, so one of the two types is selected even if the user
        // never touches the group.
        image->setChecked(true);
        figure_ = new QRadioButton(tr("Figure"), type);
        figure_->setObjectName(QStringLiteral("Option3D2"));
        auto* typeLayout = new QHBoxLayout(type);
        typeLayout->addWidget(image);
        typeLayout->addWidget(figure_);
        auto* video = new QPushButton(tr("&Video..."), this);
        video->setObjectName(QStringLiteral("Command4"));
        // Keeps Enter in a text box from opening the video dialog.
        video->setAutoDefault(false);
        connect(video, &QPushButton::clicked, this, [this] {
            // The video dialog stands on top of this one.
            DialogContext onTop = context();
            // This changes a copy, so the dialog's own context keeps its original parent.
            onTop.parent = this;
            // A cancelled clip leaves the one chosen before.
            if (std::optional<QString> clip = askVideoAttributes(onTop))
                video_ = *clip;
        });
        QLabel* legend = makeCaption(QStringLiteral("Label13"), tr("Netscape extensions are in red."), this);
        legend->setWordWrap(false);
        auto* row = new QHBoxLayout;
        row->addWidget(type);
        row->addWidget(video, 0, Qt::AlignBottom);
        row->addStretch(1);
        row->addWidget(legend, 0, Qt::AlignBottom);
        rows()->addRow(row);
    }

    void addFileRows()
    {
        file_ = new FileField(context(), QStringLiteral("GraphText"), QStringLiteral("Command3"), tr(kImageFilter),
                              this, tr("&Browse..."));
        addFieldBelowCaption(QStringLiteral("Label7"), tr("Enter filename of Inline Image:"), file_, file_->edit());
        alt_ = lineEdit(QStringLiteral("Alt"));
        addFieldBelowCaption(QStringLiteral("Label8"),
                             tr("Enter ALTernative text to replace image in text browsers:"), alt_);
        directory_ = lineEdit(QStringLiteral("Text6"));
        addFieldBelowCaption(QStringLiteral("Label14"), tr("Directory where image will reside:"), directory_);
    }

    void addMapRows()
    {
        ismap_ = new QCheckBox(tr("ISMAP - Server Side ImageMap"), this);
        ismap_->setObjectName(QStringLiteral("Check3D2"));
        usemap_ = new QCheckBox(tr("USEMAP - Client Side ImageMap"), this);
        usemap_->setObjectName(QStringLiteral("Check3D3"));
        mapName_ = lineEdit(QStringLiteral("Text7"));
        // Matches the unchecked USEMAP box at the start; the name becomes editable once that box
        // is clicked on.
        mapName_->setEnabled(false);
        mapLabel_ = makeCaption(QStringLiteral("Label15"), tr("Map name:"), this, mapName_);
        mapLabel_->setWordWrap(false);
        mapLabel_->setEnabled(false);
        auto* row = new QHBoxLayout;
        row->addWidget(ismap_);
        row->addWidget(usemap_);
        row->addWidget(mapLabel_);
        row->addWidget(mapName_, 1);
        rows()->addRow(row);
        // The two exclude each other; unchecking either leaves the map name alone.
        connect(ismap_, &QCheckBox::clicked, this, [this](bool checked) {
            if (!checked)
                return;
            // setChecked does not emit clicked, so the two handlers cannot set each other off. The
            // map name is greyed out but keeps its text, and comes back when USEMAP is chosen
            // again.
            usemap_->setChecked(false);
            mapLabel_->setEnabled(false);
            mapName_->setEnabled(false);
        });
        connect(usemap_, &QCheckBox::clicked, this, [this](bool checked) {
            // Returning early allows both boxes to be off, which a radio pair would not. The name
            // may then still hold text, but imageMapAttribute writes nothing.
            if (!checked)
                return;
            ismap_->setChecked(false);
            mapLabel_->setEnabled(true);
            mapName_->setEnabled(true);
        });
    }

    void addSizeRow()
    {
        // Left to right: Height, Width, Hspace, Vspace, Border; the extensions' captions are red.
        height_ = lineEdit(QStringLiteral("Text2"));
        width_ = lineEdit(QStringLiteral("Text1"));
        hspace_ = lineEdit(QStringLiteral("Text5"));
        vspace_ = lineEdit(QStringLiteral("Text4"));
        border_ = lineEdit(QStringLiteral("Text3"));
        // Paired by index with the fields array below, so both must keep the same order and
        // length. The captions are only marked here and get translated inside the loop.
        const std::pair<const char*, const char*> captions[] = {{"Label3", QT_TR_NOOP("Height ")},
                                                                {"Label2", QT_TR_NOOP("Width")},
                                                                {"Label6", QT_TR_NOOP("Hspace ")},
                                                                {"Label5", QT_TR_NOOP("Vspace")},
                                                                {"Label4", QT_TR_NOOP("Border ")}};
        QLineEdit* fields[] = {height_, width_, hspace_, vspace_, border_};
        auto* row = new QHBoxLayout;
        // The count has to match both arrays when a size box is added or removed.
        for (int i = 0; i < 5; ++i) {
            QLabel* label = makeCaption(QString::fromLatin1(captions[i].first), tr(captions[i].second), this,
                                        fields[i]);
            label->setWordWrap(false);
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, Qt::red);
            label->setPalette(palette);
            // Room for five digits in the box's own font, plus 12 pixels for frame and margins.
            fields[i]->setMaximumWidth(fields[i]->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
            row->addWidget(label);
            row->addWidget(fields[i]);
        }
        auto* fromFile = new QPushButton(tr("Si&ze from File"), this);
        fromFile->setObjectName(QStringLiteral("SizeFromFile"));
        fromFile->setAutoDefault(false);
        row->addWidget(fromFile);
        row->addStretch(1);
        rows()->addRow(row);
        // Stays empty until takeSizeFromFile has something to report.
        sizeNote_ = makeCaption(QStringLiteral("ImageSizeNote"), QString(), this);
        rows()->addRow(sizeNote_);
        connect(fromFile, &QPushButton::clicked, this, [this] { takeSizeFromFile(); });
        // A name typed or chosen fills boxes still empty; the button always does.
        connect(file_->edit(), &QLineEdit::editingFinished, this, [this] { takeSizeIfEmpty(); });
        // Qt runs slots in the order they were connected, so this sees the picked name only if the
        // file field's own handler was connected earlier and has finished.
        connect(file_->browseButton(), &QPushButton::clicked, this, [this] { takeSizeIfEmpty(); });
    }

    void takeSizeIfEmpty()
    {
        // Both boxes must be empty. A width of 100 with no height already stops the automatic
        // lookup, so a value typed by hand is not overwritten.
        if (width_->text().isEmpty() && height_->text().isEmpty() && !file_->text().isEmpty())
            takeSizeFromFile();
    }

    // Width and height from the image file's header; a file not found or
    // not readable leaves the boxes and says so.
    void takeSizeFromFile()
    {
        // Gathers the places the file may be in: the typed name and directory, the document's
        // folder, the path last picked and the configured image folder.
        const QStringList candidates = imageFileCandidates({file_->text(), directory_->text(),
                                                            context().documentFolder, context().state.PickedFilePath,
                                                            context().settings.imageDir});
        const ImageSizeReading reading = readImageSize(candidates, file_->text());
        // Set before the check below, so that a failure is explained and a message from an earlier
        // attempt does not linger.
        sizeNote_->setText(reading.note);
        if (!reading.size)
            return;
        // Overwrites whatever the boxes held; an image of 640 by 480 gives "640" and "480". Since
        // setText does not emit editingFinished, this cannot start another lookup.
        width_->setText(QString::number(reading.size->width()));
        height_->setText(QString::number(reading.size->height()));
    }

    void addAlignRows()
    {
        auto* align = new QComboBox(this);
        align->setObjectName(QStringLiteral("Combo1"));
        // Editable so that readElement can also show an alignment that is not in the list.
        align->setEditable(true);
        ui::keepWholeValues(align);
        // By default Qt adds a typed text to the list on Enter, which would turn it into an entry
        // that could then be chosen.
        align->setInsertPolicy(QComboBox::NoInsert);
        align->addItems(imageAlignEntries());
        // Adding items to an empty combo box selects the first one, None. Clearing the text makes
        // the box start blank, in step with the empty align_.
        align->setEditText(QString());
        QLabel* label = makeCaption(QStringLiteral("Label9"), tr("Align:"), this, align);
        label->setWordWrap(false);
        auto* row = new QHBoxLayout;
        row->addWidget(label);
        row->addWidget(align);
        row->addStretch(1);
        rows()->addRow(row);
        auto* frame = new QGroupBox(tr("Align Preview:"), this);
        frame->setObjectName(QStringLiteral("Frame3D2"));
        preview_ = new AlignPreviewBox(frame);
        auto* frameLayout = new QVBoxLayout(frame);
        frameLayout->addWidget(preview_);
        rows()->addRow(frame);
        // Only a choice from the list counts; typing alone changes nothing.
        connect(align, &QComboBox::activated, this, [this, align](int index) {
            // The entry is read by the index that was chosen, as both functions below expect the
            // exact list text.
            const QString entry = align->itemText(index);
            align_ = imageAlignAttribute(entry);
            preview_->showAlignment(alignPreview(entry));
        });
    }

    void addLinkRows()
    {
        linked_ = new QCheckBox(
            tr("Link Inline Image to &URL, External image, ImageMap file or Sound file, etc.  Enter"), this);
        linked_->setObjectName(QStringLiteral("Check3D1"));
        // The caption goes on in the label below: read as one.
        linked_->setAccessibleName(tr(
            "Link Inline Image to URL, External image, ImageMap file or Sound file, etc.  Enter appropriate item below:"));
        QLabel* second = makeCaption(QStringLiteral("Label1"), tr("appropriate item below:"), this);
        // Moves the second half of the caption in from the check box's left edge.
        second->setIndent(22);
        rows()->addRow(linked_);
        rows()->addRow(second);
        link_ = makeUrlCombo(context(), QStringLiteral("XimageLink"), this);
        // Disabled together with Browse until the check box is on. Text left in the box does no
        // harm, as buildImageTag ignores the target while the link is off.
        link_->setEnabled(false);
        // The label above names the box for a screen reader (an editable
        // combo box is otherwise announced by its text).
        link_->setAccessibleName(tr("URL, External image, ImageMap file or Sound file"));
        // The label was made before the combo box, so the two can be tied together only now.
        second->setBuddy(link_);
        auto* browse = new QPushButton(tr("B&rowse..."), this);
        browse->setObjectName(QStringLiteral("Command1"));
        browse->setAutoDefault(false);
        browse->setEnabled(false);
        auto* row = new QHBoxLayout;
        row->addWidget(link_, 1);
        row->addWidget(browse);
        rows()->addRow(row);
        // clicked comes from the user alone, so moving the focus here does not disturb loading a
        // tag.
        connect(linked_, &QCheckBox::clicked, this, [this, browse](bool checked) {
            link_->setEnabled(checked);
            browse->setEnabled(checked);
            if (checked)
                link_->setFocus(Qt::OtherFocusReason);
        });
        connect(browse, &QPushButton::clicked, this, [this] {
            // A cancelled pick leaves the current target in place.
            if (const std::optional<QString> name = pickFileTitle(context(), tr(kLinkFilter)))
                link_->setEditText(*name);
        });
    }

    // The pointers from here on have no initial value. The add functions called by the constructor
    // set them, so nothing may use one before its row is built.
    QRadioButton* figure_;
    FileField* file_;
    QLineEdit* alt_;
    QLineEdit* directory_;
    QCheckBox* ismap_;
    QCheckBox* usemap_;
    QLabel* mapLabel_;
    // The ALIGN text of the last choice in the list, and the video dialog's clip.
    QString align_;
    QString video_;
    QLineEdit* mapName_;
    QLineEdit* height_;
    QLineEdit* width_;
    QLineEdit* hspace_;
    QLineEdit* vspace_;
    QLineEdit* border_;
    AlignPreviewBox* preview_;
    QLabel* sizeNote_;
    QCheckBox* linked_;
    QComboBox* link_;
};

// The class is defined in this source file alone, so the template has to be instantiated here for
// callers that know just its name.
template void showDialog<ImageDialog>(const DialogContext& context);

}  // namespace orr::tags

#include "ImageDialog.moc"
