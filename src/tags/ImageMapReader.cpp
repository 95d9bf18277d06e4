// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/ImageMapReader.h"

#include "tags/ElementText.h"

#include <QRegularExpression>

namespace orr::tags {

namespace {

// Brings the page's spellings to the buttons' names, so "CIRC" gives "Circle". Anything else, such
// as "default", comes back with its case untouched and matches no button.
QString buttonShape(const QString& written)
{
    const QString shape = written.toLower();
    if (shape == u"circle" || shape == u"circ")
        return QStringLiteral("Circle");
    if (shape == u"rect" || shape == u"rectangle")
        return QStringLiteral("Rect");
    if (shape == u"poly" || shape == u"polygon")
        return QStringLiteral("Poly");
    return written;
}

// The coordinates as the builder joins them for the shape, when they are
// written so: pairs "x,y" parted by one blank, a circle's radius alone.
std::optional<QStringList> builderCoordinates(const QString& coords, const QString& shape)
{
    // Each group may match nothing, so an empty field keeps its place: ",20 5" gives "", "20" and
    // "5", where splitting at separators would move 20 into the first field.
    static const QRegularExpression circle(QStringLiteral("^([^, ]*),([^, ]*) ([^, ]*)$"));
    static const QRegularExpression rect(QStringLiteral("^([^, ]*),([^, ]*) ([^, ]*),([^, ]*)$"));
    static const QRegularExpression poly(QStringLiteral("^([^, ]*),([^, ]*) ([^, ]*),([^, ]*) ([^, ]*),([^, ]*)$"));
    // Every shape other than Circle and Rect is tried against the three-point form.
    const QRegularExpression& form = shape == u"Circle" ? circle : shape == u"Rect" ? rect : poly;
    const QRegularExpressionMatch match = form.match(coords);
    if (!match.hasMatch())
        return std::nullopt;
    QStringList values = match.capturedTexts();
    // The first captured text is the whole match, not a coordinate.
    values.removeFirst();
    return values;
}

// Shared by both readers, so an area inside a map and a lone AREA tag read alike.
MapAreaFields areaFields(const document::Tag& area, const QString& mapName)
{
    MapAreaFields fields;
    fields.mapName = mapName;
    fields.shapeChosen = true;
    fields.shape = buttonShape(attributeText(area, "SHAPE"));
    fields.url = attributeText(area, "HREF");
    fields.target = attributeText(area, "TARGET");
    const QString coords = attributeText(area, "COORDS");
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    // The strict form is tried first. A circle written "10, 20, 5" does not fit it and is split at
    // commas and blanks into 10, 20 and 5.
    const QStringList values = builderCoordinates(coords, fields.shape)
                                   .value_or(coords.trimmed().split(separators, Qt::SkipEmptyParts));
    // Stops at the shorter of the two, so the array is not overrun and fields without a value stay
    // empty.
    for (qsizetype k = 0; k < values.size() && k < qsizetype(fields.coordinates.size()); ++k)
        fields.coordinates[k] = values[k];
    return fields;
}

}  // namespace

std::optional<ImageMapElement> readImageMap(const QString& element)
{
    const std::optional<ElementParts> map = splitElement(element.toUtf8(), "MAP");
    if (!map)
        return std::nullopt;
    ImageMapElement read;
    read.name = attributeText(map->open, "NAME");
    // Walks just the text between the MAP tags. Closing tags and tags of other names are passed
    // over, and the areas keep their page order, which the dialog relies on when it writes the map
    // back.
    document::TagWalker walker(map->content, 0, map->content.size());
    while (const std::optional<document::Tag> tag = walker.next())
        if (!tag->closing && tag->isNamed("AREA"))
            read.areas.push_back(areaFields(*tag, read.name));
    return read;
}

std::optional<MapAreaFields> readMapArea(const QString& element)
{
    const std::optional<document::Tag> area = soleStartTag(element.toUtf8(), "AREA");
    if (!area)
        return std::nullopt;
    // The name is left empty, since it belongs to the MAP tag around the area.
    return areaFields(*area, QString());
}

}  // namespace orr::tags
