// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace orr::ui {

// Dialogs open centred on the screen.
void centreOnScreen(QWidget* widget);

}  // namespace orr::ui
