// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/AppletAlignPreview.h"

#include "ui/Twips.h"

#include <QPainter>

namespace orr::tags {

// Draws a preview of how an applet sits beside a line of text for one alignment entry.
// showAlignment stores the entry and its sample text and asks for a repaint; paintEvent then works
// out the whole picture again from those two, the box caption and the widget's current size and
// font. Because no geometry is kept between paints, a resize needs no extra handling. An empty
// entry paints nothing.
AppletAlignPreview::AppletAlignPreview(const QString& newBoxText, QWidget* parent)
    : QWidget(parent), newBoxText_(newBoxText)
{
    setMinimumSize(sizeHint());
}

void AppletAlignPreview::showAlignment(const QString& entry)
{
    // "None" is folded into the empty entry, so paintEvent has a single case to test for drawing
    // nothing.
    entry_ = entry == u"None" ? QString() : entry;
    const bool wrapped = entry_ == u"Left" || entry_ == u"Right";
    sample_ = entry_.isEmpty() ? QString()
              : wrapped        ? QStringLiteral("This is neighboring text and more text.")
                               : QStringLiteral("This is neighboring text.");
    update();
}

void AppletAlignPreview::paintEvent(QPaintEvent*)
{
    if (entry_.isEmpty())
        return;
    QPainter painter(this);
    const double dpi = logicalDpiY();
    const QFontMetrics metrics(font());
    const int margin = 6;
    // The red box: an item already on the line, taller than the text.
    const QRect red(margin, margin, 28, height() - 2 * margin);
    const QSize blueSize(std::max(48, metrics.horizontalAdvance(newBoxText_) + 12), metrics.height() + 10);
    // QRect::right() is the last column inside the box, 6 + 28 - 1 = 33, so the text starts at 41.
    QRect text(red.right() + 8, red.top(), metrics.horizontalAdvance(sample_), metrics.height());
    QRect blue(QPoint(), blueSize);
    // Moves the very rectangle that is drawn later. At 96 dots per inch 675 twips are 45 pixels,
    // less 24 gives a top of 21.
    const auto lowered = [&](int twips) { text.moveTop(ui::twipsToPixels(twips, dpi) - margin * 4); };

    if (entry_ == u"Top") {
        lowered(675);
        blue.moveTop(red.top());
    } else if (entry_ == u"Texttop") {
        lowered(675);
        blue.moveTop(text.top());
    } else if (entry_ == u"Middle") {
        // Only the vertical centre counts here; the horizontal position is set further down.
        blue.moveCenter(QPoint(0, text.center().y()));
    } else if (entry_ == u"Absbottom") {
        blue.moveBottom(red.bottom());
    } else if (entry_ == u"Absmiddle") {
        blue.moveCenter(QPoint(0, red.center().y()));
    } else if (entry_ == u"Left" || entry_ == u"Right") {
        blue.moveTop(red.top());
    } else {  // Bottom(Default), Baseline and anything typed
        blue.moveBottom(text.bottom());
    }

    const bool wrapped = entry_ == u"Left" || entry_ == u"Right";
    if (wrapped) {
        // A taller box, with the text in a narrow column beside it, shows the wrapping.
        blue.setHeight(red.height() * 2 / 3);
        if (entry_ == u"Left") {
            blue.moveLeft(margin);
            text.moveLeft(blue.right() + 8);
        } else {
            blue.moveRight(width() - margin);
            text.moveLeft(margin);
        }
        lowered(575);
        // Just wide enough for the first three words, which forces the longer sample to wrap; the
        // height below leaves room for three lines.
        text.setWidth(metrics.horizontalAdvance(QStringLiteral("This is neighboring")) + 4);
        text.setHeight(metrics.height() * 3);
    } else {
        blue.moveLeft(text.right() + 6);
        painter.fillRect(red, Qt::red);
    }

    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, sample_);
    // The fill has to come before the caption, which it would otherwise cover.
    painter.fillRect(blue, Qt::blue);
    painter.setPen(Qt::white);
    painter.drawText(blue, Qt::AlignCenter, newBoxText_);
}

}  // namespace orr::tags
