// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/TagReader.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace orr::document {

namespace {

// Turns the raw bytes of a page into Tag records by scanning, without building a tree. readTagAt
// does the parsing for both ways in. For a single position, tagAt searches backwards for a '<',
// enclosingTagFrom checks whether that '<' sits in the quoted value of an earlier tag, and
// inOpaqueText rejects what is really comment or script text. For a run of tags, TagWalker moves
// forwards and remembers between calls where it stands and whether an element's plain text comes
// next. Offsets count from the start of the whole text, and -1 or an empty optional means nothing
// was found within the bound.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Plain ASCII ranges keep the answer independent of the locale, and a byte above 127, negative
// where char is signed, is simply no letter.
bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char upper(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

// Elements whose text holds no tags: what looks like one inside is text.
constexpr std::array<QByteArrayView, 8> kOpaqueElements = {"SCRIPT", "STYLE",  "TEXTAREA", "TITLE",
                                                           "XMP",    "IFRAME", "NOEMBED",  "NOFRAMES"};
// After its start tag, the rest of the page is text.
constexpr QByteArrayView kPlainText = "PLAINTEXT";

bool startsWithName(QByteArrayView text, qint64 at, QByteArrayView name)
{
    // Must come first: sliced() requires the whole range to lie inside the text.
    if (at + name.size() > text.size())
        return false;
    return sameName(text.sliced(at, name.size()), name);
}

// Whether a tag's name ends right after `name` at `at`.
bool nameEndsAt(QByteArrayView text, qint64 at)
{
    return at >= text.size() || isSpace(text[at]) || text[at] == '>' || text[at] == '/';
}

// "<NAME" or "</NAME" at `at`, the name ending there.
bool tagOfNameAt(QByteArrayView text, qint64 at, QByteArrayView name, bool closing)
{
    // For "</TITLE>" at 10 the name starts at 12 and its end is checked at 17, the '>'. That last
    // check keeps "<TITLES" from passing as TITLE. The caller must pass an `at` inside the text,
    // since text[at] is read unchecked.
    const qint64 nameAt = at + (closing ? 2 : 1);
    if (text[at] != '<' || (closing && (at + 1 >= text.size() || text[at + 1] != '/')))
        return false;
    return startsWithName(text, nameAt, name) && nameEndsAt(text, nameAt + name.size());
}

qint64 findByte(QByteArrayView text, qint64 from, qint64 limit, char c)
{
    // Without this, a negative length would turn into a huge size_t. The limit itself must not
    // exceed the text's size.
    if (from >= limit)
        return -1;
    const void* hit = std::memchr(text.data() + from, c, size_t(limit - from));
    return hit ? static_cast<const char*>(hit) - text.data() : -1;
}

qint64 findText(QByteArrayView text, qint64 from, qint64 limit, QByteArrayView needle)
{
    // The needle has to fit completely before the limit, so one that straddles it is not found.
    // The test also keeps the length given to sliced() from being negative.
    if (limit - from < needle.size())
        return -1;
    const qint64 at = text.sliced(from, limit - from).indexOf(needle);
    return at < 0 ? -1 : from + at;
}

// The last '<' in [low, high), or -1.
qint64 lastLessThan(QByteArrayView text, qint64 low, qint64 high)
{
    if (high <= low)
        return -1;
    const void* hit = memrchr(text.data() + low, '<', size_t(high - low));
    return hit ? static_cast<const char*>(hit) - text.data() : -1;
}

// The end tag of an opaque element at or after `from`, within `limit`.
qint64 findEndTag(QByteArrayView text, qint64 from, qint64 limit, QByteArrayView name)
{
    // The limit applies to the '<' only; the name behind it may be read past the limit.
    for (qint64 at = findByte(text, from, limit, '<'); at >= 0; at = findByte(text, at + 1, limit, '<'))
        if (tagOfNameAt(text, at, name, true))
            return at;
    return -1;
}

// Returns the view from the constant table, not the one passed in, so TagWalker can keep it after
// the Tag that owned the name is gone.
QByteArrayView opaqueElementNamed(QByteArrayView name)
{
    for (QByteArrayView opaque : kOpaqueElements)
        if (sameName(name, opaque))
            return opaque;
    return {};
}

// Whether `at` lies inside one of the tag's quoted values.
bool quotes(const Tag& tag, qint64 at)
{
    for (const TagAttribute& a : tag.attributes)
        if (a.quote && at >= a.end - 1 - a.value.size() && at < a.end - 1)
            return true;
    return false;
}

// The tag whose '<' is at `start`, or an earlier one whose quoted value
// holds that '<'.
std::optional<Tag> enclosingTagFrom(QByteArrayView text, qint64 start, qint64 low, qint64 bound)
{
    // This may be empty, as with the '<' in ALT="a < b"; the steps back still look for a tag
    // around it.
    std::optional<Tag> tag = readTagAt(text, start, bound);
    qint64 at = start;
    // A few steps back cover any quoted '<'; text full of stray '<' is not markup.
    for (int step = 0; step < 8; ++step) {
        const qint64 earlier = lastLessThan(text, low, at);
        // A '>' between the two '<' stops the search, and the best tag so far is the answer.
        if (earlier < 0 || findByte(text, earlier, at, '>') >= 0)
            return tag;
        std::optional<Tag> outer = readTagAt(text, earlier, bound);
        if (outer && quotes(*outer, at))
            tag = outer;
        // Each step tests the '<' of the step before. In <A T="x<y<z">, starting from the last
        // '<', the first step tries "<y" and the second reaches "<A", whose value holds that '<'.
        at = earlier;
    }
    return tag;
}

}  // namespace

bool sameName(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qint64 k = 0; k < a.size(); ++k)
        if (upper(a[k]) != upper(b[k]))
            return false;
    return true;
}

