// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/MultimediaReaders.h"

#include "tags/ElementText.h"

namespace orr::tags {

namespace {

// Reads multimedia elements from the page back into the field structures that the builders take.
// Each reader first checks that the element is of its kind, then copies the attributes over; where
// a builder can write an attribute with nothing after its '=', the tag is first passed through
// withEmptyValuesApart. List choices come back as attribute texts, not bare values. The parameter
// helper serves both a single parameter and those found inside an applet.
ParamFields paramFields(const document::Tag& written)
{
    // An empty name or value is written as "NAME=" or "VALUE=" alone.
    const document::Tag tag = withEmptyValuesApart(written, {"NAME", "VALUE"});
    return ParamFields{attributeText(tag, "NAME"), attributeText(tag, "VALUE")};
}

}  // namespace

std::optional<BgSoundElement> readBgSound(const QString& element)
{
    std::optional<document::Tag> sound = soleStartTag(element.toUtf8(), "BGSOUND");
    if (!sound)
        return std::nullopt;
    // HTML allows blanks after '=', so in LOOP= SRC="a.wav" the loop would swallow the source as
    // its value. The check for SRC has to come after this step.
    sound = withEmptyValuesApart(*sound, {"SRC", "LOOP"});
    if (!hasAttribute(*sound, "SRC"))
        return std::nullopt;
    // The loop is returned in the form buildBgSoundTag appends, beside the fields and not inside
    // them.
    return BgSoundElement{{attributeText(*sound, "SRC")}, choiceAttribute(*sound, u"LOOP")};
}

std::optional<EmbedFields> readEmbed(const QString& element)
{
    const std::optional<document::Tag> embed = soleStartTag(element.toUtf8(), "EMBED");
    if (!embed || !hasAttribute(*embed, "SRC"))
        return std::nullopt;
    // Filled by position: file name, width, height, as EmbedFields declares them.
    return EmbedFields{attributeText(*embed, "SRC"), attributeText(*embed, "WIDTH"),
                       attributeText(*embed, "HEIGHT")};
}

std::optional<AppletElement> readApplet(const QString& element)
{
    const std::optional<ElementParts> applet = splitElement(element.toUtf8(), "APPLET");
    if (!applet || !hasAttribute(applet->open, "CODE"))
        return std::nullopt;
    const document::Tag& open = applet->open;
    // Assigned by name, as AppletFields declares height before width.
    AppletElement read;
    read.fields.code = attributeText(open, "CODE");
    read.fields.height = attributeText(open, "HEIGHT");
    read.fields.width = attributeText(open, "WIDTH");
    read.fields.alt = attributeText(open, "ALT");
    read.fields.codebase = attributeText(open, "CODEBASE");
    read.fields.vspace = attributeText(open, "VSPACE");
    read.fields.hspace = attributeText(open, "HSPACE");
    read.align = choiceAttribute(open, u"ALIGN");
    // The parameters of this applet, not those of one nested in it.
    int depth = 0;
    // Walks only what lies between the applet's own tags, so its direct parameters are met at
    // depth 0.
    document::TagWalker walker(applet->content, 0, applet->content.size());
    // An inner APPLET or OBJECT raises the depth and its closing tag lowers it. For PARAM a,
    // OBJECT, PARAM b, closing OBJECT, PARAM c, the depth goes 0, 1, 0 and the result is a and c,
    // in page order.
    while (const std::optional<document::Tag> tag = walker.next()) {
        if (tag->isNamed("APPLET") || tag->isNamed("OBJECT"))
            depth += tag->closing ? -1 : 1;
        else if (depth == 0 && !tag->closing && tag->isNamed("PARAM"))
            read.parameters.push_back(paramFields(*tag));
    }
    return read;
}

std::optional<ParamFields> readParam(const QString& element)
{
    const std::optional<document::Tag> param = soleStartTag(element.toUtf8(), "PARAM");
    if (!param)
        return std::nullopt;
    return paramFields(*param);
}

std::optional<MarqueeFields> readMarquee(const QString& element)
{
    const std::optional<ElementParts> marquee = splitElement(element.toUtf8(), "MARQUEE");
    if (!marquee)
        return std::nullopt;
    // A loop box left empty writes " LOOP=" before the colour.
    const document::Tag open = withEmptyValuesApart(marquee->open,
                                                    {"DIRECTION", "BEHAVIOR", "ALIGN", "WIDTH", "HEIGHT", "VSPACE",
                                                     "HSPACE", "SCROLLAMOUNT", "SCROLLDELAY", "LOOP", "BGCOLOR"});
    MarqueeFields fields;
    // The content is kept raw, with markup and line ends, which lets the dialog return an unedited
    // text unchanged.
    fields.text = QString::fromUtf8(marquee->content);
    // Case doesn't matter: "LEFT" and "left" both count.
    fields.directionLeft = attributeText(open, "DIRECTION").compare(u"left", Qt::CaseInsensitive) == 0;
    fields.height = attributeText(open, "HEIGHT");
    fields.width = attributeText(open, "WIDTH");
    fields.background = attributeText(open, "BGCOLOR");
    fields.vspace = attributeText(open, "VSPACE");
    fields.hspace = attributeText(open, "HSPACE");
    fields.scrollAmount = attributeText(open, "SCROLLAMOUNT");
    fields.scrollDelay = attributeText(open, "SCROLLDELAY");
    // These three stay attribute texts, because buildMarqueeTag appends them as they are; the
    // dialog takes the bare value out for display.
    fields.behaviorText = choiceAttribute(open, u"BEHAVIOR");
    fields.alignText = choiceAttribute(open, u"ALIGN");
    fields.loopText = choiceAttribute(open, u"LOOP");
    return fields;
}

}  // namespace orr::tags
