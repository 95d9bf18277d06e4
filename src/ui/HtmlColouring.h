// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class QFont;
class QsciScintillaBase;

namespace orr::ui {

// Documents up to this size keep style bytes and are coloured. Colouring a
// larger one would cost a jump right after opening more than a frame, since
// Scintilla colours every line before the one it shows.
inline constexpr qint64 kColouringLimit = 512 * 1024;

// HTML colouring by Scintilla's own HTML lexer: tags, attributes, quoted
// values, comments, entities and embedded scripts, in calm colours on the
// light background, every style in the document's font. The document must
// keep style bytes.
void applyHtmlColouring(QsciScintillaBase& editor, const QFont& font);

// Back to plain text: no lexer, every byte in the default style.
void removeHtmlColouring(QsciScintillaBase& editor);

}  // namespace orr::ui
