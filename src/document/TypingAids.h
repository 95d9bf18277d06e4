// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Encoding.h"
#include "ui/TextControl.h"

#include <QByteArrayView>

#include <optional>
#include <string>
#include <vector>

namespace orr::document {

// What typing `typed` at `caret` writes while closing tags are written for
// you: a ">" that ends the start tag of an element with an end tag brings
// that end tag after the caret; a "/" right after "<" brings the name of
// the innermost open element and the ">". The names are as the start tag
// wrote them. Nothing for any other typing.
std::optional<ui::TypedText> closingTagFor(const char* text, qint64 length, qint64 caret, char typed);

// What the word before a position is: an element's name (after "<" or
// "</"), an attribute's (in a start tag, after a space) or an entity's
// (after "&"), and where it begins.
struct CompletionPlace {
    enum class Kind { None, Element, Attribute, Entity };
    Kind kind = Kind::None;
    qint64 from = 0;
    std::string element;  // for an attribute, the element whose tag it is in
};
CompletionPlace completionPlaceAt(const char* text, qint64 length, qint64 caret);

// The list for that place: current names first, alphabetically, then the
// obsolete ones, marked. Element names in capitals when `typed` is;
// entities with their characters, or where the document's encoding cannot
// hold one, its code point.
std::vector<ui::CompletionItem> completionItems(const CompletionPlace& place, QByteArrayView typed,
                                                ui::TextEncoding encoding);

}  // namespace orr::document
