// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/App.h"
#include "ui/ProgramDir.h"
#include "ui/QtPlatform.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orrinta"));
    QApplication::setApplicationVersion(QStringLiteral("5.0a"));
    QApplication::setDesktopFileName(QStringLiteral("orrinta"));

    orr::ui::QtPlatform platform;
    orr::shell::App app(platform, orr::ui::resolveProgramDirectory(QApplication::applicationDirPath()));
    QStringList files = QApplication::arguments();
    files.removeFirst();
    app.start(files);
    return QApplication::exec();
}
