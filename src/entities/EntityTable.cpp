// SPDX-License-Identifier: GPL-3.0-or-later
#include "entities/EntityTable.h"

#include "document/HtmlFacts.h"

#include <QCoreApplication>
#include <initializer_list>

namespace orr::toolbox {

namespace {

// A button's sign; what it inserts is HTML's reference to it.
struct Sign {
    // The first member, so a plain sign in the rows below is written as {U'x'} and takes the
    // defaults for the rest.
    char32_t character;
    bool enabled = true;
    // Latin-1 text to show in place of the sign; nullptr shows the sign itself.
    const char* caption = nullptr;
};

constexpr bool kDisabled = false;

// Appends one grid row, left to right from `firstColumn`.
void addRow(EntityPicker& picker, int row, int firstColumn, std::initializer_list<Sign> signs)
{
    // Columns run on without gaps within one call. An empty column between two groups comes from a
    // second call with a higher first column.
    int column = firstColumn;
    for (const Sign& sign : signs) {
        EntityButton button;
        button.row = row;
        button.column = column++;
        button.character = sign.character;
        // The text is derived from the character, so a button's face and what it inserts cannot
        // drift apart in the rows below.
        button.text = QString::fromStdString(document::characterReference(sign.character));
        // A disabled sign still gets its button, which keeps its cell in the grid and its element
        // number.
        button.enabled = sign.enabled;
        if (sign.caption)
            button.caption = QString::fromLatin1(sign.caption);
        // The position in this list is the element number, from which the button's object name is
        // made. Adding or removing a sign in the middle renumbers the ones after it, so the order
        // of the addRow calls matters as well as the rows and columns.
        picker.buttons.push_back(std::move(button));
    }
}

// clang-format off
// Capital letters on the left, small letters on the right of the same row,
// with one empty column between them.
constexpr int kSmallLettersColumn = 8;

// Each row is added in two halves, and the numbering follows the calls: the capitals of row 0 are
// elements 0 to 6, its small letters 7 to 13, and row 1 goes on with 14.
EntityPicker makeVowels()
{
    EntityPicker p{QStringLiteral("VOWELS"),
                   QStringLiteral(QT_TRANSLATE_NOOP("orr::toolbox::EntityPickerDialog", "Vowels")),
                   {}};
    addRow(p, 0, 0, {{U'\u00C0'}, {U'\u00C1'}, {U'\u00C2'},
                     {U'\u00C4'}, {U'\u00C3'}, {U'\u00C5'},
                     {U'\u00C6'}});
    // Same order as the capitals, so that a small letter stands eight columns to the right of its
    // capital: U+00C0 in column 0, U+00E0 in column 8.
    addRow(p, 0, kSmallLettersColumn,
           {{U'\u00E0'}, {U'\u00E1'}, {U'\u00E2'},
            {U'\u00E4'}, {U'\u00E3'}, {U'\u00E5'},
            {U'\u00E6'}});
    addRow(p, 1, 0, {{U'\u00C8'}, {U'\u00C9'}, {U'\u00CA'},
                     {U'\u00CB'}});
    addRow(p, 1, kSmallLettersColumn,
           {{U'\u00E8'}, {U'\u00E9'}, {U'\u00EA'},
            {U'\u00EB'}});
    addRow(p, 2, 0, {{U'\u00CC'}, {U'\u00CD'}, {U'\u00CE'},
                     {U'\u00CF'}});
    addRow(p, 2, kSmallLettersColumn,
           {{U'\u00EC'}, {U'\u00ED'}, {U'\u00EE'},
            {U'\u00EF'}});
    addRow(p, 3, 0, {{U'\u00D2'}, {U'\u00D3'}, {U'\u00D4'},
                     {U'\u00D6'}, {U'\u00D5'}});
    addRow(p, 3, kSmallLettersColumn,
           {{U'\u00F2'}, {U'\u00F3'}, {U'\u00F4'},
            {U'\u00F6'}, {U'\u00F5'}});
    addRow(p, 4, 0, {{U'\u00D9'}, {U'\u00DA'}, {U'\u00DB'},
                     {U'\u00DC'}});
    addRow(p, 4, kSmallLettersColumn,
           {{U'\u00F9'}, {U'\u00FA'}, {U'\u00FB'},
            {U'\u00FC'}});
    addRow(p, 5, 0, {{U'\u00DD'}});
    // The y with diaeresis has no partner on the left, as its capital is not a Latin-1 character.
    addRow(p, 5, kSmallLettersColumn, {{U'\u00FD'}, {U'\u00FF'}});
    return p;
}

// One block without an empty column; the rows differ in length, from eleven signs down to five.
EntityPicker makeVariousChars()
{
    EntityPicker p{QStringLiteral("VARIOUSC"),
                   QStringLiteral(QT_TRANSLATE_NOOP("orr::toolbox::EntityPickerDialog", "Various Characters")),
                   {}};
    // The trade mark sign shows "TM" on its button but still inserts the reference to U+2122. The
    // enabled flag is spelled out only because the caption follows it.
    addRow(p, 0, 0, {{U'\u00B9'}, {U'\u00B2'}, {U'\u00B3'},
                     {U'\u00B0'}, {U'\u00BC'}, {U'\u00BD'},
                     {U'\u00BE'}, {U'\u00B1'}, {U'\u00A9'},
                     {U'\u00AE'}, {U'\u2122', true, "TM"}});
    // The angle brackets go in as references like the other signs, so the page shows them and does
    // not read them as a tag.
    addRow(p, 1, 0, {{U'\u00BF'}, {U'\u00A1'}, {U'<'},
                     {U'>'}, {U'\u00AB'}, {U'\u00BB'},
                     {U'\u00A6'}, {U'\u00B6'}, {U'\u00A7'}});
    addRow(p, 2, 0, {{U'\u00A3'}, {U'\u00A2'}, {U'\u00A5'},
                     {U'\u00A4'}, {U'\u00A8'}, {U'"'},
                     {U'\u00B4'}, {U'\u00B8'}, {U'\u00B5'},
                     {U'&'}});
    addRow(p, 3, 0, {{U'\u00C7'}, {U'\u00D1'}, {U'\u00D8'},
                     {U'\u00DE'}, {U'\u00D0'}, {U'\u00DF'}});
    // Each small letter stands under its capital from the row above; the sharp s at the end of
    // that row has none here.
    addRow(p, 4, 0, {{U'\u00E7'}, {U'\u00F1'}, {U'\u00F8'},
                     {U'\u00FE'}, {U'\u00F0'}});
    return p;
}

// Greek letters fill rows 0 to 3 in pairs, the small letters of a row under the capitals of the
// row before; relations and other signs follow in rows 4 and 5. The disabled signs count in the
// numbering.
EntityPicker makeMathChars()
{
    EntityPicker p{QStringLiteral("MATHCHAR"),
                   QStringLiteral(QT_TRANSLATE_NOOP("orr::toolbox::EntityPickerDialog", "Math Symbols")),
                   {}};
    addRow(p, 0, 0, {{U'\u0391'}, {U'\u0392'}, {U'\u03A7'},
                     {U'\u0394'}, {U'\u0395'}, {U'\u03A6'},
                     {U'\u0393'}, {U'\u0397'}, {U'\u0399'},
                     {U'\u03D1', kDisabled}, {U'\u039A'},
                     {U'\u039B'}, {U'\u039C'}});
    // The phi symbol has no name in HTML 4: a numeric reference.
    addRow(p, 1, 0, {{U'\u03B1'}, {U'\u03B2'}, {U'\u03C7'},
                     {U'\u03B4'}, {U'\u03B5'}, {U'\u03C6'},
                     {U'\u03B3'}, {U'\u03B7'}, {U'\u03B9'},
                     {U'\u03D5', kDisabled}, {U'\u03BA'},
                     {U'\u03BB'}, {U'\u03BC'}});
    // The second half of the alphabet, again with one disabled sign in the same column of both
    // rows.
    addRow(p, 2, 0, {{U'\u039D'}, {U'\u039F'}, {U'\u03A0'},
                     {U'\u0398'}, {U'\u03A1'}, {U'\u03A3'},
                     {U'\u03A4'}, {U'\u03A5'},
                     {U'\u03C2', kDisabled}, {U'\u03A9'},
                     {U'\u039E'}, {U'\u03A8'}, {U'\u0396'}});
    addRow(p, 3, 0, {{U'\u03BD'}, {U'\u03BF'}, {U'\u03C0'},
                     {U'\u03B8'}, {U'\u03C1'}, {U'\u03C3'},
                     {U'\u03C4'}, {U'\u03C5'},
                     {U'\u03D6', kDisabled}, {U'\u03C9'},
                     {U'\u03BE'}, {U'\u03C8'}, {U'\u03B6'}});
    addRow(p, 4, 0, {{U'\u2229', kDisabled}, {U'\u222A', kDisabled},
                     {U'\u2283', kDisabled}, {U'\u2287', kDisabled},
                     {U'\u2282', kDisabled}, {U'\u2286', kDisabled},
                     {U'\u2284', kDisabled}, {U'\u2208'},
                     {U'\u2209'}});
    // Rows 0 to 3 hold 13 signs each and row 4 holds 9, so this row starts with element 61. The
    // angle brackets are in the picker of various characters too; each picker has buttons of its
    // own.
    addRow(p, 5, 0, {{U'<'}, {U'>'}, {U'\u2264'}, {U'\u2265'},
                     {U'\u2205'}, {U'\u221E'}});
    return p;
}
// clang-format on

}  // namespace

QString EntityButton::face() const
{
    if (!caption.isEmpty())
        return caption;
    // The length is given because a single char32_t has no terminator. A sign beyond U+FFFF would
    // become a surrogate pair.
    return QString::fromUcs4(&character, 1);
}

// Built on the first call and kept until the program ends, so callers may hold the reference, as
// the picker dialog does.
const EntityPicker& vowelsPicker()
{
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
    // The pointers stay valid because they point to the function-local statics. The first call
    // builds all three pickers.
    static const std::vector<const EntityPicker*> pickers{&vowelsPicker(), &variousCharsPicker(),
                                                          &mathCharsPicker()};
    return pickers;
}

const EntityPicker* findEntityPicker(QStringView formName)
{
    // The comparison is exact, capitals included: "VOWELS" is found, "Vowels" is not.
    for (const EntityPicker* picker : entityPickers())
        if (picker->formName == formName)
            return picker;
    return nullptr;
}

QString entityButtonName(int element)
{
    return QStringLiteral("Command1_") + QString::number(element);
}

}  // namespace orr::toolbox
