// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/FontRuleReaders.h"

#include "tags/ElementText.h"

namespace orr::tags {

namespace {

// Reads the source text of a FONT, HR or BODY tag back into the structs that hold the dialogs'
// fields. Each reader hands the element as UTF-8 to a parser together with the expected tag name,
// gives up with an empty optional when that fails, and otherwise copies the attributes over. BODY
// colours pass through this helper, which drops one leading "#", so "#FF0000" becomes "FF0000";
// the FONT colour is kept as it was read.
QString colourDigits(const document::Tag& tag, QByteArrayView name)
{
    const QString value = attributeText(tag, name);
    return value.startsWith(QLatin1Char('#')) ? value.mid(1) : value;
}

}  // namespace

std::optional<FontElement> readFontTag(const QString& element)
{
    const std::optional<ElementParts> font = splitElement(element.toUtf8(), "FONT");
    if (!font)
        return std::nullopt;
    // The order follows FontFields, colour before faces. Both are strings, so the compiler would
    // not notice a swap.
    return FontElement{{attributeText(font->open, "COLOR"), attributeText(font->open, "FACE")},
                       QString::fromUtf8(font->content)};
}

std::optional<RuleFields> readRuleTag(const QString& element)
{
    const std::optional<document::Tag> rule = soleStartTag(element.toUtf8(), "HR");
    if (!rule)
        return std::nullopt;
    RuleFields fields;
    fields.size = attributeText(*rule, "SIZE");
    fields.width = attributeText(*rule, "WIDTH");
    fields.noShade = hasAttribute(*rule, "NOSHADE");
    // Lower-casing lets CENTER and Center match too. A missing or other value becomes None, and a
    // tag rebuilt from these fields then has no ALIGN.
    const QString align = attributeText(*rule, "ALIGN").toLower();
    fields.align = align == u"left"     ? RuleAlign::Left
                   : align == u"right"  ? RuleAlign::Right
                   : align == u"center" ? RuleAlign::Center
                                        : RuleAlign::None;
    return fields;
}

std::optional<BodyFields> readBodyAttributes(const QString& bodyTag)
{
    const std::optional<document::Tag> body = soleStartTag(bodyTag.toUtf8(), "BODY");
    if (!body)
        return std::nullopt;
    BodyFields fields;
    fields.background = colourDigits(*body, "BGCOLOR");
    fields.text = colourDigits(*body, "TEXT");
    fields.link = colourDigits(*body, "LINK");
    fields.visitedLink = colourDigits(*body, "VLINK");
    fields.activeLink = colourDigits(*body, "ALINK");
    fields.image = attributeText(*body, "BACKGROUND");
    return fields;
}

}  // namespace orr::tags
