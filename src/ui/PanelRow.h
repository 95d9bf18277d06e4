// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace orr::ui {

// A place along a row, in pixels.
struct RowPlace {
    int left = 0;
    int width = 0;
    bool operator==(const RowPlace&) const = default;
};

// Places a row of panels or buttons, given left to right at their designed
// places: each is at least as wide as its text needs (`needed`, one per
// place; the designed width stays the least), and one that grows pushes
// those after it along by as much, keeping the designed gaps. When the row
// would then end past `room` (0: no end), the first place gives up what it
// grew by, down to its designed width, so that the others stay in view.
std::vector<RowPlace> fitRow(const std::vector<RowPlace>& designed, const std::vector<int>& needed, int room = 0);

}  // namespace orr::ui
