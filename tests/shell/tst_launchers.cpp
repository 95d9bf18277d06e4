// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "ui/QtPlatform.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

using namespace orr;
using namespace orr::test;

namespace {

// Checks how the program starts the browser, FTP client, image mapper and printer program named in
// its settings file. If the file names none, the launcher says so, asks for a program, stores the
// choice and starts it. The first tests use a fake platform, which takes queued answers and
// records messages, file requests and started programs; the launcher texts below feed their shared
// rows. The tests whose names begin with real use ui::QtPlatform, with a true file dialog and true
// processes.
const QString kFilter = QStringLiteral("All Files (*.*)|*.*|EXE Files (*.exe)|*.exe|BAT Files (*.bat)|*.bat");
// A settings file that exists but names no program.
const QByteArray kIniWithoutPrograms = "[Font]\r\nFontsize=10\r\n";

// What one launcher is expected to say. line1 and line2 appear together in the first-use message,
// title heads the selection dialog, and failure is the question asked when a stored program does
// not start.
struct LauncherText {
    // Spelled as the program writes it to the settings file. Reading ignores letter case, so
    // FTPclient here and FTPClient in a file are the same key.
    const char* key;
    const char* line1;
    const char* line2;
    const char* title;
    const char* failure;
};

// The wording differs in small ways between the launchers, Preference here and Preferences for the
// FTP client, and is compared exactly. That is why each text is written out and not built from a
// pattern.
constexpr LauncherText kBrowser{
    "Browser", "Browser statement not found in INI file.", "Select the file/path of the browser you wish to use.",
    "Select Browser...",
    "Could not locate browser using the specified path/filename found in the INI file.  Check your Preference "
    "settings.  Would you like to view your settings now?"};
constexpr LauncherText kFtp{
    "FTPclient", "FTP Client statement not found in INI file.",
    "Select the file/path of the FTP Client you wish to use.", "Select FTP Client...",
    "Could not locate FTP Client using the specified path/filename found in the INI file.  Check your Preferences "
    "settings.  Would you like to view your settings now?"};
constexpr LauncherText kMapper{
    "ImageMapper", "Image Mapper statement not found in INI file.",
    "Select the file/path of the Image Mapper you wish to use.", "Select Image Mapper...",
    "Could not locate Image Mapping software using the specified path/filename found in the INI file.  Check your "
    "Preference settings.  Would you like to view your settings now?"};
constexpr LauncherText kPrinter{
    "Printer", "Program used to print documents not found in INI file.",
    "Select the file/path of the Printer program you wish to use.", "Select Printer Program...",
    "Could not locate Printer program using the specified path/filename found in the INI file.  Check your "
    "Preferences settings.  Would you like to view your settings now?"};

// The toolbar button or document menu item that starts a launcher.
void launch(TestProgram& p, const QString& via)
{
    // The names tell the two kinds apart: toolbar buttons begin with Command3D, and other names
    // are taken as menu items of the active document. Such an item therefore needs an open
    // document, while a button works without one.
    if (via.startsWith(QLatin1String("Command3D"))) {
        QToolButton* button = p.main().toolbarButton(via);
        QVERIFY2(button, qPrintable(via));
        // click() on a disabled button does nothing, so without this check the test would fail
        // later, at a missing message, and hide the cause.
        QVERIFY2(button->isEnabled(), qPrintable(via + " is disabled"));
        button->click();
    } else {
        trigger(*p.active(), via);
    }
}

// Values are matched to columns by position, so this order and the one in addLauncherRow() have to
// change together.
void addLauncherColumns()
{
    QTest::addColumn<QString>("via");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<bool>("browser");
}

void addLauncherRow(const char* via, const LauncherText& t)
{
    // The browser is recognised by its address, which works because the constant itself arrives by
    // reference; a copy of it would give false. The control's name is also the row's name.
    QTest::newRow(via) << via << t.key << t.line1 << t.line2 << t.title << t.failure << (&t == &kBrowser);
}

// The toolbar buttons, and with `menus` also the document menu items.
void addLauncherRows(bool menus)
{
    addLauncherColumns();
    addLauncherRow("Command3D21", kBrowser);
    addLauncherRow("Command3D7", kFtp);
    addLauncherRow("Command3D19", kMapper);
    addLauncherRow("Command3D24", kPrinter);
    // Without the menus there are four rows, one for each launcher; with them eight, each launcher
    // reached in two ways.
    if (!menus)
        return;
    addLauncherRow("BrowseLink", kBrowser);
    addLauncherRow("mnuFTP", kFtp);
    addLauncherRow("mnuimagemap", kMapper);
    addLauncherRow("FilePrint", kPrinter);
}

}  // namespace

