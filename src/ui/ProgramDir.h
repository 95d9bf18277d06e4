// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orr::ui {

// Where orrint.ini lives: $ORRINTA_HOME when set; otherwise the executable's
// directory when the user may write there (a build tree or a portable copy);
// otherwise $XDG_CONFIG_HOME/orrinta (by default ~/.config/orrinta).
QString resolveProgramDirectory(const QString& executableDir);

}  // namespace orr::ui