// The pointer leads into this tag's own vector, so it is good only while the tag lives and its
// attributes stay unchanged.
const TagAttribute* Tag::attribute(QByteArrayView attributeName) const
{
    for (const TagAttribute& a : attributes)
        if (sameName(a.name, attributeName))
            return &a;
    return nullptr;
}

bool Tag::isNamed(QByteArrayView tagName) const
{
    return sameName(name, tagName);
}

// One forward pass with `q` as the cursor. Reaching the limit at any stage gives nothing, so a
// caller never sees a half-read tag.
std::optional<Tag> readTagAt(QByteArrayView text, qint64 start, qint64 bound)
{
    const qint64 n = text.size();
    if (start < 0 || start >= n || text[start] != '<')
        return std::nullopt;
    // The limit counts from the '<', and a negative bound acts as zero, which finds no tag.
    const qint64 limit = std::min(n, start + std::max<qint64>(bound, 0));
    Tag tag;
    tag.start = start;
    qint64 p = start + 1;
    if (p < limit && text[p] == '/') {
        tag.closing = true;
        ++p;
    }
    if (p >= limit || !isLetter(text[p]))
        return std::nullopt;
    qint64 q = p;
    while (q < limit && !isSpace(text[q]) && text[q] != '/' && text[q] != '>')
        ++q;
    tag.name = text.sliced(p, q - p).toByteArray();
    if (tag.closing) {
        // An end tag stops at the first '>', quoted or not, and whatever follows its name is
        // passed over without being recorded.
        const qint64 gt = findByte(text, q, limit, '>');
        if (gt < 0)
            return std::nullopt;
        tag.end = gt + 1;
        return tag;
    }
    while (true) {
        while (q < limit && isSpace(text[q]))
            ++q;
        if (q >= limit)
            return std::nullopt;
        if (text[q] == '>') {
            tag.end = q + 1;
            return tag;
        }
        if (text[q] == '/') {
            // Only a slash directly before the '>' counts, so "<BR / >" is not self-closing.
            if (q + 1 < limit && text[q + 1] == '>') {
                tag.selfClosing = true;
                tag.end = q + 2;
                return tag;
            }
            ++q;  // a stray slash between attributes
            continue;
        }
        TagAttribute attribute;
        attribute.start = q;
        // A name may begin with '=', which then is part of it.
        ++q;
        while (q < limit && !isSpace(text[q]) && text[q] != '/' && text[q] != '>' && text[q] != '=')
            ++q;
        attribute.name = text.sliced(attribute.start, q - attribute.start).toByteArray();
        attribute.end = q;
        // `r` looks ahead for a '=' past blanks while `q` stays put, so a bare name's end does not
        // take in the blanks after it.
        qint64 r = q;
        while (r < limit && isSpace(text[r]))
            ++r;
        if (r < limit && text[r] == '=') {
            ++r;
            while (r < limit && isSpace(text[r]))
                ++r;
            if (r >= limit)
                return std::nullopt;
            attribute.hasValue = true;
            if (text[r] == '"' || text[r] == '\'') {
                // Only the same kind of quote closes the value; the other kind, a '>' or a '<'
                // inside belongs to it.
                const qint64 close = findByte(text, r + 1, limit, text[r]);
                if (close < 0)
                    return std::nullopt;
                attribute.quote = text[r];
                attribute.value = text.sliced(r + 1, close - r - 1).toByteArray();
                q = close + 1;
            } else {
                // An unquoted value runs to a blank or '>'. In <A HREF=a/> the slash therefore
                // belongs to the value and the tag is not self-closing, while <A HREF=> gives an
                // empty value with hasValue set.
                qint64 v = r;
                while (v < limit && !isSpace(text[v]) && text[v] != '>')
                    ++v;
                attribute.value = text.sliced(r, v - r).toByteArray();
                q = v;
            }
            attribute.end = q;
        }
        tag.attributes.push_back(std::move(attribute));
    }
}

