// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/ImageBuilder.h"

#include "tags/AttributeText.h"

#include <QCoreApplication>

namespace orr::tags {

namespace {

// Why a field is refused, and what the alignment preview says.
struct Texts {
    // Gives the free functions below a tr() of their own. Translations are looked up under this
    // context name, so changing it would lose the existing ones.
    Q_DECLARE_TR_FUNCTIONS(orr::tags::ImageBuilder)
};

// ALT, ALIGN, WIDTH, HEIGHT, BORDER, VSPACE, HSPACE and the image map, in
// the order both image builders write them.
QString imageAttributes(const ImageFields& fields)
{
    // The alignment and map texts arrive as finished attributes with their leading blank, or
    // empty, so they are joined in as they are.
    return quotedAttribute(u"ALT", fields.alt) + fields.align + attribute(u"WIDTH", fields.width) +
           attribute(u"HEIGHT", fields.height) + attribute(u"BORDER", fields.border) +
           attribute(u"VSPACE", fields.vspace) + attribute(u"HSPACE", fields.hspace) + fields.map;
}

}  // namespace

// Checks the file name before the link target, so with both missing the user hears about the file
// first.
BuildResult buildImageTag(const ImageFields& fields)
{
    if (fields.fileName.isEmpty())
        return BuildResult::refuse(Texts::tr("Please enter text to be linked in the box below."));
    // The target matters only while the link is switched on, so an empty link box does not block a
    // plain image.
    if (fields.link && isEmptyUrl(fields.linkTarget))
        return BuildResult::refuse(Texts::tr("Please enter URL or the filename of an External image or "
                                             "Sound to be linked in the appropriate box"),
                                   QStringLiteral("XimageLink"));
    // The video text goes in directly behind SRC, which is why buildVideoAttributes starts its
    // result with a blank.
    const QString tag = QLatin1Char('<') + (fields.figure ? QStringLiteral("FIG") : QStringLiteral("IMG")) +
                        QStringLiteral(" SRC=\"") + normaliseDirectoryPrefix(fields.directory) + fields.fileName +
                        QLatin1Char('"') + fields.video + imageAttributes(fields) + QLatin1Char('>');
    if (!fields.link)
        return BuildResult::success(tag);
    return BuildResult::success(QStringLiteral("<A HREF=\"") + fields.linkTarget + QStringLiteral("\">") + tag +
                                QStringLiteral("</A>"));
}

BuildResult buildImageAttributes(const ImageFields& fields)
{
    // A missing file name is no refusal here, it just leaves SRC out. SRC has no leading blank,
    // unlike the map text and DYNSRC. The directory, video, link and figure fields play no part in
    // this variant.
    const QString source = fields.fileName.isEmpty() ? QString()
                                                     : QStringLiteral("SRC=\"") + fields.fileName + QLatin1Char('"');
    return BuildResult::success(source + imageAttributes(fields));
}

QString imageMapAttribute(bool ismap, bool usemap, const QString& mapName)
{
    // ISMAP wins should both flags be set, and the map name is then ignored.
    if (ismap)
        return QStringLiteral(" ISMAP");
    // The name "nav" gives USEMAP="nav" with a blank in front.
    if (usemap)
        return QStringLiteral(" USEMAP=\"") + mapName + QLatin1Char('"');
    return {};
}

QStringList imageAlignEntries()
{
    // These texts are also keys: imageAlignAttribute and alignPreview compare against them
    // literally, so an entry renamed here must be renamed there as well. That is also why they are
    // not translated.
    return {QStringLiteral("None"),     QStringLiteral("Top"),
            QStringLiteral("Middle"),   QStringLiteral("Bottom(Default)"),
            QStringLiteral("Left"),     QStringLiteral("Right"),
            QStringLiteral("Texttop"),  QStringLiteral("Absmiddle"),
            QStringLiteral("Baseline"), QStringLiteral("Absbottom")};
}

QString imageAlignAttribute(const QString& entry)
{
    if (entry == u"None")
        return {};
    // The list entry carries a remark for the user that must not get into the tag.
    if (entry == u"Bottom(Default)")
        return QStringLiteral(" ALIGN=Bottom");
    return attribute(u"ALIGN", entry);
}

// Sets up the common case of an image standing in the line of text first, then lets the matching
// branch override what differs.
AlignPreview alignPreview(const QString& entry)
{
    using P = AlignPreview::Placement;
    using B = AlignPreview::NewBox;
    AlignPreview preview;
    preview.sampleText = Texts::tr("This is neighboring text.");
    // The sample text is already set, but shown is still false, so the preview stays blank.
    if (entry.isEmpty() || entry == u"None")
        return preview;
    preview.shown = true;
    preview.redBox = true;
    preview.newBox = B::AfterText;
    const QString bottomOnText = Texts::tr("Aligns the bottom of the image with the baseline of the text.");
    if (entry == u"Top") {
        preview.placement = P::TopsWithRed;
        // A fixed top places the text low, as Texttop does below. The other alignments in the line
        // keep -1 and start at the red box's top.
        preview.textTopTwips = 675;
        preview.description = Texts::tr(
            "Aligns the top of the image with the top of the tallest item (image, text, etc.) in the line.");
    } else if (entry == u"Bottom(Default)" || entry == u"Baseline") {
        // Both entries share one picture and one description.
        preview.placement = P::BottomOnText;
        preview.description = bottomOnText;
    } else if (entry == u"Middle") {
        preview.placement = P::CentreOnText;
        preview.description = Texts::tr("Aligns the middle of the image with the middle of the baseline text.");
    } else if (entry == u"Texttop") {
        preview.placement = P::TopOnText;
        preview.textTopTwips = 675;
        preview.description = Texts::tr("Aligns the top of the image with the top of the tallest text in the line.");
    } else if (entry == u"Absbottom") {
        preview.placement = P::BottomWithRed;
        preview.description = Texts::tr(
            "Aligns the bottom of the image with the bottom of the lowest item in the line.");
    } else if (entry == u"Absmiddle") {
        preview.placement = P::CentreWithRed;
        preview.description = Texts::tr(
            "Aligns the middle of the image with the middle of the largest item in the line.");
    } else if (entry == u"Left" || entry == u"Right") {
        // A floated image leaves the line, so there is no neighbouring box to compare with, and
        // the longer sample text shows the wrapping.
        preview.redBox = false;
        preview.newBox = entry == u"Left" ? B::LeftEdge : B::RightEdge;
        preview.placement = P::Wrapped;
        preview.textTopTwips = 575;
        preview.sampleText = Texts::tr("This is neighboring text and more text.");
        preview.description =
            entry == u"Left"
                ? Texts::tr(
                      "Aligns image to the left margin and wraps multiple lines of text next to (to the "
                      "right of) the image.")
                : Texts::tr(
                      "Aligns image to the right margin and wraps multiple lines of text next to (to the "
                      "left of) the image.");
    } else {
        // A typed text that is no list entry: only the legends and the red box.
        preview.newBox = B::None;
    }
    return preview;
}

BuildResult buildVideoAttributes(const VideoFields& fields)
{
    // Just the file name is required; empty controls, start and loop texts simply add nothing.
    if (fields.fileName.isEmpty())
        return BuildResult::refuse(Texts::tr("Please enter filename of Video clip."), QStringLiteral("Text1"));
    return BuildResult::success(QStringLiteral(" DYNSRC=\"") + normaliseDirectoryPrefix(fields.directory) +
                                fields.fileName + QLatin1Char('"') + fields.controls + fields.start + fields.loop);
}

QStringList videoLoopEntries()
{
    QStringList entries;
    // Gives "1" to "10", followed by the endless choice as the eleventh entry.
    for (int count = 1; count <= 10; ++count)
        entries << QString::number(count);
    entries << QStringLiteral("Infinite Loop");
    return entries;
}

QStringList videoStartEntries()
{
    return {QStringLiteral("FileOpen"), QStringLiteral("MouseOver"), QStringLiteral("FileOpen and MouseOver")};
}

QString videoStartAttribute(const QString& entry)
{
    // The entry FileOpen gives START=FileOpen. The leading blank is needed because
    // buildVideoAttributes joins its pieces without separators.
    return QStringLiteral(" START=") + entry;
}

QString videoLoopAttribute(const QString& entry)
{
    return QStringLiteral(" LOOP=") + entry;
}

}  // namespace orr::tags