class TestLaunchers : public QObject {
    Q_OBJECT
private slots:
    void firstUse_data() { addLauncherRows(true); }
    void firstUse()
    {
        QFETCH(QString, via);
        QFETCH(QString, key);
        QFETCH(QString, line1);
        QFETCH(QString, line2);
        QFETCH(QString, title);
        QFETCH(bool, browser);
        TestProgram p;
        // The file has to exist, even without a program in it. With no file the launcher stops at
        // another message, as settingsFileMissing() shows.
        p.writeIni(kIniWithoutPrograms);
        p.start();
        // Queued before launch(), because message, selection and start all happen within that
        // call. The blank in the name shows that a path is neither cut nor split there.
        p.platform.fileAnswers.push_back(QStringLiteral("/usr/bin/chosen program"));
        launch(p, via);

        QCOMPARE(p.platform.messages.size(), 1);
        const FakePlatform::Message& m = p.platform.messages[0];
        // Both lines come in one message, joined by carriage return and line feed, not as two
        // messages.
        QCOMPARE(m.text, line1 + "\r\n" + line2);
        QCOMPARE(m.title, QStringLiteral("Orrinta"));
        QCOMPARE(m.buttons, ui::Buttons::Ok);
        QCOMPARE(m.icon, ui::Icon::None);

        QCOMPARE(p.platform.fileRequests.size(), 1);
        const ui::FileDialogRequest& r = p.platform.fileRequests[0];
        QCOMPARE(r.kind, ui::FileDialogRequest::Kind::Open);
        QCOMPARE(r.title, title);
        QCOMPARE(r.filter, kFilter);
        // Counting starts at 1, so this is All Files, the first pair in kFilter.
        QCOMPARE(r.filterIndex, 1);
        QCOMPARE(r.initialDir, QStringLiteral("/usr/bin"));

        // The old bytes stay as they were and the new section goes after them: Font with its
        // Fontsize line first, then Applications with the key and the chosen path.
        QCOMPARE(p.readIni(),
                 kIniWithoutPrograms + "[Applications]\r\n" + key.toUtf8() + "=/usr/bin/chosen program\r\n");
        QCOMPARE(p.platform.started.size(), 1);
        QCOMPARE(p.platform.started[0].program, QStringLiteral("/usr/bin/chosen program"));
        if (browser) {
            // The browser alone gets an argument, a file holding the document's bytes. The other
            // launchers start their program with none.
            QCOMPARE(p.platform.started[0].arguments.size(), 1);
            QCOMPARE(readFile(p.platform.started[0].arguments[0]), p.text()->allBytes());
        } else {
            QCOMPARE(p.platform.started[0].arguments, QStringList());
        }

        // The next use finds the stored program and asks nothing.
        launch(p, via);
        // The counts of messages and file requests stay at 1 while the starts go from 1 to 2, so
        // the path came from the settings file. No second answer is queued for it either.
        QCOMPARE(p.platform.messages.size(), 1);
        QCOMPARE(p.platform.fileRequests.size(), 1);
        QCOMPARE(p.platform.started.size(), 2);
        QCOMPARE(p.platform.started[1].program, QStringLiteral("/usr/bin/chosen program"));
    }

