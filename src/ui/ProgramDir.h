// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orr::ui {

// Where the program keeps its files: `settings` holds orrint.ini, `state`
// what it writes for itself (recovery records, safety copies of a file being
// overwritten in place).
struct ProgramFolders {
    QString settings;
    QString state;
};

// $ORRINTA_HOME for both when set; otherwise the executable's folder when an
// orrint.ini is already there (a portable copy); otherwise
// $XDG_CONFIG_HOME/orrinta (by default ~/.config/orrinta) and
// $XDG_STATE_HOME/orrinta (by default ~/.local/state/orrinta). A folder the
// program was merely allowed to write (a bin folder) is never taken.
ProgramFolders resolveProgramFolders(const QString& executableDir);

}  // namespace orr::ui
