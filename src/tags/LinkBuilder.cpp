// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/LinkBuilder.h"

#include "tags/AttributeText.h"

#include <QCoreApplication>

namespace orr::tags {

namespace {

// Why a field is refused.
struct Texts {
    // Gives the plain struct a tr() with this context; the marked text below must name the same
    // context to find its translation.
    Q_DECLARE_TR_FUNCTIONS(orr::tags::LinkBuilder)
};

// The content goes in as markup, which lets buildAnchor() put an IMG tag inside the link.
QString link(const QString& target, const QString& content)
{
    return QStringLiteral("<A HREF=\"") + target + QStringLiteral("\">") + content + QStringLiteral("</A>");
}

// Only marked for translation here, as a constant is set before a translator can be asked.
// Texts::tr() looks it up at each use, in both the text link and the anchor.
constexpr const char* kLinkTextMissing = QT_TRANSLATE_NOOP("orr::tags::LinkBuilder",
                                                           "Please enter text to be linked in the box below.");

}  // namespace

// The text is checked before the URL, so with both empty the user is told about the text first.
BuildResult buildTextLink(const TextLinkFields& fields)
{
    if (fields.linkText.isEmpty())
        return BuildResult::refuse(Texts::tr(kLinkTextMissing));
    if (isEmptyUrl(fields.url))
        return BuildResult::refuse(Texts::tr("Please enter Web site to be linked in the appropriate box"));
    return BuildResult::success(link(fields.url, fields.linkText));
}

BuildResult buildAnchor(const AnchorFields& fields)
{
    // Only a link needs a source. An anchor may do without: target "top" and no source gives <A
    // NAME="top"></A>.
    if (fields.source.isEmpty() && fields.mode == AnchorMode::Source)
        return BuildResult::refuse(Texts::tr(kLinkTextMissing), QStringLiteral("Source"));
    // The target is needed in every mode, as HREF or as NAME.
    if (fields.target.isEmpty())
        return BuildResult::refuse(Texts::tr("Please enter Anchor text to be linked in the appropriate box"));
    // Source mode returns from inside the switch; the other modes leave it for the NAME form
    // below.
    switch (fields.mode) {
    case AnchorMode::Source:
        if (fields.graphic)
            return BuildResult::success(
                link(fields.target, QStringLiteral("<IMG SRC=\"") + fields.source + QStringLiteral("\">")));
        return BuildResult::success(link(fields.target, fields.source));
    case AnchorMode::Destination:
    case AnchorMode::None:
        // Without a chosen mode the target field is disabled and empty, so
        // the check above has already refused.
        break;
    }
    // A source text that is present is placed between the tags, so the anchor can surround visible
    // text.
    return BuildResult::success(QStringLiteral("<A NAME=\"") + fields.target + QStringLiteral("\">") +
                                fields.source + QStringLiteral("</A>"));
}

// Refuses an empty lead text first, then an empty address. The lead stays outside the link, parted
// from it by one blank, and the address is used twice: after "mailto:" and as the text to click.
BuildResult buildMailto(const MailtoFields& fields)
{
    if (fields.leadText.isEmpty())
        return BuildResult::refuse(Texts::tr("Please enter Text to link to your Email Address in the box below."));
    if (fields.email.isEmpty())
        return BuildResult::refuse(Texts::tr("Please enter Email Address in the box below."));
    return BuildResult::success(QStringLiteral("<ADDRESS>") + fields.leadText + QLatin1Char(' ') +
                                link(QStringLiteral("mailto:") + fields.email, fields.email) +
                                QStringLiteral("</ADDRESS>"));
}

}  // namespace orr::tags
