// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

namespace orr::toolbox {

// One button of a reference panel. `command` names the document window's
// menu item the button runs (empty: it only describes). Captions and
// descriptions are English, translated where shown.
struct PanelButton {
    int index;
    const char* caption;
    const char* description;
    const char* command;
};

struct ToolboxCategory {
    const char* buttonName;  // the category button
    const char* caption;
    const char* description;
    const char* panelName;                 // the button array it shows
    std::span<const PanelButton> buttons;  // empty for the Custom panel
};

// The nine categories, in their grid's order by rows.
std::span<const ToolboxCategory> toolboxCategories();

inline constexpr const char* kCustomPanelName = "Command4";

}  // namespace orr::toolbox
