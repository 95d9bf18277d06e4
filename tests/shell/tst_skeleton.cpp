// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "shell/Skeleton.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace orr;
using namespace orr::test;

// The texts are built with a date from outside, the program's clock in most tests, so they can be
// compared byte for byte. The tests on new documents run the dialogs by script and then check the
// text, the caret, the modified mark and undo.
class TestSkeleton : public QObject {
    Q_OBJECT
private slots:
    void starterSkeletonText()
    {
        // A day below ten and an hour past noon show the padding and the twelve-hour clock: 7
        // becomes 07, and 21:05 becomes 09:05 PM.
        const QDateTime when(QDate(1997, 3, 7), QTime(21, 5));
        QCOMPARE(shell::creationStamp(when), QStringLiteral("<!-- Created on March 07, 1997  at 09:05 PM -->"));
        // The attributes are set directly behind "<BODY", so they must bring their own leading
        // blank; an empty string leaves a plain <BODY>.
        QCOMPARE(shell::starterSkeleton("T", " BGCOLOR=\"#FFFFFF\"", when),
                 QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>T</TITLE>\r\n</HEAD>\r\n\r\n"
                                "<!-- This HTML Document was created using Orrinta 5.1 for Windows -->\r\n"
                                "<!-- Created on March 07, 1997  at 09:05 PM -->\r\n\r\n"
                                "<BODY BGCOLOR=\"#FFFFFF\">\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>"));
        // The skeleton used at startup lacks the "created using" line; otherwise the two have the
        // same layout.
        QCOMPARE(shell::startupSkeleton("T", "", when),
                 QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>T</TITLE>\r\n</HEAD>\r\n\r\n"
                                "<!-- Created on March 07, 1997  at 09:05 PM -->\r\n\r\n"
                                "<BODY>\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>"));
    }

    void newDocumentAsksForTheTitle_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<bool>("closedByFrame");
        QTest::addColumn<QString>("title");
        QTest::newRow("typed, button") << "Home" << false << false << "Home";
        // The two defaults for an empty title differ by one character: confirming with Enter gives
        // a full stop at the end, the button does not.
        QTest::newRow("empty, button") << "" << false << false << "Document Title should be typed here";
        QTest::newRow("empty, enter") << "" << true << false << "Document Title should be typed here.";
        QTest::newRow("typed, enter") << "a<b>&c" << true << false << "a<b>&c";
        // Closing the dialog by its frame drops what was typed, and the title remembered from
        // before is used.
        QTest::newRow("closed by frame") << "ignored" << false << true << "previous";
    }
    void newDocumentAsksForTheTitle()
    {
        QFETCH(QString, typed);
        QFETCH(bool, byEnter);
        QFETCH(bool, closedByFrame);
        QFETCH(QString, title);
        TestProgram p;
        p.start();
        // Set after the start, so that the row closed by the frame has a known earlier title to
        // fall back to.
        p.app().shell().NewDocumentTitle = "previous";
        p.platform.modalScripts.push_back([&](QDialog& d) {
            QCOMPARE(d.objectName(), QStringLiteral("TITLE"));
            QCOMPARE(d.windowTitle(), QStringLiteral("Title of HTML Document"));
            QCOMPARE(d.findChild<QPushButton*>("Command1")->text(), QStringLiteral("&Next..."));
            auto* edit = d.findChild<QLineEdit*>("Text1");
            edit->setText(typed);
            if (closedByFrame)
                d.close();
            else if (byEnter)
                QTest::keyClick(edit, Qt::Key_Return);
            else
                click(d, "Command1");
        });
        p.main().toolbarButton("Command3D22")->click();
        QCOMPARE(p.active()->caption(), QStringLiteral("Untitled:2"));
        const QByteArray expected = shell::starterSkeleton(title, "", p.platform.clock).toUtf8();
        QCOMPARE(p.text()->allBytes(), expected);
        // The last 22 bytes are three line ends (6), </BODY> (7), a line end (2) and </HTML> (7).
        // The caret therefore stands at the start of the line right after <BODY>.
        QCOMPARE(p.text()->caretPosition(), expected.size() - 22);
        // Number 1 is the document from the start, so the new one is number 2. Being filled with
        // the skeleton does not count as a change.
        QVERIFY(!p.app().documents().window(2)->isModified());
        QCOMPARE(p.app().shell().BodyForNewDocument, 0);
        // Typing goes to the first empty line of the body.
        QTest::keyClick(p.text(), Qt::Key_X);
        QVERIFY(p.text()->allBytes().endsWith("<BODY>\r\nx\r\n\r\n\r\n</BODY>\r\n</HTML>"));
    }

    // New asks for the body after the title; its attributes reach the BODY
    // tag. Afterwards the same dialog from the menu writes into the document.
    void newDocumentAsksForTheBody()
    {
        TestProgram p;
        p.start();
        // The title is confirmed empty, which gives the default used in the expected text below.
        p.platform.modalScripts.push_back([](QDialog& d) { click(d, "Command1"); });
        p.platform.modalScripts.push_back([](QDialog& d) {
            QCOMPARE(d.objectName(), QStringLiteral("BGCOLOR"));
            d.findChild<QLineEdit*>("Text1")->setText("FF0000");
            d.findChild<QLineEdit*>("Text9")->setText("back.gif");
            click(d, "Command2");
        });
        p.main().toolbarButton("Command3D22")->click();
        QCOMPARE(p.platform.modalDialogs, (QStringList{"TITLE", "BGCOLOR"}));
        // BACKGROUND comes before BGCOLOR although the script fills them the other way round, and
        // the colour gains its "#".
        const QString attributes = QStringLiteral(" BACKGROUND=\"back.gif\" BGCOLOR=\"#FF0000\"");
        const QByteArray expected =
            shell::starterSkeleton("Document Title should be typed here", attributes, p.platform.clock).toUtf8();
        QCOMPARE(p.text()->allBytes(), expected);
        QCOMPARE(p.text()->caretPosition(), expected.size() - 22);
        QVERIFY(!p.active()->isModified());
        QCOMPARE(p.app().shell().BodyAttributes, attributes);

        p.platform.modalScripts.push_back([](QDialog& d) {
            d.findChild<QLineEdit*>("Text2")->setText("000000");
            click(d, "Command2");
        });
        trigger(*p.active(), "mnuBackBGcolor");
        const QByteArray body = "<BODY BACKGROUND=\"back.gif\" BGCOLOR=\"#FF0000\">";
        // mid(5) drops "<BODY" from the old tag. The new attribute has to stand right behind the
        // tag's name, with the old ones following unchanged.
        QVERIFY(p.text()->allBytes().contains("<BODY TEXT=\"#000000\"" + body.mid(5)));
        QVERIFY(p.active()->isModified());
    }

    void freshSkeletonClosesWithoutAsking()
    {
        TestProgram p;
        p.start();
        p.platform.modalScripts.push_back([](QDialog& d) { click(d, "Command1"); });
        // This opens a second document, and the close below takes that one away. The one from the
        // start remains, and since the skeleton is no change, no question is asked.
        trigger(*p.active(), "mnuTemplate");
        trigger(*p.active(), "FileClose");
        QVERIFY(p.platform.messages.isEmpty());
        QCOMPARE(p.main().documentWindows().size(), 1);
    }

    void aboutBox()
    {
        TestProgram p;
        p.start();
        p.platform.modalScripts.push_back([](QDialog& d) {
            QCOMPARE(d.objectName(), QStringLiteral("ABOUT"));
            QCOMPARE(d.windowTitle(), QStringLiteral("About Orrinta..."));
            QCOMPARE(d.findChild<QLabel*>("Label3")->text(), QStringLiteral("Orrinta Version 5.0a"));
            click(d, "Command1");
            // The click has already closed the dialog when it returns, so the result can be read
            // while still inside the script.
            QCOMPARE(d.result(), int(QDialog::Accepted));
        });
        trigger(*p.active(), "About");
        trigger(*p.active(), "FileClose");
        p.platform.modalScripts.push_back([](QDialog& d) { click(d, "Command1"); });
        // The same box again without a document, from the main window's own menu.
        triggerMain(p.main(), "About");
        QCOMPARE(p.platform.modalDialogs, (QStringList{"ABOUT", "ABOUT"}));
    }

    // The skeleton a new document starts with is no undo step.
    void undoAfterANewDocumentTakesBackOnlyTheUsersEdit_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("menu") << "mnuTemplate";
        QTest::newRow("toolbar") << "Command3D22";
    }
    void undoAfterANewDocumentTakesBackOnlyTheUsersEdit()
    {
        QFETCH(QString, command);
        TestProgram p;
        p.start();
        // The row's command is a menu entry when it begins with "mnu", otherwise the name of a
        // toolbar button; both must lead to the same state.
        if (command.startsWith(QLatin1String("mnu")))
            trigger(*p.active(), command);
        else
            p.main().toolbarButton(command)->click();
        // The new document is the second entry, so what follows is not checked against the one
        // from the start.
        QCOMPARE(p.active()->entry(), 2);
        const QByteArray skeleton = p.text()->allBytes();
        QVERIFY(skeleton.contains("</HTML>"));
        QVERIFY(!p.text()->isUndoAvailable());
        p.text()->replaceSelection("typed");
        trigger(*p.active(), "mnuUndo");
        QCOMPARE(p.text()->allBytes(), skeleton);
        // A second undo finds nothing left to take back. If filling in the skeleton had been
        // recorded, this step would empty the document.
        trigger(*p.active(), "mnuUndo");
        QCOMPARE(p.text()->allBytes(), skeleton);
    }
};

QTEST_MAIN(TestSkeleton)
#include "tst_skeleton.moc"
