// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/AlignPreviewBox.h"

#include "ui/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace orr::tags {

namespace {

// The drawing area, in pixels; it grows with the frame.
constexpr int kAreaWidth = 330;
constexpr int kAreaHeight = 100;
// The red box spans 8 to 92 from the top of the 100 pixel area, and the blue box is placed against
// these edges.
constexpr int kRedTop = 8;
constexpr int kRedLeft = 6;
const QSize kRedSize(34, 84);
const QSize kNewSize(26, 26);

}  // namespace

// Builds every box and label once, hidden; showAlignment() later only moves, shows and hides them.
// The blue boxes are 26 pixels wide, or as wide as their text plus 10 if that is more. Measuring
// the text in the initialiser list works because the QWidget base, and with it the font, already
// exists there.
AlignPreviewBox::AlignPreviewBox(QWidget* parent, const QString& newItemLegend, const QString& newItemText)
    : QWidget(parent),
      newSize_(newItemText.isEmpty()
                   ? kNewSize
                   : QSize(std::max(kNewSize.width(), fontMetrics().horizontalAdvance(newItemText) + 10),
                           kNewSize.height()))
{
    auto* area = new QWidget(this);
    area_ = area;
    area->setMinimumSize(kAreaWidth, kAreaHeight);
    // With the same minimum and maximum height, the area can grow in width only.
    area->setMaximumHeight(kAreaHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    red_ = new QFrame(area);
    red_->setObjectName(QStringLiteral("Redtext"));
    afterText_ = new QFrame(area);
    afterText_->setObjectName(QStringLiteral("Leftimage"));
    leftEdge_ = new QFrame(area);
    leftEdge_->setObjectName(QStringLiteral("Leftimage2"));
    rightEdge_ = new QFrame(area);
    rightEdge_->setObjectName(QStringLiteral("Rightimage"));
    for (QFrame* frame : {red_, afterText_, leftEdge_, rightEdge_}) {
        // Without this a plain child frame would not paint the Window colour that is set below.
        frame->setAutoFillBackground(true);
        frame->hide();
    }
    auto paint = [](QFrame* frame, const QColor& colour, QSize size) {
        QPalette palette = frame->palette();
        palette.setColor(QPalette::Window, colour);
        frame->setPalette(palette);
        frame->resize(size);
    };
    paint(red_, Qt::red, kRedSize);
    red_->move(kRedLeft, kRedTop);
    for (QFrame* blue : {afterText_, leftEdge_, rightEdge_}) {
        paint(blue, Qt::blue, newSize_);
        if (newItemText.isEmpty())
            continue;
        auto* caption = new QLabel(newItemText, blue);
        caption->setAlignment(Qt::AlignCenter);
        caption->setStyleSheet(QStringLiteral("color: white"));
        caption->resize(newSize_);
    }
    // The left box never moves again. The right one depends on the width of the area, so
    // showAlignment() places it on each call.
    leftEdge_->move(4, kRedTop);
    sample_ = new QLabel(area);
    sample_->setObjectName(QStringLiteral("Toplabel"));
    sample_->hide();

    redLegend_ = new QLabel(tr("Red box is an existing image or object on the same line."), this);
    redLegend_->setObjectName(QStringLiteral("Label10"));
    blueLegend_ = new QLabel(newItemLegend, this);
    blueLegend_->setObjectName(QStringLiteral("Label11"));
    description_ = new QLabel(this);
    description_->setObjectName(QStringLiteral("Label12"));
    description_->setWordWrap(true);
    for (QLabel* label : {redLegend_, blueLegend_, description_}) {
        label->hide();
        layout->addWidget(label);
    }
    // The legends and the description come and go; the frame keeps its size.
    setMinimumHeight(kAreaHeight + 4 * fontMetrics().lineSpacing() + 16);
    layout->addStretch(1);
}

// Starts from nothing visible and then shows what the preview asks for. The order matters: the
// sample text is sized and moved first, because the blue box behind it is placed from the text's
// final position and height.
void AlignPreviewBox::showAlignment(const AlignPreview& preview)
{
    using P = AlignPreview::Placement;
    using B = AlignPreview::NewBox;
    for (QWidget* widget : std::initializer_list<QWidget*>{red_, afterText_, leftEdge_, rightEdge_, sample_,
                                                           redLegend_, blueLegend_, description_})
        widget->hide();
    // Set before the early return, so the label holds the current sample text even while nothing
    // is shown.
    sample_->setText(preview.sampleText);
    if (!preview.shown)
        return;
    redLegend_->show();
    blueLegend_->show();
    red_->setVisible(preview.redBox);

    const double dpi = logicalDpiY();
    // A negative top means "level with the red box"; other values are twips and are converted at
    // the screen's vertical resolution.
    const int textTop = preview.textTopTwips < 0 ? kRedTop : ui::twipsToPixels(preview.textTopTwips, dpi);
    const int textLeft = kRedLeft + kRedSize.width() + 6;
    const int areaWidth = area_->width();
    // In a 330 pixel area a 26 pixel box lands at 300, 4 pixels short of the edge.
    rightEdge_->move(areaWidth - newSize_.width() - 4, kRedTop);
    if (preview.placement == P::Wrapped) {
        // Leaves 8 pixels between the blue box and the wrapped text. With a 26 pixel box the
        // margin is 38: text beside the left box starts at 38, and beside the right box at 330 -
        // 38 - 120 = 172, ending at 292.
        const int margin = newSize_.width() + 12;
        sample_->setWordWrap(true);
        sample_->setFixedWidth(120);
        sample_->adjustSize();
        sample_->move(preview.newBox == B::LeftEdge ? margin : areaWidth - margin - sample_->width(), textTop);
    } else {
        sample_->setWordWrap(false);
        // setFixedWidth() in the other branch sets both limits, so both must be lifted here, or
        // the label would stay 120 pixels wide after a wrapped alignment.
        sample_->setMinimumWidth(0);
        sample_->setMaximumWidth(QWIDGETSIZE_MAX);
        sample_->adjustSize();
        sample_->move(textLeft, textTop);
    }
    const int textBottom = sample_->y() + sample_->height();
    const int newHeight = newSize_.height();
    int newTop = kRedTop;
    switch (preview.placement) {
    case P::TopsWithRed:
        newTop = kRedTop;
        break;
    case P::BottomOnText:
        newTop = textBottom - newHeight;
        break;
    case P::CentreOnText:
        newTop = sample_->y() + (sample_->height() - newHeight) / 2;
        break;
    case P::TopOnText:
        newTop = sample_->y();
        break;
    case P::BottomWithRed:
        // 8 + 84 - 26 = 66, so both boxes end at 92.
        newTop = kRedTop + kRedSize.height() - newHeight;
        break;
    case P::CentreWithRed:
        // 8 + (84 - 26) / 2 = 37, which leaves 29 pixels of red above and below the blue box.
        newTop = kRedTop + (kRedSize.height() - newHeight) / 2;
        break;
    case P::Wrapped:
    case P::None:
        break;
    }
    afterText_->move(sample_->x() + sample_->width() + 4, newTop);
    // newBox holds a single value, so at most one of the three blue boxes is visible.
    afterText_->setVisible(preview.newBox == B::AfterText);
    leftEdge_->setVisible(preview.newBox == B::LeftEdge);
    rightEdge_->setVisible(preview.newBox == B::RightEdge);
    sample_->show();
    if (!preview.description.isEmpty()) {
        description_->setText(preview.description);
        description_->show();
    }
}

}  // namespace orr::tags
