// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/AttributeText.h"
#include "tags/ImageMapReader.h"
#include "tags/ImageMapDialog.h"

#include "tags/FieldPieces.h"
#include "tags/MapAreaBuilder.h"
#include "tags/ShapePicture.h"
#include "tags/TagDialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace orr::tags {

namespace {

// The map reader splits a circle into three values, a rectangle into four and a polygon into six,
// so six fields hold the longest of them. Every loop over the coordinate fields, their captions
// and the builder's coordinates runs to this count.
constexpr int kCoordinateFields = 6;

}  // namespace

// Serves three jobs with one set of fields: writing a new map area by area, editing a whole map,
// and editing a single AREA tag. readElement() decides which kind of edit it is, and build()
// follows that choice through editedMap_ and editing(). For a new map, MapStarted in the shared
// state carries from one insert to the next whether the map is already open.
class ImageMapDialog : public TagDialog {
    Q_OBJECT
public:
    explicit ImageMapDialog(const DialogContext& context)
        : TagDialog(context, QStringLiteral("USEMAP"), tr("UseMap - Client Side ImageMap"),
                    {.confirmName = QStringLiteral("Command3"),
                     .confirmCaption = tr("&Insert"),
                     .cancelName = QStringLiteral("Command1")})
    {
        auto* done = new QPushButton(tr("&Done"), this);
        done->setObjectName(QStringLiteral("Command2"));
        // Push buttons in a dialog are auto-default unless told otherwise, so without this Enter
        // could press Done and end the map.
        done->setAutoDefault(false);
        buttonColumn()->insertWidget(1, done);
        // Done goes past build(): whatever stands in the fields is left unwritten, and only the
        // end of the map goes out before the dialog accepts.
        connect(done, &QPushButton::clicked, this, [this] {
            write(kMapEnd.toString());
            accept();
        });
        // This dialog has no help button.
        helpButton()->hide();

        // Enter in these fields does nothing of its own.
        mapName_ = addTextField(QStringLiteral("Text1"), tr("Map Name:"),
                                {.captionName = QStringLiteral("Label1"), .enterConfirms = false});

        auto* frame = new QGroupBox(tr("Shape"), this);
        frame->setObjectName(QStringLiteral("Frame3D1"));
        auto* shapes = new QHBoxLayout(frame);
        addShape(shapes, QStringLiteral("Option3D1"), tr("Circle"), QStringLiteral("Shape1"),
                 ShapePicture::Kind::Circle, MapShapeButton::Circle);
        addShape(shapes, QStringLiteral("Option3D2"), tr("Rectangle"), QStringLiteral("Shape2"),
                 ShapePicture::Kind::Rect, MapShapeButton::Rect);
        addShape(shapes, QStringLiteral("Option3D3"), tr("Polygon"), QStringLiteral("Shape3"),
                 ShapePicture::Kind::Triangle, MapShapeButton::Poly);
        shapes->addStretch(1);
        rows()->addRow(frame);

        // The names continue from the map name's Text1: i = 0 gives Text2 and Label2, i = 5 gives
        // Text7 and Label7.
        for (int i = 0; i < kCoordinateFields; ++i) {
            coordinates_[i] = addTextField(
                QStringLiteral("Text%1").arg(i + 2), QString(),
                {.captionName = QStringLiteral("Label%1").arg(i + 2), .enterConfirms = false});
            // The label is made along with the field, so it is looked up here and kept for
            // setMapShape() to give it a new caption.
            captions_[i] = qobject_cast<QLabel*>(rows()->labelForField(coordinates_[i]));
            rows()->setRowVisible(coordinates_[i], false);
        }

        url_ = makeUrlCombo(context, QStringLiteral("Combo1"), this);
        addCaptionedField(QStringLiteral("Label8"), tr("Link to URL:"), url_);
        target_ = addTextField(QStringLiteral("Text9"), tr("Target frame:"),
                               {.captionName = QStringLiteral("Label9"), .enterConfirms = false});

        // Each opening starts a new map, whose shape is chosen afresh.
        context.state.MapStarted = 0;
        setMinimumWidth(420);
        // Room for the most coordinate fields from the start, so the dialog
        // keeps its size and place when a shape shows its fields.
        for (QLineEdit* field : coordinates_)
            rows()->setRowVisible(field, true);
        // Hidden rows do not count in the size hint, so this has to run between the two loops,
        // while all six rows are shown.
        setMinimumHeight(sizeHint().height());
        for (QLineEdit* field : coordinates_)
            rows()->setRowVisible(field, false);
        // Takes up the height that hidden coordinate rows leave free, so the rows above are not
        // spread apart.
        body()->addStretch(1);
    }

protected:
    // Gathers the fields for one area, then picks the form to write. Hidden coordinate fields are
    // passed too, so the builder gets all six texts whatever the shape.
    BuildResult build() override
    {
        MapAreaFields fields;
        fields.mapName = mapName_->text();
        for (int i = 0; i < kCoordinateFields; ++i)
            fields.coordinates[std::size_t(i)] = coordinates_[i]->text();
        fields.url = url_->currentText();
        fields.target = target_->text();
        fields.shapeChosen = shapeChosen_;
        fields.shape = shape_;
        // A whole map needs only the name field; the area values gathered above are not used for
        // it.
        if (editedMap_)
            return wholeMap();
        // The second argument tells the builder whether the map is already open. An edited AREA
        // tag passes 1, as wholeMap() does for its lines, because its MAP tag stands outside the
        // text being edited. A new map passes 0 for its first area and 1 after afterInsert() has
        // run.
        return buildMapArea(fields, editing() ? 1 : context().state.MapStarted);
    }
    // A whole map is edited by its name, its areas staying as the page has
    // them; one AREA tag by the area's fields.
    bool readElement(const QString& element) override
    {
        // The map is tried first and a lone AREA second; returning false reports that the element
        // is neither.
        if (std::optional<ImageMapElement> map = readImageMap(element)) {
            mapName_->setText(map->name);
            // Filling this is what turns build() to wholeMap(). The name has to be read before the
            // move.
            editedMap_ = std::move(map);
            // The list spells out its type because a combo box and a line edit pointer have no
            // common type to deduce. These fields describe one area, so they mean nothing for a
            // whole map, and the coordinate rows stay hidden as no shape is chosen.
            for (QWidget* field : std::initializer_list<QWidget*>{url_, target_})
                field->setEnabled(false);
            for (QRadioButton* shape : findChildren<QRadioButton*>())
                shape->setEnabled(false);
        } else if (const std::optional<MapAreaFields> area = readMapArea(element)) {
            // An AREA tag carries no map name, so there is nothing here to edit.
            mapName_->setEnabled(false);
            showArea(*area);
        } else {
            return false;
        }
        confirmButton()->setText(tr("&OK"));
        return true;
    }

