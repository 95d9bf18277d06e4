// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/TagRewrite.h"

#include <algorithm>

namespace orr::document {

namespace {

QByteArrayView span(QByteArrayView text, qint64 from, qint64 to)
{
    return text.sliced(from, to - from);
}

bool isOwned(const QList<QByteArray>& owned, QByteArrayView name)
{
    for (const QByteArray& o : owned)
        if (sameName(o, name))
            return true;
    return false;
}

// Where the tag's name ends in its text.
qint64 nameEnd(const Tag& tag)
{
    return tag.start + 1 + (tag.closing ? 1 : 0) + tag.name.size();
}

// Where the tag's ending begins: after its last attribute, or its name.
qint64 tailStart(const Tag& tag)
{
    return tag.attributes.empty() ? nameEnd(tag) : tag.attributes.back().end;
}

// The attribute of `tag` that stands where `which` stands in `from`: the
// same name, as many times before it (a page may name one twice).
const TagAttribute* counterpart(const Tag& from, const TagAttribute& which, const Tag& tag)
{
    int earlier = 0;
    for (const TagAttribute& a : from.attributes) {
        if (&a == &which)
            break;
        earlier += sameName(a.name, which.name) ? 1 : 0;
    }
    for (const TagAttribute& a : tag.attributes)
        if (sameName(a.name, which.name) && earlier-- == 0)
            return &a;
    return nullptr;
}

}  // namespace

QByteArray mergeTag(QByteArrayView originalText, const Tag& original, QByteArrayView builtText, const Tag& built,
                    const QList<QByteArray>& owned)
{
    QByteArray out = span(originalText, original.start, original.start + 1 + (original.closing ? 1 : 0)).toByteArray();
    out += sameName(original.name, built.name) ? original.name : built.name;

    qint64 gapFrom = nameEnd(original);
    for (const TagAttribute& a : original.attributes) {
        const QByteArrayView gap = span(originalText, gapFrom, a.start);
        gapFrom = a.end;
        if (!isOwned(owned, a.name)) {
            out += gap;
            out += span(originalText, a.start, a.end);
            continue;
        }
        const TagAttribute* now = counterpart(original, a, built);
        if (!now)
            continue;  // the builder no longer writes it
        out += gap;
        if (now->hasValue == a.hasValue && now->value == a.value)
            out += span(originalText, a.start, a.end);
        else {  // the page's spelling of the name, the builder's value
            out += a.name;
            out += span(builtText, now->start + now->name.size(), now->end);
        }
    }
    qint64 builtGapFrom = nameEnd(built);
    for (const TagAttribute& b : built.attributes) {
        const qint64 gapStart = builtGapFrom;
        builtGapFrom = b.end;
        if (counterpart(built, b, original))
            continue;  // written in the original's place above, or the page's own kept
        const QByteArrayView gap = span(builtText, gapStart, b.start);
        out += gap.isEmpty() ? QByteArrayView(" ") : gap;
        out += span(builtText, b.start, b.end);
    }
    out += span(originalText, tailStart(original), original.end);
    return out;
}

namespace {

std::vector<Tag> tagsOf(QByteArrayView text)
{
    std::vector<Tag> tags;
    TagWalker walker(text, 0, text.size());
    while (std::optional<Tag> tag = walker.next())
        tags.push_back(std::move(*tag));
    return tags;
}

bool sameKind(const Tag& a, const Tag& b)
{
    return a.closing == b.closing && sameName(a.name, b.name);
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

bool differOnlyInWhiteSpace(QByteArrayView a, QByteArrayView b)
{
    qint64 i = 0;
    qint64 j = 0;
    while (true) {
        while (i < a.size() && isBlank(a[i]))
            ++i;
        while (j < b.size() && isBlank(b[j]))
            ++j;
        if (i == a.size() || j == b.size())
            return i == a.size() && j == b.size();
        if (a[i++] != b[j++])
            return false;
    }
}

// How far ahead in the original a built tag is looked for before it counts as new.
constexpr std::size_t kPairingLookahead = 8;

}  // namespace

QByteArray mergeElement(QByteArrayView original, QByteArrayView built, const QList<QByteArray>& owned)
{
    const std::vector<Tag> was = tagsOf(original);
    const std::vector<Tag> now = tagsOf(built);
    QByteArray out;
    qint64 builtFrom = 0;        // where the built text not yet written starts
    qint64 originalFrom = -1;    // the end of the last paired original tag, if any
    bool lastPaired = false;
    std::size_t i = 0;
    for (const Tag& b : now) {
        std::size_t match = i;
        while (match < was.size() && match < i + kPairingLookahead && !sameKind(was[match], b))
            ++match;
        const bool paired = match < was.size() && sameKind(was[match], b);
        const QByteArrayView between = built.sliced(builtFrom, b.start - builtFrom);
        if (paired && lastPaired && match == i) {
            const QByteArrayView before = original.sliced(originalFrom, was[match].start - originalFrom);
            out += differOnlyInWhiteSpace(before, between) ? before : between;
        } else {
            out += between;
        }
        if (paired) {
            out += mergeTag(original, was[match], built, b, owned);
            originalFrom = was[match].end;
            i = match + 1;
        } else {
            out += built.sliced(b.start, b.end - b.start);
        }
        lastPaired = paired;
        builtFrom = b.end;
    }
    out += built.sliced(builtFrom);
    return out;
}

ChangedSpan changedSpan(QByteArrayView before, QByteArrayView after)
{
    const qint64 shorter = std::min(before.size(), after.size());
    ChangedSpan span;
    while (span.commonStart < shorter && before[span.commonStart] == after[span.commonStart])
        ++span.commonStart;
    while (span.commonEnd < shorter - span.commonStart &&
           before[before.size() - 1 - span.commonEnd] == after[after.size() - 1 - span.commonEnd])
        ++span.commonEnd;
    return span;
}

}  // namespace orr::document
