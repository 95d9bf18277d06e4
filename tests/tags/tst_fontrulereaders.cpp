// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomBytes.h"
#include "tags/FontRuleReaders.h"

#include <QRandomGenerator>
#include <QTest>

using namespace orr::tags;

namespace {

// Checks that markup can be read back into the fields it was built from. The shown() overloads
// flatten each reader's result into one string, "none" when the reader refuses, so a single
// comparison covers the fields. One test runs fixed elements through all three readers; the other
// builds random FONT, HR and BODY tags and reads them again.
QString shown(const std::optional<FontElement>& f)
{
    return f ? f->fields.faces + '|' + f->fields.colour + '|' + f->content : QStringLiteral("none");
}

QString shown(const std::optional<RuleFields>& f)
{
    if (!f)
        return QStringLiteral("none");
    // Indexed by the value of RuleAlign, so the order here has to follow the enum.
    const char* align[] = {"-", "left", "right", "center"};
    return f->size + '|' + f->width + '|' + align[int(f->align)] + (f->noShade ? "|noshade" : "");
}

QString shown(const std::optional<BodyFields>& f)
{
    return f ? QStringList{f->background, f->text, f->link, f->visitedLink, f->activeLink, f->image}.join('|')
             : QStringLiteral("none");
}

// Values without quotes or angle brackets, which the builders write as typed.
QString randomValue(QRandomGenerator& random, int atLeast)
{
    static const QStringList pieces = {"a", "F", "0", "9", " ", ",", "#", "%", "\u00e9", "&amp;"};
    // bounded(6) gives 0 to 5, so atLeast 0 draws 0 to 5 pieces and atLeast 1 draws 1 to 6.
    QString text = orr::test::randomPieces(random, pieces, atLeast + random.bounded(6));
    return text;
}

}  // namespace

class FontRuleReadersTest : public QObject {
    Q_OBJECT
private slots:
    void readsMarkup_data()
    {
        // clang-format off
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("body");
        QTest::newRow("font as written") << "<FONT FACE=\"Arial,Courier\" COLOR=FF0000>Big</FONT>"
                                         << "Arial,Courier|FF0000|Big" << "none" << "none";
        // Names match in either case, single quotes or none will do, other attributes such as size
        // are skipped, and the content keeps its tags.
        QTest::newRow("font by hand") << "<font color='#00ff00' size=+1 face=Times><b>x</b></font>"
                                      << "Times|#00ff00|<b>x</b>" << "none" << "none";
        QTest::newRow("rule as written") << "<HR SIZE=3 WIDTH=50% ALIGN=left NOSHADE>" << "none"
                                         << "3|50%|left|noshade" << "none";
        QTest::newRow("rule by hand") << "<hr align=\"CENTER\" class=x/>" << "none" << "||center" << "none";
        // An unknown alignment does not reject the rule; the field stays at its first value.
        QTest::newRow("rule of unknown alignment") << "<HR ALIGN=justify>" << "none" << "||-" << "none";
        // The "#" that the body builder adds is taken off again, while the FONT reader keeps one
        // as typed.
        QTest::newRow("body as written")
            << "<BODY BACKGROUND=\"bg.gif\" BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#0000FF\" VLINK=\"#800080\" "
               "ALINK=\"#FF0000\">"
            << "none" << "none" << "FFFFFF|000000|0000FF|800080|FF0000|bg.gif";
        QTest::newRow("body by hand") << "<body bgcolor=white onload=\"go()\">" << "none" << "none" << "white|||||";
        // The tag must be the entire text, so anything behind it makes the reader refuse.
        QTest::newRow("rule with text after") << "<HR>text" << "none" << "none" << "none";
        // clang-format on
    }
    void readsMarkup()
    {
        QFETCH(QString, element);
        QFETCH(QString, font);
        QFETCH(QString, rule);
        QFETCH(QString, body);
        QCOMPARE(shown(readFontTag(element)), font);
        QCOMPARE(shown(readRuleTag(element)), rule);
        QCOMPARE(shown(readBodyAttributes(element)), body);
    }

    void readsBackWhatWasBuilt()
    {
        // A fixed seed gives the same 300 rounds in every run.
        QRandomGenerator random(20270103);
        for (int round = 0; round < 300; ++round) {
            // The face gets at least one piece because buildFontTag() refuses an empty one.
            const FontElement font{{randomValue(random, 0), randomValue(random, 1)}, randomValue(random, 0)};
            const BuildResult builtFont = buildFontTag(font.fields, font.content);
            QVERIFY(builtFont.ok());
            if (!font.fields.colour.contains(' '))  // an unquoted value ends at a blank
                QCOMPARE(shown(readFontTag(builtFont.text)), shown(std::optional(font)));

            RuleFields rule;
            // SIZE and WIDTH are written without quotes, where a blank would end the value.
            rule.size = randomValue(random, 0).remove(' ');
            rule.width = randomValue(random, 0).remove(' ');
            rule.noShade = random.bounded(2);
            rule.align = static_cast<RuleAlign>(random.bounded(4));
            QCOMPARE(shown(readRuleTag(buildRuleTag(rule).text)), shown(std::optional(rule)));

            BodyFields body{randomValue(random, 0), randomValue(random, 0), randomValue(random, 0),
                            randomValue(random, 0), randomValue(random, 0), randomValue(random, 0)};
            // A colour typed as "#a" is built as "##a" and must be read back as "#a", so just one
            // "#" may be removed.
            QCOMPARE(shown(readBodyAttributes("<BODY" + buildBodyAttributes(body).text + ">")),
                     shown(std::optional(body)));
        }
    }
};

QTEST_APPLESS_MAIN(FontRuleReadersTest)
#include "tst_fontrulereaders.moc"
