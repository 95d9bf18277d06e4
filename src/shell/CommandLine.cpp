// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CommandLine.h"

#include <QCommandLineParser>

namespace orr::shell {

CommandLineRequest parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Orrinta, an editor for the source text of HTML documents."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Files to open."),
                                 QStringLiteral("[--] [files...]"));

    // The parser would take any other word that starts with "-" for an
    // unknown option: the options it knows go first, then "--", then every
    // other argument as a file, in the order given.
    static const QStringList kOptions{QStringLiteral("-h"), QStringLiteral("--help"), QStringLiteral("-?"),
                                      QStringLiteral("--help-all"), QStringLiteral("-v"),
                                      QStringLiteral("--version")};
    QStringList ordered{arguments.value(0)};
    QStringList files;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (!optionsEnded && argument == QLatin1String("--"))
            optionsEnded = true;
        else if (!optionsEnded && kOptions.contains(argument))
            ordered << argument;
        else
            files << argument;
    }
    ordered << QStringLiteral("--") << files;
    parser.parse(ordered);

    CommandLineRequest request;
    request.help = parser.isSet(help) || parser.isSet(QStringLiteral("help-all"));
    request.version = parser.isSet(version);
    request.files = parser.positionalArguments();
    request.helpText = parser.helpText();
    return request;
}

}  // namespace orr::shell
