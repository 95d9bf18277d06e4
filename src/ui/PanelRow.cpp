// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PanelRow.h"

#include <algorithm>

namespace orr::ui {

std::vector<RowPlace> fitRow(const std::vector<RowPlace>& designed, const std::vector<int>& needed, int room)
{
    std::vector<int> widths;
    widths.reserve(designed.size());
    for (std::size_t i = 0; i < designed.size(); ++i)
        widths.push_back(std::max(designed[i].width, i < needed.size() ? needed[i] : 0));
    if (room > 0 && !designed.empty()) {
        // Where the last place ends: its designed left, moved by what every
        // place before it grew, plus its own width.
        int end = designed.back().left + widths.back();
        for (std::size_t i = 0; i + 1 < designed.size(); ++i)
            end += widths[i] - designed[i].width;
        const int over = end - room;
        if (over > 0)
            widths.front() -= std::min(over, widths.front() - designed.front().width);
    }
    std::vector<RowPlace> placed;
    placed.reserve(designed.size());
    int shift = 0;
    for (std::size_t i = 0; i < designed.size(); ++i) {
        placed.push_back({designed[i].left + shift, widths[i]});
        shift += widths[i] - designed[i].width;
    }
    return placed;
}

}  // namespace orr::ui
