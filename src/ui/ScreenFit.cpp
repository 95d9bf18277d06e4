// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScreenFit.h"

#include <algorithm>
#include <limits>

namespace orr::ui {

namespace {

// The least of a window that must show to count as on a screen: enough of
// its top-left area to take hold of it.
constexpr int kGrip = 50;

long long distanceSquared(const QRect& screen, const QPoint& point)
{
    const long long dx = point.x() < screen.left()    ? screen.left() - point.x()
                         : point.x() > screen.right() ? point.x() - screen.right()
                                                      : 0;
    const long long dy = point.y() < screen.top()      ? screen.top() - point.y()
                         : point.y() > screen.bottom() ? point.y() - screen.bottom()
                                                       : 0;
    return dx * dx + dy * dy;
}

}  // namespace

QRect fitOntoScreens(const QRect& window, const QList<QRect>& screens)
{
    if (screens.isEmpty() || window.isEmpty())
        return window;
    const int gripWidth = std::min(kGrip, window.width());
    const int gripHeight = std::min(kGrip, window.height());
    // A window larger than all the screens together cannot be shown whole
    // (a hand-edited size), and the toolkit cuts what it cannot make.
    QRect all;
    for (const QRect& screen : screens)
        all = all.united(screen);
    for (const QRect& screen : screens) {
        const QRect shown = screen.intersected(window);
        if (shown.width() >= gripWidth && shown.height() >= gripHeight)
            return QRect(window.topLeft(), window.size().boundedTo(all.size()));
    }
    const QPoint centre = window.center();
    const QRect* nearest = &screens.front();
    long long best = std::numeric_limits<long long>::max();
    for (const QRect& screen : screens) {
        const long long d = distanceSquared(screen, centre);
        if (d < best) {
            best = d;
            nearest = &screen;
        }
    }
    QRect placed(QPoint(), window.size().boundedTo(nearest->size()));
    const int left = std::clamp(window.left(), nearest->left(), nearest->right() + 1 - placed.width());
    const int top = std::clamp(window.top(), nearest->top(), nearest->bottom() + 1 - placed.height());
    placed.moveTopLeft(QPoint(left, top));
    return placed;
}

}  // namespace orr::ui
