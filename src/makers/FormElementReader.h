// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "makers/FormElementText.h"

#include <optional>
#include <vector>

// The form maker's fields read back from the page: the form start, one form
// element (an INPUT tag, a TEXTAREA or a SELECT with its options), and a
// whole line as the maker writes it with its form text. Nothing when the
// text is not one of those, or an INPUT of a type the maker has no entry for.
//
// Values come back as the page has them. The maker writes ROWS and COLS
// unquoted, so a blank ends them; a quoted value ends at its first double
// quote. A reset button is written with its value as bare text after
// TYPE=RESET: that text comes back whole as the value, unless the tag has a
// VALUE attribute, whose value is taken instead. An option's text comes back
// without blanks and line breaks at its ends.
namespace orr::toolbox {

// <FORM METHOD="GET" ACTION="...">, alone or with its content and </FORM>.
std::optional<FormStartFields> readFormStart(const QString& element);

struct OptionFields {
    QString option;  // the text shown
    QString value;
    bool selected = false;
    bool operator==(const OptionFields&) const = default;
};

struct FormElement {
    InputType type = InputType::Text;
    InputLineFields fields;             // the form text is not part of the element: empty
    std::vector<OptionFields> options;  // a select list's, in order
};
// <INPUT TYPE=...>, <TEXTAREA ...>value</TEXTAREA> or <SELECT ...> with its
// OPTION lines and </SELECT>.
std::optional<FormElement> readFormElement(const QString& element);

// One line as inputLine writes it: the element with the form text before it
// (text lines, text areas, select lists) or after it (check boxes, radio
// buttons). A select line holds only the list's start tag.
std::optional<FormElement> readInputLine(const QString& line);

// One line as optionLine writes it: <OPTION VALUE="v" SELECTED>text, CR LF.
std::optional<OptionFields> readOptionLine(const QString& line);

}  // namespace orr::toolbox
