// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/ElementText.h"

namespace orr::tags {

std::optional<ElementParts> splitElement(const QByteArray& utf8, QByteArrayView name)
{
    const std::optional<document::Tag> open = document::readTagAt(utf8, 0, utf8.size());
    if (!open || open->closing || !open->isNamed(name))
        return std::nullopt;
    const qint64 lastTag = utf8.lastIndexOf('<');
    const std::optional<document::Tag> close = document::readTagAt(utf8, lastTag, utf8.size());
    if (lastTag < open->end || !close || !close->closing || !close->isNamed(name) || close->end != utf8.size())
        return std::nullopt;
    // The end tag must be the start tag's own: the content never closes the
    // element before it, as in "<A ...>a</A><A ...>b</A>".
    const QByteArray content = utf8.mid(open->end, close->start - open->end);
    int depth = 0;
    document::TagWalker walker(content, 0, content.size());
    while (const std::optional<document::Tag> tag = walker.next()) {
        if (!tag->isNamed(name) || tag->selfClosing)
            continue;
        depth += tag->closing ? -1 : 1;
        if (depth < 0)
            return std::nullopt;
    }
    return ElementParts{*open, content};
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

}  // namespace orr::tags
