// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orr::tags {

// What the tag dialogs keep between openings for the rest of the run. The
// program owns one; every value starts empty.
struct TagState {
    QString PickedFileTitle;
    QString PickedFilePath;
    QString PickedColourText;
    unsigned PickedColourValue = 0;
    int MapStarted = 0;
    // Data rows and columns of the last table made in this run.
    int TableRows = 0;
    int TableCols = 0;
};

}  // namespace orr::tags
