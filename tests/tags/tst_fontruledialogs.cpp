// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogFixture.h"
#include "DialogTestHelpers.h"
#include "tags/FontRuleDialogs.h"
#include "ui/Twips.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QtTest>

using namespace orr;
using namespace orr::test;

// Drives the FONT and HR dialogs through a DialogFixture and checks what ends up in the document.
// Each test sets text and selection, queues a script and any answers, then calls showDialog(),
// which runs the script. The new markup wraps a selection for FONT and replaces it for HR.
class FontRuleDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // Faces added from the font dialog, a colour, and an empty pair with the
    // caret between the tags.
    void fontPair()
    {
        DialogFixture f;
        f.setText("<P></P>", 3);
        // Three Command1 clicks take these in turn; the cancelled middle one adds no face.
        f.platform.fontAnswers = {ui::FontChoice{QStringLiteral("Arial")}, std::nullopt,
                                  ui::FontChoice{QStringLiteral("Times New Roman")}};
        f.platform.colourAnswers = {QColor(255, 0, 0)};
        QPoint position;
        QPoint designed;
        f.script([&](QDialog& d) {
            position = d.pos();
            // A twip is 1/1440 inch, so at 96 dpi the designed place is 182 pixels across and 221
            // down from the screen's corner.
            designed = QGuiApplication::primaryScreen()->geometry().topLeft() +
                       QPoint(ui::twipsToPixels(2730, d.logicalDpiX()), ui::twipsToPixels(3315, d.logicalDpiY()));
            // Keyboard focus belongs to the active window, so the dialog is activated before the
            // focus check.
            d.activateWindow();
            pressEnter(d, "Text1");  // no face yet
            QCOMPARE(focusedField(d), QStringLiteral("Text2"));
            for (int i = 0; i < 3; ++i)
                click(d, "Command1");
            QCOMPARE(child<QLineEdit>(d, "Text2")->text(), QStringLiteral("Arial,Times New Roman"));
            click(d, "Command4");
            pressEnter(d, "Text2");
        });
        tags::showDialog<tags::FontDialog>(f.context());
        QCOMPARE(position, designed);
        QCOMPARE(f.platform.messageTexts(), QStringList{"Please enter Font Face in the box below."});
        QCOMPARE(f.bytes(), QByteArray("<P><FONT FACE=\"Arial,Times New Roman\" COLOR=FF0000></FONT></P>"));
        QCOMPARE(f.text.caretPosition(), f.bytes().indexOf("</FONT>"));
    }

    void fontAroundSelection()
    {
        DialogFixture f;
        // Positions count bytes: the accented letter takes two, so the four letters run from 3 to
        // 8.
        f.setText("<P>caf\xC3\xA9</P>", 3, 8);
        f.script([&](QDialog& d) {
            fill(d, "Text2", "Verdana");
            click(d, "Command3");
        });
        tags::showDialog<tags::FontDialog>(f.context());
        QCOMPARE(f.bytes(), QByteArray("<P><FONT FACE=\"Verdana\">caf\xC3\xA9</FONT></P>"));
        // With text selected the caret goes behind the whole element, not between the tags.
        QCOMPARE(f.text.caretPosition(), f.bytes().indexOf("</P>"));
    }

    void rule()
    {
        DialogFixture f;
        f.setText("ab", 1, 2);
        f.script([&](QDialog& d) {
            fill(d, "Text1", "4");
            fill(d, "Text2", "50%");
            click(d, "Option3D3");
            click(d, "Check3D1");
            pressEnter(d, "Text2");
        });
        tags::showDialog<tags::RuleDialog>(f.context());
        QVERIFY(f.platform.messages.isEmpty());
        QCOMPARE(f.bytes(), QByteArray("a<HR SIZE=4 WIDTH=50% ALIGN=center NOSHADE>"));
    }

    void cancelWritesNothing_data()
    {
        QTest::addColumn<bool>("font");
        QTest::newRow("FONT") << true;
        QTest::newRow("HR") << false;
    }
    void cancelWritesNothing()
    {
        QFETCH(bool, font);
        DialogFixture f;
        f.setText("ab", 1, 2);
        f.script([&](QDialog& d) {
            // Both dialogs have a Text2 field, so one script serves for both.
            fill(d, "Text2", "9");
            click(d, "Command2");
        });
        (font ? tags::showDialog<tags::FontDialog> : tags::showDialog<tags::RuleDialog>)(f.context());
        // An empty queue shows that the dialog took its script; unchanged bytes alone would not
        // prove it opened.
        QVERIFY(f.platform.modalScripts.empty());
        QCOMPARE(f.bytes(), QByteArray("ab"));
    }
};

QTEST_MAIN(FontRuleDialogsTest)
#include "tst_fontruledialogs.moc"
