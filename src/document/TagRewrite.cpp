// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/TagRewrite.h"

#include "document/TagReader.h"

#include <algorithm>
#include <vector>

namespace orr::document {

namespace {

QByteArrayView span(QByteArrayView text, qint64 from, qint64 to)
{
    return text.sliced(from, to - from);
}

// A text with its tags, as the walk over it finds them.
struct Marked {
    QByteArrayView text;
    std::vector<Tag> tags;

    explicit Marked(QByteArrayView t) : text(t)
    {
        TagWalker walker(text, 0, text.size());
        while (std::optional<Tag> tag = walker.next())
            tags.push_back(std::move(*tag));
    }
};

bool sameKind(const Tag& a, const Tag& b)
{
    return a.closing == b.closing && sameName(a.name, b.name);
}

// How far ahead a tag's partner is looked for before the tag counts as new.
constexpr std::size_t kPairingLookahead = 8;

// For each tag of `to`, the index of its partner in `from`, or -1: the tags
// paired in order by kind and name, a partner looked for a few tags ahead.
std::vector<int> pairTags(const std::vector<Tag>& from, const std::vector<Tag>& to)
{
    std::vector<int> partner(to.size(), -1);
    std::size_t next = 0;
    for (std::size_t j = 0; j < to.size(); ++j) {
        for (std::size_t k = next; k < from.size() && k < next + kPairingLookahead; ++k)
            if (sameKind(from[k], to[j])) {
                partner[j] = int(k);
                next = k + 1;
                break;
            }
    }
    return partner;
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

bool sameValue(const TagAttribute& a, const TagAttribute& b)
{
    return a.hasValue == b.hasValue && a.value == b.value;
}

qint64 nameEnd(const Tag& tag)
{
    return tag.start + 1 + (tag.closing ? 1 : 0) + tag.name.size();
}

// Where the tag's ending begins: after its last attribute, or its name.
qint64 tailStart(const Tag& tag)
{
    return tag.attributes.empty() ? nameEnd(tag) : tag.attributes.back().end;
}

QByteArray mergeTag(QByteArrayView pageText, const Tag& page, const Tag& before, QByteArrayView afterText,
                    const Tag& after)
{
    QByteArray out = span(pageText, page.start, nameEnd(page) - page.name.size()).toByteArray();
    out += sameName(before.name, after.name) ? page.name : after.name;

    qint64 gapFrom = nameEnd(page);
    for (const TagAttribute& a : page.attributes) {
        const QByteArrayView gap = span(pageText, gapFrom, a.start);
        gapFrom = a.end;
        const TagAttribute* was = counterpart(page, a, before);
        const TagAttribute* now = was ? counterpart(before, *was, after) : nullptr;
        if (was && !now)
            continue;  // the edit removed it
        out += gap;
        if (!was || sameValue(*was, *now)) {
            out += span(pageText, a.start, a.end);
        } else {  // the page's spelling of the name, the edited value
            out += a.name;
            out += span(afterText, now->start + now->name.size(), now->end);
        }
    }
    qint64 afterGapFrom = nameEnd(after);
    for (const TagAttribute& b : after.attributes) {
        const qint64 gapStart = afterGapFrom;
        afterGapFrom = b.end;
        const TagAttribute* was = counterpart(after, b, before);
        if (was && (counterpart(before, *was, page) || sameValue(*was, b)))
            continue;  // written in the page's place above, or left alone by the edit
        const QByteArrayView gap = span(afterText, gapStart, b.start);
        out += gap.isEmpty() ? QByteArrayView(" ") : gap;
        out += span(afterText, b.start, b.end);
    }
    out += span(pageText, tailStart(page), page.end);
    return out;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A stretch between two anchors: the page's when the edit left it alone.
// Otherwise the builder's white space around its text is its own layout:
// where the page holds the text the builder wrote before the edit, once,
// only that text is replaced and the page's layout about it stays
// ("<dt>Term<dd>" against " Term\r\n          "); else the edited stretch.
QByteArray mergeStretch(QByteArrayView page, QByteArrayView before, QByteArrayView after)
{
    if (before == after)
        return page.toByteArray();
    qint64 lead = 0;
    while (lead < before.size() && isBlank(before[lead]))
        ++lead;
    qint64 trail = 0;
    while (trail < before.size() - lead && isBlank(before[before.size() - 1 - trail]))
        ++trail;
    const QByteArrayView was = before.sliced(lead, before.size() - lead - trail);
    if (was.isEmpty() || after.size() < lead + trail || !after.startsWith(before.first(lead)) ||
        !after.endsWith(before.last(trail)))
        return after.toByteArray();
    const qsizetype at = page.indexOf(was);
    if (at < 0 || page.indexOf(was, at + 1) >= 0)
        return after.toByteArray();
    QByteArray out = page.first(at).toByteArray();
    out += after.sliced(lead, after.size() - lead - trail);
    out += page.sliced(at + was.size());
    return out;
}

}  // namespace

QByteArray mergeEdit(QByteArrayView original, QByteArrayView before, QByteArrayView after)
{
    const Marked page(original);
    const Marked was(before);
    const Marked now(after);
    const std::vector<int> wasOfNow = pairTags(was.tags, now.tags);
    const std::vector<int> pageOfWas = pairTags(page.tags, was.tags);

    // Anchors: tags found in all three texts. Between two anchors (or an
    // anchor and either end), the stretch the builder wrote the same before
    // and after the edit is the page's stretch; any other is the edited one.
    QByteArray out;
    qint64 pageFrom = 0;
    qint64 wasFrom = 0;
    qint64 nowFrom = 0;
    auto stretch = [&](qint64 pageTo, qint64 wasTo, qint64 nowTo) {
        out += mergeStretch(span(original, pageFrom, pageTo), span(before, wasFrom, wasTo),
                            span(after, nowFrom, nowTo));
    };
    for (std::size_t j = 0; j < now.tags.size(); ++j) {
        const int k = wasOfNow[j];
        const int m = k >= 0 ? pageOfWas[std::size_t(k)] : -1;
        if (m < 0)
            continue;
        const Tag& p = page.tags[std::size_t(m)];
        const Tag& w = was.tags[std::size_t(k)];
        const Tag& b = now.tags[j];
        stretch(p.start, w.start, b.start);
        out += mergeTag(original, p, w, after, b);
        pageFrom = p.end;
        wasFrom = w.end;
        nowFrom = b.end;
    }
    stretch(original.size(), before.size(), after.size());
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