    void settingsFileMissing_data() { addLauncherRows(false); }
    // Leaving out writeIni() is the whole setup: a test program starts with no settings file.
    void settingsFileMissing()
    {
        QFETCH(QString, via);
        TestProgram p;
        p.start();
        launch(p, via);
        QCOMPARE(p.platform.messageTexts(), QStringList{"INI file not found."});
        QCOMPARE(p.platform.messages[0].title, QStringLiteral("Orrinta"));
        QCOMPARE(p.platform.messages[0].buttons, ui::Buttons::Ok);
        // With no file to store a choice in, none is asked for, and the launcher does not create
        // the file.
        QVERIFY(p.platform.fileRequests.isEmpty());
        QVERIFY(p.platform.started.isEmpty());
        QVERIFY(!QFile::exists(p.app().iniPath()));
    }

    void selectionCancelled_data() { addLauncherRows(false); }
    void selectionCancelled()
    {
        QFETCH(QString, via);
        QFETCH(QString, line1);
        TestProgram p;
        p.writeIni(kIniWithoutPrograms);
        p.start();
        // No file answer is queued, and the fake platform treats that as a cancelled dialog.
        launch(p, via);
        QCOMPARE(p.platform.messages.size(), 1);
        QVERIFY(p.platform.messages[0].text.startsWith(line1));
        QCOMPARE(p.platform.fileRequests.size(), 1);
        QVERIFY(p.platform.started.isEmpty());
        // Compared byte for byte: cancelling must not leave an empty section or a key without a
        // value.
        QCOMPARE(p.readIni(), kIniWithoutPrograms);
    }

    // The programs that need no document also start from the main window alone.
    void withoutDocument_data()
    {
        // clang-format off
        QTest::addColumn<QString>("via");
        QTest::addColumn<QString>("key");
        QTest::newRow("FTP") << "Command3D7" << "FTPclient";
        QTest::newRow("Mapper") << "Command3D19" << "ImageMapper";
        // clang-format on
    }
    void withoutDocument()
    {
        QFETCH(QString, via);
        QFETCH(QString, key);
        TestProgram p;
        p.writeIni(kIniWithoutPrograms);
        p.start();
        trigger(*p.active(), "mnuCloseAll");
        // The rows use toolbar buttons only, since launch() would follow this null pointer for a
        // menu item.
        QVERIFY(!p.active());
        launch(p, via);  // cancelled selection: nothing to give the focus to
        QVERIFY(p.platform.started.isEmpty());
        // The first launch stored nothing, so the second asks again and this time gets an answer.
        p.platform.fileAnswers.push_back(QStringLiteral("/usr/bin/tool"));
        launch(p, via);
        QCOMPARE(p.platform.started.size(), 1);
        QVERIFY(p.readIni().contains(key.toUtf8() + "=/usr/bin/tool\r\n"));
    }

    // A chosen program that does not start leaves the choice stored, without a message.
    void chosenProgramFailsQuietly_data() { addLauncherRows(false); }
    void chosenProgramFailsQuietly()
    {
        QFETCH(QString, via);
        QFETCH(QString, key);
        TestProgram p;
        p.writeIni(kIniWithoutPrograms);
        p.start();
        // The fake platform still records the attempt and then reports failure, which is why one
        // start is counted below.
        p.platform.startSucceeds = false;
        p.platform.fileAnswers.push_back(QStringLiteral("/usr/bin/broken"));
        launch(p, via);
        // The one message is the first-use text. A failure adds no second one here, unlike for a
        // program that was already stored, see storedProgramCannotStart().
        QCOMPARE(p.platform.messages.size(), 1);
        QCOMPARE(p.platform.started.size(), 1);
        QVERIFY(p.readIni().contains(key.toUtf8() + "=/usr/bin/broken\r\n"));
    }

