// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <functional>

// A selection's characters to entities and back, by HTML's table of names.
namespace orr::toolbox {

// Every character that is not plain ASCII, and the markup signs & < > ",
// as its named entity, or as a numeric reference (&#382;) where HTML has
// no name for it. Line breaks, tabs and other ASCII stay as they are.
QString charactersToEntities(QStringView text);

// Named entities of the table and numeric references (&#233; &#xE9;) back
// to their characters, each one only when `canHold` accepts the character.
// The markup signs' entities (&amp; &lt; &gt; &quot;) stay: as characters
// they would turn text into markup. Unknown names, references to no
// character and entities without their ';' stay as written.
QString entitiesToCharacters(QStringView text, const std::function<bool(char32_t)>& canHold);

}  // namespace orr::toolbox
