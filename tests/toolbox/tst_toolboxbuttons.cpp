// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolbox/ToolboxButtons.h"

#include <QTest>

using namespace orr::toolbox;

// Feeds loadToolboxButtons() small files as bytes and checks the captions and texts it leaves in a
// CustomButtons. The scan looks for one key at a time, Button4 to Button9, and array index 0
// belongs to the first key. Lines that are not the awaited entry are passed over, while an awaited
// entry that is malformed ends the scan. Slots it has not reached keep what they held.
class ToolboxButtonsTest : public QObject {
    Q_OBJECT
private slots:
    void scan_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("texts");
        // Five null strings, which compare equal to empty ones.
        const QStringList none(5);
        QTest::newRow("one entry") << QByteArray("[ToolBox Buttons]\r\nButton4=Bold,<B></B>\r\n")
                                   << QStringList{"Bold", "", "", "", ""} << QStringList{"<B></B>", "", "", "", ""};
        QTest::newRow("all five, any section, any case")
            << QByteArray("button4=a,1\nx\n[Other]\nBUTTON5=b,2\r\nButton6=c,3\nButton7=d,4\nButton8=e,5\nButton9=f,6\n")
            << QStringList{"a", "b", "c", "d", "e"} << QStringList{"1", "2", "3", "4", "5"};
        // Button6 comes by while Button5 is awaited and is passed over. Button5 is then found, but
        // no Button6 follows, so its slot stays empty.
        QTest::newRow("rising order only") << QByteArray("Button4=a,1\nButton6=c,3\nButton5=b,2\n")
                                           << QStringList{"a", "b", "", "", ""} << QStringList{"1", "2", "", "", ""};
        // Button4 is awaited to the end, so neither later entry is taken.
        QTest::newRow("a gap stops nothing but loads nothing")
            << QByteArray("Button5=b,2\nButton6=c,3\n") << none << none;
        // The split is at the first comma only: caption A, text B,C.
        QTest::newRow("commas after the first stay in the text")
            << QByteArray("Button4=A,B,C\n") << QStringList{"A", "", "", "", ""} << QStringList{"B,C", "", "", "", ""};
        QTest::newRow("empty caption") << QByteArray("Button4=,<HR>\n") << QStringList{"", "", "", "", ""}
                                       << QStringList{"<HR>", "", "", "", ""};
        // The first Button4 ends the scan at once, so the sound one below it is not read.
        QTest::newRow("no comma ends the scan") << QByteArray("Button4=Bold\nButton4=x,y\nButton5=b,2\n") << none << none;
        // What was loaded before the bad line stays: Button4 is kept and Button6 is not reached.
        QTest::newRow("comma before = ends the scan")
            << QByteArray("Button4=a,1\nButton5,x=y\nButton6=c,3\n")
            << QStringList{"a", "", "", "", ""} << QStringList{"1", "", "", "", ""};
        // An empty text still makes a complete entry, so the scan moves on to Button5.
        QTest::newRow("entry without a value") << QByteArray("Button4=a,\nButton5=b,2\n")
                                               << QStringList{"a", "b", "", "", ""} << QStringList{"", "2", "", "", ""};
        // clang-format on
    }
    void scan()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, texts);
        CustomButtons buttons;
        loadToolboxButtons(file, buttons);
        // The expected lists need an item for each of the kCustomButtonCount slots.
        for (int i = 0; i < kCustomButtonCount; ++i) {
            QCOMPARE(buttons.captions[std::size_t(i)], captions[i]);
            QCOMPARE(buttons.texts[std::size_t(i)], texts[i]);
        }
    }

    void entriesNotReachedKeepTheirValues()
    {
        CustomButtons buttons;
        buttons.captions = {"old4", "old5", "old6", "old7", "old8"};
        buttons.texts = {"t4", "t5", "t6", "t7", "t8"};
        // Button4 is stored before Button5 fails for want of a comma, and it is not undone: slot 0
        // changes and the rest stay.
        loadToolboxButtons("Button4=new,N\nButton5=bad\n", buttons);
        QCOMPARE(buttons.captions[0], QStringLiteral("new"));
        QCOMPARE(buttons.texts[0], QStringLiteral("N"));
        QCOMPARE(buttons.captions[1], QStringLiteral("old5"));
        QCOMPARE(buttons.texts[4], QStringLiteral("t8"));
    }
};

QTEST_APPLESS_MAIN(ToolboxButtonsTest)
#include "tst_toolboxbuttons.moc"
