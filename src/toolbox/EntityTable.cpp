// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolbox/EntityTable.h"

#include <initializer_list>

namespace orr::toolbox {

namespace {

// Holds the character tables for the pickers and turns them into button lists with a grid
// position, a face and the text to insert. The make functions describe each grid row as a list of
// signs, and addRow() appends them to the picker in reading order. Each picker is built on first
// use and then shared, so callers can keep references and pointers to it. A button's place in the
// list is also its element number, so inserting or moving an entry renumbers those after it.
struct Sign {
    char32_t character;
    const char* text;
    bool enabled = true;
    // Null means that the button shows the character itself.
    const char* caption = nullptr;
};

// Names the bare false in the tables, so a row shows which signs are switched off.
constexpr bool kDisabled = false;

// Appends one grid row, left to right from `firstColumn`.
void addRow(EntityPicker& picker, int row, int firstColumn, std::initializer_list<Sign> signs)
{
    int column = firstColumn;
    for (const Sign& sign : signs) {
        EntityButton button;
        button.row = row;
        // Columns run on without gaps: seven signs starting at column 8 fill columns 8 to 14.
        button.column = column++;
        button.character = sign.character;
        button.text = QString::fromLatin1(sign.text);
        button.enabled = sign.enabled;
        // A null pointer leaves the caption empty, which is what face() tests for.
        if (sign.caption)
            button.caption = QString::fromLatin1(sign.caption);
        picker.buttons.push_back(std::move(button));
    }
}

// Capital letters on the left, small letters on the right of the same row,
// with one empty column between them.
constexpr int kSmallLettersColumn = 8;

// Capitals and small letters are added row by row, so numbering crosses the gap: row 0 takes
// elements 0 to 13, and &Egrave; at the start of row 1 is element 14, named Command1_14.
EntityPicker makeVowels()
{
    EntityPicker p{QStringLiteral("VOWELS"), QStringLiteral("Vowels"), {}};
    addRow(p, 0, 0, {{U'\u00C0', "&Agrave;"}, {U'\u00C1', "&Aacute;"}, {U'\u00C2', "&Acirc;"},
                     {U'\u00C4', "&Auml;"}, {U'\u00C3', "&Atilde;"}, {U'\u00C5', "&Aring;"},
                     {U'\u00C6', "&AElig;"}});
    // The small letters repeat the order of the capitals, which puts each one 8 columns to the
    // right of its partner. Changing the order on one side breaks the pairing.
    addRow(p, 0, kSmallLettersColumn,
           {{U'\u00E0', "&agrave;"}, {U'\u00E1', "&aacute;"}, {U'\u00E2', "&acirc;"},
            {U'\u00E4', "&auml;"}, {U'\u00E3', "&atilde;"}, {U'\u00E5', "&aring;"},
            {U'\u00E6', "&aelig;"}});
    addRow(p, 1, 0, {{U'\u00C8', "&Egrave;"}, {U'\u00C9', "&Eacute;"}, {U'\u00CA', "&Ecirc;"},
                     {U'\u00CB', "&Euml;"}});
    addRow(p, 1, kSmallLettersColumn,
           {{U'\u00E8', "&egrave;"}, {U'\u00E9', "&eacute;"}, {U'\u00EA', "&ecirc;"},
            {U'\u00EB', "&euml;"}});
    addRow(p, 2, 0, {{U'\u00CC', "&Igrave;"}, {U'\u00CD', "&Iacute;"}, {U'\u00CE', "&Icirc;"},
                     {U'\u00CF', "&Iuml;"}});
    addRow(p, 2, kSmallLettersColumn,
           {{U'\u00EC', "&igrave;"}, {U'\u00ED', "&iacute;"}, {U'\u00EE', "&icirc;"},
            {U'\u00EF', "&iuml;"}});
    addRow(p, 3, 0, {{U'\u00D2', "&Ograve;"}, {U'\u00D3', "&Oacute;"}, {U'\u00D4', "&Ocirc;"},
                     {U'\u00D6', "&Ouml;"}, {U'\u00D5', "&Otilde;"}});
    addRow(p, 3, kSmallLettersColumn,
           {{U'\u00F2', "&ograve;"}, {U'\u00F3', "&oacute;"}, {U'\u00F4', "&ocirc;"},
            {U'\u00F6', "&ouml;"}, {U'\u00F5', "&otilde;"}});
    addRow(p, 4, 0, {{U'\u00D9', "&Ugrave;"}, {U'\u00DA', "&Uacute;"}, {U'\u00DB', "&Ucirc;"},
                     {U'\u00DC', "&Uuml;"}});
    addRow(p, 4, kSmallLettersColumn,
           {{U'\u00F9', "&ugrave;"}, {U'\u00FA', "&uacute;"}, {U'\u00FB', "&ucirc;"},
            {U'\u00FC', "&uuml;"}});
    addRow(p, 5, 0, {{U'\u00DD', "&Yacute;"}});
    // &yuml; has no capital in this table, so column 1 of the left half stays empty in this row.
    addRow(p, 5, kSmallLettersColumn, {{U'\u00FD', "&yacute;"}, {U'\u00FF', "&yuml;"}});
    return p;
}

// The rows all start at column 0 and the longest fills columns 0 to 10, so this grid has no empty
// column and gets no gap.
EntityPicker makeVariousChars()
{
    EntityPicker p{QStringLiteral("VARIOUSC"), QStringLiteral("Various Characters"), {}};
    addRow(p, 0, 0, {{U'\u00B9', "&sup1;"}, {U'\u00B2', "&sup2;"}, {U'\u00B3', "&sup3;"},
                     {U'\u00B0', "&deg;"}, {U'\u00BC', "&frac14;"}, {U'\u00BD', "&frac12;"},
                     {U'\u00BE', "&frac34;"}, {U'\u00B1', "&plusmn;"}, {U'\u00A9', "&copy;"},
                     {U'\u00AE', "&reg;"}, {U'\u2122', "&trade;", true, "TM"}});
    // For signs such as < the inserted text must be the entity, because the plain character would
    // be read as markup in the page.
    addRow(p, 1, 0, {{U'\u00BF', "&iquest;"}, {U'\u00A1', "&iexcl;"}, {U'<', "&lt;"},
                     {U'>', "&gt;"}, {U'\u00AB', "&laquo;"}, {U'\u00BB', "&raquo;"},
                     {U'\u00A6', "&brvbar;"}, {U'\u00B6', "&para;"}, {U'\u00A7', "&sect;"}});
    addRow(p, 2, 0, {{U'\u00A3', "&pound;"}, {U'\u00A2', "&cent;"}, {U'\u00A5', "&yen;"},
                     {U'\u00A4', "&curren;"}, {U'\u00A8', "&uml;"}, {U'"', "&quot;"},
                     {U'\u00B4', "&acute;"}, {U'\u00B8', "&cedil;"}, {U'\u00B5', "&micro;"},
                     {U'&', "&amp;"}});
    // The first five letters stand directly above their small forms in the next row; &szlig; in
    // column 5 has nothing below it.
    addRow(p, 3, 0, {{U'\u00C7', "&Ccedil;"}, {U'\u00D1', "&Ntilde;"}, {U'\u00D8', "&Oslash;"},
                     {U'\u00DE', "&THORN;"}, {U'\u00D0', "&ETH;"}, {U'\u00DF', "&szlig;"}});
    addRow(p, 4, 0, {{U'\u00E7', "&ccedil;"}, {U'\u00F1', "&ntilde;"}, {U'\u00F8', "&oslash;"},
                     {U'\u00FE', "&thorn;"}, {U'\u00F0', "&eth;"}});
    return p;
}

EntityPicker makeMathChars()
{
    EntityPicker p{QStringLiteral("MATHCHAR"), QStringLiteral("Math Symbols"), {}};
    // Rows 0 and 1 pair capital and small Greek letters by column, as do rows 2 and 3. The
    // exceptions are column 9 in the first pair and column 8 in the second, which hold disabled
    // symbol variants.
    addRow(p, 0, 0, {{U'\u0391', "&Alpha;"}, {U'\u0392', "&Beta;"}, {U'\u03A7', "&Chi;"},
                     {U'\u0394', "&Delta;"}, {U'\u0395', "&Epsilon;"}, {U'\u03A6', "&Phi;"},
                     {U'\u0393', "&Gamma;"}, {U'\u0397', "&Eta;"}, {U'\u0399', "&Iota;"},
                     {U'\u03D1', "&thetasym;", kDisabled}, {U'\u039A', "&Kappa;"},
                     {U'\u039B', "&Lambda;"}, {U'\u039C', "&Mu;"}});
    // The phi symbol has no name in HTML 4: a numeric reference.
    addRow(p, 1, 0, {{U'\u03B1', "&alpha;"}, {U'\u03B2', "&beta;"}, {U'\u03C7', "&chi;"},
                     {U'\u03B4', "&delta;"}, {U'\u03B5', "&epsilon;"}, {U'\u03C6', "&phi;"},
                     {U'\u03B3', "&gamma;"}, {U'\u03B7', "&eta;"}, {U'\u03B9', "&iota;"},
                     {U'\u03D5', "&#981;", kDisabled}, {U'\u03BA', "&kappa;"},
                     {U'\u03BB', "&lambda;"}, {U'\u03BC', "&mu;"}});
    addRow(p, 2, 0, {{U'\u039D', "&Nu;"}, {U'\u039F', "&Omicron;"}, {U'\u03A0', "&Pi;"},
                     {U'\u0398', "&Theta;"}, {U'\u03A1', "&Rho;"}, {U'\u03A3', "&Sigma;"},
                     {U'\u03A4', "&Tau;"}, {U'\u03A5', "&Upsilon;"},
                     {U'\u03C2', "&sigmaf;", kDisabled}, {U'\u03A9', "&Omega;"},
                     {U'\u039E', "&Xi;"}, {U'\u03A8', "&Psi;"}, {U'\u0396', "&Zeta;"}});
    addRow(p, 3, 0, {{U'\u03BD', "&nu;"}, {U'\u03BF', "&omicron;"}, {U'\u03C0', "&pi;"},
                     {U'\u03B8', "&theta;"}, {U'\u03C1', "&rho;"}, {U'\u03C3', "&sigma;"},
                     {U'\u03C4', "&tau;"}, {U'\u03C5', "&upsilon;"},
                     {U'\u03D6', "&piv;", kDisabled}, {U'\u03C9', "&omega;"},
                     {U'\u03BE', "&xi;"}, {U'\u03C8', "&psi;"}, {U'\u03B6', "&zeta;"}});
    // Disabled signs still take up a column and an element number. Four rows of 13 come before
    // this one, so &isin; in column 7 is element 59; leaving out the seven disabled signs would
    // move it to 52.
    addRow(p, 4, 0, {{U'\u2229', "&cap;", kDisabled}, {U'\u222A', "&cup;", kDisabled},
                     {U'\u2283', "&sup;", kDisabled}, {U'\u2287', "&supe;", kDisabled},
                     {U'\u2282', "&sub;", kDisabled}, {U'\u2286', "&sube;", kDisabled},
                     {U'\u2284', "&nsub;", kDisabled}, {U'\u2208', "&isin;"},
                     {U'\u2209', "&notin;"}});
    // The first two signs are also in the various characters picker, so an inserted text does not
    // identify a single picker.
    addRow(p, 5, 0, {{U'<', "&lt;"}, {U'>', "&gt;"}, {U'\u2264', "&le;"}, {U'\u2265', "&ge;"},
                     {U'\u2205', "&empty;"}, {U'\u221E', "&infin;"}});
    return p;
}

}  // namespace

QString EntityButton::face() const
{
    if (!caption.isEmpty())
        return caption;
    // The character is a single code point without a terminator, so the length 1 has to be given.
    // &trade; does not get this far: its caption "TM" is returned above.
    return QString::fromUcs4(&character, 1);
}

const EntityPicker& vowelsPicker()
{
    // The static local is built on the first call, and later calls return the same object. Its
    // address stays valid for the rest of the run, which EntityPickerDialog relies on when it
    // keeps a reference.
    static const EntityPicker picker = makeVowels();
    return picker;
}

const EntityPicker& variousCharsPicker()
{
    static const EntityPicker picker = makeVariousChars();
    return picker;
}

const EntityPicker& mathCharsPicker()
{
    static const EntityPicker picker = makeMathChars();
    return picker;
}

const std::vector<const EntityPicker*>& entityPickers()
{
    // The first call builds all three pickers, and the pointers refer to the same shared objects
    // that the single functions return.
    static const std::vector<const EntityPicker*> pickers{&vowelsPicker(), &variousCharsPicker(),
                                                          &mathCharsPicker()};
    return pickers;
}

// Finds a picker by its exact form name, including case: "VOWELS" gives the vowels picker, while
// "vowels" gives a null pointer that the caller must check for.
const EntityPicker* findEntityPicker(QStringView formName)
{
    for (const EntityPicker* picker : entityPickers())
        if (picker->formName == formName)
            return picker;
    return nullptr;
}

// The number is the zero-based position in the picker's button list, so the first button is
// Command1_0.
QString entityButtonName(int element)
{
    return QStringLiteral("Command1_") + QString::number(element);
}

}  // namespace orr::toolbox
