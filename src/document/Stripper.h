// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Encoding.h"

#include <QtGlobal>

class QIODevice;

namespace orr::document {

// The plain-text export: tags dropped, <BR> and <HR> turned into line breaks,
// images into a marker, a few entities decoded. Writes the lines, each ending
// in CR LF, to `out` as it walks; the n with tilde is written in the
// document's encoding. Returns false as soon as a write fails.
bool stripHtml(const char* text, qint64 length, ui::TextEncoding enc, QIODevice& out);

}  // namespace orr::document
