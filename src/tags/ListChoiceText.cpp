// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/ListChoiceText.h"

namespace orr::tags {

// Turns a loop box entry into attribute text with its leading blank, ready to append to a tag, and
// turns such a text back into the box's value.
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

QString choiceValue(const QString& attributeText)
{
    // The first '=' ends the name; any later one stays in the value.
    const qsizetype equals = attributeText.indexOf(QLatin1Char('='));
    return equals < 0 ? QString() : attributeText.mid(equals + 1);
}

}  // namespace orr::tags
