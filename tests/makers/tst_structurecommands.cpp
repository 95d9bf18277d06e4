// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

using namespace orr;
using namespace orr::test;

// Runs the whole program under test support and checks that toolbar buttons and menu actions reach
// the right dialogs, and that what a dialog builds lands in the active document. Modal dialogs are
// answered by scripts, which must be queued before the click or trigger that opens them. Each test
// starts its own program, so documents and recorded dialogs do not carry over.
class StructureCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // The Table button tells what comes, asks for the size and opens the
    // grid; the table lands in the active document.
    void tableButtonWritesATable()
    {
        TestProgram p;
        p.start();
        p.text()->setAllBytes("");
        // Both scripts are queued ahead because the dialogs run inside the click; they are used in
        // order, the size dialog first, then the grid.
        p.platform.modalScripts.push_back([](QDialog& d) {
            QCOMPARE(d.objectName(), QStringLiteral("TABLESIZ"));
            d.findChild<QLineEdit*>("Text9")->setText("1");
            d.findChild<QLineEdit*>("Text10")->setText("1");
            click(d, "OKButton");
        });
        p.platform.modalScripts.push_back([](QDialog& d) {
            QCOMPARE(d.objectName(), QStringLiteral("TABLE"));
            d.findChild<QLineEdit*>("Text7")->setText("\u00e9");
            click(d, "Command1");
        });
        QToolButton* button = p.main().toolbarButton("Command3D8");
        QVERIFY(button->isEnabled());
        button->click();
        QCOMPARE(p.platform.messageTexts(),
                 QStringList{"Please set the initial size of the Table in Rows and Columns.  You may resize the "
                             "table while using Table Maker if you wish."});
        // The letter arrives as two UTF-8 bytes, C3 A9.
        QCOMPARE(p.text()->allBytes(), QByteArray("<TABLE>\r\n     <TR>\r\n          \xC3\xA9\r\n     </TR>\r\n"
                                                  "</TABLE>"));
        QVERIFY(p.active()->isModified());
    }

    void buttonsAndItemsOpenTheirDialogs_data()
    {
        // clang-format off
        QTest::addColumn<QString>("button");  // empty: by menu item only
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("form");
        QTest::newRow("form") << "Command3D15" << "mnuFormMaker" << "FORMELEM";
        QTest::newRow("bulleted") << "Command3D20" << "BulletList" << "BULLETED";
        QTest::newRow("numbered") << "Command3D29" << "NumList" << "NUMBERED";
        QTest::newRow("descriptive") << "Command3D30" << "DescriptList" << "DESCRIPT";
        // No toolbar button leads here, so the dialog is expected once instead of twice.
        QTest::newRow("directory") << "" << "DirectoryList" << "DIRECTRY";
        QTest::newRow("menu") << "" << "InteractList" << "INTERACT";
        // clang-format on
    }
    void buttonsAndItemsOpenTheirDialogs()
    {
        QFETCH(QString, button);
        QFETCH(QString, item);
        QFETCH(QString, form);
        TestProgram p;
        p.start();
        if (!button.isEmpty()) {
            QToolButton* face = p.main().toolbarButton(button);
            QVERIFY(face->isEnabled());
            face->click();
        }
        QAction* action = p.active()->action(item);
        QVERIFY(action->isEnabled());
        action->trigger();
        // The form opens once for the button and once for the menu item, so the bulleted row
        // expects BULLETED two times.
        QStringList expected{form};
        if (!button.isEmpty())
            expected << form;
        QCOMPARE(p.platform.modalDialogs, expected);
    }

    // A list item typed with a character the Windows-1252 document cannot
    // hold arrives as a numeric reference.
    void listsWriteIntoSingleByteDocuments()
    {
        TestProgram p;
        p.start();
        p.text()->setEncoding(ui::TextEncoding::Windows1252);
        p.text()->setAllBytes("");
        p.platform.modalScripts.push_back([](QDialog& d) {
            d.findChild<QPlainTextEdit*>("Text1")->setPlainText("a\u2192b");
            // Command3 writes the item as the last one, so the end tag follows although no start
            // tag was written before.
            click(d, "Command3");
        });
        p.active()->action("InteractList")->trigger();
        // U+2192 is 8594 in decimal; the letters around it stay as they are.
        QCOMPARE(p.text()->allBytes(), QByteArray("     <LI> a&#8594;b\r\n</MENU>"));
    }
};

QTEST_MAIN(StructureCommandsTest)
#include "tst_structurecommands.moc"
