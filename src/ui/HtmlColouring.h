// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QFont;
class QsciScintillaBase;

namespace orr::ui {

// HTML colouring by Scintilla's own HTML lexer: tags, attributes, quoted
// values, comments, entities and embedded scripts, in calm colours on the
// light background, every style in the document's font. The document must
// keep style bytes.
void applyHtmlColouring(QsciScintillaBase& editor, const QFont& font);

// Back to plain text: no lexer, every byte in the default style.
void removeHtmlColouring(QsciScintillaBase& editor);

}  // namespace orr::ui
