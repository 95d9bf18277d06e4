// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ObsoleteMarkup.h"

#include <QCoreApplication>
#include <QList>

namespace orr::document {

// Keeps the table of HTML elements and attributes that are obsolete today and turns their entries
// into advice for the user. A caller looks a name up in one of the two tables, gets a pointer to
// the entry, and passes that entry's replacement phrase on to be worded. The phrases are stored in
// English and only marked for translation; the translating happens when the advice is built, so it
// follows the translator installed at that moment. Each table is built on first use and then stays
// unchanged, so pointers into it remain valid while the program runs.
const std::vector<ObsoleteElement>& obsoleteElements()
{
    // From the HTML standard's list of obsolete features, with the
    // replacement it recommends.
    // clang-format off
    static const std::vector<ObsoleteElement> table = {
        {"ACRONYM",   QT_TRANSLATE_NOOP("ObsoleteMarkup", "ABBR")},
        {"APPLET",    QT_TRANSLATE_NOOP("ObsoleteMarkup", "OBJECT, or a script")},
        {"BASEFONT",  QT_TRANSLATE_NOOP("ObsoleteMarkup", "CSS font-size, font-family and color on the page")},
        {"BGSOUND",   QT_TRANSLATE_NOOP("ObsoleteMarkup", "AUDIO")},
        {"BIG",       QT_TRANSLATE_NOOP("ObsoleteMarkup", "CSS font-size")},
        {"BLINK",     QT_TRANSLATE_NOOP("ObsoleteMarkup", "a CSS animation")},
        {"CENTER",    QT_TRANSLATE_NOOP("ObsoleteMarkup", "CSS text-align: center, or margin: auto for a block")},
        {"DIR",       QT_TRANSLATE_NOOP("ObsoleteMarkup", "UL")},
        {"FONT",      QT_TRANSLATE_NOOP("ObsoleteMarkup", "CSS font-family and color")},
        {"FRAME",     QT_TRANSLATE_NOOP("ObsoleteMarkup", "IFRAME, or CSS layout")},
        {"FRAMESET",  QT_TRANSLATE_NOOP("ObsoleteMarkup", "IFRAME, or CSS layout")},
        {"ISINDEX",   QT_TRANSLATE_NOOP("ObsoleteMarkup", "a FORM with an INPUT field")},
        {"LISTING",   QT_TRANSLATE_NOOP("ObsoleteMarkup", "PRE, with its text escaped")},
        {"MARQUEE",   QT_TRANSLATE_NOOP("ObsoleteMarkup", "a CSS animation")},
        {"MULTICOL",  QT_TRANSLATE_NOOP("ObsoleteMarkup", "CSS columns")},
        {"NEXTID",    QT_TRANSLATE_NOOP("ObsoleteMarkup", "nothing (IDs need no counter)")},
        {"NOBR",      QT_TRANSLATE_NOOP("ObsoleteMarkup", "CSS white-space: nowrap")},
        {"NOEMBED",   QT_TRANSLATE_NOOP("ObsoleteMarkup", "fallback content inside OBJECT")},
        {"NOFRAMES",  QT_TRANSLATE_NOOP("ObsoleteMarkup", "nothing (frames are gone)")},
        {"PLAINTEXT", QT_TRANSLATE_NOOP("ObsoleteMarkup", "PRE, with its text escaped (or serve the file as text/plain)")},
        {"SPACER",    QT_TRANSLATE_NOOP("ObsoleteMarkup", "CSS margin or padding")},
        {"STRIKE",    QT_TRANSLATE_NOOP("ObsoleteMarkup", "DEL for removed text, or S")},
        {"TT",        QT_TRANSLATE_NOOP("ObsoleteMarkup", "CODE, KBD or SAMP, or CSS font-family: monospace")},
        {"XMP",       QT_TRANSLATE_NOOP("ObsoleteMarkup", "PRE, with its text escaped")},
    };
    // clang-format on
    return table;
}

// Each attribute name has one entry here, so a lookup can stop caring after the first name that
// matches. Names and element lists must be upper case with exactly one space between elements,
// because findObsoleteAttribute splits on the space and compares whole words exactly. The last
// field is false where the name is still good on some other element: BORDER is listed for IMG and
// OBJECT only, so asking about it without an element finds nothing.
const std::vector<ObsoleteAttribute>& obsoleteAttributes()
{
    // clang-format off
    static const std::vector<ObsoleteAttribute> table = {
        {"ALIGN",       "CAPTION COL DIV H1 H2 H3 H4 H5 H6 HR IFRAME IMG INPUT LEGEND OBJECT P TABLE TBODY TD TFOOT TH THEAD TR",
                        QT_TRANSLATE_NOOP("ObsoleteMarkup", "CSS text-align, or float for an image"), true},
        {"ALINK",       "BODY",                 QT_TRANSLATE_NOOP("ObsoleteMarkup", "CSS a:active { color }"), true},
        {"BACKGROUND",  "BODY TABLE TD TH",     QT_TRANSLATE_NOOP("ObsoleteMarkup", "CSS background-image"), true},
        {"BGCOLOR",     "BODY TABLE TD TH TR",  QT_TRANSLATE_NOOP("ObsoleteMarkup", "CSS background-color"), true},
        {"BORDER",      "IMG OBJECT",           QT_TRANSLATE_NOOP("ObsoleteMarkup", "CSS border"), false},
        {"CELLPADDING", "TABLE",                QT_TRANSLATE_NOOP("ObsoleteMarkup", "CSS padding on the cells"), true},
        {"CELLSPACING", "TABLE",                QT_TRANSLATE_NOOP("ObsoleteMarkup", "CSS border-spacing"), true},
        {"CLEAR",       "BR",                   QT_TRANSLATE_NOOP("ObsoleteMarkup", "CSS clear"), true},
        {"HSPACE",      "IMG OBJECT",           QT_TRANSLATE_NOOP("ObsoleteMarkup", "CSS margin-left and margin-right"), true},
        {"LANGUAGE",    "SCRIPT",               QT_TRANSLATE_NOOP("ObsoleteMarkup", "nothing (or TYPE for a script that is not JavaScript)"), true},
        {"LINK",        "BODY",                 QT_TRANSLATE_NOOP("ObsoleteMarkup", "CSS a:link { color }"), false},
        {"NAME",        "A IMG",                QT_TRANSLATE_NOOP("ObsoleteMarkup", "ID"), false},
        {"NOSHADE",     "HR",                   QT_TRANSLATE_NOOP("ObsoleteMarkup", "CSS border and background-color"), true},
        {"NOWRAP",      "TD TH",                QT_TRANSLATE_NOOP("ObsoleteMarkup", "CSS white-space: nowrap"), true},
        {"SIZE",        "HR",                   QT_TRANSLATE_NOOP("ObsoleteMarkup", "CSS height"), false},
        {"TEXT",        "BODY",                 QT_TRANSLATE_NOOP("ObsoleteMarkup", "CSS color"), false},
        {"VALIGN",      "COL TBODY TD TFOOT TH THEAD TR", QT_TRANSLATE_NOOP("ObsoleteMarkup", "CSS vertical-align"), true},
        {"VLINK",       "BODY",                 QT_TRANSLATE_NOOP("ObsoleteMarkup", "CSS a:visited { color }"), true},
        {"VSPACE",      "IMG OBJECT",           QT_TRANSLATE_NOOP("ObsoleteMarkup", "CSS margin-top and margin-bottom"), true},
        {"WIDTH",       "COL HR PRE TD TH",     QT_TRANSLATE_NOOP("ObsoleteMarkup", "CSS width"), false},
    };
    // clang-format on
    return table;
}

// The result points into the static table: the caller must not delete it and may keep it.
const ObsoleteElement* findObsoleteElement(const QByteArray& name)
{
    // The table is upper case and the comparison below is exact, so "center" has to become
    // "CENTER" first.
    const QByteArray upper = name.toUpper();
    for (const ObsoleteElement& entry : obsoleteElements()) {
        // A QByteArray compared with a char pointer compares the characters, not the addresses.
        if (upper == entry.name)
            return &entry;
    }
    // An empty name ends here too, since no entry has one.
    return nullptr;
}

// The same attribute may be obsolete on one element and fine on another, so both names decide.
// WIDTH on TD finds its entry; WIDTH on TABLE gives nullptr, because TABLE is not in that entry's
// list.
const ObsoleteAttribute* findObsoleteAttribute(const QByteArray& element, const QByteArray& attribute)
{
    // Both names are raised to the table's upper case, so tags written in any letter case can be
    // passed as they are.
    const QByteArray name = attribute.toUpper();
    const QByteArray on = element.toUpper();
    for (const ObsoleteAttribute& entry : obsoleteAttributes()) {
        if (name != entry.name)
            continue;
        // Without an element only an entry flagged as obsolete everywhere may answer: ALINK does,
        // while SIZE, listed for HR alone, does not.
        if (on.isEmpty()) {
            if (entry.everywhere)
                return &entry;
            continue;
        }
        const QByteArray elements(entry.elements);
        // Splitting makes this a match of whole words. A plain search of the text would find "A"
        // inside "CAPTION" and wrongly report ALIGN on an A element.
        if (elements == "*" || elements.split(' ').contains(on))
            return &entry;
    }
    return nullptr;
}

// The two forms are whole sentences of their own, so a translation can order the words of each
// freely. The replacement must be the English phrase from a table, as replacementAdvice tests its
// first word.
QString obsoleteGuidance(const char* replacement, const char* attribute)
{
    // Both values go into one call of arg, which fills the places in a single pass, so a percent
    // sign in the first value cannot be taken for a place of the second.
    if (attribute)
        return QCoreApplication::translate("ObsoleteMarkup", "Obsolete in HTML today: instead of %1, %2.")
            .arg(QString::fromLatin1(attribute), replacementAdvice(replacement));
    return QCoreApplication::translate("ObsoleteMarkup", "Obsolete in HTML today: %1.")
        .arg(replacementAdvice(replacement));
}

QString replacementAdvice(const char* replacement)
{
    // What is simply dropped has nothing to use instead.
    const QString text = QCoreApplication::translate("ObsoleteMarkup", replacement);
    // The test reads the English source, not the translation, so the choice is the same in every
    // language. A new table phrase for markup without a successor must therefore start with
    // "nothing".
    if (QLatin1String(replacement).startsWith(QLatin1String("nothing"))) {
        // The translation, too, starts with its word for "nothing"; what follows it stays.
        const qsizetype word = text.indexOf(QLatin1Char(' '));
        // The cut keeps the space before the rest, which is why "%1" follows "out" directly:
        // "nothing (frames are gone)" becomes "leave it out (frames are gone)". A translation of a
        // single word has no space, and then nothing is added.
        return QCoreApplication::translate("ObsoleteMarkup", "leave it out%1")
            .arg(word < 0 ? QString() : text.mid(word));
    }
    return QCoreApplication::translate("ObsoleteMarkup", "use %1").arg(text);
}

}  // namespace orr::document
