// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomBytes.h"
#include "tags/ImageBuilder.h"
#include "tags/ListChoiceText.h"
#include "tags/MultimediaReaders.h"

#include <QRandomGenerator>
#include <QTest>

using namespace orr::tags;

namespace {

// Checks that the multimedia readers recover the fields from a tag, both from hand-written markup
// and from what the builders write. The shown overloads flatten each result into a string with a
// fixed field order, so one comparison covers a whole struct and a refused element appears as
// "none". The table test gives each element to all five readers, so a row states which one accepts
// it and that the rest refuse. The round-trip test draws random fields within limits that survive
// building, then builds, reads and compares. The random helpers share one generator, so the order
// of the calls fixes the data.
QString shown(const std::optional<BgSoundElement>& f)
{
    return f ? f->fields.fileName + '|' + f->loop : QStringLiteral("none");
}

QString shown(const std::optional<EmbedFields>& f)
{
    return f ? QStringList{f->fileName, f->width, f->height}.join('|') : QStringLiteral("none");
}

QString shown(const ParamFields& f)
{
    return f.name + '=' + f.value;
}

QString shown(const std::optional<ParamFields>& f)
{
    // The plain overload does the formatting, so a parameter looks the same on its own and inside
    // an applet's list.
    return f ? shown(*f) : QStringLiteral("none");
}

QString shown(const std::optional<AppletElement>& f)
{
    if (!f)
        return QStringLiteral("none");
    const AppletFields& a = f->fields;
    QStringList parameters;
    for (const ParamFields& p : f->parameters)
        parameters << shown(p);
    // Eight attributes joined by seven bars, then the parameters in brackets. An applet with only
    // a class and one parameter shows as "A.class|||||||[n=1]".
    return QStringList{a.code, a.codebase, a.alt, f->align, a.width, a.height, a.vspace, a.hspace}.join('|') + '[' +
           parameters.join(';') + ']';
}

QString shown(const std::optional<MarqueeFields>& f)
{
    if (!f)
        return QStringLiteral("none");
    // The order is that of this string and not of the struct or the tag; the expected values in
    // the marquee rows depend on it.
    return QStringList{f->directionLeft ? "left" : "right",
                       f->behaviorText,
                       f->alignText,
                       f->width,
                       f->height,
                       f->vspace,
                       f->hspace,
                       f->scrollAmount,
                       f->scrollDelay,
                       f->loopText,
                       f->background,
                       f->text}
        .join('|');
}

// Values without quotes, angle brackets or blanks: what the builders write
// unquoted and quoted alike comes back whole.
QString randomValue(QRandomGenerator& random, int atLeast)
{
    // The entity "&amp;" and the "=" are in the list because both must come back exactly as
    // written, with no decoding and no split at the sign.
    static const QStringList pieces = {"a", "F", "0", "9", ",", "#", "%", "/", ".", "\u00e9", "&amp;", "="};
    // bounded(6) gives 0 to 5, so with atLeast 0 the value may be empty, and an empty value must
    // read back as empty.
    QString text = orr::test::randomPieces(random, pieces, atLeast + random.bounded(6));
    return text;
}

// A quoted value may hold blanks too.
QString randomQuoted(QRandomGenerator& random, int atLeast)
{
    QString text = randomValue(random, atLeast);
    // The position runs from 0 to size - 1, so "aF" can become " aF" or "a F", but the blank never
    // lands at the end. The emptiness test comes first because an empty text has no position to
    // draw.
    if (!text.isEmpty() && random.bounded(2))
        text.insert(random.bounded(int(text.size())), ' ');
    return text;
}

// Element content: text and markup with no end tag of the element.
QString randomContent(QRandomGenerator& random)
{
    // Quotes are allowed here, unlike in attribute values, because content ends at the end tag and
    // not at a quote.
    static const QStringList pieces = {"a", " ", "<B>", "</B>", "<BR>", "\u2192", "&lt;", "\"", "'"};
    QString text = orr::test::randomPieces(random, pieces, 1 + random.bounded(6));
    return text;
}

QString pick(QRandomGenerator& random, const QStringList& entries)
{
    // The list must not be empty, or there would be no valid index to draw.
    return entries[random.bounded(int(entries.size()))];
}

}  // namespace

