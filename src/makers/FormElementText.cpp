// SPDX-License-Identifier: GPL-3.0-or-later
#include "makers/FormElementText.h"

#include "tags/AttributeText.h"

#include <QCoreApplication>

namespace orr::toolbox {

namespace {

// The form maker's messages and its preview's captions.
struct Texts {
    // Gives Texts::tr the same context string as the QT_TRANSLATE_NOOP entries below. The two must
    // stay equal, or those messages are not found in the translation.
    Q_DECLARE_TR_FUNCTIONS(orr::toolbox::FormElementText)
};

// QT_TRANSLATE_NOOP only marks the text for extraction; the translation happens in Texts::tr when
// a message is needed, so it follows the translator installed by then.
constexpr const char* kRequiredMessage = QT_TRANSLATE_NOOP("orr::toolbox::FormElementText",
                                                           "Please enter required attribute.");
constexpr const char* kNameMissing = QT_TRANSLATE_NOOP("orr::toolbox::FormElementText", "Please enter Name text.");

// NAME="value" with no leading blank, or empty.
QString pair(QStringView name, const QString& value)
{
    // An empty value drops the attribute completely, name included, so NAME="" is never written by
    // this helper.
    return value.isEmpty() ? QString() : name.toString() + QStringLiteral("=\"") + value + u'"';
}

}  // namespace

QStringList inputTypeNames()
{
    // The order must equal that of InputType: inputLine indexes this list with the enum value, and
    // the reader casts an index back. The spelling goes into the page after TYPE=, so these names
    // are not translated.
    return {QStringLiteral("Text"),     QStringLiteral("Textarea"), QStringLiteral("Select"),
            QStringLiteral("Password"), QStringLiteral("Checkbox"), QStringLiteral("Radio"),
            QStringLiteral("Image"),    QStringLiteral("Hidden"),   QStringLiteral("Submit"),
            QStringLiteral("Reset")};
}

// Both checks run before giving up, so a form with neither method nor action gets two messages,
// the method's first. Text is written only when there are no messages.
FormStartResult formStart(const FormStartFields& f)
{
    FormStartResult result;
    if (!f.get && !f.post)
        result.messages << Texts::tr("Choose a Form Method.");
    if (f.action.isEmpty()) {
        result.messages << Texts::tr("Input a Form Action in the text box.");
        return result;
    }
    if (!f.get && !f.post)
        return result;
    // GET wins if both flags are set.
    const QString method = f.get ? QStringLiteral("GET") : QStringLiteral("POST");
    // The two-argument arg() replaces both markers in one pass, so a %20 inside the action is kept
    // as plain text.
    result.text = QStringLiteral("<FORM METHOD=\"%1\" ACTION=\"%2\">\r\n").arg(method, f.action);
    return result;
}

// Checks the type's required fields, then joins fixed pieces. The spacing and line breaks matter
// beyond looks, because readInputLine strips exactly these separators to recover the form text.
tags::BuildResult inputLine(InputType type, const InputLineFields& f)
{
    using tags::BuildResult;
    const QString crLf = QStringLiteral("\r\n");
    // Ends in a blank, so the attributes can follow directly. The at() needs a type within the
    // list.
    const QString input = QStringLiteral("<INPUT TYPE=") + inputTypeNames().at(static_cast<int>(type)) + u' ';
    const QString name = pair(u"NAME", f.name);
    const QString value = pair(u"VALUE", f.value);
    const QString size = pair(u"SIZE", f.size);
    const QString maxLength = pair(u"MAXLENGTH", f.maxLength);
    const QString checked = f.checked ? QStringLiteral("CHECKED") : QString();
    const QString src = pair(u"SRC", f.src);
    const QString lineEnd = QStringLiteral("><BR>") + crLf;
    const BuildResult refused = BuildResult::refuse(Texts::tr(kRequiredMessage));
    // The blanks between attributes stay when an attribute is empty.
    const auto blanked = [](std::initializer_list<QString> parts) { return QStringList(parts).join(u' '); };

    switch (type) {
    case InputType::Text:
    case InputType::Password:
        if (f.name.isEmpty())
            return type == InputType::Text ? refused : BuildResult::refuse(Texts::tr(kNameMissing));
        // With form text "Name" and only the name "n" filled, this gives Name <INPUT TYPE=Text
        // NAME="n"   ><BR>, the three blanks being the separators of the empty value, size and
        // length.
        return BuildResult::success(f.formText + u' ' + input + blanked({name, value, size, maxLength}) + lineEnd);
    case InputType::Textarea:
        if (f.name.isEmpty() || f.rows.isEmpty() || f.columns.isEmpty())
            return refused;
        // The value gets a line of its own between the tags, and the reader takes off one break at
        // each end. No line break follows the end tag.
        return BuildResult::success(f.formText + QStringLiteral(" <TEXTAREA  ") + name + QStringLiteral(" ROWS=") +
                                    f.rows + QStringLiteral(" COLS=") + f.columns + u'>' + crLf + f.value + crLf +
                                    QStringLiteral("</TEXTAREA>"));
    case InputType::Checkbox:
    case InputType::Radio:
        if (f.name.isEmpty() || f.value.isEmpty())
            return refused;
        // Here the form text follows the tag as the button's caption, and the reader looks for it
        // there.
        return BuildResult::success(input + blanked({name, value, checked}) + u'>' + f.formText +
                                    QStringLiteral("<BR>") + crLf);
    case InputType::Select:
        if (f.name.isEmpty())
            return refused;
        // Writes just the start tag. The options come from optionLine and the end from kSelectEnd,
        // so the element is incomplete until those are added.
        return BuildResult::success(f.formText + crLf + QStringLiteral("<SELECT NAME=\"") + f.name + u'"' +
                                    tags::quotedAttribute(u"SIZE", f.size) +
                                    (f.multiple ? QStringLiteral(" MULTIPLE") : QString()) + u'>' + crLf);
    case InputType::Image:
        if (f.name.isEmpty() || f.src.isEmpty())
            return refused;
        return BuildResult::success(input + blanked({name, src}) + lineEnd);
    case InputType::Hidden:
        if (f.name.isEmpty() || f.value.isEmpty())
            return refused;
        return BuildResult::success(input + blanked({name, value}) + lineEnd);
    case InputType::Submit:
        // Nothing is required: with name and value both empty the tag is still written, with only
        // blanks after the type.
        return BuildResult::success(input + blanked({name, value}) + lineEnd);
    case InputType::Reset:
        // Does not use the shared prefix or line end: the type is in capitals, no <BR> follows,
        // and a filled-in name is ignored.
        return BuildResult::success(QStringLiteral("<INPUT TYPE=RESET ") + value + u'>' + crLf);
    }
    return BuildResult::success(QString());
}

tags::BuildResult optionLine(const QString& option, const QString& value, bool selected)
{
    // A select list's option text is typed in the Maxlength field, hence that name in the refusal.
    if (option.isEmpty())
        return tags::BuildResult::refuse(Texts::tr(kRequiredMessage), QStringLiteral("Maxlength"));
    // No </OPTION> is written; the reader ends the text at the next OPTION tag or at the end of
    // the content.
    return tags::BuildResult::success(QStringLiteral("<OPTION") + tags::quotedAttribute(u"VALUE", value) +
                                      (selected ? QStringLiteral(" SELECTED") : QString()) + u'>' + option +
                                      QStringLiteral("\r\n"));
}

// Describes what the dialog shows for a type; it checks nothing. The required fields are enforced
// separately in inputLine and optionLine, so a change to a marker here needs a look at both.
InputTypeLayout inputTypeLayout(InputType type)
{
    // One-letter names keep each row list readable as a table. The position is the attribute row,
    // from Name to Columns, so the order inside the braces carries the meaning.
    constexpr Marker H = Marker::Hidden, P = Marker::Plain, R = Marker::Required, O = Marker::Optional;
    switch (type) {
    case InputType::Text:
        return {{R, O, O, O, H, H, H, H}, Preview::TextBox, false, Texts::tr("Enter your name:")};
    case InputType::Password:
        return {{R, O, O, O, H, H, H, H}, Preview::Password, false, Texts::tr("Enter Password:")};
    case InputType::Textarea:
        return {{R, O, H, H, H, H, P, P}, Preview::TextArea, false, Texts::tr("Enter your address:")};
    case InputType::Select:
        // The shared rows change meaning here: the second is Multiple, the fourth the option's
        // text, the fifth Selected and the sixth the option's value. The R in fourth place is
        // enforced by optionLine, not by inputLine. This is the one type that turns on the select
        // buttons.
        return {{R, O, O, R, O, O, H, H}, Preview::List, true, Texts::tr("Which do you like better?")};
    case InputType::Checkbox:
        return {{R, R, H, H, O, H, H, H}, Preview::CheckBoxes, false, Texts::tr("Which do you like better?")};
    case InputType::Radio:
        return {{R, R, H, H, O, H, H, H}, Preview::RadioButtons, false, Texts::tr("Which do you like better?")};
    case InputType::Image:
        return {{R, H, H, H, H, R, H, H}, Preview::None, false, QString()};
    case InputType::Hidden:
        return {{R, R, H, H, H, H, H, H}, Preview::None, false, QString()};
    case InputType::Submit:
        return {{O, O, H, H, H, H, H, H},
                Preview::SubmitButton,
                false,
                Texts::tr("Press this button to submit this form!")};
    case InputType::Reset:
        // Name is hidden because inputLine writes no name for a reset button.
        return {{H, O, H, H, H, H, H, H},
                Preview::ResetButton,
                false,
                Texts::tr("Click this to reset all form values to zero.")};
    }
    // A value outside the enum hides all rows and shows no preview.
    return {{H, H, H, H, H, H, H, H}, Preview::None, false, QString()};
}

}  // namespace orr::toolbox
