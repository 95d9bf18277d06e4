// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QtGlobal>

#include <vector>

class QFont;
class QsciScintillaBase;

namespace orr::ui {

// Documents up to this size can be coloured: every document Orrinta opens.
// What is shown is coloured before it is drawn and the rest while idle; a
// jump far past the coloured part colours only about its target first (see
// kStyleAheadBytes).
inline constexpr qint64 kColouringLimit = qint64(1) << 30;

// Up to this size a document opened plain keeps style bytes all the same,
// so that colouring switched on later shows at once.
inline constexpr qint64 kStylesWhilePlainLimit = 512 * 1024;

// Whether a document of `size` bytes keeps a style byte per byte, and so is
// coloured whenever colouring is on: when it is coloured as it opens, or is
// small. A larger one opened plain is coloured from its next opening.
constexpr bool keepsStyleBytes(qint64 size, bool colouringWanted)
{
    return size <= kColouringLimit && (colouringWanted || size <= kStylesWhilePlainLimit);
}

// How far past the part coloured in order a jump must land to be coloured
// about its target alone, from a line that starts with a tag, rather than
// by colouring everything before it (about a few milliseconds of lexing).
inline constexpr qint64 kStyleAheadBytes = 256 * 1024;

// HTML colouring by Scintilla's own HTML lexer: tags, attributes, quoted
// values, comments, entities and embedded scripts, in calm colours on the
// editor's own background (its palette's base, light or dark), every style
// in the document's font. The document must keep style bytes.
void applyHtmlColouring(QsciScintillaBase& editor, const QFont& font);

// The colour of each of the lexer's styles: plain text in `text`, the rest
// from one of two sets, made for light and for dark backgrounds, whichever
// reads better on `background`.
struct HtmlStyleColour {
    int style;
    QColor colour;
};
std::vector<HtmlStyleColour> htmlStyleColours(const QColor& background, const QColor& text);

// The contrast of two colours as the accessibility guidelines measure it,
// from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// Back to plain text: no lexer, every byte in the default style.
void removeHtmlColouring(QsciScintillaBase& editor);

// Matches of one search text, all replaced by the same text.
struct ReplacedMatches {
    QList<qint64> starts;  // where each began in the text before, ascending, not overlapping
    qint64 findLength = 0;
    QByteArray replacement;
};

// The colours of a replaced range as far as they follow from the colours it
// had, without lexing again. Where the replacement (never empty: that would
// join the bytes on either side) and a match are letters, digits and
// spaces, the match was in the text style, the lexer reached that
// state before it without looking at it (the byte before is no "<" and is in
// the text style or ends a tag or an entity, and no "<!", "<%" or "<?", the
// lexer's one look far ahead, starts shortly before), and no "<%" or "<?"
// came before it at all (a server script may print in the text style), the
// lexer passes through old and new text alike in its text state and leaves
// it in that state: the bytes between matches keep their styles and the
// replacement takes the text style. At the first match where that is not
// certain the result stops, after the last replacement that was, and the
// lexer goes on from there.
//
// Only a window of the old text is read: `window` holds its bytes from
// `windowFrom` (at most max(0, first match - kCarryLookBehind)) to the end
// of the last match and one byte more (or to the end of the text, whose
// length is `length`), and no "<%" or "<?" starts before `scanFrom`
// (windowFrom or later); a replacement in pieces so reads each piece and its
// edge once.
// `oldStyles` are the styles of the old bytes from `stylesFrom` = max(0,
// first match - 1) to the end of the last match. Returns the styles of the
// new text from the first match on, as far as they are known.
inline constexpr qint64 kCarryLookBehind = 9;
QByteArray carriedHtmlStyles(const char* window, qint64 windowFrom, qint64 length, const char* oldStyles,
                             qint64 stylesFrom, const ReplacedMatches& matches, qint64 scanFrom);

}  // namespace orr::ui
