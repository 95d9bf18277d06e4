// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/ListChoiceText.h"
#include "tags/MultimediaBuilders.h"

#include <QTest>

using namespace orr::tags;

// Checks the exact tag text built for background sound, embedded items, applets, applet parameters
// and marquees, and the refusals when a required field is empty. List choices are first turned
// into ready attribute strings with a leading blank, such as " LOOP=5", which the tag builders
// then place among the attributes they write themselves. The rows therefore pass such strings
// directly, and the list functions have tests of their own. These declarations let the field
// structs and BuildResult travel through the test data tables as column types.
Q_DECLARE_METATYPE(orr::tags::AppletFields)
Q_DECLARE_METATYPE(orr::tags::MarqueeFields)
Q_DECLARE_METATYPE(orr::tags::BuildResult)

class MultimediaBuildersTest : public QObject {
    Q_OBJECT
private slots:
    void listTexts_data()
    {
        // clang-format off
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("loopChosen");
        QTest::addColumn<QString>("behavior");
        // None clears the loop attribute but is written out as a behavior, so the two functions
        // differ for the same entry.
        QTest::newRow("None") << "None" << "" << " BEHAVIOR=None";
        // Only the behavior drops the "(Default)" suffix; the loop function copies the entry
        // whole.
        QTest::newRow("default scroll") << "Scroll(Default)" << " LOOP=Scroll(Default)" << " BEHAVIOR=Scroll";
        QTest::newRow("case kept") << "Slide" << " LOOP=Slide" << " BEHAVIOR=Slide";
        QTest::newRow("Infinite") << "Infinite" << " LOOP=Infinite" << " BEHAVIOR=Infinite";
        // clang-format on
    }
    void listTexts()
    {
        QFETCH(QString, entry);
        QFETCH(QString, loopChosen);
        QFETCH(QString, behavior);
        QCOMPARE(loopAttributeChosen(entry), loopChosen);
        QCOMPARE(marqueeBehaviorAttribute(entry), behavior);
    }

    void typedLoop()
    {
        QCOMPARE(loopAttributeTyped("5"), " LOOP=5");
        QCOMPARE(loopAttributeTyped("None"), " LOOP=None");  // only choosing None clears it
        // An empty typed loop still gives " LOOP=" with no value, which is not the same as having
        // no loop attribute.
        QCOMPARE(loopAttributeTyped(""), " LOOP=");
    }

    void bgSound_data()
    {
        // clang-format off
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("loop");
        QTest::addColumn<QString>("text");
        QTest::newRow("file only") << "ding.wav" << "" << "<BGSOUND SRC=\"ding.wav\">";
        // The loop string brings its own leading blank, so the builder must not add a second one
        // before LOOP.
        QTest::newRow("infinite") << "ding.wav" << " LOOP=Infinite" << "<BGSOUND SRC=\"ding.wav\" LOOP=Infinite>";
        // A name is refused only when it is empty; a single blank counts as a name and is not
        // trimmed.
        QTest::newRow("blank name accepted") << " " << "" << "<BGSOUND SRC=\" \">";
        // clang-format on
    }
    void bgSound()
    {
        QFETCH(QString, file);
        QFETCH(QString, loop);
        QFETCH(QString, text);
        QCOMPARE(buildBgSoundTag({file}, loop).text, text);
    }