    void storedProgramCannotStart_data() { addLauncherRows(false); }
    // Here the path comes from the settings file and not from a choice just made, so the failure
    // is reported and the user is offered the preferences.
    void storedProgramCannotStart()
    {
        QFETCH(QString, via);
        QFETCH(QString, key);
        QFETCH(QString, failure);
        TestProgram p;
        const QByteArray ini = "[Applications]\r\n" + key.toUtf8() + "=/nowhere/deleted-program\r\n";
        p.writeIni(ini);
        p.start();
        p.platform.startSucceeds = false;
        // Yes opens the preferences (cancelled here by the empty script queue).
        p.platform.answers.push_back(ui::Answer::Yes);
        launch(p, via);
        QCOMPARE(p.platform.started.size(), 1);
        QCOMPARE(p.platform.started[0].program, QStringLiteral("/nowhere/deleted-program"));
        QCOMPARE(p.platform.messages.size(), 1);
        const FakePlatform::Message& m = p.platform.messages[0];
        QCOMPARE(m.text, failure);
        // All four launchers share this title; only the text under it differs.
        QCOMPARE(m.title, QStringLiteral("Incorrect Browser path/filename"));
        QCOMPARE(m.buttons, ui::Buttons::YesNo);
        // The launcher does not fall back to the selection dialog when a stored program fails. The
        // way to another program leads through the preferences.
        QVERIFY(p.platform.fileRequests.isEmpty());
        QCOMPARE(p.platform.modalDialogs, QStringList{"OPTIONS"});
        // Neither the failure nor the cancelled preferences may touch the stored line.
        QCOMPARE(p.readIni(), ini);
    }

    // A key with nothing after it counts as no program, so the first-use questions come again. The
    // answer fills the existing line: Browser= becomes Browser=/usr/bin/b, with no second line or
    // section added.
    void emptyValueAsksAgain()
    {
        TestProgram p;
        p.writeIni("[Applications]\r\nBrowser=\r\n");
        p.start();
        p.platform.fileAnswers.push_back(QStringLiteral("/usr/bin/b"));
        launch(p, "Command3D21");
        QCOMPARE(p.platform.messageTexts(), QStringList{"Browser statement not found in INI file.\r\n"
                                                        "Select the file/path of the browser you wish to use."});
        QCOMPARE(p.readIni(), QByteArray("[Applications]\r\nBrowser=/usr/bin/b\r\n"));
        QCOMPARE(p.platform.started.size(), 1);
    }

    // The launchers scan lines for the key, whatever the section; letter
    // case is ignored; the value starts after the character that follows
    // the key; the last matching line wins.
    void lineScan_data()
    {
        QTest::addColumn<QString>("via");
        // Raw bytes, so that the line ends, and a missing one at the end, reach the file exactly
        // as written.
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("program");
        QTest::newRow("FTPClient as the preferences spell it")
            << "Command3D7" << QByteArray("[Applications]\r\nFTPClient=/opt/ftp/client\r\n") << "/opt/ftp/client";
        // The value runs to the end of the line, blank included, and a line that stands before or
        // without any section counts too.
        QTest::newRow("browser in small letters, no section")
            << "BrowseLink" << QByteArray("browser=/usr/bin/web browser\r\n") << "/usr/bin/web browser";
        QTest::newRow("Printer in another section")
            << "Command3D24" << QByteArray("[Font]\r\nPrinter=/usr/bin/lpr\r\n") << "/usr/bin/lpr";
        // The match covers the seven letters of Printer, the next character, X, is skipped as if
        // it were the equals sign, and the value is what remains: the equals sign and the path.
        QTest::newRow("key merely beginning with Printer")
            << "FilePrint" << QByteArray("[Applications]\r\nPrinterX=/usr/bin/lp\r\n") << "=/usr/bin/lp";
        QTest::newRow("any sign after the key")
            << "FilePrint" << QByteArray("[Applications]\r\nPrinter:/usr/bin/lp\r\n") << "/usr/bin/lp";
        // Both lines match, as case and section do not matter, and the later one replaces the
        // earlier: /second is started, not /first.
        QTest::newRow("last Printer line wins")
            << "Command3D24" << QByteArray("[Applications]\r\nPrinter=/first\r\n[Other]\r\nPRINTER=/second\r\n")
            << "/second";
        QTest::newRow("ImageMapper without a final line end")
            << "mnuimagemap" << QByteArray("[Applications]\r\nImageMapper=/usr/bin/mapper") << "/usr/bin/mapper";
    }
    void lineScan()
    {
        QFETCH(QString, via);
        QFETCH(QByteArray, ini);
        QFETCH(QString, program);
        TestProgram p;
        p.writeIni(ini);
        p.start();
        launch(p, via);
        QVERIFY(p.platform.messages.isEmpty());
        QCOMPARE(p.platform.started.size(), 1);
        QCOMPARE(p.platform.started[0].program, program);
        // Reading does not tidy the file: other spellings, double keys and a missing line end
        // stay.
        QCOMPARE(p.readIni(), ini);
    }

