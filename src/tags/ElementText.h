// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/TagReader.h"

#include <QByteArray>
#include <QString>

#include <initializer_list>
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

// The whole text when it is one start tag of that name, such as <HR ...>.
std::optional<document::Tag> soleStartTag(const QByteArray& utf8, QByteArrayView name);

// The text without the blanks (space, tab, CR, LF) at its ends, as a cell's
// or an option's text is read.
QByteArray trimmedBlanks(QByteArrayView text);

// A builder that writes an attribute with an empty value (" LOOP=" for a
// box left empty) writes the next one right after it, and the page then
// holds "LOOP= BGCOLOR=red", read as LOOP with the value "BGCOLOR=red". Here
// such an unquoted value that begins with one of `names` and "=", or is one
// of `bareNames` (written without a value, as ISMAP), is taken as empty, and
// what follows it as the next attribute.
document::Tag withEmptyValuesApart(document::Tag tag, std::initializer_list<QByteArrayView> names,
                                   std::initializer_list<QByteArrayView> bareNames = {});

// The value of the attribute as the page has it (empty when it is absent or
// bare), and whether the tag has it at all.
QString attributeText(const document::Tag& tag, QByteArrayView name);
bool hasAttribute(const document::Tag& tag, QByteArrayView name);
// The attribute as a builder writes a list's choice: " NAME=value" with the
// page's value (also when it is empty), or empty when the tag has none.
QString choiceAttribute(const document::Tag& tag, QStringView name);

}  // namespace orr::tags
