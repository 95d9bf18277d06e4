// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/TypingAids.h"

#include "document/HtmlFacts.h"
#include "document/TagMatcher.h"
#include "document/TagScan.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>

namespace orr::document {

namespace {

// Tags longer than this are not written for.
constexpr qint64 kTagReach = 8192;

// Must agree with the name bytes of the tag scanner, or the word completed here and the tag name
// read there would end at different places.
bool isNameByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == ':' ||
           c == '_' || c == '.';
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

QByteArray bytes(std::string_view text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

// Each name of a space-separated list, with "~" before an obsolete one.
template <typename Add>
void eachName(const char* list, Add add)
{
    // "~align" is passed on as "align" with true. Doubled spaces give empty words, which are
    // skipped.
    for (const QByteArray& word : QByteArray(list).split(' ')) {
        if (!word.isEmpty())
            add(word.startsWith('~') ? word.mid(1) : word, word.startsWith('~'));
    }
}

struct Named {
    QByteArray name;
    bool obsolete;
};

// `tail` is added to the text each item inserts but not to the one it shows; `caretBack` is handed
// on with every item.
std::vector<ui::CompletionItem> sortedItems(std::vector<Named> names, bool capitals, QByteArrayView tail,
                                            int caretBack)
{
    // Current names come before obsolete ones, each group in byte order.
    std::sort(names.begin(), names.end(), [](const Named& a, const Named& b) {
        return a.obsolete != b.obsolete ? b.obsolete : a.name < b.name;
    });
    // std::unique drops only neighbours, so it relies on the sort above. It is needed because an
    // attribute may be listed both for its element and among the global ones.
    names.erase(
        std::unique(names.begin(), names.end(), [](const Named& a, const Named& b) { return a.name == b.name; }),
        names.end());
    std::vector<ui::CompletionItem> items;
    items.reserve(names.size());
    for (const Named& n : names) {
        const QByteArray name = capitals ? n.name.toUpper() : n.name;
        // The "(obsolete)" note is only in the shown text, never in the inserted one.
        items.push_back(
            {n.obsolete ? name + QCoreApplication::translate("TypingAids", " (obsolete)").toUtf8() : name,
             name + tail.toByteArray(), caretBack});
    }
    return items;
}

}  // namespace

// `typed` is not in the text yet, so the result begins with it. With nothing to add, the result is
// empty.
std::optional<ui::TypedText> closingTagFor(const char* text, qint64 length, qint64 caret, char typed)
{
    if (caret <= 0 || caret > length)
        return std::nullopt;
    if (typed == '/') {
        // The "<" just before the caret is what makes "/" begin an end tag. The search for the
        // open element stops at that "<", so the unfinished tag is not part of it.
        if (text[caret - 1] != '<')
            return std::nullopt;
        const std::string_view open = innermostOpenElement(text, length, caret - 1);
        if (open.empty())
            return std::nullopt;
        return ui::TypedText{"/" + bytes(open) + ">", {}};
    }
    if (typed != '>')
        return std::nullopt;
    OpenStartTag tag;
    // Fails in an end tag, inside a quoted value and outside any tag. A last byte of '/', as in
    // "<br/", means the tag closes itself.
    if (!openStartTagAt(text, caret, kTagReach, tag) || tag.lastByte == '/')
        return std::nullopt;
    const ElementFact* element = findElement(tag.name);
    // Void elements take no end tag, and for a name that is not in the table nothing is known, so
    // neither gets one.
    if (!element || element->isVoid)
        return std::nullopt;
    // The name is repeated as written: "<DIV" gets "</DIV>".
    return ui::TypedText{">", "</" + bytes(tag.name) + ">"};
}

CompletionPlace completionPlaceAt(const char* text, qint64 length, qint64 caret)
{
    CompletionPlace place;
    if (caret < 0 || caret > length)
        return place;
    qint64 from = caret;
    // At most 64 bytes are walked back. In a longer word the byte before `from` is still a name
    // byte, so no case below fits and the kind stays None.
    while (from > 0 && caret - from < 64 && isNameByte(text[from - 1]))
        --from;
    place.from = from;
    if (from > 0 && text[from - 1] == '&') {
        place.kind = CompletionPlace::Kind::Entity;
    } else if (from > 0 && text[from - 1] == '<') {
        // Tested before the "</" case, which needs two bytes in front of the word and so checks
        // from > 1.
        place.kind = CompletionPlace::Kind::Element;
    } else if (from > 1 && text[from - 1] == '/' && text[from - 2] == '<') {
        place.kind = CompletionPlace::Kind::Element;
    } else if (from > 0 && isSpace(text[from - 1])) {
        OpenStartTag tag;
        // Asked at the word's start, not at the caret: for "<a hr" the tag examined is "<a ", and
        // the half-written "hr" plays no part. It fails inside a quoted value, so a space there
        // offers no attributes.
        if (openStartTagAt(text, from, kTagReach, tag)) {
            place.kind = CompletionPlace::Kind::Attribute;
            // Copied because tag.name is a view into the text, which the place may outlive.
            place.element = std::string(tag.name);
        }
    }
    return place;
}

std::vector<ui::CompletionItem> completionItems(const CompletionPlace& place, QByteArrayView typed,
                                                ui::TextEncoding encoding)
{
    using Kind = CompletionPlace::Kind;
    std::vector<Named> names;
    switch (place.kind) {
    case Kind::None:
        return {};
    case Kind::Element: {
        for (const ElementFact& element : htmlElements())
            names.push_back({element.name, element.obsolete});
        // Capitals are used only when the typed part has a letter and none in lower case: "DI"
        // gives "DIV", while "Di", an empty word or a lone "-" keeps the table's spelling.
        const bool capitals = !typed.empty() && QByteArray(typed.data(), typed.size()).toUpper() == typed &&
                              QByteArray(typed.data(), typed.size()).toLower() != typed;
        return sortedItems(std::move(names), capitals, {}, 0);
    }
    case Kind::Attribute: {
        const auto add = [&](const QByteArray& name, bool obsolete) { names.push_back({name, obsolete}); };
        // For an unknown element only the global attributes are offered.
        if (const ElementFact* element = findElement(place.element))
            eachName(element->attributes, add);
        eachName(globalAttributes(), add);
        // The inserted text ends in ="" and a caretBack of 1 is the length of the closing quote,
        // for a caret between the two.
        return sortedItems(std::move(names), false, "=\"\"", 1);
    }
    case Kind::Entity:
        break;
    }
    std::vector<ui::CompletionItem> items;
    for (const EntityFact& entity : htmlEntities()) {
        const QString character = QString::fromUcs4(&entity.character, 1);
        // In a text that is not UTF-8, a character Windows-1252 lacks is shown by its number, in
        // at least four hex digits: 0x3B1 becomes "U+03B1".
        const QString shown =
            encoding == ui::TextEncoding::Utf8 || ui::fitsWindows1252(character)
                ? character
                : QStringLiteral("U+%1").arg(uint(entity.character), 4, 16, QLatin1Char('0')).toUpper();
        const QByteArray name(entity.name);
        // The "&" is not inserted, since the word being completed starts after it. The items keep
        // the table's order.
        items.push_back({name + ' ' + ui::encode(shown, encoding), name + ';', 0});
    }
    return items;
}

}  // namespace orr::document
