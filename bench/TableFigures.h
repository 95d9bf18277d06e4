// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Figure.h"

#include <QList>

namespace orr::bench {

// The table maker's grid at its largest, 999 by 999, against the same steps
// on a 10 by 10 grid: opening it, typing into a cell, moving between cells;
// and writing a table whose million cells are all filled, against inserting
// the same text directly.
QList<Figure> tableFigures(int runs);

}  // namespace orr::bench
