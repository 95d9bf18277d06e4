// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/HtmlColouring.h"

#include <QByteArray>

namespace orr::ui {

// Appends the new bytes of matches [from, to) of `matches`: each match
// replaced, the bytes between them kept. `span` points at the text before
// the replacement at the offset matches.starts[from].
void appendReplacedSpan(QByteArray& out, const char* span, const ReplacedMatches& matches, qsizetype from,
                        qsizetype to);

// The end of the matches [from, end) that a piece of the replacement takes
// on: at least one match, and more while they lie within `pieceBytes` of
// the first one's start.
qsizetype pieceEnd(const ReplacedMatches& matches, qsizetype from, qint64 pieceBytes);

}  // namespace orr::ui
