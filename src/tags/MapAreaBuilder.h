// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/BuildResult.h"

#include <QString>
#include <QStringList>
#include <array>

namespace orr::tags {

// The three shape buttons of the image map dialog.
enum class MapShapeButton { Circle, Rect, Poly };

// What a shape button sets: the shape written into SHAPE= and the captions
// of the coordinate fields it shows, in field order.
struct MapShapeLayout {
    QString shape{};
    QStringList captions;
};
MapShapeLayout mapShapeLayout(MapShapeButton button);

struct MapAreaFields {
    QString mapName{};                     // Text1
    std::array<QString, 6> coordinates{};  // Text2 to Text7
    QString url{};                         // Combo1
    QString target{};                      // Text9
    bool shapeChosen = false;              // a shape button was clicked since the dialog opened
    QString shape{};                       // SHAPE= of the button clicked last
};

// The area line for the fields' shape, preceded by the map's opening line
// while the map has not been started. Coordinates are written as they stand.
BuildResult buildMapArea(const MapAreaFields& fields, int mapStarted);

// What "&Done" writes.
inline constexpr QStringView kMapEnd = u"</MAP>";

}  // namespace orr::tags
