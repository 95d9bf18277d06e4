// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/App.h"
#include "shell/Startup.h"
#include "shell/CommandLine.h"
#include "ui/ProgramDir.h"
#include "ui/QtPlatform.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The toolkit takes its own options (-reverse, -session X, -style S) out
    // of the arguments it is given, file names after them included: it is
    // given only the program's name, and every argument is the program's.
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    QApplication application(toolkitArgc, toolkitArgv);
    QApplication::setApplicationName(QStringLiteral("Orrinta"));
    QApplication::setApplicationVersion(QStringLiteral("5.0a"));
    QApplication::setDesktopFileName(QStringLiteral("orrinta"));

    const orr::shell::CommandLineRequest request = orr::shell::parseCommandLine(arguments);
    if (request.help) {
        std::fputs(qPrintable(request.helpText), stdout);
        return 0;
    }
    if (request.version) {
        std::printf("%s %s\n", qPrintable(QApplication::applicationName()),
                    qPrintable(QApplication::applicationVersion()));
        return 0;
    }

    orr::ui::QtPlatform platform;
    orr::shell::App app(platform, orr::ui::resolveProgramDirectory(QApplication::applicationDirPath()));
    orr::shell::startUp(app, request.files);
    return QApplication::exec();
}
