// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/TagRewrite.h"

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
        else
            out += span(builtText, now->start, now->end);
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

}  // namespace orr::document
