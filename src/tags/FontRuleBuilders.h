// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/BuildResult.h"

#include <QString>

namespace orr::tags {

struct FontFields {
    QString colour{};  // Text1
    QString faces{};   // Text2
};
// The FONT pair around `selectedText` (empty: nothing selected, and the
// caret goes back between the tags, see kFontCloseLength).
BuildResult buildFontTag(const FontFields& fields, const QString& selectedText);
// Length of "</FONT>": how far the caret goes back after an empty pair.
inline constexpr int kFontCloseLength = 7;

// The face list after "&Add Font..." chose `face`: a comma, no blank.
QString appendFontFace(const QString& faces, const QString& face);

enum class RuleAlign { None, Left, Right, Center };
struct RuleFields {
    QString size{};                     // Text1
    QString width{};                    // Text2
    bool noShade = false;               // Check3D1
    RuleAlign align = RuleAlign::None;  // Option3D1 to Option3D3
};
// Never refused.
BuildResult buildRuleTag(const RuleFields& fields);

}  // namespace orr::tags
