// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/MapAreaBuilder.h"

#include "tags/AttributeText.h"

namespace orr::tags {

MapShapeLayout mapShapeLayout(MapShapeButton button)
{
    switch (button) {
    case MapShapeButton::Circle:
        return {QStringLiteral("Circle"),
                {QStringLiteral("Circle center X-coordinate:"), QStringLiteral("Circle center Y-coordinate:"),
                 QStringLiteral("Circle radius:")}};
    case MapShapeButton::Rect:
        return {QStringLiteral("Rect"),
                {QStringLiteral("Upper left X-coordinate:"), QStringLiteral("Upper left Y-coordinate:"),
                 QStringLiteral("Lower right X-coordinate:"), QStringLiteral("Lower right Y-coordinate:")}};
    case MapShapeButton::Poly:
        break;
    }
    return {QStringLiteral("Poly"),
            {QStringLiteral("First vertex X-coordinate:"), QStringLiteral("First vertex Y-coordinate:"),
             QStringLiteral("Second vertex X-coordinate:"), QStringLiteral("Second vertex Y-coordinate:"),
             QStringLiteral("Third vertex X-coordinate:"), QStringLiteral("Third vertex Y-coordinate:")}};
}

namespace {

// x,y pairs joined by one blank; a circle's radius stands alone after its centre.
QString coordinateValues(const std::array<QString, 6>& c, const QString& mapShape)
{
    const QString centre = c[0] + QLatin1Char(',') + c[1] + QLatin1Char(' ');
    if (mapShape == u"Circle")
        return centre + c[2];
    if (mapShape == u"Rect")
        return centre + c[2] + QLatin1Char(',') + c[3];
    return centre + c[2] + QLatin1Char(',') + c[3] + QLatin1Char(' ') + c[4] + QLatin1Char(',') + c[5];
}

}  // namespace

BuildResult buildMapArea(const MapAreaFields& fields, int mapStarted)
{
    if (isEmptyUrl(fields.url))
        return BuildResult::refuse(QStringLiteral("Enter URL to link image area to."), QStringLiteral("Combo1"));
    const QString href = quotedAttribute(u"HREF", fields.url);
    const QString target = quotedAttribute(u"TARGET", fields.target);

    QString text;
    if (mapStarted == 0) {
        if (fields.mapName.isEmpty())
            return BuildResult::refuse(QStringLiteral("Enter a name for your image map."), QStringLiteral("Text1"));
        text = QStringLiteral("<MAP NAME=\"") + fields.mapName + QStringLiteral("\">") + kCrLf.toString();
    }
    // Without a shape chosen here the coordinate fields were never shown, and
    // the area would carry a shape from an earlier map or none at all.
    if (!fields.shapeChosen)
        return BuildResult::refuse(QStringLiteral("Choose the shape of the image area."),
                                   QStringLiteral("Option3D1"));

    const QString coords =
        QStringLiteral(" COORDS=\"") + coordinateValues(fields.coordinates, fields.shape) + QLatin1Char('"');
    text += QStringLiteral("<AREA SHAPE=") + fields.shape + coords + href + target + QLatin1Char('>') + kCrLf.toString();
    return BuildResult::success(text);
}

}  // namespace orr::tags