class MultimediaReadersTest : public QObject {
    Q_OBJECT
private slots:
    void readsMarkup_data()
    {
        // clang-format off
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QString>("embed");
        QTest::addColumn<QString>("applet");
        QTest::addColumn<QString>("param");
        QTest::addColumn<QString>("marquee");
        // The loop comes back as a ready attribute with its leading blank, the same form the
        // builder takes.
        QTest::newRow("sound as written") << "<BGSOUND SRC=\"tada.wav\" LOOP=Infinite>" << "tada.wav| LOOP=Infinite"
                                          << "none" << "none" << "none" << "none";
        // Tag and attribute case, single quotes and the unknown id do not matter. The empty
        // "loop=" is kept as " LOOP=", so it differs from a sound without any loop, which reads as
        // an empty string.
        QTest::newRow("sound by hand, typed loop left empty")
            << "<bgsound src='a b.au' id=s loop=>" << "a b.au| LOOP=" << "none" << "none" << "none" << "none";
        QTest::newRow("sound without a file") << "<BGSOUND LOOP=2>" << "none" << "none" << "none" << "none"
                                              << "none";
        QTest::newRow("embed as written") << "<EMBED SRC=\"clip.avi\" WIDTH=320>" << "none" << "clip.avi|320|"
                                          << "none" << "none" << "none";
        // The attribute order is free: height comes first in the tag but lands last in the result,
        // and the missing width leaves an empty place between the bars.
        QTest::newRow("embed by hand") << "<embed height=\"20\" src=x.mid autostart=true/>" << "none" << "x.mid||20"
                                       << "none" << "none" << "none";
        // Both parameters are kept in order, even the one with neither name nor value, which shows
        // as a lone "=".
        QTest::newRow("applet as written")
            << "<APPLET CODE=\"Clock.class\" CODEBASE=\"java/\" ALT=\"A clock\" ALIGN=Left WIDTH=100 HEIGHT=50 "
               "VSPACE=2 HSPACE=3>\r\n<PARAM NAME=\"speed\" VALUE=\"fast\">\r\n<PARAM NAME= VALUE=>\r\n</APPLET>"
            << "none" << "none" << "Clock.class|java/|A clock| ALIGN=Left|100|50|2|3[speed=fast;=]" << "none"
            << "none";
        // Text before the parameter is passed over, and so is the one inside the nested object,
        // which belongs to that object. The value standing before the name makes no difference.
        QTest::newRow("applet by hand, with text and a nested object")
            << "<applet code=A.class archive=a.jar>No Java.<param value='1' name=n>"
               "<object><param name=inner value=2></object></applet>"
            << "none" << "none" << "A.class|||||||[n=1]" << "none" << "none";
        QTest::newRow("applet without a class") << "<APPLET WIDTH=1></APPLET>" << "none" << "none" << "none"
                                                << "none" << "none";
        // An applet needs its end tag even though the class name is present.
        QTest::newRow("applet unclosed") << "<APPLET CODE=\"a\">" << "none" << "none" << "none" << "none" << "none";
        QTest::newRow("parameter as written") << "<PARAM NAME=\"speed\" VALUE=\"very fast\">" << "none" << "none"
                                              << "none" << "speed=very fast" << "none";
        // The blank after "NAME=" ends an empty name; the reader must not take the following VALUE
        // attribute as the name's value.
        QTest::newRow("parameter with an empty name") << "<PARAM NAME= VALUE=\"3\">" << "none" << "none" << "none"
                                                      << "=3" << "none";
        QTest::newRow("parameter with an empty value") << "<PARAM NAME=\"n\" VALUE=>" << "none" << "none" << "none"
                                                       << "n=" << "none";
        QTest::newRow("marquee as written")
            << "<MARQUEE DIRECTION=Left BEHAVIOR=Slide ALIGN=Bottom WIDTH=200 HEIGHT=20 VSPACE=1 HSPACE=2 "
               "SCROLLAMOUNT=5 SCROLLDELAY=90 LOOP=3 BGCOLOR=FFFF00>News</MARQUEE>"
            << "none" << "none" << "none" << "none"
            << "left| BEHAVIOR=Slide| ALIGN=Bottom|200|20|1|2|5|90| LOOP=3|FFFF00|News";
        // Nine empty fields lie between the direction and the colour, which gives ten bars. The
        // "#" of the colour is kept, and so is the markup in the text.
        QTest::newRow("marquee by hand")
            << "<marquee class=m direction='right' bgcolor=\"#ccc\">Sale <b>now</b></marquee>" << "none" << "none"
            << "none" << "none" << "right||||||||||#ccc|Sale <b>now</b>";
        QTest::newRow("two marquees") << "<MARQUEE>a</MARQUEE><MARQUEE>b</MARQUEE>" << "none" << "none" << "none"
                                      << "none" << "none";
        // The tag has to be the whole input; one character after it is enough for a refusal.
        QTest::newRow("sound with text after") << "<BGSOUND SRC=\"a\">x" << "none" << "none" << "none" << "none"
                                               << "none";
        // clang-format on
    }
    void readsMarkup()
    {
        QFETCH(QString, element);
        QFETCH(QString, sound);
        QFETCH(QString, embed);
        QFETCH(QString, applet);
        QFETCH(QString, param);
        QFETCH(QString, marquee);
        // Each reader sees each element, so a reader that grew too lenient would fail on the rows
        // of the other tags.
        QCOMPARE(shown(readBgSound(element)), sound);
        QCOMPARE(shown(readEmbed(element)), embed);
        QCOMPARE(shown(readApplet(element)), applet);
        QCOMPARE(shown(readParam(element)), param);
        QCOMPARE(shown(readMarquee(element)), marquee);
    }

