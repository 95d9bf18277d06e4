// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace orr::ui {

// Turns a "|"-separated filter list (display text and pattern alternating)
// into Qt name filters. The display texts stay as written; "*.*" matches every
// file, also names without a dot; an extension matches in either letter case.
// Meant for a dialog that hides the filters' pattern details.
QStringList toQtNameFilters(const QString& filterList);

}  // namespace orr::ui
