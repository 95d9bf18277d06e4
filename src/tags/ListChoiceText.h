// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orr::tags {

// The attribute texts that follow the drop-down lists of the alignment and
// loop boxes. They are computed when the user picks or types, and read by the
// builder later.

// An alignment picked from the list: "None" gives nothing, "Bottom(Default)"
// " ALIGN=Bottom", any other entry " ALIGN=" and the entry as listed.
QString alignmentAttribute(const QString& entry);

// A loop count picked from the list: "None" gives nothing, any other entry
// " LOOP=" and the entry.
QString loopAttributeChosen(const QString& entry);
// A loop count typed into the box: " LOOP=" and the text as it now stands,
// also when it is empty.
QString loopAttributeTyped(const QString& text);

}  // namespace orr::tags
