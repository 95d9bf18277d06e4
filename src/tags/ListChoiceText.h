// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orr::tags {

// The LOOP text of the sound and marquee loop boxes, computed when the user
// picks or types and read by the builder later.

// A loop count picked from the list: "None" gives nothing, any other entry
// " LOOP=" and the entry.
QString loopAttributeChosen(const QString& entry);
// A loop count typed into the box: " LOOP=" and the text as it now stands,
// also when it is empty.
QString loopAttributeTyped(const QString& text);

// What a list box shows for such a text read back from the page: the value
// after its '=' (" LOOP=3" shows "3"); nothing for an empty text.
QString choiceValue(const QString& attributeText);

}  // namespace orr::tags
