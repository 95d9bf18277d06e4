// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

namespace orr::shell {

class App;

// One button of the main window's two toolbar rows. Positions are twips.
struct ToolbarButton {
    const char* name;
    int left;
    bool upperRow;
    int tip;           // 1 to 31
    const char* icon;  // resource picture, or nullptr for a text face
    const char* text;  // text face, or the fallback when the picture is missing
    // What a click runs: a row of the tag menus (its text, or its dialog),
    // or else a command of the command table.
    const char* tagRow;
    const char* command;
};

struct ToolTipText {
    const char* text;
    int width;  // twips
};

const std::vector<ToolbarButton>& toolbarButtons();
// nullptr when no button has that name.
const ToolbarButton* findToolbarButton(const QString& name);
// False while what the button runs comes with later work.
bool isToolbarButtonBuilt(const ToolbarButton& button);
// Disabled while no document is open.
bool toolbarButtonNeedsDocument(const ToolbarButton& button);
// Runs the button's row or command on the active document, as a click does.
// `button` is one of toolbarButtons().
void runToolbarButton(App& app, const ToolbarButton& button);
// Tip number 1 to 31.
ToolTipText toolTipText(int tip);

}  // namespace orr::shell
