// SPDX-License-Identifier: GPL-3.0-or-later
#include "entities/EntityConversion.h"

#include "document/HtmlFacts.h"

#include <QHash>

#include <algorithm>

namespace orr::toolbox {

namespace {

// Turns characters into HTML references and references back into characters, both directions
// reading one pair of lookup tables that is built from document::htmlEntities() on first use.
// charactersToEntities looks a character up by its code point and falls back to a decimal
// reference. entitiesToCharacters takes what stands between "&" and ";" and has characterOf
// resolve it as a name or a number. Both treat the four markup signs apart, so that converting a
// text does not turn it into markup.
struct EntityNames {
    QHash<char32_t, QString> byCharacter;  // "&eacute;"
    QHash<QString, char32_t> byName;       // "eacute"
};

EntityNames makeNames()
{
    EntityNames names;
    for (const document::EntityFact& entity : document::htmlEntities()) {
        const QString name = QString::fromLatin1(entity.name);
        names.byName.insert(name, entity.character);
        // Where the table has several names for one character, the first listed is the one
        // written; a plain insert would let a later name replace it.
        if (!names.byCharacter.contains(entity.character))
            names.byCharacter.insert(entity.character, QLatin1Char('&') + name + QLatin1Char(';'));
    }
    return names;
}

const EntityNames& names()
{
    static const EntityNames table = makeNames();
    return table;
}

bool isMarkupSign(char32_t c)
{
    return c == U'&' || c == U'<' || c == U'>' || c == U'"';
}

// The character an entity body names ("eacute", "#233", "#xE9"), or 0.
char32_t characterOf(QStringView body)
{
    if (body.startsWith(u'#')) {
        const bool hex = body.size() > 1 && (body[1] == u'x' || body[1] == u'X');
        const QStringView digits = body.sliced(hex ? 2 : 1);
        // "#x" and eight digits make ten units, the longest body entitiesToCharacters passes on.
        if (digits.isEmpty() || digits.size() > 8)
            return 0;
        bool ok = false;
        const uint value = digits.toUInt(&ok, hex ? 16 : 10);
        // Zero, the surrogate range and values above U+10FFFF are no characters: "#0" and "#xD800"
        // both give 0.
        const bool character = ok && value > 0 && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
        return character ? char32_t(value) : 0;
    }
    return names().byName.value(body.toString(), 0);
}

}  // namespace

QString charactersToEntities(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // U+1F600 arrives as the pair D83D DE00 and is joined to one code point; without a name in
        // the table it becomes "&#128512;". The extra step of i passes over the low half.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        } else if (c < 0x80 && !isMarkupSign(c)) {
            out.append(text[i]);
            continue;
        }
        const auto name = names().byCharacter.constFind(c);
        if (name != names().byCharacter.constEnd())
            out.append(*name);
        else
            out.append(QStringLiteral("&#%1;").arg(uint(c)));
    }
    return out;
}

QString entitiesToCharacters(QStringView text, const std::function<bool(char32_t)>& canHold)
{
    // Entity names and references are short; a longer run is no entity.
    constexpr qsizetype kLongestBody = 10;
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        // One unit more than the longest body leaves room for the ';'. Near the end of the text
        // the window shrinks to what is left.
        const qsizetype room = std::min(kLongestBody + 1, text.size() - i - 1);
        const qsizetype semicolon = text[i] == u'&' ? text.sliced(i + 1, room).indexOf(u';') : -1;
        // Position 0 would be "&;", a body without a name.
        if (semicolon > 0) {
            const QStringView body = text.sliced(i + 1, semicolon);
            const char32_t c = characterOf(body);
            if (c && !isMarkupSign(c) && canHold(c)) {
                out.append(QString::fromUcs4(&c, 1));
                // For "&eacute;" the semicolon is at 6 in the window, so 8 units are passed: the
                // body, the '&' and the ';'.
                i += semicolon + 2;
                continue;
            }
        }
        // Only this one unit is copied, not the whole failed run: in "&&eacute;" the first '&'
        // stays and the second still starts an entity.
        out.append(text[i]);
        ++i;
    }
    return out;
}

}  // namespace orr::toolbox
