// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>

namespace orr::ui {

// Where a window stored at `window` should appear, given the screens' areas:
// where it was when enough of it shows on one of them to grab it; otherwise
// moved onto the nearest screen, keeping its size where that fits.
// Never larger than all the screens together.
QRect fitOntoScreens(const QRect& window, const QList<QRect>& screens);

}  // namespace orr::ui
