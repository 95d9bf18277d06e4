// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace orr::ui {

// Asks the system to back a fresh buffer of many megabytes with large pages
// before it is written: filling 100 MB then takes some fifty page faults
// instead of some twenty-five thousand. Only advice: where the system cannot,
// nothing changes. Buffers under a few megabytes are left alone.
void adviseLargePages(void* data, qint64 size);

}  // namespace orr::ui
