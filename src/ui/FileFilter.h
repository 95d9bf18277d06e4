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

// A "|"-separated filter list in the user's language: the display texts of
// its translation in `context` with the patterns of the list as written, so
// that no translation can change what a filter matches. A translation with
// another number of entries is not used.
QString translatedFilterList(const char* context, const char* filterList);

}  // namespace orr::ui
