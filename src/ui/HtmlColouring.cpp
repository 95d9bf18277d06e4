// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HtmlColouring.h"

#include <Qsci/qsciscintillabase.h>

#include <QColor>
#include <QFont>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace orr::ui {

namespace {

// Style numbers of Scintilla's HTML lexer.
enum HtmlStyle : int {
    Default = 0,
    Tag = 1,
    UnknownTag = 2,
    Attribute = 3,
    UnknownAttribute = 4,
    Number = 5,
    DoubleString = 6,
    SingleString = 7,
    Other = 8,
    Comment = 9,
    Entity = 10,
    TagEnd = 11,
    XmlStart = 12,
    XmlEnd = 13,
    Value = 19,
    SgmlDefault = 21,
    SgmlCommand = 22,
    SgmlFirstParameter = 23,
    SgmlDoubleString = 24,
    SgmlComment = 29,
    ScriptStart = 40,
    ScriptDefault = 41,
    ScriptComment = 42,
    ScriptCommentLine = 43,
    ScriptCommentDoc = 44,
    ScriptNumber = 45,
    ScriptWord = 46,
    ScriptKeyword = 47,
    ScriptDoubleString = 48,
    ScriptSingleString = 49,
    ScriptSymbols = 50,
    ScriptStringEol = 51,
    ScriptRegex = 52,
};

// The roles of the colour sets; plain text takes the palette's text colour.
enum class Role { Text, Tag, Attribute, String, Number, Comment, Entity, Declaration };

struct StyleRole {
    int style;
    Role role;
};

// Old pages use many tags the lexer does not know: known or not, a tag is a tag.
constexpr StyleRole kStyles[] = {
    {Default, Role::Text},
    {Tag, Role::Tag},
    {UnknownTag, Role::Tag},
    {TagEnd, Role::Tag},
    {XmlStart, Role::Declaration},
    {XmlEnd, Role::Declaration},
    {Attribute, Role::Attribute},
    {UnknownAttribute, Role::Attribute},
    {Number, Role::Number},
    {DoubleString, Role::String},
    {SingleString, Role::String},
    {Value, Role::String},
    {Other, Role::Tag},
    {Comment, Role::Comment},
    {Entity, Role::Entity},
    {SgmlDefault, Role::Declaration},
    {SgmlCommand, Role::Declaration},
    {SgmlFirstParameter, Role::Declaration},
    {SgmlDoubleString, Role::String},
    {SgmlComment, Role::Comment},
    {ScriptStart, Role::Text},
    {ScriptDefault, Role::Text},
    {ScriptComment, Role::Comment},
    {ScriptCommentLine, Role::Comment},
    {ScriptCommentDoc, Role::Comment},
    {ScriptNumber, Role::Number},
    {ScriptWord, Role::Text},
    {ScriptKeyword, Role::Tag},
    {ScriptDoubleString, Role::String},
    {ScriptSingleString, Role::String},
    {ScriptSymbols, Role::Text},
    {ScriptStringEol, Role::String},
    {ScriptRegex, Role::Entity},
};

// Tag, attribute, string, number, comment, entity, declaration.
constexpr QRgb kForLight[] = {0x1f4e9c, 0x7a4207, 0x22662a, 0x07615d, 0x565e66, 0x7e1f97, 0x5443a0};
constexpr QRgb kForDark[] = {0x79b8ff, 0xe3a35f, 0x85d68f, 0x56d4c8, 0xa0a8b0, 0xd7a6ff, 0xb9a9ff};

double minimumContrast(const QRgb (&set)[7], const QColor& background)
{
    double least = 21;
    for (const QRgb colour : set)
        least = std::min(least, contrastRatio(QColor(colour), background));
    return least;
}

double luminance(const QColor& colour)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

constexpr const char* kScriptKeywords =
    "abstract async await boolean break byte case catch char class const continue debugger default delete do "
    "double else enum export extends false final finally float for function goto if implements import in "
    "instanceof int interface let long native new null of package private protected public return short "
    "static super switch synchronized this throw throws transient true try typeof undefined var void "
    "volatile while with yield";

// Scintilla takes colours as 0xBBGGRR.
long scintillaColour(QRgb rgb)
{
    return long(qRed(rgb)) | long(qGreen(rgb)) << 8 | long(qBlue(rgb)) << 16;
}

// Bytes that the lexer's text state passes over without looking ahead or
// changing state (its special bytes are "<" and "&").
bool plainTextByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ';
}

// How far the lexer looks ahead from a "<" ("<![CDATA[" is the longest).
// Past the byte after it only for "<!", "<%" and "<?".
constexpr qint64 kLookAhead = kCarryLookBehind;

bool looksFarAhead(const char* at, qint64 left)
{
    if (at[0] != '<' || left < 2)
        return false;
    const char next = at[1];
    return next == '!' || next == '%' || next == '?';
}

