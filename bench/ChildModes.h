// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace orr::bench {

// The hidden modes the benchmark runs itself in (see Child.h):
//   --child-startup DIR          the program starts; "shown" once its main window painted
//   --child-bare                 a bare QMainWindow, the same way
//   --child-memory DIR [FILE]    the program with FILE open (or its empty document), colouring
//                                off: "peak BYTES"
//   --child-memory-coloured DIR FILE  the same with colouring on
//   --child-huge DIR FILE SMALL SAVE TOOBIG
//                                types at the end of SMALL, then opens FILE, types at its end
//                                and saves it to SAVE: seconds and peak; TOOBIG must be refused
//   --child-replace DIR FILE FIND REPLACEMENT [coloured]
//                                Replace All through the Replace dialog in FILE (coloured: once
//                                coloured to the end): seconds to the message, the plain pass,
//                                the peaks before and after, one Undo
//   --child-typing-peak DIR FILE 1,000 keys at the end of FILE with the recovery record kept:
//                                the peaks before and after
//   --child-write-page PATH MB WORD
//                                writes the generated page of MB megabytes with WORD repeated
// DIR is the program directory (where the settings file would be).
bool isChildMode(const QStringList& arguments);
int runChildMode(const QStringList& arguments);

}  // namespace orr::bench
