// SPDX-License-Identifier: GPL-3.0-or-later
// HTML's elements, their attributes and its named character entities: the
// facts the editor's completion, matching tags and closing tags work from.
#include "document/HtmlFacts.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace orr::document {

namespace {

// An element with an optional end tag ("endedBy") is also ended by the end
// tag of the element holding it; "" for one ended only by the page's end.
// clang-format off
constexpr ElementFact kElements[] = {
    {.name = "a", .attributes = "href target download ping rel hreflang type referrerpolicy ~charset ~coords ~name ~rev ~shape"},
    {.name = "abbr"},
    {.name = "acronym", .obsolete = true},
    {.name = "address"},
    {.name = "applet", .obsolete = true, .attributes = "code codebase archive object alt name width height align hspace vspace"},
    {.name = "area", .isVoid = true, .attributes = "alt coords shape href target download ping rel referrerpolicy ~nohref ~type ~hreflang"},
    {.name = "article"},
    {.name = "aside"},
    {.name = "audio", .attributes = "src crossorigin preload autoplay loop muted controls"},
    {.name = "b"},
    {.name = "base", .isVoid = true, .attributes = "href target"},
    {.name = "basefont", .isVoid = true, .obsolete = true, .attributes = "color face size"},
    {.name = "bdi"},
    {.name = "bdo"},
    {.name = "bgsound", .isVoid = true, .obsolete = true, .attributes = "src loop balance volume"},
    {.name = "big", .obsolete = true},
    {.name = "blink", .obsolete = true},
    {.name = "blockquote", .attributes = "cite"},
    {.name = "body", .endedBy = "", .attributes = "onload onunload onbeforeunload onhashchange onresize ~alink ~background ~bgcolor ~bottommargin ~leftmargin ~link ~marginheight ~marginwidth ~rightmargin ~text ~topmargin ~vlink"},
    {.name = "br", .isVoid = true, .attributes = "~clear"},
    {.name = "button", .attributes = "disabled form formaction formenctype formmethod formnovalidate formtarget name popovertarget popovertargetaction type value"},
    {.name = "canvas", .attributes = "width height"},
    {.name = "caption", .attributes = "~align"},
    {.name = "center", .obsolete = true},
    {.name = "cite"},
    {.name = "code"},
    {.name = "col", .isVoid = true, .attributes = "span ~align ~char ~charoff ~valign ~width"},
    {.name = "colgroup", .endedBy = "colgroup td th tr tbody thead tfoot caption", .attributes = "span ~align ~char ~charoff ~valign ~width"},
    {.name = "data", .attributes = "value"},
    {.name = "datalist"},
    {.name = "dd", .endedBy = "dd dt", .attributes = "~nowrap"},
    {.name = "del", .attributes = "cite datetime"},
    {.name = "details", .attributes = "name open"},
    {.name = "dfn"},
    {.name = "dialog", .attributes = "open"},
    {.name = "dir", .obsolete = true, .attributes = "~compact"},
    {.name = "div", .attributes = "~align"},
    {.name = "dl", .attributes = "~compact"},
    {.name = "dt", .endedBy = "dd dt"},
    {.name = "em"},
    {.name = "embed", .isVoid = true, .attributes = "src type width height ~align ~hspace ~name ~vspace"},
    {.name = "fieldset", .attributes = "disabled form name"},
    {.name = "figcaption"},
    {.name = "figure"},
    {.name = "font", .obsolete = true, .attributes = "color face size"},
    {.name = "footer"},
    {.name = "form", .attributes = "accept-charset action autocomplete enctype method name novalidate rel target ~accept"},
    {.name = "frame", .isVoid = true, .obsolete = true, .attributes = "frameborder longdesc marginheight marginwidth name noresize scrolling src"},
    {.name = "frameset", .obsolete = true, .attributes = "cols rows onload onunload"},
    {.name = "h1", .attributes = "~align"},
    {.name = "h2", .attributes = "~align"},
    {.name = "h3", .attributes = "~align"},
    {.name = "h4", .attributes = "~align"},
    {.name = "h5", .attributes = "~align"},
    {.name = "h6", .attributes = "~align"},
    {.name = "head", .endedBy = "body", .attributes = "~profile"},
    {.name = "header"},
    {.name = "hgroup"},
    {.name = "hr", .isVoid = true, .attributes = "~align ~color ~noshade ~size ~width"},
    {.name = "html", .endedBy = "", .attributes = "~manifest ~version"},
    {.name = "i"},
    {.name = "iframe", .attributes = "src srcdoc name sandbox allow allowfullscreen width height referrerpolicy loading ~align ~allowtransparency ~frameborder ~framespacing ~longdesc ~marginheight ~marginwidth ~scrolling"},
    {.name = "img", .isVoid = true, .attributes = "alt src srcset sizes crossorigin usemap ismap width height referrerpolicy decoding loading fetchpriority ~align ~border ~hspace ~longdesc ~lowsrc ~name ~vspace"},
    {.name = "input", .isVoid = true, .attributes = "accept alt autocomplete checked dirname disabled form formaction formenctype formmethod formnovalidate formtarget height list max maxlength min minlength multiple name pattern placeholder popovertarget popovertargetaction readonly required size src step type value width ~align ~ismap ~usemap"},
    {.name = "ins", .attributes = "cite datetime"},
    {.name = "isindex", .isVoid = true, .obsolete = true, .attributes = "prompt action"},
    {.name = "kbd"},
    {.name = "keygen", .isVoid = true, .obsolete = true, .attributes = "autofocus challenge disabled form keytype name"},
    {.name = "label", .attributes = "for form"},
    {.name = "legend", .attributes = "~align"},
    {.name = "li", .endedBy = "li", .attributes = "value ~type"},
    {.name = "link", .isVoid = true, .attributes = "href crossorigin rel as media hreflang type sizes imagesrcset imagesizes referrerpolicy integrity blocking color disabled fetchpriority ~charset ~rev ~target"},
    {.name = "listing", .obsolete = true},
    {.name = "main"},
    {.name = "map", .attributes = "name"},
    {.name = "mark"},
    {.name = "marquee", .obsolete = true, .attributes = "behavior bgcolor direction height hspace loop scrollamount scrolldelay truespeed vspace width"},
    {.name = "menu", .attributes = "~compact"},
    {.name = "menuitem", .obsolete = true},
    {.name = "meta", .isVoid = true, .attributes = "name http-equiv content charset media ~scheme"},
    {.name = "meter", .attributes = "value min max low high optimum"},
    {.name = "multicol", .obsolete = true},
    {.name = "nav"},
    {.name = "nextid", .isVoid = true, .obsolete = true},
    {.name = "nobr", .obsolete = true},
    {.name = "noembed", .obsolete = true},
    {.name = "noframes", .obsolete = true},
    {.name = "noscript"},
    {.name = "object", .attributes = "data type name form width height ~align ~archive ~border ~classid ~codebase ~codetype ~declare ~hspace ~standby ~typemustmatch ~usemap ~vspace"},
    {.name = "ol", .attributes = "reversed start type ~compact"},
    {.name = "optgroup", .endedBy = "optgroup hr", .attributes = "disabled label"},
    {.name = "option", .endedBy = "option optgroup hr", .attributes = "disabled label selected value"},
    {.name = "output", .attributes = "for form name"},
    {.name = "p", .endedBy = "address article aside blockquote details dialog div dl fieldset figcaption figure footer form h1 h2 h3 h4 h5 h6 header hgroup hr main menu nav ol p pre search section table ul", .attributes = "~align"},
    {.name = "param", .isVoid = true, .obsolete = true, .attributes = "name value ~type ~valuetype"},
    {.name = "picture"},
    {.name = "plaintext", .obsolete = true},
    {.name = "pre", .attributes = "~width"},
    {.name = "progress", .attributes = "value max"},
    {.name = "q", .attributes = "cite"},
    {.name = "rb", .obsolete = true, .endedBy = "rb rt rtc rp"},
    {.name = "rp", .endedBy = "rb rt rtc rp"},
    {.name = "rt", .endedBy = "rb rt rtc rp"},
    {.name = "rtc", .obsolete = true, .endedBy = "rb rtc rp"},
    {.name = "ruby"},
    {.name = "s"},
    {.name = "samp"},
    {.name = "script", .rawText = true, .attributes = "src type async defer crossorigin integrity nomodule referrerpolicy blocking fetchpriority ~charset ~event ~for ~language"},
    {.name = "search"},
    {.name = "section"},
    {.name = "select", .attributes = "autocomplete disabled form multiple name required size"},
    {.name = "slot", .attributes = "name"},
    {.name = "small"},
    {.name = "source", .isVoid = true, .attributes = "type media src srcset sizes width height"},
    {.name = "spacer", .obsolete = true, .attributes = "align height size type width"},
    {.name = "span"},
    {.name = "strike", .obsolete = true},
    {.name = "strong"},
    {.name = "style", .rawText = true, .attributes = "media blocking ~type"},
    {.name = "sub"},
    {.name = "summary"},
    {.name = "sup"},
    {.name = "table", .attributes = "~align ~bgcolor ~border ~cellpadding ~cellspacing ~frame ~height ~rules ~summary ~width"},
    {.name = "tbody", .endedBy = "tbody tfoot", .attributes = "~align ~char ~charoff ~valign"},
    {.name = "td", .endedBy = "td th tr tbody thead tfoot", .attributes = "colspan rowspan headers ~abbr ~align ~axis ~bgcolor ~char ~charoff ~height ~nowrap ~valign ~width ~scope"},
    {.name = "template", .attributes = "shadowrootmode shadowrootdelegatesfocus shadowrootclonable shadowrootserializable"},
    {.name = "textarea", .rawText = true, .attributes = "autocomplete cols dirname disabled form maxlength minlength name placeholder readonly required rows wrap"},
    {.name = "tfoot", .endedBy = "tbody", .attributes = "~align ~char ~charoff ~valign"},
    {.name = "th", .endedBy = "td th tr tbody thead tfoot", .attributes = "colspan rowspan headers abbr scope ~align ~axis ~bgcolor ~char ~charoff ~height ~nowrap ~valign ~width"},
    {.name = "thead", .endedBy = "tbody tfoot", .attributes = "~align ~char ~charoff ~valign"},
    {.name = "time", .attributes = "datetime"},
    {.name = "title", .rawText = true},
    {.name = "tr", .endedBy = "tr tbody thead tfoot", .attributes = "~align ~bgcolor ~char ~charoff ~height ~valign"},
    {.name = "track", .isVoid = true, .attributes = "default kind label src srclang"},
    {.name = "tt", .obsolete = true},
    {.name = "u"},
    {.name = "ul", .attributes = "~compact ~type"},
    {.name = "var"},
    {.name = "video", .attributes = "src crossorigin poster preload autoplay playsinline loop muted controls width height"},
    {.name = "wbr", .isVoid = true},
    {.name = "xmp", .rawText = true, .obsolete = true},
};
// clang-format on

constexpr const char* kGlobalAttributes =
    "accesskey autocapitalize autofocus class contenteditable dir draggable enterkeyhint hidden id inert "
    "inputmode is itemid itemprop itemref itemscope itemtype lang nonce popover slot spellcheck style "
    "tabindex title translate onblur onchange onclick ondblclick onfocus oninput onkeydown onkeypress "
    "onkeyup onmousedown onmousemove onmouseout onmouseover onmouseup onsubmit";

// clang-format off
constexpr EntityFact kEntities[] = {
    {"AElig", 0xC6}, {"Aacute", 0xC1}, {"Acirc", 0xC2}, {"Agrave", 0xC0}, {"Alpha", 0x391},
    {"Aring", 0xC5}, {"Atilde", 0xC3}, {"Auml", 0xC4}, {"Beta", 0x392}, {"Ccedil", 0xC7},
    {"Chi", 0x3A7}, {"Dagger", 0x2021}, {"Delta", 0x394}, {"ETH", 0xD0}, {"Eacute", 0xC9},
    {"Ecirc", 0xCA}, {"Egrave", 0xC8}, {"Epsilon", 0x395}, {"Eta", 0x397}, {"Euml", 0xCB},
    {"Gamma", 0x393}, {"Iacute", 0xCD}, {"Icirc", 0xCE}, {"Igrave", 0xCC}, {"Iota", 0x399},
    {"Iuml", 0xCF}, {"Kappa", 0x39A}, {"Lambda", 0x39B}, {"Mu", 0x39C}, {"Ntilde", 0xD1},
    {"Nu", 0x39D}, {"OElig", 0x152}, {"Oacute", 0xD3}, {"Ocirc", 0xD4}, {"Ograve", 0xD2},
    {"Omega", 0x3A9}, {"Omicron", 0x39F}, {"Oslash", 0xD8}, {"Otilde", 0xD5}, {"Ouml", 0xD6},
    {"Phi", 0x3A6}, {"Pi", 0x3A0}, {"Prime", 0x2033}, {"Psi", 0x3A8}, {"Rho", 0x3A1},
    {"Scaron", 0x160}, {"Sigma", 0x3A3}, {"THORN", 0xDE}, {"Tau", 0x3A4}, {"Theta", 0x398},
    {"Uacute", 0xDA}, {"Ucirc", 0xDB}, {"Ugrave", 0xD9}, {"Upsilon", 0x3A5}, {"Uuml", 0xDC},
    {"Xi", 0x39E}, {"Yacute", 0xDD}, {"Yuml", 0x178}, {"Zeta", 0x396}, {"aacute", 0xE1},
    {"acirc", 0xE2}, {"acute", 0xB4}, {"aelig", 0xE6}, {"agrave", 0xE0}, {"alefsym", 0x2135},
    {"alpha", 0x3B1}, {"amp", 0x26}, {"and", 0x2227}, {"ang", 0x2220}, {"aring", 0xE5},
    {"asymp", 0x2248}, {"atilde", 0xE3}, {"auml", 0xE4}, {"bdquo", 0x201E}, {"beta", 0x3B2},
    {"brvbar", 0xA6}, {"bull", 0x2022}, {"cap", 0x2229}, {"ccedil", 0xE7}, {"cedil", 0xB8},
    {"cent", 0xA2}, {"chi", 0x3C7}, {"circ", 0x2C6}, {"clubs", 0x2663}, {"cong", 0x2245},
    {"copy", 0xA9}, {"crarr", 0x21B5}, {"cup", 0x222A}, {"curren", 0xA4}, {"dArr", 0x21D3},
    {"dagger", 0x2020}, {"darr", 0x2193}, {"deg", 0xB0}, {"delta", 0x3B4}, {"diams", 0x2666},
    {"divide", 0xF7}, {"eacute", 0xE9}, {"ecirc", 0xEA}, {"egrave", 0xE8}, {"empty", 0x2205},
    {"emsp", 0x2003}, {"ensp", 0x2002}, {"epsilon", 0x3B5}, {"equiv", 0x2261}, {"eta", 0x3B7},
    {"eth", 0xF0}, {"euml", 0xEB}, {"euro", 0x20AC}, {"exist", 0x2203}, {"fnof", 0x192},
    {"forall", 0x2200}, {"frac12", 0xBD}, {"frac14", 0xBC}, {"frac34", 0xBE},
    {"frasl", 0x2044}, {"gamma", 0x3B3}, {"ge", 0x2265}, {"gt", 0x3E}, {"hArr", 0x21D4},
    {"harr", 0x2194}, {"hearts", 0x2665}, {"hellip", 0x2026}, {"iacute", 0xED},
    {"icirc", 0xEE}, {"iexcl", 0xA1}, {"igrave", 0xEC}, {"image", 0x2111}, {"infin", 0x221E},
    {"int", 0x222B}, {"iota", 0x3B9}, {"iquest", 0xBF}, {"isin", 0x2208}, {"iuml", 0xEF},
    {"kappa", 0x3BA}, {"lArr", 0x21D0}, {"lambda", 0x3BB}, {"lang", 0x2329}, {"laquo", 0xAB},
    {"larr", 0x2190}, {"lceil", 0x2308}, {"ldquo", 0x201C}, {"le", 0x2264}, {"lfloor", 0x230A},
    {"lowast", 0x2217}, {"loz", 0x25CA}, {"lrm", 0x200E}, {"lsaquo", 0x2039},
    {"lsquo", 0x2018}, {"lt", 0x3C}, {"macr", 0xAF}, {"mdash", 0x2014}, {"micro", 0xB5},
    {"middot", 0xB7}, {"minus", 0x2212}, {"mu", 0x3BC}, {"nabla", 0x2207}, {"nbsp", 0xA0},
    {"ndash", 0x2013}, {"ne", 0x2260}, {"ni", 0x220B}, {"not", 0xAC}, {"notin", 0x2209},
    {"nsub", 0x2284}, {"ntilde", 0xF1}, {"nu", 0x3BD}, {"oacute", 0xF3}, {"ocirc", 0xF4},
    {"oelig", 0x153}, {"ograve", 0xF2}, {"oline", 0x203E}, {"omega", 0x3C9},
    {"omicron", 0x3BF}, {"oplus", 0x2295}, {"or", 0x2228}, {"ordf", 0xAA}, {"ordm", 0xBA},
    {"oslash", 0xF8}, {"otilde", 0xF5}, {"otimes", 0x2297}, {"ouml", 0xF6}, {"para", 0xB6},
    {"part", 0x2202}, {"permil", 0x2030}, {"perp", 0x22A5}, {"phi", 0x3C6}, {"pi", 0x3C0},
    {"piv", 0x3D6}, {"plusmn", 0xB1}, {"pound", 0xA3}, {"prime", 0x2032}, {"prod", 0x220F},
    {"prop", 0x221D}, {"psi", 0x3C8}, {"quot", 0x22}, {"rArr", 0x21D2}, {"radic", 0x221A},
    {"rang", 0x232A}, {"raquo", 0xBB}, {"rarr", 0x2192}, {"rceil", 0x2309}, {"rdquo", 0x201D},
    {"real", 0x211C}, {"reg", 0xAE}, {"rfloor", 0x230B}, {"rho", 0x3C1}, {"rlm", 0x200F},
    {"rsaquo", 0x203A}, {"rsquo", 0x2019}, {"sbquo", 0x201A}, {"scaron", 0x161},
    {"sdot", 0x22C5}, {"sect", 0xA7}, {"shy", 0xAD}, {"sigma", 0x3C3}, {"sigmaf", 0x3C2},
    {"sim", 0x223C}, {"spades", 0x2660}, {"sub", 0x2282}, {"sube", 0x2286}, {"sum", 0x2211},
    {"sup", 0x2283}, {"sup1", 0xB9}, {"sup2", 0xB2}, {"sup3", 0xB3}, {"supe", 0x2287},
    {"szlig", 0xDF}, {"tau", 0x3C4}, {"there4", 0x2234}, {"theta", 0x3B8}, {"thetasym", 0x3D1},
    {"thinsp", 0x2009}, {"thorn", 0xFE}, {"tilde", 0x2DC}, {"times", 0xD7}, {"trade", 0x2122},
    {"uArr", 0x21D1}, {"uacute", 0xFA}, {"uarr", 0x2191}, {"ucirc", 0xFB}, {"ugrave", 0xF9},
    {"uml", 0xA8}, {"upsih", 0x3D2}, {"upsilon", 0x3C5}, {"uuml", 0xFC}, {"weierp", 0x2118},
    {"xi", 0x3BE}, {"yacute", 0xFD}, {"yen", 0xA5}, {"yuml", 0xFF}, {"zeta", 0x3B6},
    {"zwj", 0x200D}, {"zwnj", 0x200C},
};
// clang-format on

char lower(char c)
{
    // Only the 26 ASCII capitals change, whatever the locale, so bytes of a UTF-8 sequence pass
    // through untouched. For 'Q' the sum is 'Q' - 'A' = 16, then 16 + 'a' = 'q'. The arithmetic is
    // done in int, hence the cast back to char.
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Compares `name` in any letter case with the lower-case `known`.
int compareName(std::string_view name, const char* known)
{
    // The loop needs no bound of its own: it returns at the first difference or, at the latest, at
    // the terminator of `known`. "TD" against "td" agrees at 0 and 1, finds '\0' on both sides at
    // 2 and gives 0.
    for (std::size_t k = 0;; ++k) {
        // A string_view has no terminator to read, so '\0' stands in once `name` is used up. This
        // makes a name sort before any longer one that begins with it: "h" against "h1" compares
        // '\0' with '1' at index 1 and gives -1.
        const char a = k < name.size() ? lower(name[k]) : '\0';
        // Used as it is, without lower(): a capital letter in the table would never match. The
        // index cannot run past the terminator, because the loop has returned by then.
        const char b = known[k];
        // The second test ends the comparison when both sides finish together. A '\0' inside
        // `name` looks the same as its end here, so callers must keep such names out, as
        // findElement does.
        if (a != b || a == '\0')
            return a < b ? -1 : a > b ? 1 : 0;
    }
}

}  // namespace

// The span looks straight into the constant table, so nothing is copied and the entries, with
// their strings, stay valid for the whole run. Pointers from findElement point into the same
// entries.
std::span<const ElementFact> htmlElements()
{
    // The order a caller sees here is the one findElement's binary search depends on. A new
    // element must go in at its alphabetical place, not at the end.
    return kElements;
}

// These names are not repeated in each ElementFact, so a caller wanting all attributes of an
// element joins this list with the element's own. The two can overlap: "autofocus" is here and
// also among those of "keygen".
const char* globalAttributes()
{
    // Unlike ElementFact::attributes, this list has no "~" marks, so its words can be used without
    // stripping a prefix.
    return kGlobalAttributes;
}

// Names are case-sensitive, unlike element names: "Dagger" is U+2021 and "dagger" is U+2020. Byte
// order puts all names that begin with a capital before those that begin with a small letter, so a
// search by name must compare bytes and not fold case.
std::span<const EntityFact> htmlEntities()
{
    // The names are stored bare, without "&" and ";"; characterReference adds both.
    return kEntities;
}

// Binary search over kElements, with compareName giving both the order and the final check for
// equality. The result points into the constant table, so the caller neither frees it nor needs to
// copy it.
const ElementFact* findElement(std::string_view name)
{
    // compareName takes '\0' for the end of the name, so "br", a '\0' and further characters would
    // pass for "br". Such a name is refused before the search. An empty name can match no element
    // either.
    if (name.empty() || name.find('\0') != std::string_view::npos)
        return nullptr;
    // Finds the first entry that does not sort before `name`. The predicate must say whether the
    // entry comes first, but compareName takes the name as its left side, hence the test for > 0.
    // For "Tbody" every entry up to "table" counts as earlier, and the search stops at "tbody". An
    // entry out of alphabetical order could make itself or others impossible to find, without any
    // error.
    const auto* found = std::lower_bound(
        std::begin(kElements), std::end(kElements), name,
        [](const ElementFact& e, std::string_view n) { return compareName(n, e.name) > 0; });
    // The end must be tested before `found` is read: a name after "xmp", such as "zzz", lands
    // there. Otherwise the entry may be only the next one in order. "blockquot" lands on
    // "blockquote", compares as smaller and gives nullptr.
    return found != std::end(kElements) && compareName(name, found->name) == 0 ? found : nullptr;
}

// Walks the words of `endedBy` and compares each whole word with `next`. For "td", whose list
// begins "td th tr", a `next` of "TR" fails on the second letter of the first two words and
// matches the third. Only start tags are answered for: that the end tag of the surrounding element
// also closes this one is left to the caller.
bool endedByStartOf(const ElementFact& element, std::string_view next)
{
    // nullptr means that the element needs its end tag, so no start tag implies it. The empty list
    // of "body" and "html" is a different case: it passes this test, but the loop below finds no
    // word in it, and the answer is false as well.
    if (!element.endedBy)
        return false;
    // The loop has no step of its own; the body moves p to the start of the next word, or to the
    // terminator after the last one.
    for (const char* p = element.endedBy; *p;) {
        // The last word has no space after it, so strchr gives nullptr there and the length is
        // counted to the terminator instead.
        const char* end = std::strchr(p, ' ');
        // The length covers the word alone. In "dd dt" it is 2 both times, first from the space
        // found and then from strlen.
        const std::size_t length = end ? std::size_t(end - p) : std::strlen(p);
        // The lengths must be compared first. std::equal takes its range from `next` alone, so a
        // longer `next` could otherwise read past the list, and a shorter one would match the
        // beginning of a word, as "th" does in "thead". Only `next` is lower-cased, since the
        // lists are written in lower case.
        if (length == next.size() &&
            std::equal(next.begin(), next.end(), p, [](char a, char b) { return lower(a) == b; }))
            return true;
        // p now stands on the space after the word, or on the terminator, which ends the outer
        // loop.
        p += length;
        // Without this step p would stay on the space: strchr would find that space at once, the
        // length would be 0 and the outer loop would never end. It also allows more than one space
        // between words.
        while (*p == ' ')
            ++p;
    }
    // No word matched, so the element stays open at this start tag. An "rtc" before "rt" is such a
    // case, as its list names only "rb", "rtc" and "rp".
    return false;
}

// Works from character to name, the reverse of the table's order. The name comes back in its exact
// case, which must be kept: U+00C9 gives "Eacute" and U+00E9 gives "eacute". The string belongs to
// the table.
const char* entityNameFor(char32_t character)
{
    // A binary search is not possible here, because the table is sorted by name and its characters
    // are not in order: "AElig" (0xC6) stands before "Aacute" (0xC1). The scan therefore goes
    // through the entries one by one and stops at the first match.
    for (const EntityFact& entity : kEntities) {
        if (entity.character == character)
            return entity.name;
    }
    // Plain letters and digits end here, and so does the apostrophe, for which the table has no
    // name.
    return nullptr;
}

// Always gives a reference, also for characters that need none: 'A' becomes "&#65;". The caller
// has to decide which characters to pass. U+00A9 becomes "&copy;", and the apostrophe becomes
// "&#39;".
std::string characterReference(char32_t character)
{
    // The first piece must be a std::string, since two plain character pointers cannot be joined
    // with +.
    if (const char* name = entityNameFor(character))
        return std::string("&") + name + ";";
    // The number is the whole code point in decimal, so a character beyond U+FFFF gives one
    // reference and not two surrogates: U+1F600 becomes "&#128512;".
    return "&#" + std::to_string(std::uint32_t(character)) + ";";
}

}  // namespace orr::document
