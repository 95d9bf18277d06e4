// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "shell/DialogRegistry.h"
#include "ui/QtPlatform.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTimer>

using namespace orr;
using namespace orr::test;

namespace {

// Checks how help is asked for and what is then shown. The first tests run the program on a fake
// platform that records help requests, and compare the recorded kind, context number or topic with
// the one expected for a menu item or for F1 in a window or dialog. The next ones use
// ui::QtPlatform, so a real help window opens, and read from its browser which page it shows. The
// remaining tests read the help pages from the resources as text and compare their wording with
// what the program does.
QAction* mainMenuItem(TestProgram& p, const QString& name)
{
    for (QMenu* menu : p.main().mainMenus()) {
        if (auto* action = menu->findChild<QAction*>(name))
            return action;
    }
    return nullptr;
}

// Presses F1 in the widget, as the user does while it has the focus.
void pressF1(QWidget* widget)
{
    // A failed check in here marks the test as failed but returns only from this helper, so the
    // caller runs on. In a modal script that matters: the click that follows still happens.
    QVERIFY(widget);
    QWidget* window = widget->window();
    // Activation has to come first. A widget in an inactive window does not become
    // QApplication::focusWidget(), and the wait for the focus below would run into its timeout.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    widget->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), widget);
    QTest::keyClick(widget, Qt::Key_F1);
}

// Top-level widgets include hidden ones, so an empty list means that the help window is destroyed,
// not just closed from view. Callers that need it on screen check isVisible() themselves.
QList<QWidget*> helpWindows()
{
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("HelpWindow"))
            out << w;
    }
    return out;
}

// A window without a HelpBrowser child gives an empty string, so the caller's comparison fails
// instead of the test crashing.
QString shownPage(QWidget* help)
{
    auto* browser = help->findChild<QTextBrowser*>("HelpBrowser");
    return browser ? browser->source().toString() : QString();
}

}  // namespace

