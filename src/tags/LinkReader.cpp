// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/LinkReader.h"

#include "tags/ElementText.h"

namespace orr::tags {

namespace {

// The content when it is exactly one IMG tag with a source.
std::optional<QString> soleImageSource(const QByteArray& content)
{
    const std::optional<document::Tag> image = soleStartTag(content, "IMG");
    if (!image || !hasAttribute(*image, "SRC"))
        return std::nullopt;
    return attributeText(*image, "SRC");
}

}  // namespace

// Any A element with an HREF matches, so an anchor that has only a NAME gives nothing here. The
// content is returned as raw markup: an image or bold text inside the link comes back as its tags,
// not as plain words.
std::optional<TextLinkFields> readTextLink(const QString& element)
{
    const std::optional<ElementParts> link = splitElement(element.toUtf8(), "A");
    if (!link || !hasAttribute(link->open, "HREF"))
        return std::nullopt;
    return TextLinkFields{QString::fromUtf8(link->content), attributeText(link->open, "HREF")};
}

// HREF is tested before NAME, so an element carrying both is read as a link (Source) and its NAME
// is not returned. With neither attribute there is nothing to show.
std::optional<AnchorFields> readAnchor(const QString& element)
{
    const std::optional<ElementParts> link = splitElement(element.toUtf8(), "A");
    if (!link)
        return std::nullopt;
    AnchorFields fields;
    if (hasAttribute(link->open, "HREF")) {
        fields.mode = AnchorMode::Source;
        fields.target = attributeText(link->open, "HREF");
        // Only a link's content is looked at for an image. When the content is more than one IMG,
        // it stays as text with its markup.
        if (const std::optional<QString> image = soleImageSource(link->content)) {
            fields.graphic = true;
            fields.source = *image;
        } else {
            fields.source = QString::fromUtf8(link->content);
        }
        return fields;
    }
    if (!hasAttribute(link->open, "NAME"))
        return std::nullopt;
    fields.mode = AnchorMode::Destination;
    fields.target = attributeText(link->open, "NAME");
    fields.source = QString::fromUtf8(link->content);
    return fields;
}

std::optional<MailtoFields> readMailto(const QString& element)
{
    const std::optional<ElementParts> address = splitElement(element.toUtf8(), "ADDRESS");
    if (!address)
        return std::nullopt;
    // Positions found in this content are byte offsets into UTF-8, so all cutting is done on the
    // byte array and only the pieces are converted to QString.
    const QByteArray& content = address->content;
    // The link is the content's last element, from the last "<A" on.
    qint64 linkStart = -1;
    // Each opening A overwrites linkStart, so the last one wins and an earlier link stays in the
    // lead text with its tags.
    document::TagWalker walker(content, 0, content.size());
    while (const std::optional<document::Tag> tag = walker.next())
        if (!tag->closing && tag->isNamed("A"))
            linkStart = tag->start;
    if (linkStart < 0)
        return std::nullopt;
    const std::optional<ElementParts> link = splitElement(content.mid(linkStart), "A");
    if (!link)
        return std::nullopt;
    const QString href = attributeText(link->open, "HREF");
    if (!href.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive))
        return std::nullopt;
    const QString email = href.mid(7);
    // A link text other than the address is more than this dialog shows.
    if (QString::fromUtf8(link->content) != email)
        return std::nullopt;
    // One blank separates the lead from the link and is not part of the field. Only one is
    // removed, so a lead ending in two blanks keeps one.
    QByteArray lead = content.left(linkStart);
    if (lead.endsWith(' '))
        lead.chop(1);
    return MailtoFields{email, QString::fromUtf8(lead)};
}

}  // namespace orr::tags