    // The map stays open for its next area; name, shape, URL and target are kept.
    void afterInsert() override
    {
        // From now on build() passes 1, so the next area joins the open map. The constructor sets
        // this back to 0.
        context().state.MapStarted = 1;
        for (QLineEdit* field : coordinates_)
            field->clear();
    }

private:
    // Writes the map anew from the areas read off the page, with the name now in the field. A map
    // without areas gives just its opening line and its end.
    BuildResult wholeMap() const
    {
        // The refusal names Text1, the object name given to the map name field in the constructor.
        if (mapName_->text().isEmpty())
            return BuildResult::refuse(tr("Enter a name for your image map."), QStringLiteral("Text1"));
        QString text = QStringLiteral("<MAP NAME=\"") + mapName_->text() + QStringLiteral("\">") + kCrLf.toString();
        // Each area is a copy, so the new name does not alter editedMap_ and build() can run again
        // after a refusal.
        for (MapAreaFields area : editedMap_->areas) {
            area.mapName = mapName_->text();
            const BuildResult line = buildMapArea(area, 1);
            // One refused area refuses the whole map, so a map with some of its lines lost is not
            // returned.
            if (line.failure)
                return line;
            text += line.text;
        }
        return BuildResult::success(text + kMapEnd.toString());
    }

    // Puts a read area into the fields. The button loop runs first because setMapShape() sets
    // shape_ and the rows, and the lines after it then fix shape_ to the page's own value.
    void showArea(const MapAreaFields& area)
    {
        // These names must match the object names passed to addShape() in the constructor, since
        // findChild() looks the buttons up by them.
        const std::pair<const char*, MapShapeButton> buttons[] = {{"Option3D1", MapShapeButton::Circle},
                                                                  {"Option3D2", MapShapeButton::Rect},
                                                                  {"Option3D3", MapShapeButton::Poly}};
        for (const auto& [name, button] : buttons) {
            if (mapShapeLayout(button).shape == area.shape) {
                // setChecked() does not emit clicked(), so the layout has to be set by the direct
                // call that follows.
                findChild<QRadioButton*>(QString::fromLatin1(name))->setChecked(true);
                setMapShape(button);
            }
        }
        // A shape no button writes stays as the page has it, with its fields hidden.
        shape_ = area.shape;
        // Set even when no button matched, so build() hands the page's shape on as a chosen one.
        shapeChosen_ = true;
        for (int i = 0; i < kCoordinateFields; ++i)
            coordinates_[i]->setText(area.coordinates[std::size_t(i)]);
        url_->setEditText(area.url);
        target_->setText(area.target);
    }