// Each test that runs the program builds its own TestProgram, or its own platform and app, so
// recorded requests and open windows do not carry over from one row to the next.
class TestHelp : public QObject {
    Q_OBJECT
private slots:
    void menuItems_data()
    {
        // clang-format off
        QTest::addColumn<bool>("mainMenu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("kind");
        // Compared only in rows of kind Context; the 0 in the Contents rows just fills the column.
        QTest::addColumn<int>("context");
        const int contents = int(ui::HelpRequest::Kind::Contents);
        const int context = int(ui::HelpRequest::Kind::Context);
        QTest::newRow("main, contents") << true << "Help" << "&Contents..." << contents << 0;
        QTest::newRow("main, tutorial") << true << "mnuTutorial" << "&Tutorial..." << context << 10;
        QTest::newRow("document, contents") << false << "Help" << "&Contents..." << contents << 0;
        QTest::newRow("document, tutorial") << false << "mnuTutorial" << "&Tutorial..." << context << 10;
        // clang-format on
    }
    void menuItems()
    {
        QFETCH(bool, mainMenu);
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(int, kind);
        QFETCH(int, context);
        TestProgram p;
        p.start();
        QAction* action = nullptr;
        if (mainMenu) {
            // The command goes through the active document, so this needs the one that start()
            // leaves open. After it the main window's item is tried with no document there.
            trigger(*p.active(), "mnuCloseAll");
            action = mainMenuItem(p, item);
        } else {
            action = p.active()->action(item);
        }
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        action->trigger();
        // A failed QCOMPARE leaves the test function, so the element read below exists. The count
        // also catches one click that asks for help twice.
        QCOMPARE(p.platform.helpRequests.size(), 1);
        QCOMPARE(int(p.platform.helpRequests[0].kind), kind);
        if (kind == int(ui::HelpRequest::Kind::Context))
            QCOMPARE(p.platform.helpRequests[0].context, context);
        QVERIFY(p.platform.messages.isEmpty());
    }

    void f1InDocumentText()
    {
        TestProgram p;
        p.start();
        // F1 reaches the text as a key press like others, so the bytes are kept to show that it
        // changed nothing there.
        const QByteArray before = p.text()->allBytes();
        pressF1(p.text());
        QCOMPARE(p.platform.helpRequests.size(), 1);
        QCOMPARE(p.platform.helpRequests[0].kind, ui::HelpRequest::Kind::Topic);
        QCOMPARE(p.platform.helpRequests[0].topic, QStringLiteral("MDICHILD"));
        QCOMPARE(p.text()->allBytes(), before);
    }

    void f1InMainWindowWithoutDocument()
    {
        TestProgram p;
        p.start();
        trigger(*p.active(), "mnuCloseAll");
        pressF1(&p.main());
        QCOMPARE(p.platform.helpRequests.size(), 1);
        QCOMPARE(p.platform.helpRequests[0].topic, QStringLiteral("HTMLMDI"));
    }

    void f1InModelessDialog_data()
    {
        // clang-format off
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("topic");
        QTest::newRow("find") << "mnuSFind" << "FIND";
        QTest::newRow("replace") << "mnuReplace" << "REPLACE";
        // clang-format on
    }
    // The dialogs are modeless: trigger() returns while the dialog is still open, and F1 can be
    // pressed from the test itself. The modal test below needs a script for this.
    void f1InModelessDialog()
    {
        QFETCH(QString, command);
        QFETCH(QString, topic);
        TestProgram p;
        p.start();
        trigger(*p.active(), command);
        // Read only after the command has run, since the command is what brings the dialog up.
        // Null and hidden both fail the check that follows.
        QDialog* dialog = command == QLatin1String("mnuSFind") ? p.app().findDialog().data()
                                                               : p.app().replaceDialog().data();
        QVERIFY(dialog && dialog->isVisible());
        pressF1(dialog->findChild<QLineEdit*>("Text1"));
        QCOMPARE(p.platform.helpRequests.size(), 1);
        QCOMPARE(p.platform.helpRequests[0].topic, topic);
    }

    void f1InModalDialog()
    {
        TestProgram p;
        p.start();
        // Queued before the command, because the dialog is up only while mnuFavURLs is being
        // handled. Inside the script F1 comes before the click, so that the request is made from
        // the open dialog.
        p.platform.modalScripts.push_back([&](QDialog& d) {
            pressF1(d.findChild<QLineEdit*>("Text1"));
            click(d, "Command2");
        });
        trigger(*p.active(), "mnuFavURLs");
        QCOMPARE(p.platform.helpRequests.size(), 1);
        QCOMPARE(p.platform.helpRequests[0].topic, QStringLiteral("FAVURLS"));
    }

    // The real platform opens one help window and shows each request's page in it.
    void realHelpWindow_data()
    {
        // clang-format off
        QTest::addColumn<int>("kind");
        // A row fills either context or topic, according to its kind, and leaves the other at 0 or
        // empty.
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("page");
        QTest::newRow("contents") << int(ui::HelpRequest::Kind::Contents) << 0 << "" << "index.html";
        QTest::newRow("tutorial") << int(ui::HelpRequest::Kind::Context) << 10 << "" << "tutorial.html";
        QTest::newRow("document window") << int(ui::HelpRequest::Kind::Topic) << 0 << "MDICHILD"
                                         << "document-window.html";
        QTest::newRow("find") << int(ui::HelpRequest::Kind::Topic) << 0 << "FIND" << "find.html";
        // clang-format on
    }
    void realHelpWindow()
    {
        QFETCH(int, kind);
        QFETCH(int, context);
        QFETCH(QString, topic);
        QFETCH(QString, page);
        {
            // The platform lives in this inner block so that the check after it can see what its
            // destruction leaves behind.
            ui::QtPlatform platform;
            // Given before the first request, so that the shell's topics are known when a name
            // such as MDICHILD has to lead to document-window.html.
            platform.setHelpTopics(shell::helpTopics());
            // This request opens the window and the next one has to reuse it. In the tutorial row
            // the window goes from index.html to tutorial.html, and the list must still hold one
            // window.
            platform.showHelp({ui::HelpRequest::Kind::Contents, 0, QString()});
            platform.showHelp({ui::HelpRequest::Kind(kind), context, topic});
            const QList<QWidget*> windows = helpWindows();
            QCOMPARE(windows.size(), 1);
            QVERIFY(windows[0]->isVisible());
            QCOMPARE(windows[0]->windowTitle(), QStringLiteral("Orrinta Help"));
            // Assistive technology sees a window with its title, not a filler.
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(windows[0]);
            QVERIFY(accessible);
            QCOMPARE(accessible->role(), QAccessible::Window);
            QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Orrinta Help"));
            // The row holds the bare file name, while the browser reports the full resource
            // address: find.html is compared as qrc:/help/find.html.
            QCOMPARE(shownPage(windows[0]), "qrc:/help/" + page);
            // The address says which page was asked for; this says that readable text came with
            // it.
            QVERIFY(!windows[0]->findChild<QTextBrowser*>("HelpBrowser")->toPlainText().trimmed().isEmpty());
        }
        QVERIFY(helpWindows().isEmpty());
    }

    // F1 and the Help menu through the real platform, end to end.
    void realHelpFromTheProgram()
    {
        // The app is built from the folder and the platform, so both are declared before it and
        // are destroyed after it.
        QTemporaryDir home;
        ui::QtPlatform platform;
        shell::App app(platform, home.path());
        shell::startUp(app);
        pressF1(app.ActiveDocument()->text());
        QList<QWidget*> windows = helpWindows();
        QCOMPARE(windows.size(), 1);
        QCOMPARE(shownPage(windows[0]), QStringLiteral("qrc:/help/document-window.html"));
        // The program's own window was active when F1 was pressed, so help has to come to the
        // front by itself. The wait is skipped when that has already happened.
        QVERIFY(windows[0]->isActiveWindow() || QTest::qWaitForWindowActive(windows[0]));
        trigger(*app.ActiveDocument(), "mnuTutorial");
        // The pointer in windows is from before this command. It is still good only because the
        // open window is reused, which the count confirms.
        QCOMPARE(helpWindows().size(), 1);
        QCOMPARE(shownPage(windows[0]), QStringLiteral("qrc:/help/tutorial.html"));
    }

    // Exit ends the program also while the help window is open. (Last: it
    // runs the application's own event loop and lets it quit.)
    void exitWhileHelpIsOpen()
    {
        QTemporaryDir home;
        ui::QtPlatform platform;
        shell::App app(platform, home.path());
        shell::startUp(app);
        trigger(*app.ActiveDocument(), "Help");
        QCOMPARE(helpWindows().size(), 1);
        QVERIFY(helpWindows()[0]->isVisible());
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        // Put off until the loop runs, because a quit asked for before exec() would be lost.
        QTimer::singleShot(0, &app.mainWindow(), [&app] { trigger(*app.ActiveDocument(), "FileExit"); });
        // Without a quit the loop would run on: stop it after a while.
        QTimer guard;
        guard.setSingleShot(true);
        // Code 1 tells a run stopped by the guard from a normal quit, which gives 0.
        connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        guard.start(3000);
        const int code = QApplication::exec();
        QCOMPARE(lastClosed.count(), 1);
        QCOMPARE(code, 0);
    }

    // The pages describe what the program does now: every dialog is built,
    // so no section that names one says it comes later.
    void noPageSaysADialogComesLater()
    {
        // Splitting at the headings gives one piece per section, so a dialog named in one section
        // is not blamed for a remark in another.
        static const QRegularExpression heading(QStringLiteral("<h[1-3]\\b"));
        static const QRegularExpression later(
            QStringLiteral("comes later|come later|later version|class=\"later\""));
        QStringList wrong;
        for (const QString& page : QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")})) {
            QFile file(QStringLiteral(":/help/") + page);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // simplified() turns line breaks and runs of blanks into single blanks, so a phrase
            // that the page wraps over two lines is still found.
            const QString html = QString::fromUtf8(file.readAll()).simplified();
            for (const QString& section : html.split(heading)) {
                if (!section.contains(later))
                    continue;
                for (const shell::DialogRow& row : shell::dialogRegistry()) {
                    // The caption is escaped as the page has to write it, so one with an ampersand
                    // matches too.
                    const QString named = QStringLiteral("<b>") + row.caption.toHtmlEscaped() +
                                          QStringLiteral("</b> dialog");
                    if (section.contains(named))
                        wrong << page + QStringLiteral(": ") + named;
                }
            }
        }
        // Offending places are collected first and reported together, each with its page, so one
        // run shows the whole list.
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // What the browser page says about previewing matches what F5 does.
    void browserPageMatchesThePreview_data()
    {
        QTest::addColumn<QString>("claim");
        // Whether the page must contain the phrase. Rows with false hold statements that must not
        // stand there.
        QTest::addColumn<bool>("true_");
        QTest::newRow("untitled documents need no saving") << "Save a new document before you preview it" << false;
        QTest::newRow("a temporary copy") << "temporary copy of its" << true;
        QTest::newRow("Yes opens no dialog yet") << "<b>Yes</b> opens Preferences" << false;
        QTest::newRow("All Files is chosen") << "<b>All Files (*.*)</b> chosen" << true;
        QTest::newRow("a failed save starts nothing") << "cannot be saved, the browser is not started" << true;
    }
    void browserPageMatchesThePreview()
    {
        QFETCH(QString, claim);
        QFETCH(bool, true_);
        QFile file(QStringLiteral(":/help/external-programs.html"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll()).simplified();
        // The phrase is matched word for word, so rewording the page means changing its row as
        // well.
        QCOMPARE(html.contains(claim), true_);
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
