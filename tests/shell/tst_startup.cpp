// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "shell/Skeleton.h"
#include "ui/Settings.h"
#include "ui/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

using namespace orr;
using namespace orr::test;

// Most tests write a settings file or none, queue the answers and dialog scripts, start the
// program and look at the windows, the messages and the file. What happens during the start has to
// be prepared before it; the test of the stored window position runs the program twice on one
// folder instead.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void withoutSettingsFile()
    {
        // No settings file is written here, so all values checked below are the program's
        // defaults.
        TestProgram p;
        p.start();
        QVERIFY(p.platform.messages.isEmpty());
        QVERIFY(p.platform.modalDialogs.isEmpty());
        QCOMPARE(p.main().caption(), QStringLiteral("Orrinta 5.0a"));
        QVERIFY(p.main().windowTitle().startsWith(QStringLiteral("Orrinta 5.0a")));
        QCOMPARE(p.main().pos(), QPoint(0, 0));
        QCOMPARE(p.main().size(), QGuiApplication::primaryScreen()->geometry().size());
        QCOMPARE(p.main().documentWindows().size(), 1);
        QCOMPARE(p.active()->caption(), QStringLiteral("Untitled:1"));
        const QByteArray expected = shell::startupSkeletonWithoutTitle(QString(), p.platform.clock).toUtf8();
        QCOMPARE(p.text()->allBytes(), expected);
        // The expected text comes from the program's own function, so these checks pin its title,
        // date and body tag to fixed words.
        QVERIFY(expected.contains("<TITLE>Document Title should go here</TITLE>\r\n"));
        QVERIFY(expected.contains("<!-- Created on March 07, 1997  at 09:05 PM -->"));
        QVERIFY(expected.contains("\r\n<BODY>\r\n"));
        // After the caret come three line ends, </BODY>, a line end and </HTML>, 6 + 7 + 2 + 7
        // bytes, so it stands on the first line inside the body.
        QCOMPARE(p.text()->caretPosition(), expected.size() - 22);
        QVERIFY(!p.app().documents().window(1)->isModified());
        QCOMPARE(p.app().settings().EditorFontName, QStringLiteral("MS Sans Serif"));
        QCOMPARE(p.app().settings().EditorFontSize, 10);
        QCOMPARE(p.app().settings().WorkingDir, p.dir.path());
        QCOMPARE(p.app().settings().ImageDir, p.dir.path());
        // Starting with the defaults must not create the file.
        QVERIFY(!QFile::exists(p.app().iniPath()));
        // The document's own menu bar stands in for the main menu.
        QCOMPARE(p.main().menuBar()->actions().size(), 8);
        QCOMPARE(p.main().menuBar()->actions().at(2)->text(), QStringLiteral("&Insert HTML"));
        QCOMPARE(p.main().findChild<QLabel*>("Panel3D6")->text(), QString::number(expected.size()) + " bytes");
    }

    void emptyWorkingDirectoryWarnsOnce()
    {
        TestProgram p;
        // Both keys are there with empty values, and together they give one message, not two.
        p.writeIni("[Directory]\r\nWorkingDirectory=\r\nImageDirectory=\r\n");
        p.start();
        QCOMPARE(p.platform.messageTexts(), QStringList{"Working Directory statements not found in INI file."});
        QCOMPARE(p.platform.messages[0].title, QStringLiteral("Orrinta"));
        QCOMPARE(p.platform.messages[0].buttons, ui::Buttons::Ok);
    }

    void startDialogNewDocument()
    {
        TestProgram p;
        p.writeIni("[Miscellaneous]\r\nDocumentStartBox=on\r\n");
        // The three scripts are used up in the order they are queued, so this order is also the
        // order in which the dialogs must appear.
        p.platform.modalScripts.push_back([](QDialog& d) {
            QCOMPARE(d.objectName(), QStringLiteral("START"));
            QCOMPARE(d.windowTitle(), QStringLiteral("Starting your document"));
            click(d, "Command1");
        });
        p.platform.modalScripts.push_back([](QDialog& d) {
            QCOMPARE(d.objectName(), QStringLiteral("TITLE"));
            // Characters with a meaning in HTML, to see that the title reaches the skeleton as
            // typed.
            d.findChild<QLineEdit*>("Text1")->setText("My <Page> & more");
            click(d, "Command1");
        });
        // The body colours come after the title, before the window exists.
        p.platform.modalScripts.push_back([&p](QDialog& d) {
            QCOMPARE(d.objectName(), QStringLiteral("BGCOLOR"));
            // This runs while the start is still going on, with the document's text not yet made;
            // that is how the colour can be in it from the beginning.
            QVERIFY(p.main().documentWindows().isEmpty());
            d.findChild<QLineEdit*>("Text1")->setText("FFFFFF");
            click(d, "Command2");
        });
        p.start();
        QCOMPARE(p.platform.modalDialogs, (QStringList{"START", "TITLE", "BGCOLOR"}));
        QCOMPARE(p.app().shell().BodyForNewDocument, 0);
        const QByteArray expected =
            shell::startupSkeleton("My <Page> & more", " BGCOLOR=\"#FFFFFF\"", p.platform.clock).toUtf8();
        QCOMPARE(p.text()->allBytes(), expected);
        // The document made at the start uses the startup skeleton, which has no "created using"
        // line, even when it was asked for by the start dialog.
        QVERIFY(!expected.contains("created using"));
        QCOMPARE(p.text()->caretPosition(), expected.size() - 22);
        QVERIFY(!p.app().documents().window(1)->isModified());
    }

    void startDialogOpenThenCancel()
    {
        TestProgram p;
        p.writeIni("[Miscellaneous]\r\nDocumentStartBox=on\r\n");
        // Command2 is the choice to open a file. No file answer is queued, which stands for a
        // cancelled file dialog.
        p.platform.modalScripts.push_back([](QDialog& d) { click(d, "Command2"); });
        p.start();
        QCOMPARE(p.platform.fileRequests.size(), 1);
        QCOMPARE(p.platform.fileRequests[0].title, QStringLiteral("Open"));
        QCOMPARE(p.main().documentWindows().size(), 1);
        QCOMPARE(p.active()->caption(), QStringLiteral("Untitled:1"));
        // After a cancelled choice the document is truly empty; the skeleton is not put in.
        QCOMPARE(p.text()->byteLength(), 0);
    }

    void startDialogOpenChoosesFile()
    {
        TestProgram p;
        writeFile(p.path("page.htm"), "<P>hello</P>\r\n");
        p.writeIni("[Miscellaneous]\r\nDocumentStartBox=on\r\n");
        // Closing the start dialog by its frame counts as the open choice.
        p.platform.modalScripts.push_back([](QDialog& d) { d.reject(); });
        // The file answer has to wait in the queue before the start, because the file dialog
        // follows directly on the start dialog.
        p.platform.fileAnswers.push_back(p.path("page.htm"));
        p.start();
        QCOMPARE(p.main().documentWindows().size(), 2);
        QCOMPARE(p.active()->caption(), p.path("page.htm"));
        QCOMPARE(p.text()->allBytes(), QByteArray("<P>hello</P>\r\n"));
    }

    void positionWrittenAtExitAndRestored_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::newRow("positive") << QPoint(71, 40);
        // Coordinates left of or above the screen's corner are legal, and they are stored in a
        // different form from positive ones.
        QTest::newRow("negative") << QPoint(-4, -8);
    }
    void positionWrittenAtExitAndRestored()
    {
        QFETCH(QPoint, position);
        QTemporaryDir home;
        QByteArray ini;
        {
            // The first run has a block of its own, so its program is gone before the second one
            // starts on the same folder. The folder outlives both.
            FakePlatform platform;
            shell::App app(platform, home.path());
            shell::startUp(app);
            app.mainWindow().move(position);
            app.mainWindow().resize(640, 480);
            app.mainWindow().close();
            QVERIFY(!app.mainWindow().isVisible());
            // Read right after the close, so the values must have been written by closing the
            // window and not by the program's end.
            ini = readFile(app.iniPath());
        }
        const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
        // The file holds twips, 1440 to the inch. On a screen with 96 dots per inch a pixel is 15
        // twips, so a width of 640 is stored as 9600.
        auto twips = [&](int px) { return ui::pixelsToTwips(px, dpi); };
        // A number that is not negative gets a blank where the minus sign would stand: 600 is
        // stored as " 600", and -60 as "-60".
        auto stored = [](int v) { return v < 0 ? QByteArray::number(v) : " " + QByteArray::number(v); };
        QVERIFY2(ini.contains("LeftXCoord=" + stored(twips(position.x())) + "\r\n"), ini);
        QVERIFY2(ini.contains("LeftYCoord=" + stored(twips(position.y())) + "\r\n"), ini);
        QVERIFY(ini.contains("WindowXSize=" + stored(twips(640)) + "\r\n"));
        QVERIFY(ini.contains("[Window]\r\n"));

        // The second run shares nothing with the first but the folder, so position and size can
        // come from the file alone.
        FakePlatform platform;
        shell::App app(platform, home.path());
        shell::startUp(app);
        QCOMPARE(app.mainWindow().pos(), position);
        QCOMPARE(app.mainWindow().size(), QSize(640, 480));
    }

    // Settings that cannot be written are lost: the user hears of it once
    // per run, with the file and the reason.
    void settingsWriteFailureIsShownOnce_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder in its place") << true << "it is a folder";
        QTest::newRow("read-only") << false << "the file is read-only";
    }
    void settingsWriteFailureIsShownOnce()
    {
        QFETCH(bool, folder);
        QFETCH(QString, reason);
        TestProgram p;
        if (folder) {
            // A folder under the file's name makes the write fail by another road than missing
            // permission, and the message must give its own reason.
            QVERIFY(QDir().mkdir(p.app().iniPath()));
        } else {
            p.writeIni("[Font]\r\nFontsize=10\r\n");
            // Taken away after the file is written and before the start, so the settings can be
            // read but not stored.
            QFile::setPermissions(p.app().iniPath(), QFile::ReadOwner | QFile::ReadUser);
        }
        writeFile(p.path("a.htm"), "a");
        writeFile(p.path("b.htm"), "b");
        p.start();
        // Two files are opened and then the program is closed, so there is more than one occasion
        // to store something, while the count below allows one message.
        for (const char* name : {"a.htm", "b.htm"}) {
            p.platform.fileAnswers.push_back(p.path(name));
            trigger(*p.active(), "FileOpen");
        }
        p.platform.answers.push_back(ui::Answer::No);
        p.main().close();
        QCOMPARE(p.platform.messages.size(), 1);
        const FakePlatform::Message& message = p.platform.messages[0];
        QVERIFY2(message.text.contains(p.app().iniPath()) && message.text.contains(reason),
                 qPrintable(message.text));
        QCOMPARE(message.icon, ui::Icon::Exclamation);
    }

    // A window stored where no screen is any more comes back onto one.
    void positionOffEveryScreenComesBack()
    {
        TestProgram p;
        // At 96 dots per inch this is a corner at 60000, 4000 pixels and a size of 400 by 300, a
        // window that would fit a screen if it were not so far away.
        p.writeIni(
            "[Window]\r\nLeftXCoord= 900000\r\nLeftYCoord= 60000\r\nWindowXSize= 6000\r\n"
            "WindowYSize= 4500\r\n");
        p.start();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
        // The size is kept as stored; bringing the window back changes its position alone.
        QCOMPARE(p.main().size(), QSize(ui::twipsToPixels(6000, dpi), ui::twipsToPixels(4500, dpi)));
        QVERIFY2(screen.contains(QRect(p.main().pos(), p.main().size())),
                 qPrintable(QStringLiteral("%1,%2").arg(p.main().x()).arg(p.main().y())));
    }

    // Hand-edited sizes beyond any screen, and a font no line of which
    // fits one: what is used is what a screen can show, and the file gets
    // back what was used.
    void outOfRangeSettingsAreHeldAndWrittenBackAsUsed()
    {
        TestProgram p;
        p.writeIni(
            "[Font]\r\nFontsize=30000\r\n[Window]\r\nLeftXCoord= 0\r\nLeftYCoord= 0\r\n"
            "WindowXSize= 99999999\r\nWindowYSize= 491505\r\n");
        p.start();
        // The font size is held at the limit, not thrown away for the default.
        QCOMPARE(p.text()->fontSize(), double(ui::kMaxFontSize));
        // The limit for the window is the area around all screens together, so a window may be
        // larger than one of them.
        QRect screens;
        for (const QScreen* screen : QGuiApplication::screens())
            screens = screens.united(screen->availableGeometry());
        QVERIFY(p.main().width() <= screens.width() && p.main().height() <= screens.height());
        // Taken before closing, because this is the size that has to be found in the file
        // afterwards.
        const QSize used = p.main().size();
        p.platform.answers.push_back(ui::Answer::No);
        p.main().close();
        const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
        const QByteArray ini = p.readIni();
        // The file now holds the twips of the size in use, with the blank of a positive number,
        // and no longer the 99999999 it was given.
        QVERIFY2(ini.contains("WindowXSize= " + QByteArray::number(ui::pixelsToTwips(used.width(), dpi)) + "\r\n"),
                 ini.constData());
        QVERIFY2(ini.contains("WindowYSize= " + QByteArray::number(ui::pixelsToTwips(used.height(), dpi)) + "\r\n"),
                 ini.constData());
    }

    void exitCancelledKeepsRunningAndWritesNothing()
    {
        TestProgram p;
        p.start();
        // The edit makes the document a changed one, so that leaving has something to ask about.
        p.text()->replaceSelection("x");
        p.platform.answers.push_back(ui::Answer::Cancel);
        trigger(*p.active(), "FileExit");
        QVERIFY(p.main().isVisible());
        QCOMPARE(p.main().documentWindows().size(), 1);
        // A completed exit writes the window's position; a cancelled one must stop before that, so
        // no file may appear.
        QVERIFY(!QFile::exists(p.app().iniPath()));
        QCOMPARE(p.platform.messages.size(), 1);
    }

    void closingLastWindowDisablesDocumentButtons()
    {
        TestProgram p;
        p.start();
        trigger(*p.active(), "FileClose");
        QVERIFY(p.main().documentWindows().isEmpty());
        // Without a document the main window's own three menus are back, in place of the eight
        // that come with a document.
        QCOMPARE(p.main().menuBar()->actions().size(), 3);
        QCOMPARE(p.main().menuBar()->actions().at(0)->text(), QStringLiteral("&File"));
        // These buttons need a document to work on and must be off; the two in the next loop stay
        // on, so that there is a way to get one.
        for (const char* name : {"Command3D25", "Command3D13", "Command3D9", "Command3D1", "Command3D27"})
            QVERIFY2(!p.main().toolbarButton(name)->isEnabled(), name);
        for (const char* name : {"Command3D22", "Command3D23"})
            QVERIFY2(p.main().toolbarButton(name)->isEnabled(), name);
        triggerMain(p.main(), "mnuClean");
        // The number of the closed document is free again, so the new one is Untitled:1 and not
        // Untitled:2.
        QCOMPARE(p.active()->caption(), QStringLiteral("Untitled:1"));
        QVERIFY(p.main().toolbarButton("Command3D9")->isEnabled());
        QCOMPARE(p.main().menuBar()->actions().size(), 8);
    }

    void toolTipsFollowThePointer()
    {
        TestProgram p;
        p.start();
        auto* tip = p.main().findChild<QLineEdit*>("txtToolTip");
        QVERIFY(!tip->isVisible());
        QToolButton* bold = p.main().toolbarButton("Command3D9");
        QCOMPARE(bold->accessibleName(), QStringLiteral("Bold"));
        QCOMPARE(p.main().toolbarButton("Command3D13")->accessibleName(), QStringLiteral("Cut"));
        // The position is local to the widget, and the same event can therefore be sent to several
        // of them in turn.
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // The event is handled before this call returns and no timer can fire in between, so the
        // check that follows sees the state before the delay.
        QCoreApplication::sendEvent(bold, &move);
        // A pointer passing over a button shows no tip: it waits for the pointer to rest.
        QVERIFY(!tip->isVisible());
        // This lets events run until the tip's delay is over.
        QTRY_VERIFY(tip->isVisible());
        QCOMPARE(tip->text(), QStringLiteral("Bold"));
        // The tip begins at the middle of its button and stands below it, which holds for the
        // upper row.
        QCOMPARE(tip->x(), bold->x() + bold->width() / 2);
        QVERIFY(tip->y() > bold->y() + bold->height());
        // A lower-row tip stands above its button.
        QToolButton* anchor = p.main().toolbarButton("Command3D18");
        QCoreApplication::sendEvent(anchor, &move);
        // The button's own tip, then what replaces the <A NAME> it writes for a destination.
        QTRY_COMPARE(tip->text(), QStringLiteral("Insert Source and Destination Anchors  Obsolete in HTML today: "
                                                 "instead of NAME, use ID."));
        QVERIFY(tip->y() + tip->height() < anchor->y());
        // Leaving the buttons for the area around them hides the tip at once; no wait is allowed
        // here.
        QCoreApplication::sendEvent(p.main().findChild<QWidget*>("Picture1"), &move);
        QVERIFY(!tip->isVisible());
    }

    void everyToolTipShowsItsWholeText()
    {
        TestProgram p;
        p.start();
        auto* tip = p.main().findChild<QLineEdit*>("txtToolTip");
        // The tips' delay is not what is tested here: without it, 30 tips take no time.
        p.main().findChild<QTimer*>("Timer1")->setInterval(0);
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        for (QToolButton* button : p.main().findChildren<QToolButton*>()) {
            // Buttons without a tip text would never show one, and waiting for it would fail the
            // test.
            if (!button->property("tip").isValid())
                continue;
            // A tip left over from the button before would satisfy the wait below at once, with
            // the wrong text.
            tip->hide();
            QCoreApplication::sendEvent(button, &move);
            QTRY_VERIFY(tip->isVisible());
            const int needed = tip->fontMetrics().horizontalAdvance(tip->text());
            // The width must be more than the bare text needs, since the box's frame and margins
            // take some of it.
            QVERIFY2(tip->width() > needed, qPrintable(tip->text()));
        }
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
