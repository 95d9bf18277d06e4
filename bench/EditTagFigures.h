// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Figure.h"

#include <QList>

namespace orr::shell {
class App;
}

namespace orr::bench {

struct SizeFiles;

// With a table of 1,000 rows at the end of the page and the caret in its
// start tag: finding the element a dialog edits there, and "Edit Tag..."
// opening the table maker filled in; each beside opening the table maker
// empty, and each within a frame. The same with a descriptive list of 1,000
// entries and the caret in its last DT, against its dialog opened empty.
QList<Figure> editTagFigures(shell::App& app, const SizeFiles& files, int runs);

}  // namespace orr::bench
