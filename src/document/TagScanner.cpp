// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/TagScanner.h"

#include "document/TagReader.h"

namespace orr::document {

// Turns what TagWalker yields into a plain list of start tags, leaving out the closing ones, and
// looks up attributes in it by name. The lookup ignores ASCII letter case and takes the first
// match when a name is repeated, or gives null.
const ScannedAttribute* ScannedTag::attribute(const char* wanted) const
{
    for (const ScannedAttribute& a : attributes) {
        if (qstricmp(a.name.constData(), wanted) == 0)
            return &a;
    }
    return nullptr;
}

std::vector<ScannedTag> scanStartTags(const QByteArray& page)
{
    std::vector<ScannedTag> tags;
    TagWalker walker(page, 0, page.size());
    while (std::optional<Tag> tag = walker.next()) {
        if (tag->closing)
            continue;
        // The name and the attribute strings are moved out, so `tag` is spent after this.
        ScannedTag scanned{std::move(tag->name), tag->start, tag->end, {}};
        scanned.attributes.reserve(tag->attributes.size());
        for (TagAttribute& a : tag->attributes)
            scanned.attributes.push_back({std::move(a.name), std::move(a.value), a.hasValue});
        tags.push_back(std::move(scanned));
    }
    return tags;
}

}  // namespace orr::document