    // Adds one radio button with its picture and ties the button to a shape layout.
    void addShape(QHBoxLayout* layout, const QString& name, const QString& accessibleName,
                  const QString& pictureName, ShapePicture::Kind kind, MapShapeButton shape)
    {
        // Adding the button to the frame's layout makes the frame its parent. Radio buttons under
        // one parent exclude each other, which keeps a single shape checked without a button
        // group.
        auto* button = new QRadioButton(this);
        button->setObjectName(name);
        button->setAccessibleName(accessibleName);
        auto* picture = new ShapePicture(kind, button, this);
        picture->setObjectName(pictureName);
        picture->setToolTip(accessibleName);
        layout->addWidget(button);
        layout->addWidget(picture);
        layout->addSpacing(12);
        connect(button, &QRadioButton::clicked, this, [this, shape] { setMapShape(shape); });
    }

    // Takes over a shape's name and shows one row per caption. With three captions, fields 0 to 2
    // are shown and 3 to 5 hidden; a hidden field keeps its text.
    void setMapShape(MapShapeButton shape)
    {
        const MapShapeLayout layout = mapShapeLayout(shape);
        shape_ = layout.shape;
        shapeChosen_ = true;
        for (int i = 0; i < kCoordinateFields; ++i) {
            // Also guards the caption lookup below, as the list may be shorter than the row count.
            const bool shown = i < layout.captions.size();
            if (shown)
                captions_[i]->setText(layout.captions[i]);
            rows()->setRowVisible(coordinates_[i], shown);
        }
    }

    QLineEdit* mapName_;
    // Index i here and in captions_ stands for the same form row.
    std::array<QLineEdit*, kCoordinateFields> coordinates_{};
    std::array<QLabel*, kCoordinateFields> captions_{};
    QComboBox* url_;
    QLineEdit* target_;
    // Becomes true on the first click or when an area is read, and is not reset while the dialog
    // lives.
    bool shapeChosen_ = false;
    // The shape text handed to the builder: a button's own name for it, or the page's value for a
    // shape without a button.
    QString shape_;
    std::optional<ImageMapElement> editedMap_;  // the map being edited as a whole
};

// The header only declares this instantiation, as the class is incomplete there. It has to stand
// here, after the full definition.
template void showDialog<ImageMapDialog>(const DialogContext& context);

}  // namespace orr::tags

#include "ImageMapDialog.moc"
