// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/ListEntries.h"

namespace orr::tags {

// Builds a new list on each call: eleven entries in display order, with none for a count of 1.
QStringList loopEntries()
{
    QStringList entries{QStringLiteral("None")};
    for (int count = 2; count <= 10; ++count)
        entries << QString::number(count);
    entries << QStringLiteral("Infinite");
    return entries;
}

}  // namespace orr::tags
