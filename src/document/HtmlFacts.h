// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orr::document {

// What HTML says of one element.
struct ElementFact {
    const char* name;               // lower case
    bool isVoid = false;            // has no content and no end tag (BR, IMG)
    bool rawText = false;           // its content is text, never tags (SCRIPT, STYLE)
    bool obsolete = false;          // no longer part of HTML
    const char* endedBy = nullptr;  // an optional end tag: the start tags that end it, space-separated
    const char* attributes = "";    // its own attributes, space-separated; "~" before an obsolete one

    bool hasOptionalEnd() const { return endedBy != nullptr; }
};

struct EntityFact {
    const char* name;
    char32_t character;
};

// Every element HTML has or had, in alphabetical order.
std::span<const ElementFact> htmlElements();
// The attributes every element takes, space-separated.
const char* globalAttributes();
// HTML 4's named character entities, which every browser knows, in byte order.
std::span<const EntityFact> htmlEntities();

// The element of that name in any letter case; nullptr for an unknown one.
const ElementFact* findElement(std::string_view name);
// The element's optional end is implied by a start tag of `next`.
bool endedByStartOf(const ElementFact& element, std::string_view next);
// The named entity for that character; nullptr when HTML names none.
const char* entityNameFor(char32_t character);
// "&name;" where HTML names the character, else its numeric reference "&#981;".
std::string characterReference(char32_t character);

}  // namespace orr::document
