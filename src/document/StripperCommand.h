// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orr::shell {
class App;
}

namespace orr::document {

// Functions > HTML Stripper: writes the active document as plain text to a
// file the user names, then offers to open it.
void HtmlStripperCommand(shell::App& app);

}  // namespace orr::document