bool inOpaqueText(QByteArrayView text, qint64 position, qint64 bound)
{
    position = std::clamp<qint64>(position, 0, text.size());
    const qint64 low = std::max<qint64>(0, position - std::max<qint64>(bound, 0));

    // A comment opened before the position and not closed before it.
    const qint64 commentOpen = low < position ? text.sliced(low, position - low).lastIndexOf("<!--") : -1;
    if (commentOpen >= 0) {
        const qint64 open = low + commentOpen;
        // The search starts two bytes in, not four, because the dashes of the opening may also
        // serve the closing: "<!-->" is a complete comment.
        if (findText(text, open + 2, position, "-->") < 0)
            return true;
    }
    // A declaration or instruction whose '>' has not come yet, and the text
    // of an opaque element whose end tag has not.
    const qint64 lastGt = [&] {
        if (position <= low)
            return qint64(-1);
        const void* hit = memrchr(text.data() + low, '>', size_t(position - low));
        return hit ? qint64(static_cast<const char*>(hit) - text.data()) : qint64(-1);
    }();
    for (qint64 at = lastLessThan(text, low, position); at >= 0; at = lastLessThan(text, low, at)) {
        // A '<' as the last byte has no successor; the zero stands in for it and matches no case
        // below.
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        // Being past the last '>' before the position means that nothing has closed this one, so a
        // single lastGt serves the whole loop.
        if ((next == '!' || next == '?') && at > lastGt)
            return true;
        if (next == '/') {
            for (QByteArrayView opaque : kOpaqueElements)
                if (tagOfNameAt(text, at, opaque, true))
                    return false;  // the nearest opaque boundary is an end tag
            continue;
        }
        if (tagOfNameAt(text, at, kPlainText, false)) {
            const std::optional<Tag> open = readTagAt(text, at, position - at);
            return open && open->end <= position;
        }
        for (QByteArrayView opaque : kOpaqueElements)
            if (tagOfNameAt(text, at, opaque, false)) {
                // Reading is bounded by the position, so a start tag not finished by then gives
                // nothing. With <TITLE> at 0, position 3 lies in the tag and position 7 is the
                // first byte of the text, unless "</TITLE" begins there.
                const std::optional<Tag> open = readTagAt(text, at, position - at);
                // Its own start and end tags are not its text.
                return open && !open->selfClosing && open->end <= position &&
                       !(position < text.size() && tagOfNameAt(text, position, opaque, true));
            }
    }
    return false;
}