    void embed_data()
    {
        // clang-format off
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("text");
        QTest::newRow("file only") << "" << "" << "<EMBED SRC=\"a.avi\">";
        QTest::newRow("width only") << "100" << "" << "<EMBED SRC=\"a.avi\" WIDTH=100>";
        // Sizes are written without quotes and as typed, so a percentage passes through like a
        // number.
        QTest::newRow("both") << "100" << "50%" << "<EMBED SRC=\"a.avi\" WIDTH=100 HEIGHT=50%>";
        // clang-format on
    }
    void embed()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, text);
        QCOMPARE(buildEmbedTag({"a.avi", width, height}).text, text);
    }

    void applet_data()
    {
        QTest::addColumn<AppletFields>("fields");
        QTest::addColumn<QString>("align");
        QTest::addColumn<QString>("text");
        // Fields not named in the initialiser are empty, and an empty field leaves its attribute
        // out entirely. The end tag stands on its own line, leaving room for PARAM lines.
        QTest::newRow("class only") << AppletFields{.code = "Tick.class"} << ""
                                    << "<APPLET CODE=\"Tick.class\">\r\n</APPLET>";
        QTest::newRow("codebase and left")
            << AppletFields{.code = "Tick.class", .codebase = "classes"} << " ALIGN=Left"
            << "<APPLET CODE=\"Tick.class\" CODEBASE=\"classes\" ALIGN=Left>\r\n</APPLET>";
        // The initialiser follows the struct, which has height before width and alt before
        // codebase. The tag uses another order, so "40", "300" comes out as WIDTH=300 HEIGHT=40.
        QTest::newRow("every attribute in order")
            << AppletFields{"T", "40", "300", "A ticker", "cb/", "2", "3"} << " ALIGN=Top"
            << "<APPLET CODE=\"T\" CODEBASE=\"cb/\" ALT=\"A ticker\" ALIGN=Top WIDTH=300 HEIGHT=40 VSPACE=2 "
               "HSPACE=3>\r\n</APPLET>";
    }
    void applet()
    {
        QFETCH(AppletFields, fields);
        QFETCH(QString, align);
        QFETCH(QString, text);
        QCOMPARE(buildAppletTag(fields, align).text, text);
    }

    void param_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("both") << "speed" << "5" << "<PARAM NAME=\"speed\" VALUE=\"5\">\r\n";
        // An empty value loses its quotes as well, giving VALUE= and not VALUE="". The attribute
        // itself stays, unlike the optional ones of the other tags.
        QTest::newRow("empty value") << "speed" << "" << "<PARAM NAME=\"speed\" VALUE=>\r\n";
        QTest::newRow("empty name") << "" << "5" << "<PARAM NAME= VALUE=\"5\">\r\n";
        QTest::newRow("neither") << "" << "" << "<PARAM NAME= VALUE=>\r\n";
        // clang-format on
    }
    void param()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, text);
        const BuildResult result = buildParamTag({name, value});
        // This builder has no required field: even the row with neither name nor value must
        // succeed.
        QVERIFY(result.ok());
        QCOMPARE(result.text, text);
    }

    void marquee_data()
    {
        // clang-format off
        QTest::addColumn<MarqueeFields>("fields");
        QTest::addColumn<QString>("text");
        // Direction is written even when nothing is chosen; directionLeft is false by default and
        // that means Right.
        QTest::newRow("no direction chosen") << MarqueeFields{.text = "Hi"} << "<MARQUEE DIRECTION=Right>Hi</MARQUEE>";
        QTest::newRow("left") << MarqueeFields{.text = "Hi", .directionLeft = true} << "<MARQUEE DIRECTION=Left>Hi</MARQUEE>";
        QTest::newRow("width before height")
            << MarqueeFields{.text = "Hi", .height = "20", .width = "300"} << "<MARQUEE DIRECTION=Right WIDTH=300 HEIGHT=20>Hi</MARQUEE>";
        // The three list strings are spread through the tag: behavior and align come before the
        // sizes, while the loop follows the scroll attributes.
        QTest::newRow("lists")
            << MarqueeFields{.text = "Hi", .behaviorText = " BEHAVIOR=Slide", .alignText = " ALIGN=Bottom", .loopText = " LOOP=3"}
            << "<MARQUEE DIRECTION=Right BEHAVIOR=Slide ALIGN=Bottom LOOP=3>Hi</MARQUEE>";
        // Each value is distinct, so a swapped pair would show. In struct order "20" is the
        // height, "300" the width, "FF0000" the background, then 1 and 2 for VSPACE and HSPACE,
        // and 6 and 90 for the scroll amount and delay.
        QTest::newRow("everything")
            << MarqueeFields{"Hi", true, "20", "300", "FF0000", "1", "2", "6", "90", " BEHAVIOR=Alternate",
                             " ALIGN=Top", " LOOP=Infinite"}
            << "<MARQUEE DIRECTION=Left BEHAVIOR=Alternate ALIGN=Top WIDTH=300 HEIGHT=20 VSPACE=1 HSPACE=2 "
               "SCROLLAMOUNT=6 SCROLLDELAY=90 LOOP=Infinite BGCOLOR=FF0000>Hi</MARQUEE>";
        // The text is content and not an attribute value, so markup and line breaks go between the
        // tags unchanged.
        QTest::newRow("text with markup") << MarqueeFields{.text = "<B>x</B>\r\ny"}
                                          << "<MARQUEE DIRECTION=Right><B>x</B>\r\ny</MARQUEE>";
        // clang-format on
    }
    void marquee()
    {
        QFETCH(MarqueeFields, fields);
        QFETCH(QString, text);
        QCOMPARE(buildMarqueeTag(fields).text, text);
    }

    void refusals_data()
    {
        // clang-format off
        QTest::addColumn<BuildResult>("result");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // The builders run while the table is filled, and the row carries the finished result. One
        // test body can so check builders with different parameters.
        QTest::newRow("sound") << buildBgSoundTag({}, " LOOP=2")
                               << "Please enter sound filename in the box below." << "Text1";
        // An empty focus name means that the caller is not told to move the focus.
        QTest::newRow("embed, focus stays") << buildEmbedTag({"", "1", "2"})
                                            << "Please enter item to be embedded in the box below." << "";
        // All the other fields are filled to show that none of them makes up for the missing class
        // name.
        QTest::newRow("applet") << buildAppletTag({"", "1", "2", "alt", "cb", "3", "4"}, " ALIGN=Top")
                                << "Please enter Applet name in the box below." << "Text1";
        QTest::newRow("marquee") << buildMarqueeTag({.text = "", .directionLeft = true, .height = "1"})
                                 << "Please enter text to be marqueed in the box below." << "Text1";
        // clang-format on
    }
    void refusals()
    {
        QFETCH(BuildResult, result);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QVERIFY(!result.ok());
        // The parentheses around the braces keep the macro from reading the comma as an argument
        // separator.
        QCOMPARE(*result.failure, (BuildFailure{message, focus}));
    }
};

QTEST_APPLESS_MAIN(MultimediaBuildersTest)
#include "tst_multimediabuilders.moc"
