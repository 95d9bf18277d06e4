// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolbox/ToolboxPanels.h"
#include "toolbox/ToolboxWindow.h"
#include "ui/TextControl.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace orr;
using namespace orr::toolbox;

namespace {

// Drives a ToolboxWindow through its buttons, found by object name, and checks which panel shows,
// what a click writes into the target text and which signals go out. A category button such as
// Command5 brings up a panel whose own buttons have an underscore and an index in their names,
// like Command14_8. For writing, the tests give the window its custom buttons and its target
// first, then click. Descriptions and command requests are read from signal spies.
QPushButton* button(ToolboxWindow& box, const QString& name)
{
    auto* found = box.findChild<QPushButton*>(name);
    // Callers use the result at once, so the warning gives the missing name before a null pointer
    // is followed.
    if (!found)
        qWarning("no button %s", qPrintable(name));
    return found;
}

}  // namespace

class ToolboxWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheCustomPanel()
    {
        ToolboxWindow box;
        QCOMPARE(box.objectName(), QStringLiteral("TOOLBOX"));
        QCOMPARE(box.currentPanel(), QStringLiteral("Command4"));
        // isVisible() is false for every child until the window itself is shown, so the visibility
        // checks need this call; currentPanel() does not.
        box.show();
        QVERIFY(button(box, "Command1")->isVisible());
        QVERIFY(button(box, "Command4_4")->isVisible());
        QVERIFY(!button(box, "Command14_0")->isVisible());
    }

    void categoriesShowOnePanel()
    {
        ToolboxWindow box;
        box.show();
        button(box, "Command5")->click();
        // The panel's name is not that of the category button: clicking Command5 selects
        // Command14.
        QCOMPARE(box.currentPanel(), QStringLiteral("Command14"));
        QVERIFY(button(box, "Command14_8")->isVisible());
        QVERIFY(!button(box, "Command1")->isVisible());
        // Hidden quick buttons are disabled as well, and click() does nothing on a disabled
        // button.
        QVERIFY(!button(box, "Command1")->isEnabled());
        QVERIFY(!button(box, "Command4_0")->isVisible());
        button(box, "Command12")->click();
        QVERIFY(button(box, "Command2")->isVisible());
        QVERIFY(!button(box, "Command14_8")->isVisible());
    }

    void paragraphIndexSevenStandsFifth()
    {
        ToolboxWindow box;
        box.show();
        button(box, "Command6")->click();
        QList<QPushButton*> shown;
        for (QPushButton* b : box.findChildren<QPushButton*>()) {
            if (b->isVisible() && b->objectName().startsWith(QLatin1String("Command15_")))
                shown << b;
        }
        // findChildren() says nothing about the place on screen, so the buttons are put in order
        // from top to bottom by y().
        std::sort(shown.begin(), shown.end(), [](QPushButton* a, QPushButton* b) { return a->y() < b->y(); });
        QCOMPARE(shown.size(), 8);
        // Index 4 is the fifth from the top, although the button's own number is 7.
        QCOMPARE(shown[4]->objectName(), QStringLiteral("Command15_7"));
        QCOMPARE(shown[4]->text(), QStringLiteral("<HR>  -  Horizontal Rule"));
    }

    void quickButtons_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        // The data stream wants values of exactly the column's type, hence the LL on the numbers
        // in the rows.
        QTest::addColumn<qint64>("selStart");
        QTest::addColumn<qint64>("selEnd");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<qint64>("caret");
        // The caret ends between the tags: 2 plus the three characters of the opening tag is 5.
        QTest::newRow("P splits a word") << "Command1" << 2LL << 2LL << QByteArray("ab<P></P>cd") << 5LL;
        // With a selection the caret goes behind the closing tag: 1 + 3 + 2 + 4 = 10.
        QTest::newRow("P wraps a selection") << "Command1" << 1LL << 3LL << QByteArray("a<P>bc</P>d") << 10LL;
        QTest::newRow("HR replaces") << "Command2" << 1LL << 3LL << QByteArray("a<HR>d") << 5LL;
        QTest::newRow("BR inserts") << "Command3" << 4LL << 4LL << QByteArray("abcd<BR>") << 8LL;
        // An empty custom text still replaces the selection, so bc is removed and the caret stays
        // at 1.
        QTest::newRow("custom never loaded clears the selection") << "Command4_2" << 1LL << 3LL << QByteArray("ad") << 1LL;
        // Unlike P, a custom text is inserted as it stands and the caret goes behind all seven
        // characters, not between the tags.
        QTest::newRow("custom inserts its text") << "Command4_0" << 0LL << 0LL << QByteArray("<B></B>abcd") << 7LL;
        // clang-format on
    }
    void quickButtons()
    {
        QFETCH(QString, name);
        QFETCH(qint64, selStart);
        QFETCH(qint64, selEnd);
        // Declared before the window, which is given its address, so that it is destroyed after
        // it.
        ui::TextControl text;
        text.setAllBytes(QByteArray("abcd"));
        text.selectRange(selStart, selEnd);
        ToolboxWindow box;
        CustomButtons custom;
        custom.captions[0] = QStringLiteral("Bold");
        custom.texts[0] = QStringLiteral("<B></B>");
        box.setCustomButtons(custom);
        box.setTarget(&text);
        box.show();
        button(box, name)->click();
        QFETCH(QByteArray, after);
        QFETCH(qint64, caret);
        QCOMPARE(text.allBytes(), after);
        QCOMPARE(text.caretPosition(), caret);
        QCOMPARE(button(box, "Command4_0")->text(), QStringLiteral("Bold"));
    }

    void customTextInASingleByteDocument()
    {
        ui::TextControl text;
        // In this encoding the é must be written as the single byte E9; UTF-8 would take two, C3
        // A9. The window is not shown here, since click() needs a button that is enabled, not a
        // visible one.
        text.setEncoding(ui::TextEncoding::Windows1252);
        text.setAllBytes(QByteArray());
        ToolboxWindow box;
        CustomButtons custom;
        custom.texts[1] = QStringLiteral("\u00e9");
        box.setCustomButtons(custom);
        box.setTarget(&text);
        button(box, "Command4_1")->click();
        QCOMPARE(text.allBytes(), QByteArray("\xE9"));
    }

    void descriptionsAndReferenceButtons()
    {
        ToolboxWindow box;
        box.show();
        QSignalSpy described(&box, &ToolboxWindow::described);
        QSignalSpy commands(&box, &ToolboxWindow::commandRequested);
        QEvent enter(QEvent::Enter);
        // sendEvent() delivers at once and does not take the event over, so the spy can be read
        // straight away and the same event sent again.
        QCoreApplication::sendEvent(button(box, "Command13"), &enter);
        QCoreApplication::sendEvent(button(box, "Command4_0"), &enter);  // no description
        QCOMPARE(described.size(), 1);
        QCOMPARE(described[0][0].toString(), QStringLiteral("Displays miscellaneous toolbox "));
        button(box, "Command8")->click();
        QCoreApplication::sendEvent(button(box, "Command17_5"), &enter);
        QCOMPARE(described.last()[0].toString(),
                 QStringLiteral("Indicates that text is in monospaced typewriter font"));
        button(box, "Command17_0")->click();
        // One request in all: neither the events nor the click on the category button Command8
        // sends a command.
        QCOMPARE(commands.size(), 1);
        QCOMPARE(commands[0][0].toString(), QStringLiteral("Bold"));
    }

    void staysInsideItsWindow()
    {
        // Stands before the box, which becomes its child: the box is destroyed first and leaves
        // its parent, so the parent does not try to delete it.
        QWidget window;
        window.resize(400, 300);
        ToolboxWindow box;
        box.placeIn(&window, QPoint(5000, -20));
        QCOMPARE(box.parentWidget(), &window);
        // The right edge must lie within the 400 pixels. Should the box be wider than that, the
        // bound becomes its own width and only x = 0 passes.
        QVERIFY(box.x() >= 0 && box.x() + box.width() <= qMax(400, box.width()));
        QCOMPARE(box.y(), 0);
    }
};

QTEST_MAIN(ToolboxWindowTest)
#include "tst_toolboxwindow.moc"
