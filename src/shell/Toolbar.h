// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

namespace orr::shell {

// One button of the main window's two toolbar rows. Positions are twips.
struct ToolbarButton {
    const char* name;
    int left;
    bool upperRow;
    int tip;              // 1 to 30
    const char* icon;     // resource picture, or nullptr for a text face
    const char* text;     // text face, or the fallback when the picture is missing
    bool needsDocument;   // disabled while no document is open
    // What a click runs, when it is no command of the shell's own: a row of
    // the tag menus (its text, or its dialog) or a dialog of the registry.
    const char* tagRow = nullptr;
    const char* dialog = nullptr;
};

struct ToolTipText {
    const char* text;
    int width;            // twips
};

const std::vector<ToolbarButton>& toolbarButtons();
// nullptr when no button has that name.
const ToolbarButton* findToolbarButton(const QString& name);
// False while the dialog the button opens comes with later work.
bool isToolbarButtonBuilt(const ToolbarButton& button);
// Tip number 1 to 30.
ToolTipText toolTipText(int tip);

}  // namespace orr::shell
