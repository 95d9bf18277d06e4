// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CommandLine.h"

#include <QFileInfo>

namespace orr::shell {

namespace {

// Sorts the program's arguments in one pass into files, a help flag and a version flag, and adds
// the texts both options need. Nothing is printed and the program is not ended here: the caller
// acts on the flags.
QString usage(const QString& programPath)
{
    QString name = QFileInfo(programPath).fileName();
    // The file name is empty when the path is empty or ends in a slash.
    if (name.isEmpty())
        name = QStringLiteral("orrinta");
    return QStringLiteral("Usage: ") + name +
           QStringLiteral(
               " [options] [--] [files...]\n"
               "Orrinta, an editor for the source text of HTML documents.\n"
               "\n"
               "Options:\n"
               "  -h, --help     Displays this help and ends.\n"
               "  -v, --version  Displays the version and ends.\n"
               "  --             Ends the options: every later argument is a file.\n"
               "\n"
               "Arguments:\n"
               "  files          Files to open, in order. Every argument that is not\n"
               "                 one of the options above names a file, also one\n"
               "                 that starts with \"-\".\n");
}

}  // namespace

CommandLineRequest parseCommandLine(const QStringList& arguments)
{
    static const QStringList kHelp{QStringLiteral("-h"), QStringLiteral("--help"), QStringLiteral("-?")};
    static const QStringList kVersion{QStringLiteral("-v"), QStringLiteral("--version")};
    CommandLineRequest request;
    bool optionsEnded = false;
    // Index 0 is the program's name. For "orrinta -v -- -v --" the first "-v" sets the version
    // flag, the first "--" ends the options, and the files are "-v" and "--".
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (optionsEnded)
            request.files << argument;
        else if (argument == QLatin1String("--"))
            optionsEnded = true;
        else if (kHelp.contains(argument))
            request.help = true;
        else if (kVersion.contains(argument))
            request.version = true;
        else
            request.files << argument;
    }
    // value(0) gives an empty string for an empty list, where at(0) would be out of range; usage
    // then falls back on its default name.
    request.helpText = usage(arguments.value(0));
    request.versionText = kProgramName.toString() + QLatin1Char(' ') + kProgramVersion.toString() +
                          QLatin1Char('\n');
    return request;
}

}  // namespace orr::shell
