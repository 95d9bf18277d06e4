// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/ImageReader.h"

#include "tags/ElementText.h"

namespace orr::tags {

namespace {

// A folder prefix and a file name, split after the last "/"; a source
// ending in "/" is all file name, as the file field is never empty.
std::pair<QString, QString> folderAndFile(const QString& source)
{
    // For "img/a/pic.gif" the last slash is at 5, giving "img/a/" and "pic.gif". Without a slash
    // the index is -1, so the folder is empty and the name is the whole source; the same -1 is
    // used for a source ending in "/".
    const qsizetype slash = source.endsWith(u'/') ? -1 : source.lastIndexOf(u'/');
    return {source.left(slash + 1), source.mid(slash + 1)};
}

// The video start list's entry with blanks, written unquoted, reads as
// START=FileOpen followed by the bare names "and" and "MouseOver".
QString videoStart(const document::Tag& tag)
{
    const auto& attributes = tag.attributes;
    // The first START decides, and later ones are not looked at. With none the result is empty.
    for (std::size_t k = 0; k < attributes.size(); ++k) {
        if (!document::sameName(attributes[k].name, "START"))
            continue;
        const QString value = QString::fromUtf8(attributes[k].value);
        // The length test comes before the two lookups it protects. A quoted value already holds
        // its blanks, so only an unquoted one is put together again from its pieces.
        if (!attributes[k].quote && k + 2 < attributes.size() && !attributes[k + 1].hasValue &&
            !attributes[k + 2].hasValue && attributes[k + 1].name == "and" && attributes[k + 2].name == "MouseOver")
            return videoStartAttribute(value + QStringLiteral(" and MouseOver"));
        return videoStartAttribute(value);
    }
    return {};
}

// Collects what the video dialog shows; the start, loop and controls are kept as attribute texts
// rather than bare values.
VideoFields videoFields(const document::Tag& tag)
{
    VideoFields video;
    std::tie(video.directory, video.fileName) = folderAndFile(attributeText(tag, "DYNSRC"));
    // CONTROLS carries no value, so its presence alone counts.
    video.controls = videoControlsAttribute(hasAttribute(tag, "CONTROLS"));
    video.start = videoStart(tag);
    video.loop = choiceAttribute(tag, u"LOOP");
    return video;
}

// Reads one image tag into the fields the builder takes and the extra state the dialogs need.
// Nothing comes back for another tag or one without SRC.
std::optional<ImageElement> imageFrom(const document::Tag& written)
{
    // A list left without a choice writes its attribute with an empty value.
    const document::Tag tag = withEmptyValuesApart(written,
                                                   {"SRC", "DYNSRC", "START", "LOOP", "ALT", "ALIGN", "WIDTH",
                                                    "HEIGHT", "BORDER", "VSPACE", "HSPACE", "USEMAP"},
                                                   {"CONTROLS", "ISMAP"});
    if (!(tag.isNamed("IMG") || tag.isNamed("FIG")) || !hasAttribute(tag, "SRC"))
        return std::nullopt;
    ImageElement read;
    ImageFields& f = read.fields;
    f.figure = tag.isNamed("FIG");
    std::tie(f.directory, f.fileName) = folderAndFile(attributeText(tag, "SRC"));
    f.alt = attributeText(tag, "ALT");
    f.width = attributeText(tag, "WIDTH");
    f.height = attributeText(tag, "HEIGHT");
    f.border = attributeText(tag, "BORDER");
    f.vspace = attributeText(tag, "VSPACE");
    f.hspace = attributeText(tag, "HSPACE");
    f.align = choiceAttribute(tag, u"ALIGN");
    read.ismap = hasAttribute(tag, "ISMAP");
    // ISMAP wins when a tag has both, so the two flags are not true together. The map name is
    // still read below and kept.
    read.usemap = !read.ismap && hasAttribute(tag, "USEMAP");
    read.mapName = attributeText(tag, "USEMAP");
    f.map = imageMapAttribute(read.ismap, read.usemap, read.mapName);
    // The clip is kept twice: as fields for the video dialog to open with, and as finished
    // attribute text for the image builder.
    if (hasAttribute(tag, "DYNSRC")) {
        read.video = videoFields(tag);
        f.video = buildVideoAttributes(*read.video).text;
    }
    return read;
}

}  // namespace

// Tries a linked image first, then a bare one. Once the text is an A element the answer is settled
// inside that branch.
std::optional<ImageElement> readImage(const QString& element)
{
    const QByteArray utf8 = element.toUtf8();
    if (const std::optional<ElementParts> link = splitElement(utf8, "A")) {
        // The image must be the link's sole content, so both tag names are tried and one has to
        // fit.
        const std::optional<document::Tag> image = soleStartTag(link->content, "IMG");
        const std::optional<document::Tag> figure = soleStartTag(link->content, "FIG");
        if (!hasAttribute(link->open, "HREF") || !(image || figure))
            return std::nullopt;
        std::optional<ImageElement> read = imageFrom(image ? *image : *figure);
        // An image without SRC gives nothing even inside a good link, so the link is noted only on
        // a result.
        if (read) {
            read->fields.link = true;
            read->fields.linkTarget = attributeText(link->open, "HREF");
        }
        return read;
    }
    const std::optional<document::Tag> image = soleStartTag(utf8, "IMG");
    const std::optional<document::Tag> figure = soleStartTag(utf8, "FIG");
    return image ? imageFrom(*image) : figure ? imageFrom(*figure) : std::nullopt;
}

}  // namespace orr::tags
