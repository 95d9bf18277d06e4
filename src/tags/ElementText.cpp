// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/ElementText.h"

#include <algorithm>

namespace orr::tags {

// Checks both ends first, then walks the content to prove that the two tags belong together. All
// offsets are bytes in `utf8`, and the returned start tag keeps its positions relative to it.
std::optional<ElementParts> splitElement(const QByteArray& utf8, QByteArrayView name)
{
    const std::optional<document::Tag> open = document::readTagAt(utf8, 0, utf8.size());
    if (!open || open->closing || !open->isNamed(name))
        return std::nullopt;
    // The end tag must start at the last "<" and finish at the last byte, so trailing text, even a
    // blank, is refused. For a lone "<A>" the last "<" is the start tag's own, at 0 and before
    // open->end, which is refused as well.
    const qint64 lastTag = utf8.lastIndexOf('<');
    const std::optional<document::Tag> close = document::readTagAt(utf8, lastTag, utf8.size());
    if (lastTag < open->end || !close || !close->closing || !close->isNamed(name) || close->end != utf8.size())
        return std::nullopt;
    // The end tag must be the start tag's own: the content never closes the
    // element before it, as in "<A ...>a</A><A ...>b</A>".
    const QByteArray content = utf8.mid(open->end, close->start - open->end);
    // Counts nested elements of the same name. "<A>x</A>" inside the content goes to 1 and back to
    // 0, while "a</A><A>b" drops to -1 at its first end tag and is refused.
    int depth = 0;
    document::TagWalker walker(content, 0, content.size());
    while (const std::optional<document::Tag> tag = walker.next()) {
        // A self-closing tag has no end tag to match, so it must not raise the depth.
        if (!tag->isNamed(name) || tag->selfClosing)
            continue;
        depth += tag->closing ? -1 : 1;
        if (depth < 0)
            return std::nullopt;
    }
    return ElementParts{*open, content};
}

std::optional<document::Tag> soleStartTag(const QByteArray& utf8, QByteArrayView name)
{
    std::optional<document::Tag> tag = document::readTagAt(utf8, 0, utf8.size());
    // The tag has to end exactly where the text does; anything after it, even a line break, gives
    // nothing.
    if (!tag || tag->closing || !tag->isNamed(name) || tag->end != utf8.size())
        return std::nullopt;
    return tag;
}

QByteArray trimmedBlanks(QByteArrayView text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && blank(text[from]))
        ++from;
    // Stops at `from`, so text made of blanks alone gives an empty result.
    while (to > from && blank(text[to - 1]))
        --to;
    return text.sliced(from, to - from).toByteArray();
}

namespace {

// The length of the name of `names` that `value` begins with, when "="
// follows it; 0 otherwise.
qsizetype leadingNameLength(const QByteArray& value, std::initializer_list<QByteArrayView> names)
{
    const qsizetype equals = value.indexOf('=');
    // Without "=", or with "=" as the first character, there is no name to split off.
    if (equals <= 0)
        return 0;
    // The whole part before "=" must match, so "BGCOLORS=red" is not taken for BGCOLOR.
    for (QByteArrayView name : names)
        if (document::sameName(QByteArrayView(value).first(equals), name))
            return equals;
    return 0;
}

}  // namespace

// Works on its own copy of the tag. Each attribute split off is inserted right behind the current
// one and examined next, so a chain such as "LOOP= WIDTH= BGCOLOR=red" can come apart step by
// step.
document::Tag withEmptyValuesApart(document::Tag tag, std::initializer_list<QByteArrayView> names,
                                   std::initializer_list<QByteArrayView> bareNames)
{
    for (std::size_t k = 0; k < tag.attributes.size(); ++k) {
        document::TagAttribute& attribute = tag.attributes[k];
        // Quotes show where the value ends, so a quoted value that merely looks like an attribute
        // stays as it is.
        if (attribute.quote)
            continue;
        const bool bare = std::any_of(bareNames.begin(), bareNames.end(), [&](QByteArrayView name) {
            return document::sameName(attribute.value, name);
        });
        const qsizetype nameLength = bare ? attribute.value.size() : leadingNameLength(attribute.value, names);
        if (nameLength == 0)
            continue;
        document::TagAttribute next;
        next.name = attribute.value.left(nameLength);
        // For "BGCOLOR=red" the name length is 7, and mid(8) gives "red". A bare name uses up the
        // whole value, so this leaves it empty.
        next.value = attribute.value.mid(nameLength + 1);
        next.hasValue = !bare;
        next.end = attribute.end;
        // An unquoted value runs up to the attribute's end, so its start is found by counting
        // back: with end 30 and the 11 bytes of "BGCOLOR=red", the new attribute starts at 19.
        next.start = attribute.end - attribute.value.size();
        const char quote = next.value.isEmpty() ? 0 : next.value.front();
        // At least two characters are required, or a single quote mark would count as both the
        // opening and the closing one.
        if ((quote == '"' || quote == '\'') && next.value.size() >= 2 && next.value.back() == quote) {
            next.quote = quote;
            next.value = next.value.mid(1, next.value.size() - 2);
        }
        attribute.value.clear();
        attribute.end = next.start;
        // Inserting can move the elements and leave `attribute` dangling, so it must come after
        // the last use of that reference.
        tag.attributes.insert(tag.attributes.begin() + qsizetype(k) + 1, std::move(next));
    }
    return tag;
}

QString attributeText(const document::Tag& tag, QByteArrayView name)
{
    const document::TagAttribute* attribute = tag.attribute(name);
    return attribute ? QString::fromUtf8(attribute->value) : QString();
}

bool hasAttribute(const document::Tag& tag, QByteArrayView name)
{
    return tag.attribute(name) != nullptr;
}

// An attribute present but empty gives " NAME=", while an absent one gives an empty string, so the
// two can be told apart.
QString choiceAttribute(const document::Tag& tag, QStringView name)
{
    const document::TagAttribute* attribute = tag.attribute(name.toLatin1());
    if (!attribute)
        return {};
    return u' ' + name.toString() + u'=' + QString::fromUtf8(attribute->value);
}

}  // namespace orr::tags