    void browserOnEmptyDocument_data()
    {
        QTest::addColumn<QString>("via");
        QTest::addColumn<bool>("withSettings");
        // With no settings file the message is still the one about the empty document, so that
        // check comes before the settings are read.
        QTest::newRow("View, no settings file") << "Command3D21" << false;
        QTest::newRow("Link to Browser") << "BrowseLink" << true;
    }
    void browserOnEmptyDocument()
    {
        QFETCH(QString, via);
        QFETCH(bool, withSettings);
        TestProgram p;
        if (withSettings)
            p.writeIni("[Applications]\r\nBrowser=/usr/bin/b\r\n");
        p.start();
        trigger(*p.active(), "mnuClean");
        // Makes sure of the precondition: a page with any bytes in it would be launched instead of
        // refused.
        QCOMPARE(p.text()->byteLength(), 0);
        launch(p, via);
        QCOMPARE(p.platform.messageTexts(), QStringList{"Open a file in order to link to browser."});
        QCOMPARE(p.platform.messages[0].title, QStringLiteral("Orrinta"));
        QCOMPARE(p.platform.messages[0].buttons, ui::Buttons::Ok);
        QVERIFY(p.platform.started.isEmpty());
        QVERIFY(p.platform.fileRequests.isEmpty());
    }

    void browserOnModifiedDocument_data()
    {
        // clang-format off
        QTest::addColumn<ui::Answer>("answer");
        QTest::addColumn<QString>("saveAs");       // the name given to Save As, "" when cancelled
        QTest::addColumn<QString>("startedWith");  // "" when nothing starts
        QTest::newRow("yes, save as") << ui::Answer::Yes << "saved.htm" << "saved.htm";
        QTest::newRow("yes, then cancel save as") << ui::Answer::Yes << "" << "";
        // The folder missing does not exist, so the save fails after a name was given, and the
        // browser must not start.
        QTest::newRow("yes, save as fails") << ui::Answer::Yes << "missing/saved.htm" << "";
        // With No the browser gets page.htm as it stands on disk, with the old text and not the
        // edited one.
        QTest::newRow("no") << ui::Answer::No << "" << "page.htm";
        QTest::newRow("cancel") << ui::Answer::Cancel << "" << "";
        // clang-format on
    }
    void browserOnModifiedDocument()
    {
        QFETCH(ui::Answer, answer);
        QFETCH(QString, saveAs);
        QFETCH(QString, startedWith);
        // True only for the row in which a file is really written; the name inside the missing
        // folder does not count.
        const bool saveAsAnswered = saveAs == QLatin1String("saved.htm");
        TestProgram p;
        const QString page = p.path("page.htm");
        writeFile(page, "<P>old</P>");
        p.writeIni("[Applications]\r\nBrowser=/usr/bin/b\r\n");
        p.start();
        // First of up to two answers. FileOpen takes this one and Save As the one queued later, so
        // their order matters.
        p.platform.fileAnswers.push_back(page);
        trigger(*p.active(), "FileOpen");
        p.text()->setAllBytes("<P>new</P>");
        // Makes sure that the document counts as changed; otherwise no question would be asked and
        // the checks below would test nothing.
        QVERIFY(p.app().documents().window(p.active()->entry())->isModified());
        p.platform.answers.push_back(answer);
        // For the empty name nothing is queued, and so Save As is cancelled.
        if (!saveAs.isEmpty())
            p.platform.fileAnswers.push_back(p.path(saveAs));
        launch(p, "BrowseLink");

        // The question about saving is always there; the failed save adds a message of its own.
        QCOMPARE(p.platform.messages.size(), saveAs.startsWith(QLatin1String("missing")) ? 2 : 1);
        const FakePlatform::Message& m = p.platform.messages[0];
        // The break here is a line feed followed by a carriage return, the reverse of the launcher
        // messages.
        QCOMPARE(m.text, "The text in [" + page + "] has changed.\n\rDo you want to save the changes?");
        QCOMPARE(m.title, QStringLiteral("Orrinta 5.0a"));
        QCOMPARE(m.buttons, ui::Buttons::YesNoCancel);
        QCOMPARE(m.icon, ui::Icon::Exclamation);
        // Open, then Save As only after Yes.
        QCOMPARE(p.platform.fileRequests.size(), answer == ui::Answer::Yes ? 2 : 1);
        if (answer == ui::Answer::Yes)
            QCOMPARE(p.platform.fileRequests[1].title, QStringLiteral("Save As"));

        // Even after Yes the opened file keeps its old text, because saving goes through Save As
        // to another name.
        QCOMPARE(readFile(page), QByteArray("<P>old</P>"));
        QCOMPARE(QFile::exists(p.path("saved.htm")), saveAsAnswered);
        if (saveAsAnswered) {
            // Saving ends the last line: the 10 bytes of the text become 12 on disk. The temporary
            // copy for an unnamed document gets no such addition.
            QCOMPARE(readFile(p.path("saved.htm")), QByteArray("<P>new</P>\r\n"));
            QCOMPARE(p.active()->caption(), p.path("saved.htm"));
        }
        if (startedWith.isEmpty()) {
            QVERIFY(p.platform.started.isEmpty());
        } else {
            QCOMPARE(p.platform.started.size(), 1);
            QCOMPARE(p.platform.started[0].program, QStringLiteral("/usr/bin/b"));
            QCOMPARE(p.platform.started[0].arguments, QStringList{p.path(startedWith)});
        }
    }

