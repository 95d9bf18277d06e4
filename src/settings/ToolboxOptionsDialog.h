// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolbox/ToolboxButtons.h"

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class QWidget;

namespace orr::ui {
class Platform;
}

namespace orr::toolbox {

// `TOOLOPTI`: the five custom buttons' captions and texts, shown as stored
// so the user edits rather than retypes. The rows as edited on "&OK".
std::optional<CustomButtons> editToolboxButtons(ui::Platform& platform, QWidget* parent,
                                                const CustomButtons& stored);

// The rows "&OK" writes: both boxes filled and changed from what was shown
// (`stored`), as (key, value) in rising order.
QList<QPair<QString, QString>> toolboxEntriesToWrite(const CustomButtons& rows, const CustomButtons& stored);

}  // namespace orr::toolbox
