// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/MapAreaBuilder.h"

#include "tags/AttributeText.h"

#include <QCoreApplication>

namespace orr::tags {

namespace {

// The captions and messages shown in the image map dialog.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(orr::tags::MapAreaBuilder)
};

}  // namespace

MapShapeLayout mapShapeLayout(MapShapeButton button)
{
    switch (button) {
    case MapShapeButton::Circle:
        return {QStringLiteral("Circle"),
                {Texts::tr("Circle center X-coordinate:"), Texts::tr("Circle center Y-coordinate:"),
                 Texts::tr("Circle radius:")}};
    case MapShapeButton::Rect:
        return {QStringLiteral("Rect"),
                {Texts::tr("Upper left X-coordinate:"), Texts::tr("Upper left Y-coordinate:"),
                 Texts::tr("Lower right X-coordinate:"), Texts::tr("Lower right Y-coordinate:")}};
    case MapShapeButton::Poly:
        break;
    }
    return {QStringLiteral("Poly"),
            {Texts::tr("First vertex X-coordinate:"), Texts::tr("First vertex Y-coordinate:"),
             Texts::tr("Second vertex X-coordinate:"), Texts::tr("Second vertex Y-coordinate:"),
             Texts::tr("Third vertex X-coordinate:"), Texts::tr("Third vertex Y-coordinate:")}};
}

namespace {

// x,y pairs joined by one blank; a circle's radius stands alone after its centre.
QString coordinateValues(const std::array<QString, 6>& c, const QString& mapShape)
{
    // All shapes begin with this pair and its trailing blank. Circle fields 10, 20 and 5 become
    // "10,20 5".
    const QString centre = c[0] + QLatin1Char(',') + c[1] + QLatin1Char(' ');
    if (mapShape == u"Circle")
        return centre + c[2];
    if (mapShape == u"Rect")
        return centre + c[2] + QLatin1Char(',') + c[3];
    // Any name other than Circle or Rect, an empty one included, uses all six fields: "0,0 10,0
    // 5,8". Empty fields still leave their commas.
    return centre + c[2] + QLatin1Char(',') + c[3] + QLatin1Char(' ') + c[4] + QLatin1Char(',') + c[5];
}

}  // namespace

BuildResult buildMapArea(const MapAreaFields& fields, int mapStarted)
{
    if (isEmptyUrl(fields.url))
        return BuildResult::refuse(Texts::tr("Enter URL to link image area to."), QStringLiteral("Combo1"));
    const QString href = quotedAttribute(u"HREF", fields.url);
    const QString target = quotedAttribute(u"TARGET", fields.target);

    QString text;
    if (mapStarted == 0) {
        if (fields.mapName.isEmpty())
            return BuildResult::refuse(Texts::tr("Enter a name for your image map."), QStringLiteral("Text1"));
        text = QStringLiteral("<MAP NAME=\"") + fields.mapName + QStringLiteral("\">") + kCrLf.toString();
    }
    // Without a shape chosen here the coordinate fields were never shown, and
    // the area would carry a shape from an earlier map or none at all.
    if (!fields.shapeChosen)
        return BuildResult::refuse(Texts::tr("Choose the shape of the image area."), QStringLiteral("Option3D1"));

    const QString coords = QStringLiteral(" COORDS=\"") + coordinateValues(fields.coordinates, fields.shape) +
                           QLatin1Char('"');
    text += QStringLiteral("<AREA SHAPE=") + fields.shape + coords + href + target + QLatin1Char('>') +
            kCrLf.toString();
    return BuildResult::success(text);
}

}  // namespace orr::tags
