// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/TagMatcher.h"

#include "document/HtmlFacts.h"
#include "document/TagScan.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace orr::document {

namespace {

using Kind = TagToken::Kind;

// Tags longer than this are not recognised around a position.
constexpr qint64 kTagReach = 8192;
// How many possible start tags an end tag's search tries before it gives up.
constexpr int kMostCandidates = 64;

// A tag with no content to look for: written self-closing, or of an element the facts list as
// void. `element` may be null for an unknown name; then the slash alone decides.
bool isVoidTag(const TagToken& tag, const ElementFact* element)
{
    return tag.selfClosing || (element && element->isVoid);
}

bool tagAt(const char* text, qint64 length, qint64 position, TagToken& tag)
{
    if (position < length && text[position] == '<' && scanTagAt(text, length, position, tag) && tag.finished)
        return tag.kind == Kind::Start || tag.kind == Kind::End;
    // The nearest "<" before, found by the C library many bytes at a time:
    // this runs after every move of the caret.
    const qint64 from = std::max<qint64>(0, position - kTagReach);
    const qint64 before = std::min(position, length);
    const void* found = before > from ? memrchr(text + from, '<', std::size_t(before - from)) : nullptr;
    if (!found)
        return false;
    const qint64 p = static_cast<const char*>(found) - text;
    return scanTagAt(text, length, p, tag) && tag.finished && position <= tag.end &&
           (tag.kind == Kind::Start || tag.kind == Kind::End);
}

struct Open {
    std::string_view name;
    const ElementFact* element;
};

// The element started by `start`, followed through the tags after it.
TagMatch matchForward(const char* text, qint64 length, const TagToken& start, qint64 bound)
{
    TagMatch match;
    match.tag = {start.start, start.end};
    const ElementFact* element = findElement(start.name);
    if (isVoidTag(start, element)) {
        match.element = match.tag;
        return match;
    }
    const qint64 limit = std::min(length, start.end + bound);
    const auto endsAt = [&](const TagToken& tag) {
        match.partner = {tag.start, tag.end};
        match.element = {start.start, tag.end};
        return match;
    };
    // An implied end leaves `partner` invalid, as there is no tag to point to, but still gives the
    // extent of the element.
    const auto impliedAt = [&](qint64 position) {
        match.element = {start.start, position};
        return match;
    };
    TagToken tag;
    // A "<" inside raw text starts no tag, so the scan below would be misled; the search goes
    // straight to the end tag.
    if (element && element->rawText) {
        const qint64 close = rawTextEnd(text, start.end, limit, start.name);
        if (close < limit && scanTagAt(text, length, close, tag) && tag.finished)
            return endsAt(tag);
        return match;
    }
    std::vector<Open> open;
    for (const TagToken& next : scanTags(text, start.end, limit, limit)) {
        if (!next.finished)
            break;
        const ElementFact* nextElement = findElement(next.name);
        if (next.kind == Kind::Start) {
            // In UL, LI, LI the second LI closes the first, which would otherwise stay on the
            // stack. The matched element itself can be ended this way only while nothing is open
            // inside it, so the LI of a nested list leaves the outer LI alone.
            while (!open.empty() && open.back().element && endedByStartOf(*open.back().element, next.name))
                open.pop_back();
            if (open.empty() && element && endedByStartOf(*element, next.name))
                return impliedAt(next.start);
            if (!isVoidTag(next, nextElement))
                open.push_back({next.name, nextElement});
            continue;
        }
        const auto inside = std::find_if(open.rbegin(), open.rend(),
                                         [&](const Open& o) { return sameTagName(o.name, next.name); });
        if (inside != open.rend()) {
            open.erase(std::prev(inside.base()), open.end());
        } else if (sameTagName(next.name, start.name)) {
            return endsAt(next);
        } else if (element && element->hasOptionalEnd()) {
            // The end of the element holding it ends it too.
            return impliedAt(next.start);
        }
    }
    // Holds at the real end of the text only; where the bound cut the scan short, the end is
    // unknown.
    if (limit == length && element && element->hasOptionalEnd())
        return impliedAt(length);
    return match;
}

TagMatch matchBackward(const char* text, qint64 length, const TagToken& end, qint64 bound)
{
    TagMatch match;
    match.tag = {end.start, end.end};
    const ElementFact* element = findElement(end.name);
    if (element && element->isVoid)
        return match;
    const std::vector<TagToken> tags = scanTags(text, std::max<qint64>(0, end.start - bound), end.start, end.start);
    // End tags of the same name passed on the way back that still wait for a start. For B, B, /B,
    // /B matched from the last tag, depth goes to 1, the inner B takes it back to 0 and the outer
    // B is the partner.
    int depth = 0;
    int candidates = 0;
    for (auto tag = tags.rbegin(); tag != tags.rend(); ++tag) {
        if (!sameTagName(tag->name, end.name) || tag->selfClosing || !tag->finished)
            continue;
        if (tag->kind == Kind::End) {
            ++depth;
            continue;
        }
        if (depth > 0) {
            --depth;
            continue;
        }
        // With an optional end tag, a start tag may have ended before this
        // end tag: it is the partner only when its element ends here.
        if (element && element->hasOptionalEnd()) {
            if (++candidates > kMostCandidates)
                return match;
            // The bound makes the forward scan stop just after this end tag. Each candidate costs
            // such a scan, hence the limit on their number.
            if (matchForward(text, length, *tag, end.end - tag->end).partner != match.tag)
                continue;
        }
        match.partner = {tag->start, tag->end};
        match.element = {tag->start, end.end};
        return match;
    }
    return match;
}

}  // namespace

TagMatch matchTagAt(const char* text, qint64 length, qint64 position, qint64 bound)
{
    TagToken tag;
    if (!tagAt(text, length, position, tag))
        return {};
    return tag.kind == Kind::Start ? matchForward(text, length, tag, bound)
                                   : matchBackward(text, length, tag, bound);
}

std::string_view innermostOpenElement(const char* text, qint64 length, qint64 position, qint64 bound)
{
    position = std::min(position, length);
    const std::vector<TagToken> tags = scanTags(text, std::max<qint64>(0, position - bound), position, position);
    std::vector<std::pair<std::string, int>> pending;
    // Counts, per lower-cased name, the end tags to the right still without a start. The reference
    // goes stale when a new name is added, so it is used before the next call.
    const auto pendingFor = [&](std::string_view name) -> int& {
        std::string lower(name);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
        for (auto& [n, count] : pending) {
            if (n == lower)
                return count;
        }
        return pending.emplace_back(std::move(lower), 0).second;
    };
    // The start tag visited just before, which is the next one in the text, void ones included. In
    // LI, LI, /LI the end tag is paired with the second LI; then the first sees an LI after it and
    // counts as ended, so nothing is returned.
    std::string_view startAfter;
    for (auto tag = tags.rbegin(); tag != tags.rend(); ++tag) {
        if (tag->kind == Kind::End) {
            ++pendingFor(tag->name);
            continue;
        }
        const ElementFact* element = findElement(tag->name);
        const std::string_view after = std::exchange(startAfter, tag->name);
        if (isVoidTag(*tag, element) || !tag->finished)
            continue;
        int& count = pendingFor(tag->name);
        if (count > 0) {
            --count;
            continue;
        }
        // An optional end implied by the start tag after it, or by the end
        // of an element holding it.
        if (element && element->hasOptionalEnd() &&
            (endedByStartOf(*element, after) ||
             std::any_of(pending.begin(), pending.end(), [](const auto& p) { return p.second > 0; })))
            continue;
        return tag->name;
    }
    return {};
}

}  // namespace orr::document
