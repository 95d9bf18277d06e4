// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace orr::tags {

// "None", "2" to "10", "Infinite": the loop lists of the sound and marquee dialogs.
QStringList loopEntries();

}  // namespace orr::tags
