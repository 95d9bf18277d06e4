// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orr::shell {
class App;
}

namespace orr::document {

// FindText is kept as text and encoded for the document each search runs in,
// so that a search compares bytes with bytes. A text the document cannot hold
// has no bytes there and finds nothing.
void storeFindText(shell::App& app, const QString& text);

}  // namespace orr::document
