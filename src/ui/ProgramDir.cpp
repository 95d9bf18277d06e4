// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProgramDir.h"

#include <QDir>
#include <QFileInfo>

namespace orr::ui {

// Takes the first candidate folder that qualifies and creates nothing, so the returned path may
// not exist yet; an environment variable set to an empty text counts as unset.
QString resolveProgramDirectory(const QString& executableDir)
{
    const QString home = qEnvironmentVariable("ORRINTA_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home);
    if (!executableDir.isEmpty() && QFileInfo(executableDir).isWritable())
        return QDir::cleanPath(executableDir);
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(config + QStringLiteral("/orrinta"));
}

}  // namespace orr::ui