    void readsBackWhatWasBuilt()
    {
        // The seed is fixed, so each run tests the same 300 rounds and a failure can be repeated.
        QRandomGenerator random(20270104);
        const QStringList loops = {"None", "2", "10", "Infinite"};
        for (int round = 0; round < 300; ++round) {
            // Both sources of a loop string are covered: a list entry, where None gives an empty
            // string, and typed text, where an empty value gives " LOOP=".
            const QString loop = random.bounded(2) ? loopAttributeChosen(pick(random, loops))
                                                   : loopAttributeTyped(randomValue(random, 0));
            const BgSoundElement sound{{randomQuoted(random, 1)}, loop};
            // No ok() check is needed, because a file name of at least one piece is never empty
            // and the builder refuses only an empty one.
            QCOMPARE(shown(readBgSound(buildBgSoundTag(sound.fields, sound.loop).text)),
                     shown(std::optional(sound)));

            const EmbedFields embed{randomQuoted(random, 1), randomValue(random, 0), randomValue(random, 0)};
            QCOMPARE(shown(readEmbed(buildEmbedTag(embed).text)), shown(std::optional(embed)));

            AppletElement applet;
            // The values follow the struct: class, height, width, alt, codebase, vspace, hspace.
            // The texts the tag puts in quotes may hold blanks; the sizes may not, since a blank
            // would end an unquoted value.
            applet.fields = {randomQuoted(random, 1), randomValue(random, 0),  randomValue(random, 0),
                             randomQuoted(random, 0), randomQuoted(random, 0), randomValue(random, 0),
                             randomValue(random, 0)};
            applet.align = imageAlignAttribute(pick(random, imageAlignEntries()));
            QString appletText = buildAppletTag(applet.fields, applet.align).text;
            // The loop adds 0, 1 or 2 parameters, so an applet without any is covered as well.
            for (int k = random.bounded(3); k > 0; --k) {
                ParamFields param{randomQuoted(random, 0), randomValue(random, 0)};
                // The value may hold a blank only when there is a name; after an empty name it
                // keeps the draw without blanks.
                if (!param.name.isEmpty())
                    param.value = randomQuoted(random, 0);
                const QString line = buildParamTag(param).text;
                // The builder ends the line with a line break, which trimmed() removes so that the
                // reader gets just the tag. The untrimmed line is what goes into the applet.
                QCOMPARE(shown(readParam(line.trimmed())), shown(param));
                applet.parameters.push_back(param);
                // Parameters go in before the end tag, one a line.
                appletText.insert(appletText.lastIndexOf(u"</APPLET>"), line);
            }
            QCOMPARE(shown(readApplet(appletText)), shown(std::optional(applet)));

            MarqueeFields marquee;
            marquee.text = randomContent(random);
            marquee.directionLeft = random.bounded(2);
            // The loop goes over pointers so that each draw is stored in the struct itself and not
            // in a copy.
            for (QString* value : {&marquee.height, &marquee.width, &marquee.background, &marquee.vspace,
                                   &marquee.hspace, &marquee.scrollAmount, &marquee.scrollDelay})
                *value = randomValue(random, 0);
            // None is left out of this list because it does not clear the behavior but gives "
            // BEHAVIOR=None"; the empty entry takes its place.
            marquee.behaviorText = marqueeBehaviorAttribute(
                pick(random, {"", "Scroll(Default)", "Slide", "Alternate"}));
            marquee.alignText = imageAlignAttribute(pick(random, {"None", "Top", "Middle", "Bottom(Default)"}));
            marquee.loopText = random.bounded(2) ? loopAttributeChosen(pick(random, loops))
                                                 : loopAttributeTyped(randomValue(random, 0));
            // The strings for behavior, align and loop must come back with blank and name, so the
            // reader has to rebuild them just as the list functions made them.
            QCOMPARE(shown(readMarquee(buildMarqueeTag(marquee).text)), shown(std::optional(marquee)));
        }
    }
};

QTEST_APPLESS_MAIN(MultimediaReadersTest)
#include "tst_multimediareaders.moc"
