// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ObsoleteMarkup.h"

#include <QList>

namespace orr::document {

const std::vector<ObsoleteElement>& obsoleteElements()
{
    // From the HTML standard's list of obsolete features, with the
    // replacement it recommends.
    // clang-format off
    static const std::vector<ObsoleteElement> table = {
        {"ACRONYM",   "ABBR"},
        {"APPLET",    "OBJECT, or a script"},
        {"BASEFONT",  "CSS font-size, font-family and color on the page"},
        {"BGSOUND",   "AUDIO"},
        {"BIG",       "CSS font-size"},
        {"BLINK",     "a CSS animation"},
        {"CENTER",    "CSS text-align: center, or margin: auto for a block"},
        {"DIR",       "UL"},
        {"FONT",      "CSS font-family and color"},
        {"FRAME",     "IFRAME, or CSS layout"},
        {"FRAMESET",  "IFRAME, or CSS layout"},
        {"ISINDEX",   "a FORM with an INPUT field"},
        {"LISTING",   "PRE, with its text escaped"},
        {"MARQUEE",   "a CSS animation"},
        {"MULTICOL",  "CSS columns"},
        {"NEXTID",    "nothing (IDs need no counter)"},
        {"NOBR",      "CSS white-space: nowrap"},
        {"NOEMBED",   "fallback content inside OBJECT"},
        {"NOFRAMES",  "nothing (frames are gone)"},
        {"PLAINTEXT", "PRE, with its text escaped (or serve the file as text/plain)"},
        {"SPACER",    "CSS margin or padding"},
        {"STRIKE",    "DEL for removed text, or S"},
        {"TT",        "CODE, KBD or SAMP, or CSS font-family: monospace"},
        {"XMP",       "PRE, with its text escaped"},
    };
    // clang-format on
    return table;
}

const std::vector<ObsoleteAttribute>& obsoleteAttributes()
{
    // clang-format off
    static const std::vector<ObsoleteAttribute> table = {
        {"ALIGN",       "CAPTION COL DIV H1 H2 H3 H4 H5 H6 HR IFRAME IMG INPUT LEGEND OBJECT P TABLE TBODY TD TFOOT TH THEAD TR",
                        "CSS text-align, or float for an image", true},
        {"ALINK",       "BODY",                 "CSS a:active { color }", true},
        {"BACKGROUND",  "BODY TABLE TD TH",     "CSS background-image", true},
        {"BGCOLOR",     "BODY TABLE TD TH TR",  "CSS background-color", true},
        {"BORDER",      "IMG OBJECT",           "CSS border", false},
        {"CELLPADDING", "TABLE",                "CSS padding on the cells", true},
        {"CELLSPACING", "TABLE",                "CSS border-spacing", true},
        {"CLEAR",       "BR",                   "CSS clear", true},
        {"HSPACE",      "IMG OBJECT",           "CSS margin-left and margin-right", true},
        {"LANGUAGE",    "SCRIPT",               "nothing (or TYPE for a script that is not JavaScript)", true},
        {"LINK",        "BODY",                 "CSS a:link { color }", false},
        {"NAME",        "A IMG",                "ID", false},
        {"NOSHADE",     "HR",                   "CSS border and background-color", true},
        {"NOWRAP",      "TD TH",                "CSS white-space: nowrap", true},
        {"SIZE",        "HR",                   "CSS height", false},
        {"TEXT",        "BODY",                 "CSS color", false},
        {"VALIGN",      "COL TBODY TD TFOOT TH THEAD TR", "CSS vertical-align", true},
        {"VLINK",       "BODY",                 "CSS a:visited { color }", true},
        {"VSPACE",      "IMG OBJECT",           "CSS margin-top and margin-bottom", true},
        {"WIDTH",       "COL HR PRE TD TH",     "CSS width", false},
    };
    // clang-format on
    return table;
}

const ObsoleteElement* findObsoleteElement(const QByteArray& name)
{
    const QByteArray upper = name.toUpper();
    for (const ObsoleteElement& entry : obsoleteElements()) {
        if (upper == entry.name)
            return &entry;
    }
    return nullptr;
}

const ObsoleteAttribute* findObsoleteAttribute(const QByteArray& element, const QByteArray& attribute)
{
    const QByteArray name = attribute.toUpper();
    const QByteArray on = element.toUpper();
    for (const ObsoleteAttribute& entry : obsoleteAttributes()) {
        if (name != entry.name)
            continue;
        if (on.isEmpty()) {
            if (entry.everywhere)
                return &entry;
            continue;
        }
        const QByteArray elements(entry.elements);
        if (elements == "*" || elements.split(' ').contains(on))
            return &entry;
    }
    return nullptr;
}

QString obsoleteGuidance(const char* replacement, const char* attribute)
{
    if (attribute)
        return QStringLiteral("Obsolete in HTML today: instead of %1, %2.")
            .arg(QString::fromLatin1(attribute), replacementAdvice(replacement));
    return QStringLiteral("Obsolete in HTML today: %1.").arg(replacementAdvice(replacement));
}

QString replacementAdvice(const char* replacement)
{
    // What is simply dropped has nothing to use instead.
    const QString text = QString::fromUtf8(replacement);
    if (text.startsWith(QLatin1String("nothing")))
        return QStringLiteral("leave it out") + text.mid(7);
    return QStringLiteral("use ") + text;
}

}  // namespace orr::document
