// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orr::shell {
class App;
}

namespace orr::document {

// FindText holds the text in the active document's own encoding, so that a
// search compares bytes with bytes.
void storeFindText(shell::App& app, const QString& text);

}  // namespace orr::document
