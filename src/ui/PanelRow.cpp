// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PanelRow.h"

#include <algorithm>

namespace orr::ui {

std::vector<RowPlace> fitRow(const std::vector<RowPlace>& designed, const std::vector<int>& needed)
{
    std::vector<RowPlace> placed;
    placed.reserve(designed.size());
    int shift = 0;
    for (std::size_t i = 0; i < designed.size(); ++i) {
        const RowPlace& d = designed[i];
        const int width = std::max(d.width, i < needed.size() ? needed[i] : 0);
        placed.push_back({d.left + shift, width});
        shift += width - d.width;
    }
    return placed;
}

}  // namespace orr::ui
