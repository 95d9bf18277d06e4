// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Options.h"

namespace orr::bench {

// Generates the documents in a temporary folder, takes every figure, prints
// the table line by line and removes the folder. Returns the exit status:
// 0 whatever the figures say, 1 when a figure could not be taken at all.
int runBenchmark(const Options& options);

}  // namespace orr::bench
