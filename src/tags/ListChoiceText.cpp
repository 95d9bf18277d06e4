// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/ListChoiceText.h"

namespace orr::tags {

QString alignmentAttribute(const QString& entry)
{
    if (entry.isEmpty() || entry == u"None")
        return {};
    if (entry == u"Bottom(Default)")
        return QStringLiteral(" ALIGN=Bottom");
    return QStringLiteral(" ALIGN=") + entry;
}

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
