// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace orr::shell {

inline constexpr QStringView kProgramName = u"Orrinta";
inline constexpr QStringView kProgramVersion = u"5.0a";

// What the command line asks for. Only --help and --version are options;
// "--" ends them, and every other argument names a file to open, in order,
// also one that looks like an option of the toolkit's ("-reverse",
// "-session"). Parsing needs no application object, so both options answer
// without a display.
struct CommandLineRequest {
    bool help = false;
    bool version = false;
    QStringList files;
    QString helpText;     // the usage text --help prints
    QString versionText;  // the line --version prints
};

// `arguments` starts with the program's name (a path is shortened to its
// last part in the usage line).
CommandLineRequest parseCommandLine(const QStringList& arguments);

}  // namespace orr::shell
