// SPDX-License-Identifier: GPL-3.0-or-later
#include "entities/EntityConversion.h"
#include "ui/Encoding.h"

#include <QtTest>

using namespace orr;

namespace {

// Checks the two conversions between characters and HTML entities in both directions. Data-driven
// rows feed charactersToEntities and entitiesToCharacters, and a last test chains the two. The
// decoder takes a predicate that says which characters the target text can hold; this one accepts
// every character, as for Unicode text, while windows1252 limits decoding to what a single-byte
// page can store. An entity whose character the predicate refuses has to stay as written.
bool anyCharacter(char32_t)
{
    return true;
}

bool windows1252(char32_t c)
{
    // The character arrives as one UTF-32 code point, so it is turned into a QString of length
    // one, or a surrogate pair above U+FFFF, before the encoding check.
    return ui::fitsWindows1252(QString::fromUcs4(&c, 1));
}

}  // namespace

class TestEntityConversion : public QObject {
    Q_OBJECT
private slots:
    void toEntities_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain ASCII and line breaks stay") << "a b\r\n\tc;"
                                                          << "a b\r\n\tc;";
        QTest::newRow("markup signs") << "a<b & \"c\">"
                                      << "a&lt;b &amp; &quot;c&quot;&gt;";
        QTest::newRow("named Latin-1 letters") << QString::fromUtf8("café Ærø") << "caf&eacute; &AElig;r&oslash;";
        QTest::newRow("Greek and mathematical signs") << QString::fromUtf8("α≤β") << "&alpha;&le;&beta;";
        QTest::newRow("arrows and the euro have names") << QString::fromUtf8("→€") << "&rarr;&euro;";
        QTest::newRow("no name: numeric") << QString::fromUtf8("ž ŉ") << "&#382; &#329;";
        // U+1F600 takes two UTF-16 units but must give one reference, 128512, not one for each
        // surrogate.
        QTest::newRow("beyond the first plane") << QString::fromUtf8("😀") << "&#128512;";
    }
    void toEntities()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(toolbox::charactersToEntities(text), expected);
    }

    void toCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("singleByte");
        QTest::addColumn<QString>("expected");
        QTest::newRow("named") << "caf&eacute; &alpha;" << false << QString::fromUtf8("café α");
        QTest::newRow("decimal and hexadecimal") << "&#233;&#xE9;&#XE9;" << false << QString::fromUtf8("ééé");
        // Decoding these would turn displayed text into live markup, so the decimal and
        // hexadecimal spellings stay as well: 60 is the less-than sign, x26 the ampersand.
        QTest::newRow("markup signs stay, by name or number")
            << "&lt;&amp;&gt;&quot;&#60;&#x26;" << false << "&lt;&amp;&gt;&quot;&#60;&#x26;";
        // Input that names no character passes through unchanged. D800 is a surrogate, and 1114112
        // is 0x110000, one past the last code point.
        QTest::newRow("unknown, unfinished, empty, no character")
            << "&bogus; &eacute &; &#; &#0; &#xD800; &#1114112;" << false
            << "&bogus; &eacute &; &#; &#0; &#xD800; &#1114112;";
        // The arrow stays in both spellings because Windows-1252 lacks it, while x153 is the oe
        // ligature, which that encoding has.
        QTest::newRow("Windows-1252 holds what it can")
            << "&eacute;&euro;&rarr;&#8594;&alpha;&#x153;" << true << QString::fromUtf8("é€&rarr;&#8594;&alpha;œ");
        // The first ampersand starts no entity and must not swallow the one that follows.
        QTest::newRow("ampersand in text before an entity") << "R&D &eacute;" << false << QString::fromUtf8("R&D é");
    }
    void toCharacters()
    {
        QFETCH(QString, text);
        QFETCH(bool, singleByte);
        QFETCH(QString, expected);
        QCOMPARE(toolbox::entitiesToCharacters(text, singleByte ? windows1252 : anyCharacter), expected);
    }

    // Characters to entities and back gives the characters, the markup
    // signs' entities aside.
    void roundTrip()
    {
        const QString text = QString::fromUtf8("Grüße → naïve ½ α≠β 😀 end");
        QCOMPARE(toolbox::entitiesToCharacters(toolbox::charactersToEntities(text), anyCharacter), text);
    }
};

QTEST_MAIN(TestEntityConversion)
#include "tst_entityconversion.moc"
