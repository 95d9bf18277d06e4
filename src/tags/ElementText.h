// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/TagReader.h"

#include <QByteArray>
#include <QString>

#include <optional>

// What the readers of the tag dialogs share: an element's text taken apart.
namespace orr::tags {

struct ElementParts {
    document::Tag open;  // read from the element's own text
    QByteArray content;  // between the start and the end tag, as written
};

// The element `utf8` when it is one `name` element from its start tag to its
// end tag: its start tag at the very beginning and its own end tag at the very
// end, the content closing no `name` element before it (names compared
// without regard to case).
std::optional<ElementParts> splitElement(const QByteArray& utf8, QByteArrayView name);

// The value of the attribute as the page has it (empty when it is absent or
// bare), and whether the tag has it at all.
QString attributeText(const document::Tag& tag, QByteArrayView name);
bool hasAttribute(const document::Tag& tag, QByteArrayView name);

}  // namespace orr::tags