// Where the first "<%" or "<?" starts before `limit`, else `limit`. Found
// through the "<"s, which the C library finds many bytes at a time.
qint64 firstServerScriptOpener(const char* text, qint64 length, qint64 limit)
{
    const char* const stop = text + limit;
    for (const char* p = text; p < stop; ++p) {
        p = static_cast<const char*>(std::memchr(p, '<', std::size_t(stop - p)));
        if (!p)
            break;
        if (p + 1 < text + length && (p[1] == '%' || p[1] == '?'))
            return p - text;
    }
    return limit;
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<HtmlStyleColour> htmlStyleColours(const QColor& background, const QColor& text)
{
    const QRgb(&set)[7] = minimumContrast(kForLight, background) >= minimumContrast(kForDark, background) ? kForLight
                                                                                                          : kForDark;
    std::vector<HtmlStyleColour> colours;
    colours.reserve(std::size(kStyles));
    for (const StyleRole& entry : kStyles) {
        const QColor colour = entry.role == Role::Text ? text : QColor(set[int(entry.role) - 1]);
        colours.push_back({entry.style, colour});
    }
    return colours;
}

QByteArray carriedHtmlStyles(const char* window, qint64 windowFrom, qint64 length, const char* oldStyles,
                             qint64 stylesFrom, const ReplacedMatches& matches, qint64 scanFrom)
{
    // The window holds the old text's bytes from windowFrom on.
    const auto byteAt = [&](qint64 position) { return window[position - windowFrom]; };
    QByteArray styles;
    if (matches.starts.isEmpty() || matches.replacement.isEmpty() ||
        !std::all_of(matches.replacement.cbegin(), matches.replacement.cend(), plainTextByte))
        return styles;
    const qint64 n = matches.findLength;
    const qint64 first = matches.starts.front();
    const qint64 end = matches.starts.back() + n;
    if (end > length || stylesFrom != std::max<qint64>(0, first - 1))
        return styles;
    // After "<%" or "<?" the lexer may be in a server script that prints
    // its plain text in the text style too: no carrying from there on.
    const qint64 serverScript = scanFrom + firstServerScriptOpener(window + (scanFrom - windowFrom),
                                                                   length - scanFrom, end - scanFrom);
    const auto styleAt = [&](qint64 position) { return oldStyles[position - stylesFrom]; };
    const qint64 r = matches.replacement.size();
    styles.reserve(end - first + qint64(matches.starts.size()) * std::max<qint64>(0, r - n));
    qint64 kept = first;
    for (const qint64 m : matches.starts) {
        const qint64 known = styles.size();
        styles.append(oldStyles + (kept - stylesFrom), m - kept);
        // The lexer is in its text state at the match (its bytes are in the
        // text style) and got there at the byte before, without looking at
        // the match: that byte is in the text style or ends a tag or an
        // entity, and is no "<" (whose next byte decides what it starts).
        bool plain = m + n <= serverScript;
        if (plain && m > 0) {
            const char before = byteAt(m - 1);
            plain = before != '<' && (styleAt(m - 1) == Default || before == '>' || before == ';');
        }
        for (qint64 k = m; plain && k < m + n; ++k)
            plain = styleAt(k) == Default && plainTextByte(byteAt(k));
        for (qint64 k = std::max<qint64>(0, m - kLookAhead); plain && k < m; ++k)
            plain = !looksFarAhead(window + (k - windowFrom), length - k);
        if (!plain) {
            // The bytes since the last replacement may have been coloured by
            // what the lexer saw of this match (the end of a tag name, a
            // keyword): only what came before them is certain.
            styles.truncate(known);
            return styles;
        }
        styles.append(r, char(Default));
        kept = m + n;
    }
    return styles;
}

void applyHtmlColouring(QsciScintillaBase& editor, const QFont& font)
{
    editor.SendScintilla(QsciScintillaBase::SCI_SETLEXER, static_cast<unsigned long>(QsciScintillaBase::SCLEX_HTML));
    // Key list 1 is client-side script; HTML names need none: known or not, they look the same.
    editor.SendScintilla(QsciScintillaBase::SCI_SETKEYWORDS, 1UL, kScriptKeywords);
    // What is shown is coloured when it is drawn; the rest while the program
    // is idle, so that a later jump finds it done.
    editor.SendScintilla(QsciScintillaBase::SCI_SETIDLESTYLING,
                         static_cast<unsigned long>(QsciScintillaBase::SC_IDLESTYLING_ALL));
    const QByteArray family = font.family().toUtf8();
    const QPalette& palette = editor.palette();
    const QColor background = palette.color(QPalette::Active, QPalette::Base);
    for (const HtmlStyleColour& entry :
         htmlStyleColours(background, palette.color(QPalette::Active, QPalette::Text))) {
        const auto style = static_cast<unsigned long>(entry.style);
        editor.SendScintilla(QsciScintillaBase::SCI_STYLESETFONT, style, family.constData());
        editor.SendScintilla(QsciScintillaBase::SCI_STYLESETSIZEFRACTIONAL, style,
                             long(font.pointSizeF() * int(QsciScintillaBase::SC_FONT_SIZE_MULTIPLIER)));
        editor.SendScintilla(QsciScintillaBase::SCI_STYLESETBOLD, style, long(font.bold()));
        editor.SendScintilla(QsciScintillaBase::SCI_STYLESETITALIC, style, long(font.italic()));
        editor.SendScintilla(QsciScintillaBase::SCI_STYLESETFORE, style, scintillaColour(entry.colour.rgb()));
        editor.SendScintilla(QsciScintillaBase::SCI_STYLESETBACK, style, scintillaColour(background.rgb()));
    }
    // Colour afresh from the start, lazily: everything counts as not yet coloured.
    editor.SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, 0UL, 0L);
}

void removeHtmlColouring(QsciScintillaBase& editor)
{
    editor.SendScintilla(QsciScintillaBase::SCI_SETLEXER, static_cast<unsigned long>(QsciScintillaBase::SCLEX_NULL));
    editor.SendScintilla(QsciScintillaBase::SCI_SETIDLESTYLING,
                         static_cast<unsigned long>(QsciScintillaBase::SC_IDLESTYLING_NONE));
    editor.SendScintilla(QsciScintillaBase::SCI_CLEARDOCUMENTSTYLE);
}

}  // namespace orr::ui
