// SPDX-License-Identifier: GPL-3.0-or-later
#include "Options.h"

namespace orr::bench {

// Turns the command-line words into an Options value, walking them from left to right, so a later
// flag wins: --sizes 10 --quick ends with {1}, the reverse order with {10}. The first bad argument
// stops the walk with nullopt and a message in error, which a good command line leaves untouched.
// The usage text repeats the defaults set in Options, so the two must change together.
std::optional<Options> parseOptions(const QStringList& arguments, QString& error)
{
    Options options;
    for (qsizetype k = 0; k < arguments.size(); ++k) {
        const QString& a = arguments[k];
        if (a == QLatin1String("--quick")) {
            options.sizesMb = {1};
        } else if (a == QLatin1String("--huge")) {
            options.huge = true;
        } else if ((a == QLatin1String("--runs") || a == QLatin1String("--sizes")) && k + 1 < arguments.size()) {
            // The ++k steps over the value so that it is not parsed as a flag. When --runs or
            // --sizes is the last word, the test above fails and it ends as an unknown argument.
            const QString value = arguments[++k];
            if (a == QLatin1String("--runs")) {
                bool ok = false;
                options.runs = value.toInt(&ok);
                if (!ok || options.runs < 1) {
                    error = QStringLiteral("--runs needs a positive number");
                    return std::nullopt;
                }
                continue;
            }
            options.sizesMb.clear();
            for (const QString& part : value.split(QLatin1Char(','))) {
                bool ok = false;
                const int mb = part.toInt(&ok);
                if (!ok || mb < 1 || mb > 1000) {
                    error = QStringLiteral("--sizes needs megabytes from 1 to 1000, comma-separated");
                    return std::nullopt;
                }
                options.sizesMb << mb;
            }
        } else {
            error = QStringLiteral("unknown argument: ") + a;
            return std::nullopt;
        }
    }
    return options;
}

QString usage()
{
    return QStringLiteral(
        "usage: orrinta-bench [--quick] [--sizes 1,10,100] [--runs N] [--huge]\n"
        "  --quick   the 1 MB documents only\n"
        "  --sizes   document sizes in MB (default 1,10,100)\n"
        "  --runs    runs per figure, the median is shown (default 5)\n"
        "  --huge    only: a 512 MB document opens, takes a keystroke and saves\n"
        "Run it headless with QT_QPA_PLATFORM=offscreen (make bench does).\n");
}

}  // namespace orr::bench
