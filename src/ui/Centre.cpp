// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Centre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace orr::ui {

// Resizes a widget to fit its contents, then centres its outer frame on the primary screen.
void centreOnScreen(QWidget* widget)
{
    widget->adjustSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = widget->frameGeometry().size();
    // On a screen 1920 wide, a frame of 400 starts 760 from the left edge.
    widget->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

}  // namespace orr::ui
