// SPDX-License-Identifier: GPL-3.0-or-later
#include "makers/FormElementReader.h"

#include "tags/ElementText.h"

namespace orr::toolbox {

namespace {

using document::Tag;
using tags::attributeText;
using tags::hasAttribute;

// Maps the TYPE attribute to the enum by position: the index of the matching name in
// inputTypeNames() is cast straight to InputType, so list and enum must keep the same order. An
// INPUT without TYPE is read as Text, and case is ignored, so both TYPE=RESET and TYPE=Reset
// match.
std::optional<InputType> inputType(const Tag& input)
{
    const QString type = hasAttribute(input, "TYPE") ? attributeText(input, "TYPE") : QStringLiteral("Text");
    const QStringList names = inputTypeNames();
    // Textarea and Select stand in the list but are elements of their own, so <INPUT TYPE=Select>
    // must match nothing instead of passing for a select list.
    for (int k = 0; k < names.size(); ++k)
        if (k != int(InputType::Textarea) && k != int(InputType::Select) &&
            names[k].compare(type, Qt::CaseInsensitive) == 0)
            return static_cast<InputType>(k);
    return std::nullopt;
}

// The reset button's value: the bare text the maker writes after TYPE=RESET.
QString resetValue(const Tag& input, const QByteArray& utf8)
{
    // A VALUE attribute wins, even an empty one; the bare text is looked at only without it.
    if (hasAttribute(input, "VALUE"))
        return attributeText(input, "VALUE");
    // Bare text counts only when TYPE is the first attribute, because everything from there to the
    // '>' is taken as the value.
    const document::TagAttribute* type = input.attribute("TYPE");
    if (!type || &input.attributes.front() != type)
        return {};
    // One blank after TYPE=RESET, and the tag's '>' after the text.
    const qint64 from = std::min(type->end + 1, input.end - 1);
    return QString::fromUtf8(utf8.mid(from, input.end - 1 - from));
}

// The first tag of `names` in `text`, at any level.
std::optional<Tag> firstTagNamed(const QByteArray& text, std::initializer_list<const char*> names)
{
    document::TagWalker walker(text, 0, text.size());
    while (std::optional<Tag> tag = walker.next())
        if (!tag->closing)
            for (const char* name : names)
                if (tag->isNamed(name))
                    return tag;
    return std::nullopt;
}

// A stretch of text between tags, without the line break that ends it.
QString lineText(QByteArray text)
{
    // CR LF is tested first, since testing for LF alone would leave the CR behind. Just one break
    // goes: further blank lines belong to the value.
    if (text.endsWith("\r\n"))
        text.chop(2);
    else if (text.endsWith('\n'))
        text.chop(1);
    return QString::fromUtf8(text);
}

// Splits a select list's content at its OPTION tags. Any other tag is passed over and stays in the
// option's text as written.
std::vector<OptionFields> options(const QByteArray& content)
{
    std::vector<OptionFields> found;
    // -1 means that no option is open. It turns non-negative only after a push_back, which is why
    // finish may use found.back().
    qint64 textStart = -1;
    auto finish = [&](qint64 end) {
        // An option's text as written on its line, or spread over lines by hand.
        if (textStart >= 0)
            found.back().option = QString::fromUtf8(tags::trimmedBlanks(content.mid(textStart, end - textStart)));
        textStart = -1;
    };
    document::TagWalker walker(content, 0, content.size());
    while (const std::optional<Tag> tag = walker.next()) {
        if (!tag->isNamed("OPTION"))
            continue;
        // Must run before the push_back below, or the text would land in the new option instead of
        // the one it belongs to. A closing tag ends the text too, so what follows </OPTION> is
        // dropped.
        finish(tag->start);
        if (!tag->closing) {
            found.push_back({QString(), attributeText(*tag, "VALUE"), hasAttribute(*tag, "SELECTED")});
            textStart = tag->end;
        }
    }
    // The last option usually has no tag after it, so the end of the content closes it.
    finish(content.size());
    return found;
}

// The element whose start tag is `open` in `utf8`, which ends with its end
// tag for a text area or a select list.
std::optional<FormElement> elementFrom(const Tag& open, const QByteArray& utf8)
{
    // The offsets in `open` must refer to `utf8`, because the element is cut out of that buffer by
    // them. The form text stays empty here; readInputLine fills it in.
    FormElement read;
    InputLineFields& f = read.fields;
    f.name = attributeText(open, "NAME");
    if (open.isNamed("TEXTAREA") || open.isNamed("SELECT")) {
        const std::optional<tags::ElementParts> parts = tags::splitElement(
            utf8.mid(open.start), open.isNamed("TEXTAREA") ? "TEXTAREA" : "SELECT");
        if (!parts)
            return std::nullopt;
        if (open.isNamed("TEXTAREA")) {
            read.type = InputType::Textarea;
            f.rows = attributeText(open, "ROWS");
            f.columns = attributeText(open, "COLS");
            // The maker puts the value on a line of its own.
            QByteArray value = parts->content;
            // With the break before the end tag, which lineText removes, this undoes what
            // inputLine adds: "\r\nabc\r\n" becomes "abc", and "\r\n\r\n" becomes an empty value.
            if (value.startsWith("\r\n"))
                value.remove(0, 2);
            else if (value.startsWith('\n'))
                value.remove(0, 1);
            f.value = lineText(value);
        } else {
            read.type = InputType::Select;
            f.size = attributeText(open, "SIZE");
            f.multiple = hasAttribute(open, "MULTIPLE");
            read.options = options(parts->content);
        }
        return read;
    }
    // A type outside the maker's list, such as FILE, makes the whole read fail rather than fall
    // back to Text.
    const std::optional<InputType> type = inputType(open);
    if (!type)
        return std::nullopt;
    read.type = *type;
    f.value = *type == InputType::Reset ? resetValue(open, utf8) : attributeText(open, "VALUE");
    f.size = attributeText(open, "SIZE");
    f.maxLength = attributeText(open, "MAXLENGTH");
    f.checked = hasAttribute(open, "CHECKED");
    f.src = attributeText(open, "SRC");
    return read;
}

}  // namespace

std::optional<FormStartFields> readFormStart(const QString& element)
{
    const QByteArray utf8 = element.toUtf8();
    // A lone start tag is tried first; failing that, the text must split as a whole FORM element,
    // whose start tag is then used.
    std::optional<Tag> form = tags::soleStartTag(utf8, "FORM");
    if (!form)
        if (const std::optional<tags::ElementParts> parts = tags::splitElement(utf8, "FORM"))
            form = parts->open;
    if (!form)
        return std::nullopt;
    const QString method = attributeText(*form, "METHOD");
    FormStartFields fields;
    // Any other METHOD leaves both flags false, which formStart treats as no method chosen.
    fields.get = method.compare(u"get", Qt::CaseInsensitive) == 0;
    fields.post = method.compare(u"post", Qt::CaseInsensitive) == 0;
    fields.action = attributeText(*form, "ACTION");
    return fields;
}

std::optional<FormElement> readFormElement(const QString& element)
{
    const QByteArray utf8 = element.toUtf8();
    const std::optional<Tag> open = document::readTagAt(utf8, 0, utf8.size());
    if (!open || open->closing)
        return std::nullopt;
    // INPUT has no end tag, so the tag must fill the whole text; even a trailing line break is
    // refused.
    if (open->isNamed("INPUT") && open->end != utf8.size())
        return std::nullopt;
    if (!open->isNamed("INPUT") && !open->isNamed("TEXTAREA") && !open->isNamed("SELECT"))
        return std::nullopt;
    return elementFrom(*open, utf8);
}

std::optional<FormElement> readInputLine(const QString& line)
{
    const QByteArray utf8 = line.toUtf8();
    // The search covers the whole line because form text may come first and may hold tags of its
    // own, such as <B>.
    const std::optional<Tag> open = firstTagNamed(utf8, {"INPUT", "TEXTAREA", "SELECT"});
    if (!open)
        return std::nullopt;
    const QByteArray before = utf8.left(open->start);
    std::optional<FormElement> read;
    // An end tag is added so that splitElement finds a complete element; the option list comes
    // back empty. Cutting after the start tag keeps the offsets in `open` valid.
    if (open->isNamed("SELECT")) {
        // The options and the end tag come later, from their own buttons.
        read = elementFrom(*open, utf8.left(open->end) + "</SELECT>");
        // inputLine puts a line break between form text and list. Without that break the form text
        // is left empty.
        if (read && before.endsWith("\r\n"))
            read->fields.formText = QString::fromUtf8(before.chopped(2));
        return read;
    }
    read = elementFrom(*open, utf8);
    if (!read)
        return std::nullopt;
    const bool textAfter = read->type == InputType::Checkbox || read->type == InputType::Radio;
    if (textAfter) {
        QByteArray after = utf8.mid(open->end);
        // The 6 bytes are "<BR>" plus CR LF, so ">Red<BR>\r\n" gives "Red". A line that ends
        // otherwise keeps its whole tail as form text.
        if (after.endsWith("<BR>\r\n"))
            after.chop(6);
        read->fields.formText = QString::fromUtf8(after);
    } else if (read->type == InputType::Text || read->type == InputType::Password ||
               read->type == InputType::Textarea) {
        // Only the single blank that inputLine inserts is removed, so blanks typed at the end of
        // the form text survive. Image, Hidden, Submit and Reset lines get no form text, as
        // inputLine writes none for them.
        read->fields.formText = QString::fromUtf8(before.endsWith(' ') ? before.chopped(1) : before);
    }
    return read;
}

std::optional<OptionFields> readOptionLine(const QString& line)
{
    const QByteArray utf8 = line.toUtf8();
    const std::optional<Tag> open = document::readTagAt(utf8, 0, utf8.size());
    if (!open || open->closing || !open->isNamed("OPTION"))
        return std::nullopt;
    // The whole line goes through the list parser, so a second OPTION start tag gives two entries
    // and the line is refused.
    const std::vector<OptionFields> read = options(utf8);
    return read.size() == 1 ? std::optional(read.front()) : std::nullopt;
}

}  // namespace orr::toolbox
