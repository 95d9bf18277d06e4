// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QToolButton;
class QWidget;

namespace orr::ui {

class Platform;

// The small picture button of a dialog (`Command3D1`): it opens the help
// page of the dialog it sits in, as F1 does there.
QToolButton* makeHelpButton(QWidget* dialog, Platform& platform);

}  // namespace orr::ui
