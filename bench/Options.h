// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace orr::bench {

struct Options {
    QList<int> sizesMb{1, 10, 100};
    int runs = 5;
    bool huge = false;  // only the 512 MB check
};

// The command line (without the program name), or nothing with `error` set.
std::optional<Options> parseOptions(const QStringList& arguments, QString& error);
QString usage();

}  // namespace orr::bench
