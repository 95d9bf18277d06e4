// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orr::tags {

struct DialogContext;

// FONT with a face list and colour, around the selection or as an empty
// pair with the caret between the tags.
void showFontDialog(const DialogContext& context);
// A horizontal rule with size, width, alignment and shading.
void showRuleDialog(const DialogContext& context);

}  // namespace orr::tags
