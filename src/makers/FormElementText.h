// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/BuildResult.h"

#include <QString>
#include <QStringList>
#include <array>

namespace orr::toolbox {

// The input types of the form maker, in the order of its type list.
enum class InputType { Text, Textarea, Select, Password, Checkbox, Radio, Image, Hidden, Submit, Reset };
inline constexpr int kInputTypeCount = 10;
// "Text", "Textarea", ... as listed (and written after TYPE=).
QStringList inputTypeNames();

// The form start: method and action.
struct FormStartFields {
    bool get = false;
    bool post = false;
    QString action;
};

// What "Insert Form Method/Action" does: the messages to show, in order, and
// the text to write (empty when a message was shown).
struct FormStartResult {
    QStringList messages;
    QString text;
};
FormStartResult formStart(const FormStartFields& fields);

// The attribute fields of one input line. For a select list `maxLength` is
// its first option's text box and does not enter the start tag.
struct InputLineFields {
    QString formText;
    QString name;
    QString value;
    QString size;
    QString maxLength;
    bool checked = false;
    QString src;
    QString rows;
    QString columns;
    bool multiple = false;
};

// One written line for the type, or the refusal for a missing required field.
tags::BuildResult inputLine(InputType type, const InputLineFields& fields);

// An option of a select list: "Option:" text, "Value:" text, "Selected:".
tags::BuildResult optionLine(const QString& option, const QString& value, bool selected);

inline constexpr QStringView kSelectEnd = u"</SELECT>\r\n";
inline constexpr QStringView kFormEnd = u"</FORM>";

// Which attribute rows a type shows and with which marker.
enum class Marker { Hidden, Plain, Required, Optional };
// Rows in order: Name, Value (Multiple for a select list), Size, MaxLength
// (Option), Checked (Selected), Src (Value), then Rows and Columns.
inline constexpr int kAttributeRowCount = 8;
enum class Preview { None, TextBox, TextArea, List, Password, CheckBoxes, RadioButtons, SubmitButton, ResetButton };
struct InputTypeLayout {
    std::array<Marker, kAttributeRowCount> rows;
    Preview preview;
    bool selectButtons;  // "Insert Option" and "Done with Select"
    QString previewLabel;
};
InputTypeLayout inputTypeLayout(InputType type);

}  // namespace orr::toolbox
