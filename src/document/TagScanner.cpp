// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/TagScanner.h"

#include <cstring>

namespace orr::document {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Elements whose content is text up to their own end tag.
bool holdsRawText(const QByteArray& lowerName)
{
    return lowerName == "script" || lowerName == "style" || lowerName == "textarea" || lowerName == "title"
        || lowerName == "xmp" || lowerName == "iframe" || lowerName == "noembed" || lowerName == "noframes";
}

// Where the end tag "</name" starts at or after `from`, or the page's size.
qint64 findEndTag(const QByteArray& page, qint64 from, const QByteArray& lowerName)
{
    const qint64 size = page.size();
    const QByteArray opener = "</" + lowerName;
    for (qint64 at = from; at < size;) {
        const qint64 found = page.indexOf("</", at);
        if (found < 0)
            return size;
        if (found + opener.size() <= size
            && qstrnicmp(page.constData() + found, opener.constData(), opener.size()) == 0) {
            const qint64 after = found + opener.size();
            if (after == size || isSpace(page[after]) || page[after] == '>' || page[after] == '/')
                return found;
        }
        at = found + 2;
    }
    return size;
}

}  // namespace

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
    const char* p = page.constData();
    const qint64 size = page.size();
    qint64 at = 0;
    while (at < size) {
        const void* found = std::memchr(p + at, '<', size_t(size - at));
        if (!found)
            break;
        at = static_cast<const char*>(found) - p;
        if (at + 1 >= size)
            break;
        const char next = p[at + 1];
        if (next == '!') {
            if (at + 3 < size && p[at + 2] == '-' && p[at + 3] == '-') {
                const qint64 close = page.indexOf("-->", at + 4);
                at = close < 0 ? size : close + 3;
            } else {
                const qint64 close = page.indexOf('>', at + 2);
                at = close < 0 ? size : close + 1;
            }
            continue;
        }
        if (next == '/' || next == '?') {
            const qint64 close = page.indexOf('>', at + 2);
            at = close < 0 ? size : close + 1;
            continue;
        }
        if (!isLetter(next)) {
            ++at;
            continue;
        }
        ScannedTag tag;
        tag.start = at;
        qint64 i = at + 1;
        while (i < size && !isSpace(p[i]) && p[i] != '>' && p[i] != '/')
            ++i;
        tag.name = page.mid(tag.start + 1, i - tag.start - 1);
        // Attributes up to the closing ">", which a quoted value may hold.
        while (i < size && p[i] != '>') {
            if (isSpace(p[i]) || p[i] == '/') {
                ++i;
                continue;
            }
            ScannedAttribute attr;
            const qint64 nameStart = i;
            while (i < size && !isSpace(p[i]) && p[i] != '>' && p[i] != '=' && (p[i] != '/' || i == nameStart))
                ++i;
            attr.name = page.mid(nameStart, i - nameStart);
            qint64 j = i;
            while (j < size && isSpace(p[j]))
                ++j;
            if (j < size && p[j] == '=') {
                ++j;
                while (j < size && isSpace(p[j]))
                    ++j;
                attr.hasValue = true;
                if (j < size && (p[j] == '"' || p[j] == '\'')) {
                    const qint64 close = page.indexOf(p[j], j + 1);
                    const qint64 valueEnd = close < 0 ? size : close;
                    attr.value = page.mid(j + 1, valueEnd - j - 1);
                    i = close < 0 ? size : close + 1;
                } else {
                    const qint64 valueStart = j;
                    while (j < size && !isSpace(p[j]) && p[j] != '>')
                        ++j;
                    attr.value = page.mid(valueStart, j - valueStart);
                    i = j;
                }
            }
            tag.attributes.push_back(std::move(attr));
        }
        tag.end = i < size ? i + 1 : size;
        const QByteArray lower = tag.name.toLower();
        at = tag.end;
        tags.push_back(std::move(tag));
        if (lower == "plaintext")
            break;  // the rest of the page is text
        if (holdsRawText(lower))
            at = findEndTag(page, at, lower);
    }
    return tags;
}

}  // namespace orr::document
