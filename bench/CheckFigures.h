// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Figure.h"

#include <QList>

namespace orr::shell {
class App;
}

namespace orr::bench {

struct SizeFiles;

// Check Page on the ordinary page, until its results are marked, against
// the HTML library parsing the same bytes with no one listening; and, on the
// 10 MB page, the longest the program's thread is held (the command, each
// keystroke, each turn of the event loop) while a check runs, against the
// same keystrokes with none running.
QList<Figure> checkFigures(shell::App& app, const SizeFiles& files, int runs);

}  // namespace orr::bench
