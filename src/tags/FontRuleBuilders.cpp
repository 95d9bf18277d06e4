// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/FontRuleBuilders.h"

#include "tags/AttributeText.h"

#include <QCoreApplication>

namespace orr::tags {

namespace {

// Why a field is refused.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(orr::tags::FontRuleBuilders)
};

}  // namespace

BuildResult buildFontTag(const FontFields& fields, const QString& selectedText)
{
    const QString colour = attribute(u"COLOR", fields.colour);
    // The face list is the one required field. The refusal carries Text2, the object name of the
    // face box in the dialog.
    if (fields.faces.isEmpty())
        return BuildResult::refuse(Texts::tr("Please enter Font Face in the box below."), QStringLiteral("Text2"));
    return BuildResult::success(QStringLiteral("<FONT FACE=\"") + fields.faces + QLatin1Char('"') + colour +
                                QLatin1Char('>') + selectedText + QStringLiteral("</FONT>"));
}

QString appendFontFace(const QString& faces, const QString& face)
{
    // Arial followed by Verdana gives "Arial,Verdana", while a first face gets no leading comma.
    // Choosing a face twice lists it twice.
    return faces.isEmpty() ? face : faces + QLatin1Char(',') + face;
}

namespace {

// The text brings its own leading blank so that buildRuleTag can join the pieces directly.
QString ruleAlignText(RuleAlign align)
{
    switch (align) {
    case RuleAlign::Left:
        return QStringLiteral(" ALIGN=left");
    case RuleAlign::Right:
        return QStringLiteral(" ALIGN=right");
    case RuleAlign::Center:
        return QStringLiteral(" ALIGN=center");
    case RuleAlign::None:
        break;
    }
    // None ends up here and adds nothing, so the tag then has no ALIGN.
    return {};
}

}  // namespace

BuildResult buildRuleTag(const RuleFields& fields)
{
    // NOSHADE is a bare word without a value, and is written just when the flag is set.
    return BuildResult::success(QStringLiteral("<HR") + attribute(u"SIZE", fields.size) +
                                attribute(u"WIDTH", fields.width) + ruleAlignText(fields.align) +
                                (fields.noShade ? QStringLiteral(" NOSHADE") : QString()) + QLatin1Char('>'));
}

}  // namespace orr::tags
