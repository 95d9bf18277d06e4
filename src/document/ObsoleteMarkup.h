// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace orr::document {

// Markup that browsers of today dropped or never had, with what to write instead.
struct ObsoleteElement {
    const char* name;         // upper case, as the menus write it
    const char* replacement;  // completes "use ..."
};

struct ObsoleteAttribute {
    const char* name;      // upper case
    const char* elements;  // the elements it is obsolete on, " " between; "*" for any
    const char* replacement;
    // Obsolete on every element that ever had it, so that an attribute
    // written on its own is known to be obsolete wherever it goes.
    bool everywhere;
};

const std::vector<ObsoleteElement>& obsoleteElements();
const std::vector<ObsoleteAttribute>& obsoleteAttributes();

// nullptr when the element (any letter case) is not obsolete.
const ObsoleteElement* findObsoleteElement(const QByteArray& name);
// nullptr when the attribute is not obsolete on that element; an empty
// element asks for one obsolete everywhere.
const ObsoleteAttribute* findObsoleteAttribute(const QByteArray& element, const QByteArray& attribute);

// "Obsolete in HTML today: use CSS font-family and color." for guidance
// beside a menu item or button.
// For an attribute, "Obsolete in HTML today: instead of CLEAR, use CSS clear."
QString obsoleteGuidance(const char* replacement, const char* attribute = nullptr);
// "use ABBR", or "leave it out ..." for markup that has no successor.
QString replacementAdvice(const char* replacement);

}  // namespace orr::document
