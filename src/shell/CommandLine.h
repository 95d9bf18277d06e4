// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace orr::shell {

// What the command line asks for. Only --help and --version are options;
// "--" ends them, and every other argument names a file to open, in order,
// also one that looks like an option of the toolkit's ("-reverse",
// "-session").
struct CommandLineRequest {
    bool help = false;
    bool version = false;
    QStringList files;
    QString helpText;  // the usage text --help prints
};

// `arguments` starts with the program's name.
CommandLineRequest parseCommandLine(const QStringList& arguments);

}  // namespace orr::shell
