// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/FieldPieces.h"

#include "tags/AttributeText.h"
#include "ui/LineEdits.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace orr::tags {

// Runs the open dialog and leaves its result in the shared TagState as well as returning it. The
// state is written only after a path came back, so the name and the path always belong to the same
// pick.
std::optional<QString> pickFileTitle(const DialogContext& context, const QString& filter, const QString& title)
{
    ui::FileDialogRequest request;
    request.kind = ui::FileDialogRequest::Kind::Open;
    request.title = title;
    request.filter = filter;
    request.filterIndex = 2;
    request.initialDir = context.settings.imageDir;
    const std::optional<QString> path = context.platform.fileDialog(request);
    if (!path)
        return std::nullopt;
    // Names keep their case: on the server "Photo.JPG" and "photo.jpg" differ.
    context.state.PickedFileTitle = QFileInfo(*path).fileName();
    // Kept too, so that the file itself can be read (an image's size).
    context.state.PickedFilePath = *path;
    return context.state.PickedFileTitle;
}

std::optional<QString> pickFilePath(const DialogContext& context, const ui::FileDialogRequest& request)
{
    const std::optional<QString> path = context.platform.fileDialog(request);
    // A cancelled dialog leaves the path of the previous pick in place.
    if (path)
        context.state.PickedFilePath = *path;
    return path;
}

// Unpacks red from the low byte, then green, then blue: 0x204080 gives red 128, green 64 and blue
// 32. Bits above the lowest 24 are ignored.
QColor colourOf(unsigned value)
{
    return QColor::fromRgb(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

std::optional<unsigned> pickColour(const DialogContext& context)
{
    // The dialog opens on the colour picked last, whichever field that was for, as the state is
    // shared.
    const std::optional<QColor> colour = context.platform.colourDialog(colourOf(context.state.PickedColourValue));
    if (!colour || !colour->isValid()) {
        // After a cancel the next colour dialog therefore opens on black, not on the earlier pick.
        context.state.PickedColourValue = 0;
        return std::nullopt;
    }
    const unsigned value = colourValue(colour->red(), colour->green(), colour->blue());
    context.state.PickedColourValue = value;
    context.state.PickedColourText = colourText(value);
    return value;
}

// The context is copied, but its reference members still point at the caller's platform, text
// control, state and settings, which must outlive the field. The child widgets belong to this one.
ColourField::ColourField(const DialogContext& context, const QString& fieldName, const QString& sampleName,
                         const QString& buttonName, QWidget* parent)
    : QWidget(parent),
      context_(context),
      edit_(ui::makeLineEdit(this)),
      sample_(new QFrame(this)),
      select_(new QPushButton(tr("&Select..."), this))
{
    edit_->setObjectName(fieldName);
    sample_->setObjectName(sampleName);
    sample_->setFrameShape(QFrame::Box);
    sample_->setFixedSize(28, 20);
    // The sample shows its colour through the palette's Window role, which a plain frame paints
    // only with this on.
    sample_->setAutoFillBackground(true);
    select_->setObjectName(buttonName);
    select_->setAutoDefault(false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit_, 1);
    layout->addWidget(sample_);
    layout->addWidget(select_);
    // Focus given to the composite goes to its text box, so callers can treat it as a single
    // field.
    setFocusProxy(edit_);
    connect(select_, &QPushButton::clicked, this, &ColourField::select);
}

QString ColourField::text() const
{
    return edit_->text();
}

void ColourField::paintSample(unsigned colourValue)
{
    QPalette palette = sample_->palette();
    palette.setColor(QPalette::Window, colourOf(colourValue));
    sample_->setPalette(palette);
}

// The field and the sample are updated before picked() is emitted, so a slot that reads text()
// gets the new digits.
void ColourField::select()
{
    const std::optional<unsigned> value = pickColour(context_);
    if (!value)
        return;
    // The digits are written without "#"; buildBodyAttributes adds it when the tag is made.
    edit_->setText(colourText(*value));
    paintSample(*value);
    edit_->setFocus(Qt::OtherFocusReason);
    emit picked(*value);
}

// The filter is stored because the dialog opens only on a click, long after the constructor's
// arguments are gone.
FileField::FileField(const DialogContext& context, const QString& fieldName, const QString& buttonName,
                     const QString& filter, QWidget* parent, const QString& buttonCaption)
    : QWidget(parent),
      context_(context),
      filter_(filter),
      edit_(ui::makeLineEdit(this)),
      browse_(new QPushButton(buttonCaption, this))
{
    edit_->setObjectName(fieldName);
    browse_->setObjectName(buttonName);
    browse_->setAutoDefault(false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit_, 1);
    layout->addWidget(browse_);
    setFocusProxy(edit_);
    connect(browse_, &QPushButton::clicked, this, [this] {
        // Only the bare file name reaches the field; a cancelled dialog leaves what was typed.
        if (const std::optional<QString> name = pickFileTitle(context_, filter_))
            edit_->setText(*name);
    });
}

QString FileField::text() const
{
    return edit_->text();
}

QComboBox* makeUrlCombo(const DialogContext& context, const QString& objectName, QWidget* parent,
                        const QString& initial)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(objectName);
    combo->setEditable(true);
    ui::keepWholeValues(combo);
    // Text typed into the box stays out of the list, which keeps showing just the favourites.
    combo->setInsertPolicy(QComboBox::NoInsert);
    int entry = 0;
    for (const QString& url : context.settings.favouriteUrls) {
        combo->addItem(url);
        // An empty entry is read out as what it is rather than as a blank.
        if (url.isEmpty())
            combo->setItemData(
                entry,
                QCoreApplication::translate("orr::tags::FieldPieces", "Favorite URL %1, empty").arg(entry + 1),
                Qt::AccessibleTextRole);
        // Counts rows from 0 while the spoken label counts from 1, so an empty first row reads
        // "Favorite URL 1, empty".
        ++entry;
    }
    // Has to follow the loop: adding the first item to an empty combo box makes it current and
    // puts its text in the edit field, which would overwrite `initial`.
    combo->setEditText(initial);
    return combo;
}

}  // namespace orr::tags
