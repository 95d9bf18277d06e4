// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/App.h"
#include "shell/Startup.h"
#include "shell/CommandLine.h"
#include "ui/PathName.h"
#include "ui/ProgramDir.h"
#include "ui/QtPlatform.h"
#include "ui/Translators.h"
#ifdef ORRINTA_PREVIEW
#include "preview/PreviewEngine.h"
#endif

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << orr::ui::decodePath(argv[i]);  // every byte of a file name kept
    // Answered before the window system starts: they need no display.
    const orr::shell::CommandLineRequest request = orr::shell::parseCommandLine(arguments);
    if (request.help || request.version) {
        std::fputs(qPrintable(request.help ? request.helpText : request.versionText), stdout);
        return 0;
    }

    // The toolkit takes its own options (-reverse, -session X, -style S) out
    // of the arguments it is given, file names after them included: it is
    // given only the program's name, and every argument is the program's.
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
#ifdef ORRINTA_PREVIEW
    orr::preview::PreviewEngine::prepareProcess();
#endif
    QApplication application(toolkitArgc, toolkitArgv);
    QApplication::setApplicationName(orr::shell::kProgramName.toString());
    QApplication::setApplicationVersion(orr::shell::kProgramVersion.toString());
    QApplication::setDesktopFileName(QStringLiteral("orrinta"));
    // The user's language from the locale (LANG, LC_MESSAGES, LANGUAGE);
    // the tests make no such object and so stay English.
    const orr::ui::Translators translators;

    orr::ui::QtPlatform platform;
    const orr::ui::ProgramFolders folders = orr::ui::resolveProgramFolders(QApplication::applicationDirPath());
    orr::shell::App app(platform, folders.settings, folders.state);
    orr::shell::startUp(app, request.files);
    return QApplication::exec();
}
