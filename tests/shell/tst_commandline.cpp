// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "shell/CommandLine.h"
#include "shell/Skeleton.h"

#include <QDir>
#include <QFileInfo>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QUrl>

using namespace orr;
using namespace orr::test;

namespace {

// Checks how files named on a command line or dropped on the main window become open documents.
// Most tests write files into the folder of a TestProgram, start it with some names, and compare
// the window captions, the recent files in the main menus and what the fake platform recorded as
// messages and dialogs. Settings are written before the start, so that the program finds them when
// it decides what to open. The argument parser is tested by itself as a plain function. One test
// runs the real program as a child process and can only watch its output, exit code and settings
// file.
QStringList captions(TestProgram& p)
{
    QStringList out;
    for (document::DocumentWindow* doc : p.main().documentWindows())
        out << doc->caption();
    return out;
}

// The outer loop runs over the slot numbers, so the result is in slot order, newest first,
// whichever menu holds the item. Hidden slots are skipped, and the path comes from the action's
// data rather than from its displayed text. QAction::isVisible() is a property of the action, so
// no menu has to be open.
QStringList mainMenuRecentFiles(TestProgram& p)
{
    QStringList out;
    for (int i = 1; i <= 4; ++i) {
        for (QMenu* menu : p.main().mainMenus()) {
            auto* action = menu->findChild<QAction*>("mnuRecentFile_" + QString::number(i));
            if (action && action->isVisible())
                out << action->data().toString();
        }
    }
    return out;
}

}  // namespace

