// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <string_view>

namespace orr::document {

// How far from a tag its partner is looked for. Farther, the search says
// nothing rather than guess.
inline constexpr qint64 kTagMatchBound = 1 << 20;

struct TextRange {
    qint64 start = -1;
    qint64 end = -1;
    bool isValid() const { return start >= 0; }
    bool operator==(const TextRange&) const = default;
};

struct TagMatch {
    TextRange tag;      // the start or end tag the position is in; invalid: none
    TextRange partner;  // its end or start tag; invalid for a void element, an implied end or none found
    TextRange element;  // the whole element, where known (an implied end included)
};

// The tag that holds `position` (from its "<" to just after its ">") and
// its partner, within `bound` bytes of it. Void elements, HTML's optional
// end tags (a new LI ends the one before; the end of the list ends both),
// comments and the content of SCRIPT and STYLE are understood.
TagMatch matchTagAt(const char* text, qint64 length, qint64 position, qint64 bound = kTagMatchBound);

// The name, as written, of the innermost element still open at `position`,
// looked for within `bound` bytes before it; empty when there is none.
std::string_view innermostOpenElement(const char* text, qint64 length, qint64 position,
                                      qint64 bound = kTagMatchBound);

}  // namespace orr::document
