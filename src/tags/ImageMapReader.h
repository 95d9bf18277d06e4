// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/MapAreaBuilder.h"

#include <optional>
#include <vector>

// The image map dialog's fields read back from a map on the page: the map's
// name and one set of area fields per AREA tag, as the dialog writes them
// one "&Insert" at a time, and hand-written maps of the same shape.
//
// A shape is given as the dialog's button names it ("Circle", "Rect",
// "Poly") when the page's value is one of those or their longer forms in any
// case, else as written. Coordinates come back as the builder joins them
// ("x,y x,y"; a circle "x,y r"), or, written otherwise, as the numbers
// between commas and blanks; a coordinate holding a comma or a blank does
// not come back whole, nor does a value holding a double quote.
namespace orr::tags {

struct ImageMapElement {
    QString name;
    // Each with the map's name and its shape chosen.
    std::vector<MapAreaFields> areas;
};

// <MAP NAME="name"> its AREA lines </MAP>
std::optional<ImageMapElement> readImageMap(const QString& element);
// One <AREA SHAPE=... COORDS="..." HREF="..." TARGET="..."> tag.
std::optional<MapAreaFields> readMapArea(const QString& element);

}  // namespace orr::tags
