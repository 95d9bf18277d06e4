// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProgramDir.h"

#include <QDir>
#include <QFileInfo>

namespace orr::ui {

namespace {

// An XDG base folder: the variable when it holds an absolute path, else the default under home.
QString baseFolder(const char* variable, const QString& underHome)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return value;
    return QDir::homePath() + u'/' + underHome;
}

}  // namespace

ProgramFolders resolveProgramFolders(const QString& executableDir)
{
    const QString home = qEnvironmentVariable("ORRINTA_HOME");
    if (!home.isEmpty())
        return {QDir::cleanPath(home), QDir::cleanPath(home)};
    if (!executableDir.isEmpty() && QFileInfo(executableDir + QStringLiteral("/orrint.ini")).isFile())
        return {QDir::cleanPath(executableDir), QDir::cleanPath(executableDir)};
    return {
        QDir::cleanPath(baseFolder("XDG_CONFIG_HOME", QStringLiteral(".config")) + QStringLiteral("/orrinta")),
        QDir::cleanPath(baseFolder("XDG_STATE_HOME", QStringLiteral(".local/state")) + QStringLiteral("/orrinta"))};
}

}  // namespace orr::ui
