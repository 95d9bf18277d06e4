// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/BodyBuilder.h"
#include "tags/FontRuleBuilders.h"

#include <optional>

// The font, rule and body colour dialogs' fields read back from the page.
namespace orr::tags {

struct FontElement {
    FontFields fields;
    QString content;  // the text between the tags, given to the builder again
};
// <FONT FACE="faces" COLOR=colour>content</FONT>
std::optional<FontElement> readFontTag(const QString& element);
// <HR SIZE=size WIDTH=width ALIGN=left NOSHADE>
std::optional<RuleFields> readRuleTag(const QString& element);
// The colours and background image of a <BODY ...> tag; a colour's "#" is
// the builder's, so the field holds what follows it.
std::optional<BodyFields> readBodyAttributes(const QString& bodyTag);

}  // namespace orr::tags
