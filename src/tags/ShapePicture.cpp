// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/ShapePicture.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPolygon>
#include <algorithm>

namespace orr::tags {

// Paints a small shape outline in a widget of fixed size and passes mouse presses on to an option
// button. The button is only pointed to, so it must exist whenever the picture can be clicked.
ShapePicture::ShapePicture(Kind kind, QAbstractButton* button, QWidget* parent)
    : QWidget(parent), kind_(kind), button_(button)
{
    setFixedSize(sizeHint());
}

void ShapePicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
    const QRect area = rect().adjusted(4, 3, -4, -3);
    switch (kind_) {
    case Kind::Circle: {
        const int side = std::min(area.width(), area.height());
        painter.drawEllipse(QRect(area.center().x() - side / 2, area.top(), side, side));
        break;
    }
    case Kind::Rect:
        painter.drawRect(area);
        break;
    case Kind::Triangle:
        painter.drawPolygon(
            QPolygon({QPoint(area.center().x(), area.top()), area.bottomRight(), area.bottomLeft()}));
        break;
    }
}

void ShapePicture::mousePressEvent(QMouseEvent*)
{
    // Any mouse button counts, on press; click() does nothing while the option button is disabled.
    button_->click();
}

}  // namespace orr::tags
