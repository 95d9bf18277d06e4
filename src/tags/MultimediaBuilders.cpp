// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/MultimediaBuilders.h"

#include "tags/AttributeText.h"

#include <QCoreApplication>

namespace orr::tags {

namespace {

// Why a field is refused.
struct Texts {
    // Gives the free functions below a tr() with this name as translation context. Translations
    // are looked up under it, so renaming it would detach existing ones.
    Q_DECLARE_TR_FUNCTIONS(orr::tags::MultimediaBuilders)
};

}  // namespace

// soundLoop is appended as it stands and must bring its own leading blank: " LOOP=3" after
// SRC="a.wav" keeps the two attributes apart. An empty text adds nothing.
BuildResult buildBgSoundTag(const BgSoundFields& fields, const QString& soundLoop)
{
    if (fields.fileName.isEmpty())
        return BuildResult::refuse(Texts::tr("Please enter sound filename in the box below."),
                                   QStringLiteral("Text1"));
    return BuildResult::success(QStringLiteral("<BGSOUND SRC=\"") + fields.fileName + QLatin1Char('"') + soundLoop +
                                QLatin1Char('>'));
}

// Only the file name is required; width and height don't lead to a refusal.
BuildResult buildEmbedTag(const EmbedFields& fields)
{
    const QString width = attribute(u"WIDTH", fields.width);
    const QString height = attribute(u"HEIGHT", fields.height);
    if (fields.fileName.isEmpty())
        return BuildResult::refuse(Texts::tr("Please enter item to be embedded in the box below."));
    return BuildResult::success(QStringLiteral("<EMBED SRC=\"") + fields.fileName + QLatin1Char('"') + width +
                                height + QLatin1Char('>'));
}

// appletAlign is a finished attribute text like the loop text above, placed between ALT and WIDTH.
// The closing tag goes on a line of its own, and no parameters are written here: those are built
// one by one by buildParamTag.
BuildResult buildAppletTag(const AppletFields& fields, const QString& appletAlign)
{
    const QString codebase = quotedAttribute(u"CODEBASE", fields.codebase);
    const QString alt = quotedAttribute(u"ALT", fields.alt);
    const QString width = attribute(u"WIDTH", fields.width);
    const QString height = attribute(u"HEIGHT", fields.height);
    const QString vspace = attribute(u"VSPACE", fields.vspace);
    const QString hspace = attribute(u"HSPACE", fields.hspace);
    if (fields.code.isEmpty())
        return BuildResult::refuse(Texts::tr("Please enter Applet name in the box below."), QStringLiteral("Text1"));
    return BuildResult::success(QStringLiteral("<APPLET CODE=\"") + fields.code + QLatin1Char('"') + codebase + alt +
                                appletAlign + width + height + vspace + hspace + QLatin1Char('>') +
                                kCrLf.toString() + QStringLiteral("</APPLET>"));
}

BuildResult buildParamTag(const ParamFields& fields)
{
    // An empty name or value still writes its attribute name, so the line
    // shows what is left to fill in.
    const QString name = fields.name.isEmpty() ? QStringLiteral(" NAME=") : quotedAttribute(u"NAME", fields.name);
    // With the name "speed" and no value, the line reads NAME="speed" VALUE= and then closes. The
    // reader has to expect such bare attributes.
    const QString value = fields.value.isEmpty() ? QStringLiteral(" VALUE=")
                                                 : quotedAttribute(u"VALUE", fields.value);
    // The line end is part of the result, so parameters inserted one after another each get their
    // own line.
    return BuildResult::success(QStringLiteral("<PARAM") + name + value + QLatin1Char('>') + kCrLf.toString());
}

QString marqueeBehaviorAttribute(const QString& entry)
{
    // No choice means no attribute, which leaves the behaviour to the browser.
    if (entry.isEmpty())
        return {};
    // This list entry is a label, not a value, so its "(Default)" part must not reach the tag. The
    // match is exact; "Slide" falls through and gives " BEHAVIOR=Slide".
    if (entry == u"Scroll(Default)")
        return QStringLiteral(" BEHAVIOR=Scroll");
    return QStringLiteral(" BEHAVIOR=") + entry;
}

BuildResult buildMarqueeTag(const MarqueeFields& fields)
{
    // The direction is written in both cases, so a dialog with neither button checked still
    // produces Right.
    const QString direction = fields.directionLeft ? QStringLiteral(" DIRECTION=Left")
                                                   : QStringLiteral(" DIRECTION=Right");
    const QString height = attribute(u"HEIGHT", fields.height);
    const QString width = attribute(u"WIDTH", fields.width);
    const QString background = attribute(u"BGCOLOR", fields.background);
    const QString vspace = attribute(u"VSPACE", fields.vspace);
    const QString hspace = attribute(u"HSPACE", fields.hspace);
    const QString scrollAmount = attribute(u"SCROLLAMOUNT", fields.scrollAmount);
    const QString scrollDelay = attribute(u"SCROLLDELAY", fields.scrollDelay);
    // The text is the only required field. It goes between the tags unescaped, so markup typed
    // into it stays markup.
    if (fields.text.isEmpty())
        return BuildResult::refuse(Texts::tr("Please enter text to be marqueed in the box below."),
                                   QStringLiteral("Text1"));
    // How it moves (direction, behaviour), where it stands (alignment, size,
    // spacing, as in the image tag), how fast and how often, then the colour.
    return BuildResult::success(QStringLiteral("<MARQUEE") + direction + fields.behaviorText + fields.alignText +
                                width + height + vspace + hspace + scrollAmount + scrollDelay + fields.loopText +
                                background + QLatin1Char('>') + fields.text + QStringLiteral("</MARQUEE>"));
}

}  // namespace orr::tags
