// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orr::test {

// Empty when the reference "file#anchor", relative to the help folder, names
// an existing help page and, if given, an anchor in it; otherwise what is wrong.
QString checkHelpReference(const QString& reference);

}  // namespace orr::test
