// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/TagScan.h"

#include "document/HtmlFacts.h"

#include <algorithm>
#include <cstring>

namespace orr::document {

namespace {

// Finds tags in raw bytes without building a tree. scanTagAt reads the one piece of markup at a
// "<", and scanTags drives it forward over a range, with rawTextEnd carrying it past content that
// is text. openStartTagAt works the other way, back from a position to the "<" of a tag still
// being written. Names are views into the caller's text, not copies, so a token may be used only
// while that buffer stays in place and unchanged.
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Bytes of 0x80 and above are no name bytes, so a name ends at the first non-ASCII character.
bool isNameByte(char c)
{
    return isLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == ':' || c == '_' || c == '.';
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// `what` must hold at least one byte, since its first byte drives the memchr.
const char* findBytes(const char* from, const char* to, const char* what, std::size_t size)
{
    for (const char* p = from; p + size <= to; ++p) {
        p = static_cast<const char*>(std::memchr(p, what[0], std::size_t(to - p)));
        // A first byte found too near the end leaves no room for the rest, nor does any later one;
        // stopping here also keeps memcmp from reading past `to`.
        if (!p || p + size > to)
            return nullptr;
        if (std::memcmp(p, what, size) == 0)
            return p;
    }
    return nullptr;
}

}  // namespace

bool sameTagName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (lower(a[k]) != lower(b[k]))
            return false;
    }
    return true;
}

// On false, `tag` may already have been reset and partly filled, so callers must not read it then.
bool scanTagAt(const char* text, qint64 length, qint64 at, TagToken& tag)
{
    if (at + 1 >= length || text[at] != '<')
        return false;
    tag = TagToken();
    tag.start = at;
    qint64 p = at + 1;
    if (text[p] == '!' && p + 2 < length && text[p + 1] == '-' && text[p + 2] == '-') {
        tag.kind = TagToken::Kind::Comment;
        // The search starts after the opening dashes: "<!--a-->" at 0 has its close at 5, so `end`
        // is 8.
        const char* close = findBytes(text + p + 3, text + length, "-->", 3);
        tag.finished = close != nullptr;
        tag.end = close ? close - text + 3 : length;
        return true;
    }
    if (text[p] == '!' || text[p] == '?') {
        tag.kind = TagToken::Kind::Other;
        const void* close = std::memchr(text + p, '>', std::size_t(length - p));
        tag.finished = close != nullptr;
        tag.end = close ? static_cast<const char*>(close) - text + 1 : length;
        return true;
    }
    tag.kind = TagToken::Kind::Start;
    if (text[p] == '/') {
        tag.kind = TagToken::Kind::End;
        ++p;
    }
    // Turns away "<3", "< b" and "</" at the very end of the text. A name must begin with a
    // letter.
    if (p >= length || !isLetter(text[p]))
        return false;
    const qint64 nameStart = p;
    while (p < length && isNameByte(text[p]))
        ++p;
    tag.name = std::string_view(text + nameStart, std::size_t(p - nameStart));
    char quote = 0;
    char last = 0;
    for (; p < length; ++p) {
        const char c = text[p];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            tag.finished = true;
            // `last` is the last byte that is no space, so "<br / >" is self-closing too, while in
            // <a href="x/"> it is the closing quote and the slash does not count.
            tag.selfClosing = last == '/';
            tag.end = p + 1;
            return true;
        } else if (c == '<') {
            // A new tag begins before this one ended: it was left unfinished.
            break;
        }
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            last = c;
    }
    // Reached without a ">": `finished` stays false and `end` is at the next "<" outside quotes,
    // or at the text's end. An open quote hides any "<" after it. The tag is still reported.
    tag.end = p;
    return true;
}

bool openStartTagAt(const char* text, qint64 position, qint64 reach, OpenStartTag& tag)
{
    qint64 k = position - 1;
    const qint64 from = std::max<qint64>(0, position - reach);
    // Stopping at `from`, which is never negative, keeps a position of 0 from reading before the
    // text.
    while (k >= from && text[k] != '<')
        --k;
    // The letter test also turns away end tags, comments and declarations.
    if (k < from || k + 1 >= position || !isLetter(text[k + 1]))
        return false;
    qint64 p = k + 1;
    while (p < position && isNameByte(text[p]))
        ++p;
    tag.start = k;
    tag.name = std::string_view(text + k + 1, std::size_t(p - k - 1));
    tag.lastByte = 0;
    char quote = 0;
    for (; p < position; ++p) {
        const char c = text[p];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return false;
        }
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            tag.lastByte = c;
    }
    // Nothing but space came after the name, so the byte just before `position` stands in: 'p' for
    // "<p", the space for "<p ".
    if (tag.lastByte == 0)
        tag.lastByte = text[position - 1];
    // A quote still open means `position` lies inside an attribute's value.
    return quote == 0;
}

// The result is the "<" of the end tag, not the place after it, so that scanTags reads that end
// tag as its next one.
qint64 rawTextEnd(const char* text, qint64 from, qint64 limit, std::string_view name)
{
    for (qint64 p = from; p < limit; ++p) {
        const void* found = std::memchr(text + p, '<', std::size_t(limit - p));
        if (!found)
            break;
        p = static_cast<const char*>(found) - text;
        const qint64 nameAt = p + 2;
        // The length test comes first because it is what makes reading text[p + 1] and the name
        // legal. The byte after the name must not continue it: "</scripts" does not end "script".
        if (nameAt + qint64(name.size()) <= limit && text[p + 1] == '/' &&
            sameTagName(std::string_view(text + nameAt, name.size()), name) &&
            (nameAt + qint64(name.size()) == limit || !isNameByte(text[nameAt + qint64(name.size())])))
            return p;
    }
    return limit;
}

std::vector<TagToken> scanTags(const char* text, qint64 from, qint64 to, qint64 limit)
{
    std::vector<TagToken> tags;
    TagToken tag;
    for (qint64 p = from; p < to;) {
        // Only the "<" must lie before `to`; scanTagAt gets `limit`, so the tag itself may run on
        // beyond `to`.
        const void* found = std::memchr(text + p, '<', std::size_t(to - p));
        if (!found)
            break;
        p = static_cast<const char*>(found) - text;
        if (!scanTagAt(text, limit, p, tag)) {
            ++p;
            continue;
        }
        if (tag.kind == TagToken::Kind::Start && tag.finished && !tag.selfClosing) {
            const ElementFact* element = findElement(tag.name);
            if (element && element->rawText) {
                tags.push_back(tag);
                // The result may lie at or past `to`, which ends the loop with the raw element's
                // end tag left out.
                p = rawTextEnd(text, tag.end, limit, tag.name);
                continue;
            }
        }
        if (tag.kind == TagToken::Kind::Start || tag.kind == TagToken::Kind::End)
            tags.push_back(tag);
        // The fallback to p + 1 keeps the loop moving forward whatever `end` holds.
        p = tag.end > p ? tag.end : p + 1;
    }
    return tags;
}

}  // namespace orr::document