// Qt Test pairs each slot ending in _data with the slot of the same name and runs that test once
// per row. The TestProgram is a local of the test, so no row sees the documents or settings of
// another.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void namedFilesOpenInsteadOfTheStartUp_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::newRow("no settings file") << QByteArray();
        QTest::newRow("start dialog on") << QByteArray("[Miscellaneous]\r\nDocumentStartBox=on\r\n");
    }
    // Both rows expect the same result: names on the command line open directly, whether or not
    // the settings ask for the start dialog.
    void namedFilesOpenInsteadOfTheStartUp()
    {
        QFETCH(QByteArray, ini);
        TestProgram p;
        const QString one = p.path("one.htm");
        // The blank in the name shows that a path is kept whole, in the caption as well as in the
        // settings.
        const QString two = p.path("two words.htm");
        writeFile(one, "<P>one</P>");
        writeFile(two, "<P>two</P>\r\n");
        if (!ini.isEmpty())
            p.writeIni(ini);
        p.start({one, two});
        // With DocumentStartBox=on a start without names would show a dialog, so the empty list is
        // what proves that the names took its place.
        QVERIFY(p.platform.modalDialogs.isEmpty());
        QVERIFY(p.platform.fileRequests.isEmpty());
        QVERIFY(p.platform.messages.isEmpty());
        QCOMPARE(captions(p), (QStringList{one, two}));
        QCOMPARE(p.active()->caption(), two);
        // The bytes are compared whole, so the line end \r\n must survive loading unchanged.
        QCOMPARE(p.text()->allBytes(), QByteArray("<P>two</P>\r\n"));
        QVERIFY(!p.app().documents().window(p.active()->entry())->isModified());
        // Noted like Open: the last one named is the newest.
        QCOMPARE(mainMenuRecentFiles(p), (QStringList{two, one}));
        // The search text spans both entries, so they must stand next to each other, in this
        // order, each ended by \r\n.
        QVERIFY(p.readIni().contains("RecentFile1=" + two.toUtf8() + "\r\nRecentFile2=" + one.toUtf8() + "\r\n"));
    }

    void missingFile_data()
    {
        // clang-format off
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("startDialog");
        QTest::addColumn<QStringList>("opened");  // "" stands for the start-up document
        QTest::newRow("only a missing file") << QStringList{"gone.htm"} << false << QStringList{""};
        QTest::newRow("only a missing file, start dialog on") << QStringList{"gone.htm"} << true << QStringList{""};
        QTest::newRow("missing and present") << QStringList{"gone.htm", "here.htm"} << true
                                             << QStringList{"here.htm"};
        // clang-format on
    }
    // Names that cannot be opened are reported, and the normal start-up happens only if no named
    // file opened at all.
    void missingFile()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, startDialog);
        QFETCH(QStringList, opened);
        TestProgram p;
        writeFile(p.path("here.htm"), "here");
        if (startDialog)
            p.writeIni("[Miscellaneous]\r\nDocumentStartBox=on\r\n");
        QStringList files;
        for (const QString& name : names)
            files << p.path(name);
        // The start dialog, when it comes, asks for a new document.
        p.platform.modalScripts.push_back([](QDialog& d) { click(d, "Command1"); });
        p.start(files);
        // The whole list is compared, so there is exactly one message in each row, also when
        // another file opens.
        QCOMPARE(p.platform.messageTexts(), QStringList{"Can't open file: " + p.path("gone.htm")});
        const bool startUp = opened == QStringList{""};
        // The dialog needs both conditions. In the row "missing and present" the setting is on,
        // but here.htm opens, so START must not appear.
        QCOMPARE(p.platform.modalDialogs.contains("START"), startUp && startDialog);
        if (startUp) {
            QCOMPARE(captions(p), QStringList{"Untitled:1"});
            // Only the start without a dialog is compared with the skeleton. The fake clock is
            // passed in so that both texts are made from the same time.
            if (!startDialog) {
                QCOMPARE(p.text()->allBytes(),
                         shell::startupSkeletonWithoutTitle(QString(), p.platform.clock).toUtf8());
            }
            // A file that failed to open must not enter the recent files.
            QVERIFY(mainMenuRecentFiles(p).isEmpty());
        } else {
            QCOMPARE(captions(p), QStringList{p.path("here.htm")});
            QCOMPARE(mainMenuRecentFiles(p), QStringList{p.path("here.htm")});
        }
    }

    // A name typed in a terminal is relative to the folder the program was
    // started in, not to the working directory of the settings.
    void relativeNameFromTheStartingFolder()
    {
        TestProgram p;
        QTemporaryDir site;
        writeFile(site.filePath("page.htm"), "<P>site</P>");
        // The current directory is changed after the TestProgram is built and just before the
        // start, so it is the one in force when "page.htm" is resolved. The caption must then be
        // the absolute path in that folder.
        QDir::setCurrent(site.path());
        p.start({"page.htm"});
        QVERIFY2(p.platform.messages.isEmpty(), qPrintable(p.platform.messageTexts().join('|')));
        QCOMPARE(captions(p), QStringList{QDir(site.path()).filePath("page.htm")});
    }

    // The drop goes through the same two events a real drag sends, enter and then drop.
    // sendEvent() delivers them synchronously, so the results can be checked at once.
    void droppedFilesOpen()
    {
        TestProgram p;
        const QString one = p.path("one.htm");
        const QString two = p.path("two.htm");
        writeFile(one, "1");
        writeFile(two, "2");
        p.start();
        QMimeData mime;
        // The web address between the two files must be passed over without a message and without
        // stopping the second file from opening.
        mime.setUrls({QUrl::fromLocalFile(one), QUrl("https://example.org/page.htm"), QUrl::fromLocalFile(two)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&p.main(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&p.main(), &drop);
        // The start-up document stays open in front of the dropped files, which follow in the
        // order of the URLs.
        QCOMPARE(captions(p), (QStringList{"Untitled:1", one, two}));
        QCOMPARE(mainMenuRecentFiles(p), (QStringList{two, one}));
        QVERIFY(p.platform.messages.isEmpty());
    }

    // Only --help and --version are options; "--" ends them; every other
    // argument is a file, in order.
    void parsedArguments_data()
    {
        // clang-format off
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("version");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("files") << QStringList{"a.htm", "b c.htm"} << false << false << QStringList{"a.htm", "b c.htm"};
        QTest::newRow("help") << QStringList{"--help"} << true << false << QStringList{};
        // An option does not stop the parsing: the name after -h is still collected.
        QTest::newRow("short help") << QStringList{"-h", "a.htm"} << true << false << QStringList{"a.htm"};
        QTest::newRow("version") << QStringList{"--version"} << false << true << QStringList{};
        QTest::newRow("toolkit options are files")
            << QStringList{"-reverse", "-session", "notes.htm"} << false << false
            << QStringList{"-reverse", "-session", "notes.htm"};
        // The first "--" is consumed and ends the options, so "--help" and the second "--" both
        // come out as files and help stays false.
        QTest::newRow("after --, options are files")
            << QStringList{"a.htm", "--", "--help", "--"} << false << false << QStringList{"a.htm", "--help", "--"};
        QTest::newRow("order kept around an option") << QStringList{"-x", "--version", "y"} << false << true
                                                     << QStringList{"-x", "y"};
        // The toolkit's options are not read, so there is no help about them.
        QTest::newRow("no help-all") << QStringList{"--help-all"} << false << false << QStringList{"--help-all"};
        // clang-format on
    }
    void parsedArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, help);
        QFETCH(bool, version);
        QFETCH(QStringList, files);
        // The parser takes the full argument list, with the program name first. That name must not
        // come back among the files.
        const shell::CommandLineRequest request = shell::parseCommandLine(QStringList{"orrinta"} + arguments);
        QCOMPARE(request.help, help);
        QCOMPARE(request.version, version);
        QCOMPARE(request.files, files);
    }

    // The program itself: --help and --version answer and end; names after
    // the toolkit's own options reach the program (it notes each opened file
    // in the settings at once, which is how the test sees them).
    void theProgramsCommandLine()
    {
        QTemporaryDir dir;
        const QString program = QStringLiteral(ORRINTA_PROGRAM);
        QProcess run;
        // The child's error output goes to the test's own, where the sanitizer
        // run finds reports of undefined behaviour (which go nowhere else).
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The settings go to the temporary folder, where the test reads them below, and not to
        // those of the user.
        env.insert("ORRINTA_HOME", dir.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        run.setProcessEnvironment(env);
        run.setWorkingDirectory(dir.path());

        // --help and --version answer without a display to start.
        QProcessEnvironment headless = env;
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            headless.remove(name);
        run.setProcessEnvironment(headless);
        run.start(program, {"--help"});
        QVERIFY(run.waitForFinished(20000));
        // An exit code means something only after a normal exit, so the status is checked first.
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
        const QString usage = QString::fromLocal8Bit(run.readAllStandardOutput());
        QVERIFY2(usage.startsWith("Usage: " + QFileInfo(program).fileName() + " [options] [--] [files...]\n"),
                 qPrintable(usage));
        QVERIFY2(usage.contains("--version") && usage.contains("--help") && !usage.contains("help-all"),
                 qPrintable(usage));
        run.start(program, {"--version"});
        QVERIFY(run.waitForFinished(20000));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
        QCOMPARE(QString::fromLocal8Bit(run.readAllStandardOutput()), QStringLiteral("Orrinta 5.0a\n"));
        // Opening files needs a display platform again, so the offscreen one is restored for the
        // next run.
        run.setProcessEnvironment(env);

        // These files are named like options and lie in the child's working directory, so the bare
        // arguments below resolve to them.
        for (const char* name : {"-session", "notes.htm", "-reverse", "--help"})
            writeFile(QDir(dir.path()).filePath(name), "<P>x</P>");
        run.start(program, {"-session", "notes.htm", "-reverse", "--", "--help"});
        QVERIFY(run.waitForStarted());
        const QString ini = QDir(dir.path()).filePath("orrint.ini");
        // The last file named is noted last, as the newest.
        const QByteArray newest = "RecentFile1=" + QDir(dir.path()).filePath("--help").toUtf8() + "\r\n";
        // With documents open the program does not end by itself, so the test polls the settings
        // file for up to 20 seconds instead of waiting for an exit.
        QTRY_VERIFY_WITH_TIMEOUT(readFile(ini).contains(newest), 20000);
        // The child is ended before the last reading, so the file can no longer change under the
        // checks.
        run.kill();
        run.waitForFinished();
        const QByteArray stored = readFile(ini);
        // The leading "=" and the closing \r\n make each match a complete value, whatever number
        // its entry has.
        for (const char* name : {"-session", "notes.htm", "-reverse", "--help"})
            QVERIFY2(stored.contains("=" + QDir(dir.path()).filePath(name).toUtf8() + "\r\n"), stored.constData());
    }

    void dragWithoutLocalFilesIsRefused()
    {
        TestProgram p;
        p.start();
        QMimeData mime;
        mime.setUrls({QUrl("https://example.org/")});
        // Text is offered as well, to show that neither a web address nor plain text makes the
        // window accept the drag.
        mime.setText("some text");
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // The event starts out refused, so only the window's own handling could turn it into an
        // accepted one.
        enter.ignore();
        QCoreApplication::sendEvent(&p.main(), &enter);
        QVERIFY(!enter.isAccepted());
    }
};

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