std::optional<Tag> tagAt(QByteArrayView text, qint64 position, qint64 bound)
{
    const qint64 n = text.size();
    if (position < 0 || position > n)
        return std::nullopt;
    const qint64 low = std::max<qint64>(0, position - std::max<qint64>(bound, 0));
    auto accepted = [&](const std::optional<Tag>& tag, bool endingThere) -> std::optional<Tag> {
        // In "<B>x", position 3 still gives <B> through the second search and position 4 gives
        // nothing. In "<B><I>", position 3 gives <I>.
        if (!tag || tag->end < position || (!endingThere && tag->end == position))
            return std::nullopt;
        // Judged at the tag's start, so a "<!--" inside one of its own quoted values does not make
        // it count as a comment.
        if (inOpaqueText(text, tag->start, bound))
            return std::nullopt;
        return tag;
    };
    // A tag starting at the position comes before one ending there.
    if (position < n && text[position] == '<')
        if (std::optional<Tag> tag = accepted(enclosingTagFrom(text, position, low, bound), false))
            return tag;
    const qint64 before = lastLessThan(text, low, position);
    if (before < 0)
        return std::nullopt;
    return accepted(enclosingTagFrom(text, before, low, bound), true);
}

// limit_ is computed from the clamped at_, which relies on at_ being declared before limit_ in the
// class.
TagWalker::TagWalker(QByteArrayView text, qint64 from, qint64 bound)
    : text_(text),
      at_(std::clamp<qint64>(from, 0, text.size())),
      limit_(std::min<qint64>(text.size(), at_ + std::max<qint64>(bound, 0)))
{
}

std::optional<Tag> TagWalker::next()
{
    // The previous call returned an opaque element's start tag. Moving to its end tag lets the
    // loop below return that tag as the next one; if there is none within the limit, the walk is
    // over.
    if (!opaque_.isEmpty()) {
        const qint64 endTag = findEndTag(text_, at_, limit_, opaque_);
        opaque_ = {};
        if (endTag < 0) {
            at_ = limit_;
            return std::nullopt;
        }
        at_ = endTag;
    }
    for (qint64 lt = findByte(text_, at_, limit_, '<'); lt >= 0; lt = findByte(text_, at_, limit_, '<')) {
        // The window of four bytes makes this a test for a prefix, not a search through the rest
        // of the page.
        if (findText(text_, lt, std::min(limit_, lt + 4), "<!--") == lt) {
            const qint64 close = findText(text_, lt + 2, limit_, "-->");
            if (close < 0)
                break;
            at_ = close + 3;
            continue;
        }
        if (lt + 1 < limit_ && (text_[lt + 1] == '!' || text_[lt + 1] == '?')) {
            const qint64 gt = findByte(text_, lt + 2, limit_, '>');
            if (gt < 0)
                break;
            at_ = gt + 1;
            continue;
        }
        std::optional<Tag> tag = readTagAt(text_, lt, limit_ - lt);
        // A '<' that begins no tag is ordinary text, so the walk goes on one byte later.
        if (!tag) {
            at_ = lt + 1;
            continue;
        }
        at_ = tag->end;
        // The start tag itself is still returned; only the following call is affected. A
        // self-closing opaque element is taken to have no text, the same choice inOpaqueText
        // makes.
        if (!tag->closing && tag->isNamed(kPlainText))
            at_ = limit_;
        else if (!tag->closing && !tag->selfClosing)
            opaque_ = opaqueElementNamed(tag->name);
        return tag;
    }
    // An unclosed comment or declaration also ends here. With the position at the limit, every
    // later call returns nothing.
    at_ = limit_;
    return std::nullopt;
}

}  // namespace orr::document
