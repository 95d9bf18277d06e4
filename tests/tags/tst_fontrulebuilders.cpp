// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/FontRuleBuilders.h"

#include <QTest>

using namespace orr::tags;

// Checks the builders of FONT and HR tags and the joining of font faces by comparing finished
// text. RuleFields is made known to the meta-type system so that a whole struct can be a test
// column. buildFontTag() can fail and then says which field is at fault, while a rule with no
// fields set is still a valid tag. The tests need neither a dialog nor an application object.
Q_DECLARE_METATYPE(orr::tags::RuleFields)

class FontRuleBuildersTest : public QObject {
    Q_OBJECT
private slots:
    void font_data()
    {
        // clang-format off
        QTest::addColumn<QString>("faces");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty pair") << "Arial" << "" << "" << "<FONT FACE=\"Arial\"></FONT>";
        // FACE is quoted, COLOR is not, and an empty colour drops its attribute.
        QTest::newRow("bare colour") << "Arial,Helvetica" << "FF0000" << ""
                                     << "<FONT FACE=\"Arial,Helvetica\" COLOR=FF0000></FONT>";
        QTest::newRow("wraps the selection") << "Arial" << "" << "word"
                                             << "<FONT FACE=\"Arial\">word</FONT>";
        // Only an empty face is refused; a blank one passes.
        QTest::newRow("blank face accepted") << " " << "" << "" << "<FONT FACE=\" \"></FONT>";
        // clang-format on
    }
    void font()
    {
        QFETCH(QString, faces);
        QFETCH(QString, colour);
        QFETCH(QString, selection);
        QFETCH(QString, text);
        // The struct takes the colour first, the reverse of the column order.
        const BuildResult result = buildFontTag({colour, faces}, selection);
        QVERIFY(result.ok());
        QCOMPARE(result.text, text);
    }

    void fontNeedsFace()
    {
        const BuildResult result = buildFontTag({"FF0000", ""}, "word");
        // The failure names the field to correct, "Text2", which is where the dialog puts the
        // focus.
        QCOMPARE(*result.failure, (BuildFailure{"Please enter Font Face in the box below.", "Text2"}));
    }

    void faceList()
    {
        QCOMPARE(appendFontFace("", "Arial"), "Arial");
        QCOMPARE(appendFontFace(appendFontFace("", "Arial"), "Times New Roman"), "Arial,Times New Roman");
        QCOMPARE(appendFontFace("Arial, ", "Courier"), "Arial, ,Courier");  // typed text kept as it stands
    }

    void rule_data()
    {
        QTest::addColumn<RuleFields>("fields");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << RuleFields{} << "<HR>";
        QTest::newRow("left") << RuleFields{.align = RuleAlign::Left} << "<HR ALIGN=left>";
        QTest::newRow("right") << RuleFields{.align = RuleAlign::Right} << "<HR ALIGN=right>";
        // Shading is third in the struct, yet NOSHADE comes last in the tag.
        QTest::newRow("order") << RuleFields{"4", "50%", true, RuleAlign::Center}
                               << "<HR SIZE=4 WIDTH=50% ALIGN=center NOSHADE>";
        QTest::newRow("no shading only") << RuleFields{.noShade = true} << "<HR NOSHADE>";
    }
    void rule()
    {
        QFETCH(RuleFields, fields);
        QFETCH(QString, text);
        QCOMPARE(buildRuleTag(fields).text, text);
    }
};

QTEST_APPLESS_MAIN(FontRuleBuildersTest)
#include "tst_fontrulebuilders.moc"
