// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

namespace orr::ui {

// Window layout and stored positions are in twips, 1/1440 inch, so that they
// mean the same on screens of any density.
inline int twipsToPixels(int twips, double dpi)
{
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

inline int pixelsToTwips(int pixels, double dpi)
{
    return static_cast<int>(std::lround(pixels * 1440.0 / dpi));
}

}  // namespace orr::ui
