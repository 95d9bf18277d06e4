// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace orr::document {
class DocumentWindow;
}
namespace orr::ui {
class Platform;
}

namespace orr::shell {

// Functions > HTML Stripper: writes the document as plain text to a file the
// user names, then offers to open it: the file to open, if the user said Yes.
std::optional<QString> HtmlStripperCommand(document::DocumentWindow& doc, ui::Platform& platform);

}  // namespace orr::shell
