// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogFixture.h"
#include "DialogTestHelpers.h"
#include "tags/MultimediaDialogs.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <map>

using namespace orr;
using namespace orr::test;

// Drives the multimedia dialogs as a user would and checks the text they leave in the document.
// Each test hands the fixture a script, which runs against the open dialog once showDialog is
// called, so the script must be set first and must end by closing the dialog. Answers for file and
// colour pickers are queued in the fixture's platform beforehand, and messages are collected
// there. After showDialog returns, the tests compare those messages and the document bytes.
// Controls are found by object name, so renaming one in a dialog breaks its script.
class MultimediaDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void backgroundSound()
    {
        DialogFixture f;
        f.settings.imageDir = QStringLiteral("/srv/sounds");
        // The answer waits here until the script clicks Command1, which asks for a file.
        f.platform.fileAnswers = {QStringLiteral("/srv/sounds/Ding.WAV")};
        f.script([&](QDialog& d) {
            d.activateWindow();
            // With no file the dialog must stay open, report the problem and put the focus in
            // Text1, so that the script can go on.
            click(d, "Command2");  // no file yet
            QCOMPARE(focusedField(d), QStringLiteral("Text1"));
            click(d, "Command1");
            // The field receives the bare file name with its case kept, not the full path that was
            // picked.
            QCOMPARE(child<QLineEdit>(d, "Text1")->text(), QStringLiteral("Ding.WAV"));
            QCOMPARE(child<QComboBox>(d, "Combo1")->count(), 11);
            // The typed text takes the path of a typed loop and not of a list choice, giving
            // LOOP=5; Enter in the list then confirms the dialog.
            typeInto(d, "Combo1", "5");
            pressEnter(d, "Combo1");
        });
        tags::showDialog<tags::BgSoundDialog>(f.context());
        // Exactly one message means that the second confirm, with a file set, raised none.
        QCOMPARE(f.platform.messageTexts(), QStringList{"Please enter sound filename in the box below."});
        QCOMPARE(f.platform.fileRequests.size(), 1);
        QCOMPARE(f.platform.fileRequests[0].filter,
                 QStringLiteral("All Files (*.*)|*.*|WAV Files (*.wav)|*.wav|AU Files (*.au)|*.au"));
        QCOMPARE(f.platform.fileRequests[0].filterIndex, 2);
        QCOMPARE(f.bytes(), QByteArray("<BGSOUND SRC=\"Ding.WAV\" LOOP=5>"));
    }

    void soundLoopChoices_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("none at all") << "" << QByteArray("<BGSOUND SRC=\"a.wav\">");
        QTest::newRow("Infinite") << "Infinite" << QByteArray("<BGSOUND SRC=\"a.wav\" LOOP=Infinite>");
        QTest::newRow("None after typing") << "None" << QByteArray("<BGSOUND SRC=\"a.wav\">");
    }
    void soundLoopChoices()
    {
        QFETCH(QString, choice);
        QFETCH(QByteArray, text);
        DialogFixture f;
        f.script([&](QDialog& d) {
            fill(d, "Text1", "a.wav");
            // An empty choice leaves the list untouched. Otherwise 3 is typed first, so that
            // choosing an entry has a loop to replace; for None this shows that " LOOP=3" is
            // cleared again.
            if (!choice.isEmpty()) {
                typeInto(d, "Combo1", "3");
                choose(d, "Combo1", choice);
            }
            pressEnter(d, "Text1");
        });
        tags::showDialog<tags::BgSoundDialog>(f.context());
        QCOMPARE(f.bytes(), text);
    }

    void embeddedItem()
    {
        DialogFixture f;
        f.script([&](QDialog& d) {
            d.activateWindow();
            // The width is entered before the refused confirm and must still be there afterwards,
            // as WIDTH=320 in the result shows.
            fill(d, "Text2", "320");
            pressEnter(d, "Text2");  // no file: the focus stays where it was
            QCOMPARE(focusedField(d), QStringLiteral("Text2"));
            fill(d, "Text1", "movie.avi");
            // The height is left empty, so Enter in its field confirms and no HEIGHT attribute is
            // written.
            pressEnter(d, "Text3");
        });
        tags::showDialog<tags::EmbedDialog>(f.context());
        QCOMPARE(f.platform.messageTexts(), QStringList{"Please enter item to be embedded in the box below."});
        QCOMPARE(f.bytes(), QByteArray("<EMBED SRC=\"movie.avi\" WIDTH=320>"));
    }

    void applet()
    {
        DialogFixture f;
        // Positions 3 to 4 select the "x" behind "<P>", which takes up 0 to 2. The selected text
        // is replaced by the tag, so no "x" is left in the result.
        f.setText("<P>x</P>", 3, 4);
        f.script([&](QDialog& d) {
            d.activateWindow();
            // The alignment notes start hidden. isVisible is meaningful here because the script
            // runs while the dialog itself is on screen.
            QVERIFY(!child<QLabel>(d, "Label10")->isVisible());
            QVERIFY(!child<QLabel>(d, "Label12")->isVisible());
            fill(d, "Text5", "classes");
            // Enter in Text5 tries to confirm without a class name; the focus then moves from
            // Text5 to Text1, unlike in the embed dialog, where it stays.
            pressEnter(d, "Text5");
            QCOMPARE(focusedField(d), QStringLiteral("Text1"));
            choose(d, "Combo1", "Left");
            QVERIFY(child<QLabel>(d, "Label10")->isVisible());
            QVERIFY(child<QLabel>(d, "Label11")->isVisible());
            QCOMPARE(child<QLabel>(d, "Label12")->text(),
                     QStringLiteral("Aligns applet to the left margin and wraps multiple lines of text next to (to "
                                    "the right of) the image."));
            // Choosing None must hide the notes again, not just clear their text.
            choose(d, "Combo1", "None");
            QVERIFY(!child<QLabel>(d, "Label10")->isVisible());
            QVERIFY(!child<QLabel>(d, "Label12")->isVisible());
            // The suffix is dropped on the way to the tag, which gets ALIGN=Bottom.
            choose(d, "Combo1", "Bottom(Default)");
            fill(d, "Text1", "Ticker.class");
            fill(d, "Text3", "300");
            fill(d, "Text2", "40");
            pressEnter(d, "Combo1");
        });
        tags::showDialog<tags::AppletDialog>(f.context());
        QCOMPARE(f.platform.messageTexts(), QStringList{"Please enter Applet name in the box below."});
        QCOMPARE(f.bytes(),
                 QByteArray("<P><APPLET CODE=\"Ticker.class\" CODEBASE=\"classes\" ALIGN=Bottom WIDTH=300 "
                            "HEIGHT=40>\r\n</APPLET></P>"));
        // The caret ends up right behind the inserted tag. The search finds the paragraph's own
        // end tag, since "</APPLET>" does not contain "</P>".
        QCOMPARE(f.text.caretPosition(), f.bytes().indexOf("</P>"));
    }

    // One line per insertion, the dialog open with its fields until "&Done".
    void parametersStayOpen()
    {
        DialogFixture f;
        f.script([&](QDialog& d) {
            QCOMPARE(child<QPushButton>(d, "Command2")->text(), QStringLiteral("&Done"));
            fill(d, "Text1", "speed");
            // Text2 is still empty, so this first Enter inserts the line with VALUE= and no
            // quotes.
            pressEnter(d, "Text2");
            QVERIFY(d.isVisible());
            QCOMPARE(child<QLineEdit>(d, "Text1")->text(), QStringLiteral("speed"));
            fill(d, "Text2", "5");
            // Enter and the click below insert the same fields twice, which accounts for the two
            // equal lines at the end.
            pressEnter(d, "Text1");
            click(d, "Command1");
            QVERIFY(d.isVisible());
            click(d, "Command2");
        });
        tags::showDialog<tags::ParamDialog>(f.context());
        // An empty value is no reason for a message, so the first insertion passes silently too.
        QVERIFY(f.platform.messages.isEmpty());
        QCOMPARE(f.bytes(), QByteArray("<PARAM NAME=\"speed\" VALUE=>\r\n"
                                       "<PARAM NAME=\"speed\" VALUE=\"5\">\r\n"
                                       "<PARAM NAME=\"speed\" VALUE=\"5\">\r\n"));
    }

    void marquee()
    {
        DialogFixture f;
        // The selection from 3 to 14 covers "News", the two characters of the line break and
        // "today": 4 + 2 + 5 = 11 characters.
        f.setText("<P>News\r\ntoday</P>", 3, 14);
        // The first answer is red, the second an empty optional that stands for a cancelled colour
        // picker.
        f.platform.colourAnswers = {QColor(255, 0, 0), std::nullopt};
        f.script([&](QDialog& d) {
            // The edit field holds a plain newline where the document has a carriage return and
            // newline; the result below must have the pair back.
            QCOMPARE(child<QPlainTextEdit>(d, "Text1")->toPlainText(), QStringLiteral("News\ntoday"));
            choose(d, "Combo2", "Slide");
            choose(d, "Combo1", "Bottom(Default)");
            typeInto(d, "Combo3", "3");
            fill(d, "Text3", "300");
            fill(d, "Text2", "20");
            click(d, "Command4");
            click(d, "Command4");  // cancelled: the colour stays
            QCOMPARE(child<QLineEdit>(d, "Text4")->text(), QStringLiteral("FF0000"));
            // No field confirms on Enter here.
            for (const char* field : {"Text2", "Text3", "Text4", "Text8", "Combo3"})
                pressEnter(d, QString::fromLatin1(field));
            QVERIFY(d.isVisible());
            click(d, "Command1");
        });
        tags::showDialog<tags::MarqueeDialog>(f.context());
        // No direction button was clicked, so Right is written. The colour goes out without a
        // leading "#", as the field shows it.
        QCOMPARE(f.bytes(), QByteArray("<P><MARQUEE DIRECTION=Right BEHAVIOR=Slide ALIGN=Bottom WIDTH=300 HEIGHT=20 "
                                       "LOOP=3 BGCOLOR=FF0000>News\r\ntoday</MARQUEE></P>"));
    }

    void marqueeText()
    {
        DialogFixture f;
        f.script([&](QDialog& d) {
            d.activateWindow();
            // This option selects the left direction, which the refused confirm further down must
            // not reset.
            click(d, "Option3D1");
            fill(d, "Text8", "6");
            click(d, "Command1");
            QCOMPARE(focusedField(d), QStringLiteral("Text1"));
            auto* text = child<QPlainTextEdit>(d, "Text1");
            QTest::keyClicks(text, "a");
            // Return has to reach the text field itself, where it becomes a line break; the
            // document gets it as "\r\n".
            QTest::keyClick(text, Qt::Key_Return);  // a new line in the text, not a confirm
            QTest::keyClicks(text, "b");
            QVERIFY(d.isVisible());
            click(d, "Command1");
        });
        tags::showDialog<tags::MarqueeDialog>(f.context());
        QCOMPARE(f.platform.messageTexts(), QStringList{"Please enter text to be marqueed in the box below."});
        QCOMPARE(f.bytes(), QByteArray("<MARQUEE DIRECTION=Left SCROLLAMOUNT=6>a\r\nb</MARQUEE>"));
    }

    // Each name selects the opener and is also the name the platform records for the dialog shown.
    void cancelWritesNothing_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("BGSOUND") << "BGSOUND";
        QTest::newRow("EMBED") << "EMBED";
        QTest::newRow("APPLET") << "APPLET";
        QTest::newRow("MARQUEE") << "MARQUEE";
    }
    void cancelWritesNothing()
    {
        QFETCH(QString, form);
        DialogFixture f;
        f.setText("<P>x</P>", 3, 4);
        f.script([&](QDialog& d) {
            for (const char* field : {"Text1", "Text2"}) {
                // The search is for single-line fields, so it gives null where a name belongs to
                // another type, such as the marquee's multi-line Text1; that field is skipped.
                if (auto* edit = d.findChild<QLineEdit*>(QString::fromLatin1(field)))
                    edit->setText(QStringLiteral("1"));
            }
            // The button is found by its caption, so the loop does not depend on which Command
            // number a dialog gives it.
            for (QPushButton* button : d.findChildren<QPushButton*>()) {
                if (button->text() == QLatin1String("&Cancel"))
                    button->click();
            }
        });
        // The map holds plain function pointers to the showDialog instances. at() throws for a
        // name without an entry, so a new row needs a new opener.
        const std::map<QString, void (*)(const tags::DialogContext&)> openers{
            {"BGSOUND", tags::showDialog<tags::BgSoundDialog>},
            {"EMBED", tags::showDialog<tags::EmbedDialog>},
            {"APPLET", tags::showDialog<tags::AppletDialog>},
            {"MARQUEE", tags::showDialog<tags::MarqueeDialog>}};
        openers.at(form)(f.context());
        QCOMPARE(f.platform.modalDialogs, QStringList{form});
        // An empty queue proves that the script really ran; otherwise the unchanged document would
        // show nothing about cancelling.
        QVERIFY(f.platform.modalScripts.empty());
        QCOMPARE(f.bytes(), QByteArray("<P>x</P>"));
    }
};

// Widgets need an application object, which this macro creates; the tests of pure text functions
// do without one.
QTEST_MAIN(MultimediaDialogsTest)
#include "tst_multimediadialogs.moc"
