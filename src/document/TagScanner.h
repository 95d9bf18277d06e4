// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <vector>

namespace orr::document {

struct ScannedAttribute {
    QByteArray name;   // as written
    QByteArray value;  // unquoted; entities left as written
    bool hasValue = false;
};

// One start tag of a page, at byte offsets [start, end) (from its "<" to past its ">").
struct ScannedTag {
    QByteArray name;  // as written
    qint64 start = 0;
    qint64 end = 0;
    std::vector<ScannedAttribute> attributes;

    const ScannedAttribute* attribute(const char* name) const;
};

// The start tags of a page, in order, the way a browser's tokenizer sees
// them: comments, end tags, declarations and the raw text of SCRIPT, STYLE,
// TEXTAREA, TITLE, XMP and the like hold none, and PLAINTEXT ends them.
std::vector<ScannedTag> scanStartTags(const QByteArray& page);

}  // namespace orr::document