    // A browser cannot show "Untitled:1": an unnamed document goes to it as
    // a temporary .htm file holding exactly the text.
    void browserOnUnnamedDocument_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::newRow("unmodified") << false;
        QTest::newRow("modified, not saved") << true;
    }
    void browserOnUnnamedDocument()
    {
        QFETCH(bool, modified);
        // Declared outside the block, so the path is still known once the program and its
        // temporary file should be gone.
        QString preview;
        {
            TestProgram p;
            p.writeIni("[Applications]\r\nBrowser=/usr/bin/b\r\n");
            p.start();
            if (modified) {
                // A two-byte UTF-8 letter and a last line without an end: either would show if the
                // copy were converted or completed on its way to the file.
                p.text()->setAllBytes("<P>caf\xc3\xa9</P>\r\nno line end");
                p.platform.answers.push_back(ui::Answer::No);
            }
            const QByteArray text = p.text()->allBytes();
            launch(p, "Command3D21");
            // An unmodified document goes to the browser without a question; a modified one asks
            // once, and No sends the unsaved text all the same.
            QCOMPARE(p.platform.messages.size(), modified ? 1 : 0);
            QVERIFY(p.platform.fileRequests.isEmpty());
            QCOMPARE(p.platform.started.size(), 1);
            QCOMPARE(p.platform.started[0].arguments.size(), 1);
            preview = p.platform.started[0].arguments[0];
            QVERIFY2(preview.endsWith(QLatin1String(".htm")), qPrintable(preview));
            // A started program need not resolve names against the same folder, so a relative path
            // would not be enough.
            QVERIFY(QFileInfo(preview).isAbsolute());
            QCOMPARE(readFile(preview), text);
            // The temporary copy is no save: the document keeps its caption and its modified
            // state.
            QCOMPARE(p.active()->caption(), QStringLiteral("Untitled:1"));
            QCOMPARE(p.app().documents().window(1)->isModified(), modified);
        }
        QVERIFY2(!QFile::exists(preview), "the preview outlived the program");
    }

    void functionKeys_data()
    {
        // clang-format off
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("program");
        QTest::newRow("F5") << int(Qt::Key_F5) << "BrowseLink" << "&Link to Browser" << "/usr/bin/b";
        QTest::newRow("F7") << int(Qt::Key_F7) << "mnuimagemap" << "Open &Image Mapper" << "/usr/bin/m";
        QTest::newRow("F8") << int(Qt::Key_F8) << "mnuFTP" << "Open &FTP Client" << "/usr/bin/f";
        // clang-format on
    }
    void functionKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QString, program);
        TestProgram p;
        // All three programs are set, each with its own path, so a key tied to the wrong launcher
        // starts a recognisably wrong program.
        p.writeIni("[Applications]\r\nBrowser=/usr/bin/b\r\nImageMapper=/usr/bin/m\r\nFTPclient=/usr/bin/f\r\n");
        p.start();
        QCOMPARE(p.active()->action(item)->text(), caption);
        p.main().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p.main()));
        // The widget that takes the focus need not be text() itself, so the key goes to whatever
        // QApplication reports as focused. This needs the active window waited for above.
        p.text()->giveFocus();
        QVERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(p.platform.started.size(), 1);
        QCOMPARE(p.platform.started[0].program, program);
    }

    // Programs carry no .exe ending here: the real selection dialog opens
    // on "All Files" in /usr/bin and returns a chosen name without a dot.
    void realSelectionDialog()
    {
        ui::QtPlatform platform;
        ui::FileDialogRequest request;
        request.kind = ui::FileDialogRequest::Kind::Open;
        request.title = QStringLiteral("Select Browser...");
        request.filter = kFilter;
        request.filterIndex = 1;
        request.initialDir = QStringLiteral("/usr/bin");
        // Filled in while the dialog is open and checked after fileDialog() has returned, when the
        // dialog can no longer be asked.
        QString title, folder, selectedFilter;
        int filterCount = 0;
        QTimer poll;
        // fileDialog() does not return until the dialog is closed, so the answer has to come from
        // a timer running inside the dialog's own event loop.
        connect(&poll, &QTimer::timeout, this, [&] {
            // Answered only once it is shown and running, so a loaded machine
            // cannot make the answer arrive before the dialog listens.
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible())
                return;
            // Stopped before anything else, so that no later tick answers a second time.
            poll.stop();
            title = d->windowTitle();
            folder = d->directory().absolutePath();
            selectedFilter = d->selectedNameFilter();
            filterCount = d->nameFilters().size();
            // Typed into the name box: selecting in a folder still being read is not immediate.
            d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("/usr/bin/env"));
            // Called by name, because accept() is protected in QFileDialog.
            QMetaObject::invokeMethod(d, "accept");
            // Never hang the run: a dialog that did not take the answer is closed.
            QTimer::singleShot(5000, d, [d] { static_cast<QDialog*>(d)->reject(); });
        });
        poll.start(10);
        const std::optional<QString> chosen = platform.fileDialog(request);
        QCOMPARE(title, request.title);
        QCOMPARE(folder, QStringLiteral("/usr/bin"));
        QVERIFY2(selectedFilter.startsWith(QLatin1String("All Files (*.*)")), qPrintable(selectedFilter));
        // kFilter holds three pairs of name and pattern, split at the bars; each pair becomes one
        // filter.
        QCOMPARE(filterCount, 3);
        QVERIFY(chosen);
        QCOMPARE(*chosen, QStringLiteral("/usr/bin/env"));
    }

    // The real platform passes each argument as it is, with no shell between.
    void realProgramGetsArgumentsUnchanged()
    {
        QTemporaryDir dir;
        // The program's own path is as awkward as its arguments: blanks and both kinds of quotes
        // in the folder, an apostrophe in the script's name.
        const QString folder = dir.filePath("folder with blanks 'and' \"quotes\"");
        QVERIFY(QDir().mkpath(folder));
        const QString script = folder + "/it's a program.sh";
        // The script writes one argument per line to args.txt beside itself. It fills a .part file
        // first and renames it at the end, so once args.txt exists it is complete.
        writeFile(script,
                  "#!/bin/sh\n"
                  "out=\"$(dirname -- \"$0\")/args.txt\"\n"
                  ": > \"$out.part\"\n"
                  "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out.part\"; done\n"
                  "mv -- \"$out.part\" \"$out\"\n");
        QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // A shell in between would expand the variable, the star and the backquotes, split at
        // blanks and drop the empty third entry. The last entry checks letters outside ASCII.
        const QStringList arguments{QStringLiteral("a b 'c' \"d\" $HOME; rm -rf x | y & z"),
                                    QStringLiteral("/w/My Site/index & more.htm"),
                                    QString(),
                                    QStringLiteral("*"),
                                    QStringLiteral("`id` $(id) \\ %F"),
                                    QStringLiteral("--help"),
                                    QStringLiteral("caf\u00e9 \u00fcml\u00e4ut")};
        // Started programs inherit the current folder; an earlier program's may be gone.
        QDir::setCurrent(dir.path());
        ui::QtPlatform platform;
        QVERIFY(platform.startProgram(script, arguments));
        const QString out = folder + "/args.txt";
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 10000);
        // Seven arguments have to give seven lines, the empty one an empty line.
        QCOMPARE(QString::fromUtf8(readFile(out)), arguments.join('\n') + '\n');
        QVERIFY(!QFile::exists(dir.filePath("x")));
    }

    void realProgramFoundOnPath()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath("ran");
        QDir::setCurrent(dir.path());
        ui::QtPlatform platform;
        // A bare name, so it has to be looked up on PATH. With -c, sh takes the argument after the
        // command as $0, which hands over the output path without quoting it inside the command.
        QVERIFY(platform.startProgram("sh", {"-c", "echo ok > \"$0\"", out}));
        // Waits for the content and not just for the file, since the redirection creates it empty
        // before echo writes.
        QTRY_COMPARE_WITH_TIMEOUT(readFile(out), QByteArray("ok\n"), 10000);
    }

    void realProgramCannotStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents");  // written when not empty
        QTest::addColumn<bool>("executable");
        QTest::newRow("missing") << "missing-program" << QByteArray() << false;
        QTest::newRow("not executable") << "plain.sh" << QByteArray("#!/bin/sh\ntouch ran\n") << false;
        QTest::newRow("a folder") << "." << QByteArray() << false;
        // The file exists and may be executed, yet the system cannot run it without its
        // interpreter. startProgram() has to report this as well, not only a missing file.
        QTest::newRow("interpreter missing") << "bad.sh" << QByteArray("#!/no/such/shell\ntouch ran\n") << true;
        QTest::newRow("bare name not on PATH") << "" << QByteArray() << false;
        QTest::newRow("empty path") << "<empty>" << QByteArray() << false;
    }
    void realProgramCannotStart()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        QFETCH(bool, executable);
        QTemporaryDir dir;
        QString program = dir.filePath(name);
        // Two names are markers: the empty one stands for a bare name to be looked up on PATH, the
        // bracketed one for an empty program path. Other names lie in the temporary folder, where
        // the dot gives the folder itself.
        if (name.isEmpty())
            program = QStringLiteral("no-such-program-anywhere-4711");
        else if (name == QLatin1String("<empty>"))
            program.clear();
        if (!contents.isEmpty())
            writeFile(program, contents);
        if (executable)
            QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // The scripts would create ran in the current folder, so it has to be the one searched at
        // the end.
        QDir::setCurrent(dir.path());
        ui::QtPlatform platform;
        QVERIFY(!platform.startProgram(program, {QStringLiteral("arg")}));
        // Gives a script that was started in spite of the reported failure time to leave its file.
        QTest::qWait(100);
        QVERIFY(!QFile::exists(dir.filePath("ran")));
    }
};

QTEST_MAIN(TestLaunchers)
#include "tst_launchers.moc"
