// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Figure.h"

#include <QList>
#include <QString>

namespace orr::bench {

// The live preview on a 100 KB and a 5 MB page: from the last keystroke to
// the pane showing the change, against the pause plus the engine's own
// load of the same bytes from a file; the longest the typing thread is held
// while the pane refreshes, against the same stretch of time idle; and the
// memory of the engine's processes beside the editor's.
QList<Figure> previewFigures(const QString& workDir, int runs);

}  // namespace orr::bench
