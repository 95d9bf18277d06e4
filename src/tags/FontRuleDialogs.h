// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/ShowDialog.h"

namespace orr::tags {

// FONT with a face list and colour, around the selection or as an empty
// pair with the caret between the tags.
class FontDialog;
extern template void showDialog<FontDialog>(const DialogContext& context);
// A horizontal rule with size, width, alignment and shading.
class RuleDialog;
extern template void showDialog<RuleDialog>(const DialogContext& context);

}  // namespace orr::tags
