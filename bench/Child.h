// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QtGlobal>

namespace orr::bench {

// A run of this same program in a hidden mode, so start-up and peak memory
// are measured in a process of their own.
struct ChildRun {
    bool ok = false;                // started, printed something and exited with 0
    double secondsToFirstLine = 0;  // from just before the spawn to its first line
    QStringList lines;              // what it printed, line by line
};

ChildRun runChild(const QStringList& arguments);

// The value printed by the child as "key value", or -1.
double childValue(const ChildRun& run, const QString& key);

// The process's peak resident memory (VmHWM) in bytes.
qint64 peakResidentBytes();

// Writes one line to standard output at once, unbuffered: the parent's clock
// stops on it.
void tellParent(const QByteArray& line);

}  // namespace orr::bench
