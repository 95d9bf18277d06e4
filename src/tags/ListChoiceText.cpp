// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/ListChoiceText.h"

namespace orr::tags {

// Both functions put a leading blank before LOOP; only the picked path tests for None, so typed
// None is written out.
QString loopAttributeChosen(const QString& entry)
{
    if (entry.isEmpty() || entry == u"None")
        return {};
    return QStringLiteral(" LOOP=") + entry;
}

QString loopAttributeTyped(const QString& text)
{
    return QStringLiteral(" LOOP=") + text;
}

}  // namespace orr::tags
