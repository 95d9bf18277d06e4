// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ElementAt.h"

#include <algorithm>

namespace orr::document {

// Pairs a start tag with its end tag by counting same-named tags in between. One function walks
// forward with TagWalker, the other steps back through the text and reads a tag at each '<'. Both
// return nothing when the bounded search runs out.
std::optional<qint64> matchingEndTag(QByteArrayView text, const Tag& open, qint64 bound)
{
    TagWalker walker(text, open.end, bound);
    int depth = 0;
    while (const std::optional<Tag> tag = walker.next()) {
        if (!sameName(tag->name, open.name))
            continue;
        if (!tag->closing) {
            if (!tag->selfClosing)
                ++depth;
        } else if (depth == 0) {
            return tag->end;
        } else {
            --depth;
        }
    }
    return std::nullopt;
}

std::optional<Tag> matchingStartTag(QByteArrayView text, const Tag& closing, qint64 bound)
{
    // Clamped to 0: a tag at 100 with a bound of 500 is searched back to the text's first byte.
    const qint64 limit = std::max<qint64>(0, closing.start - bound);
    int depth = 0;
    for (qint64 at = closing.start - 1; at >= limit; --at) {
        if (text[at] != '<')
            continue;
        const std::optional<Tag> tag = readTagAt(text, at, bound);
        if (!tag || tag->end > closing.start || !sameName(tag->name, closing.name) || tag->selfClosing)
            continue;
        if (inOpaqueText(text, at, bound))
            continue;
        // Backwards the roles swap: an end tag opens a nested element and a start tag finishes it.
        // Going back over start, start, end, the depth runs 1, 0, and the outer start tag matches.
        if (tag->closing)
            ++depth;
        else if (depth == 0)
            return tag;
        else
            --depth;
    }
    return std::nullopt;
}

}  // namespace orr::document
