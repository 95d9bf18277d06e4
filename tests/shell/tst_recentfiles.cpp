// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "shell/DocumentCommands.h"
#include "ui/Profile.h"

#include <QDir>
#include <QMenu>

using namespace orr;
using namespace orr::test;

namespace {

// The recent entry i of one window's own menus (the main window also holds
// the document windows, so its entries are looked up in its own menus only).
QAction* recentEntry(const QList<QMenu*>& menus, int i)
{
    // Number 0 is the separator above the list; 1 to 4 are the entries, newest first.
    const QString name = QStringLiteral("mnuRecentFile_") + QString::number(i);
    for (QMenu* menu : menus) {
        if (auto* action = menu->findChild<QAction*>(name))
            return action;
    }
    return nullptr;
}

// The paths the visible entries 1 to 4 show, in menu order; fails the test
// when the separator's visibility or a caption does not match.
QStringList shownRecentFiles(const QList<QMenu*>& menus)
{
    QStringList shown;
    for (int i = 1; i <= 4; ++i) {
        QAction* action = recentEntry(menus, i);
        if (!action) {
            qWarning("no recent entry %d", i);
            // A text that can't be a path is returned, so the caller's comparison fails and its
            // message shows the reason.
            return {QStringLiteral("<missing entry>")};
        }
        // Unused entries are hidden and leave no gap in the result, so a place in this list is not
        // the entry's number.
        if (!action->isVisible())
            continue;
        // "&" in a path is shown, not taken as an access key.
        if (action->text() != action->data().toString().replace(QLatin1Char('&'), QStringLiteral("&&")))
            return {QStringLiteral("<caption differs: ") + action->text() + QLatin1Char('>')};
        shown << action->data().toString();
    }
    // The separator must be visible exactly when at least one entry is, so an empty list shows no
    // stray line.
    QAction* separator = recentEntry(menus, 0);
    if (!separator || !separator->isSeparator() || separator->isVisible() != !shown.isEmpty())
        return {QStringLiteral("<separator wrong>")};
    return shown;
}

// Reads the raw bytes of the settings file and not the program's own reader, so a fault shared by
// writing and reading can't hide. Keys that are absent are skipped.
QStringList storedRecentFiles(TestProgram& p)
{
    QStringList stored;
    const QByteArray ini = p.readIni();
    for (int i = 1; i <= 4; ++i) {
        const QByteArray key = "RecentFile" + QByteArray::number(i) + '=';
        // The line feed in front makes the key match only at the start of a line. The value then
        // begins after that one byte and the key: "RecentFile1=" has 12 bytes, so it starts at at
        // + 13 and runs up to the carriage return.
        const qsizetype at = ini.indexOf("\n" + key);
        if (at < 0)
            continue;
        const qsizetype start = at + 1 + key.size();
        stored << QString::fromUtf8(ini.mid(start, ini.indexOf('\r', start) - start));
    }
    return stored;
}

// Every window's menus show the same list.
void compareAllMenus(TestProgram& p, const QStringList& expected)
{
    // A failed QCOMPARE leaves only this helper. The test is marked as failed, but the calling
    // slot goes on.
    QCOMPARE(shownRecentFiles(p.main().mainMenus()), expected);
    for (document::DocumentWindow* doc : p.main().documentWindows())
        QCOMPARE(shownRecentFiles(doc->menus()), expected);
}

QStringList inDir(TestProgram& p, const QStringList& names)
{
    QStringList out;
    for (const QString& name : names)
        out << p.path(name);
    return out;
}

}  // namespace

// The tests open and save through the real menu commands and feed the file dialogs from
// platform.fileAnswers. They then compare the recent list in the menus with the one in the
// settings file. Files that a test opens successfully are created first in the program's own
// folder; the /w/ paths are only listed and need not exist.
class TestRecentFiles : public QObject {
    Q_OBJECT
private slots:
    // Each step: "open X" (Open dialog), "menu N" (recent entry N of the
    // active document), "saveas X", "saveas" alone (cancelled).
    void orderRules_data()
    {
        // clang-format off
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("A then B") << QStringList{"open a.htm", "open b.htm"} << QStringList{"b.htm", "a.htm"};
        // Opening a file that is already listed leaves it where it is; it does not move to the
        // front.
        QTest::newRow("A again") << QStringList{"open a.htm", "open b.htm", "open a.htm"}
                                 << QStringList{"b.htm", "a.htm"};
        QTest::newRow("entry 3 from its menu")
            << QStringList{"open a.htm", "open b.htm", "open c.htm", "menu 3"}
            << QStringList{"c.htm", "b.htm", "a.htm"};
        QTest::newRow("entry 1 from its menu") << QStringList{"open a.htm", "open b.htm", "menu 1"}
                                               << QStringList{"b.htm", "a.htm"};
        // There are four places, so the fifth file drops a.htm, the one noted first.
        QTest::newRow("fifth pushes the oldest out")
            << QStringList{"open a.htm", "open b.htm", "open c.htm", "open d.htm", "open e.htm"}
            << QStringList{"e.htm", "d.htm", "c.htm", "b.htm"};
        // Paths are compared with their letter case, so these are two entries. The row needs a
        // file system that keeps a.htm and A.htm apart.
        QTest::newRow("letter case differs") << QStringList{"open a.htm", "open A.htm"}
                                             << QStringList{"A.htm", "a.htm"};
        QTest::newRow("cancelled save as") << QStringList{"open a.htm", "saveas"} << QStringList{"a.htm"};
        QTest::newRow("save as") << QStringList{"open a.htm", "saveas s.htm"} << QStringList{"s.htm", "a.htm"};
        // The folder "missing" is not created, so writing fails, and a path that was not saved
        // must not be listed.
        QTest::newRow("failed save as") << QStringList{"open a.htm", "saveas missing/s.htm"}
                                        << QStringList{"a.htm"};
        QTest::newRow("failed open") << QStringList{"open a.htm", "open missing.htm"} << QStringList{"a.htm"};
        // Saving onto a listed path follows the same rule as opening it again: the order stays.
        QTest::newRow("save as onto a listed file") << QStringList{"open a.htm", "open b.htm", "saveas a.htm"}
                                                    << QStringList{"b.htm", "a.htm"};
        // clang-format on
    }
    void orderRules()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        TestProgram p;
        for (const char* name : {"a.htm", "A.htm", "b.htm", "c.htm", "d.htm", "e.htm"})
            writeFile(p.path(name), QByteArray("<P>") + name + "</P>");
        p.start();
        for (const QString& step : steps) {
            const QString verb = step.section(QLatin1Char(' '), 0, 0);
            // Everything after the first blank is the argument. For a bare "saveas" it is empty,
            // no answer is queued, and the dialog counts as cancelled.
            const QString arg = step.section(QLatin1Char(' '), 1);
            if (verb == QLatin1String("open")) {
                // The answer has to be queued before the command runs, because the dialog takes it
                // while the command is under way.
                p.platform.fileAnswers.push_back(p.path(arg));
                trigger(*p.active(), "FileOpen");
                if (!arg.startsWith(QLatin1String("missing")))
                    QCOMPARE(p.active()->caption(), p.path(arg));
            } else if (verb == QLatin1String("menu")) {
                // The path is read before the entry is triggered, since opening may make another
                // window active and p.active() would then ask the wrong one.
                const QString path = p.active()->action("mnuRecentFile_" + arg)->data().toString();
                trigger(*p.active(), "mnuRecentFile_" + arg);
                QCOMPARE(p.active()->caption(), path);
            } else if (verb == QLatin1String("saveas")) {
                if (!arg.isEmpty())
                    p.platform.fileAnswers.push_back(p.path(arg));
                trigger(*p.active(), "FileSaveAs");
            }
        }
        // Only the last step of a row may fail, so the last step decides which message is
        // expected. The other rows must show none.
        if (steps.last().startsWith(QLatin1String("saveas missing")))
            QCOMPARE(p.platform.messageTexts(),
                     QStringList{"Can't save file: " + p.path("missing/s.htm") +
                                 "\n\nNo such file or directory\n\nThe file was not saved."});
        else if (steps.last().startsWith(QLatin1String("open missing")))
            QCOMPARE(p.platform.messageTexts(), QStringList{"Can't open file: " + p.path("missing.htm")});
        else
            QVERIFY(p.platform.messages.isEmpty());
        // The table holds bare names because the folder is known only once the TestProgram exists.
        expected = inDir(p, expected);
        QCOMPARE(storedRecentFiles(p), expected);
        compareAllMenus(p, expected);
    }

    // Only a path that reads back from the settings file as it was is noted:
    // anything else would shift the list and then fail or name another file.
    void pathsThatDoNotReadBackAreNotNoted_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        // A blank at the end would be lost when the value is read back, and a line break would cut
        // the value in two.
        QTest::newRow("trailing blank") << "c.htm ";
        QTest::newRow("line break") << "c\nd.htm";
        // The length is split between a folder and a file, as a single name that long is refused
        // by common file systems. The parts give 120 + 1 + 140 + 4 = 265 characters even without
        // the folder in front.
        QTest::newRow("longer than 254 characters") << QString(120, QLatin1Char('d')) + "/" +
                                                           QString(140, QLatin1Char('e')) + ".htm";
        // clang-format on
    }
    void pathsThatDoNotReadBackAreNotNoted()
    {
        QFETCH(QString, name);
        TestProgram p;
        writeFile(p.path("a.htm"), "a");
        writeFile(p.path("b.htm"), "b");
        // Only the long name needs a new folder; for the others the folder exists already and
        // mkpath() changes nothing.
        QDir(p.dir.path()).mkpath(QFileInfo(p.path(name)).path());
        writeFile(p.path(name), "c");
        p.start();
        // The odd name comes last. If it were noted it would stand first in the list, so its
        // absence is easy to see. The caption shows that the file did open.
        for (const QString& file : {QStringLiteral("a.htm"), QStringLiteral("b.htm"), name}) {
            p.platform.fileAnswers.push_back(p.path(file));
            trigger(*p.active(), "FileOpen");
            QCOMPARE(p.active()->caption(), p.path(file));
        }
        const QStringList expected = inDir(p, {"b.htm", "a.htm"});
        QCOMPARE(storedRecentFiles(p), expected);
        compareAllMenus(p, expected);
        // Save As onto it lists nothing either.
        p.platform.fileAnswers.push_back(p.path(name));
        // The active document was opened from this very path, so the save itself succeeds and only
        // the noting is left out.
        trigger(*p.active(), "FileSaveAs");
        QCOMPARE(storedRecentFiles(p), expected);
        QVERIFY(p.platform.messages.isEmpty());
    }

    // AddRecentFile shifts only entries in use: an empty one is skipped, so
    // the entry below it is not overwritten.
    void emptyEntryIsNotMoved_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("shownAtStart");
        QTest::addColumn<QStringList>("after");
        // Followed from the bottom: /w/c is copied from 3 to 4, the unused 2 is not copied, so 3
        // keeps /w/c, then /w/a goes from 1 to 2 and the new file takes 1. That is why /w/c ends
        // up twice.
        QTest::newRow("gap at 2") << QByteArray("RecentFile1=/w/a\r\nRecentFile2=Not Used\r\nRecentFile3=/w/c\r\n")
                                  << QStringList{"/w/a", "/w/c"} << QStringList{"NEW", "/w/a", "/w/c", "/w/c"};
        QTest::newRow("empty value at 2")
            << QByteArray("RecentFile1=/w/a\r\nRecentFile2=\r\nRecentFile3=/w/c\r\nRecentFile4=/w/d\r\n")
            << QStringList{"/w/a", "/w/c", "/w/d"} << QStringList{"NEW", "/w/a", "/w/c", "/w/c"};
        // A value that merely begins with "Not Used" counts as unused. It is neither shown nor
        // moved, so /w/b goes from 2 to 3 and also stays at 2.
        QTest::newRow("Not Used prefix") << QByteArray("RecentFile1=Not Used any more\r\nRecentFile2=/w/b\r\n")
                                         << QStringList{"/w/b"}
                                         << QStringList{"NEW", "/w/b", "/w/b"};
        QTest::newRow("missing keys") << QByteArray("RecentFile2=/w/b\r\n") << QStringList{"/w/b"}
                                      << QStringList{"NEW", "/w/b", "/w/b"};
        // clang-format on
    }
    void emptyEntryIsNotMoved()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, shownAtStart);
        QFETCH(QStringList, after);
        TestProgram p;
        p.writeIni("[Recent Files]\r\n" + stored);
        writeFile(p.path("new.htm"), "x");
        p.start();
        compareAllMenus(p, shownAtStart);
        p.platform.fileAnswers.push_back(p.path("new.htm"));
        trigger(*p.active(), "FileOpen");
        // NEW stands in the table for the new file's path, which is not known until the
        // TestProgram has its folder.
        after.replaceInStrings(QStringLiteral("NEW"), p.path("new.htm"));
        const ui::ProfileFile profile(p.app().iniPath());
        QStringList values;
        // The default "(missing)" tells a key that is absent from one that is present but empty or
        // unused.
        for (int i = 1; i <= 4; ++i)
            values << profile.readString("Recent Files", "RecentFile" + QString::number(i), "(missing)");
        // Rows that expect three values must leave the fourth key unwritten. Such extra values are
        // checked and removed from the end, so that the lists can be compared as a whole.
        while (values.size() > after.size())
            QCOMPARE(values.takeLast(), QStringLiteral("(missing)"));
        QCOMPARE(values, after);
    }

    // A window created after the start must fill its own menus from the list already stored; no
    // file is opened here that would refresh them.
    void laterWindowShowsTheList_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("blank sheet") << "mnuClean";
        QTest::newRow("starter template") << "mnuTemplate";
    }
    void laterWindowShowsTheList()
    {
        QFETCH(QString, command);
        TestProgram p;
        // The "&" in the second path makes shownRecentFiles() check that the caption doubles it
        // while the action's data keeps the plain path.
        p.writeIni("[Recent Files]\r\nRecentFile1=/w/one.htm\r\nRecentFile2=/w/two & more.htm\r\n");
        p.start();
        document::DocumentWindow* first = p.active();
        trigger(*p.active(), command);
        QVERIFY(p.active() != first);
        QCOMPARE(shownRecentFiles(p.active()->menus()), (QStringList{"/w/one.htm", "/w/two & more.htm"}));
    }

    // With no document window left, the main window's own menus take over and must show the entry
    // noted while a document was still open.
    void listShownInMainMenuAfterLastWindowCloses()
    {
        TestProgram p;
        writeFile(p.path("a.htm"), "a");
        p.start();
        p.platform.fileAnswers.push_back(p.path("a.htm"));
        trigger(*p.active(), "FileOpen");
        trigger(*p.active(), "mnuCloseAll");
        QVERIFY(p.main().documentWindows().isEmpty());
        QCOMPARE(shownRecentFiles(p.main().mainMenus()), QStringList{p.path("a.htm")});
    }

    // Opening the second entry with no document open must create a window for it and leave the
    // order of the list alone.
    void entryFromTheMainMenuOpensInPlace()
    {
        TestProgram p;
        writeFile(p.path("a.htm"), "aaa");
        writeFile(p.path("b.htm"), "bbb");
        p.writeIni("[Recent Files]\r\nRecentFile1=" + p.path("b.htm").toUtf8() +
                   "\r\nRecentFile2=" + p.path("a.htm").toUtf8() + "\r\n");
        p.start();
        trigger(*p.active(), "mnuCloseAll");
        QAction* second = recentEntry(p.main().mainMenus(), 2);
        QVERIFY(second && second->isVisible());
        // The action is triggered directly, as there is no active document whose menu could be
        // used.
        second->trigger();
        QVERIFY(p.active());
        QCOMPARE(p.active()->caption(), p.path("a.htm"));
        QCOMPARE(p.text()->allBytes(), QByteArray("aaa"));
        compareAllMenus(p, inDir(p, {"b.htm", "a.htm"}));
    }

    // An entry whose file is gone gives one message and stays in the list, whichever menu it was
    // chosen from.
    void unopenableEntryStaysListed_data()
    {
        QTest::addColumn<bool>("fromMainMenu");
        QTest::newRow("document menu") << false;
        QTest::newRow("main menu") << true;
    }
    void unopenableEntryStaysListed()
    {
        QFETCH(bool, fromMainMenu);
        TestProgram p;
        writeFile(p.path("b.htm"), "b");
        const QString gone = p.path("gone.htm");
        p.writeIni("[Recent Files]\r\nRecentFile1=" + gone.toUtf8() + "\r\nRecentFile2=" + p.path("b.htm").toUtf8() +
                   "\r\n");
        // Taken before the start, so the comparison below also covers starting and closing the
        // windows: nothing of this may rewrite the settings file.
        const QByteArray iniBefore = p.readIni();
        p.start();
        if (fromMainMenu) {
            trigger(*p.active(), "mnuCloseAll");
            recentEntry(p.main().mainMenus(), 1)->trigger();
        } else {
            trigger(*p.active(), "mnuRecentFile_1");
        }
        QCOMPARE(p.platform.messageTexts(), QStringList{"Can't open file: " + gone});
        QCOMPARE(p.platform.messages[0].title, QStringLiteral("Orrinta"));
        QCOMPARE(p.platform.messages[0].buttons, ui::Buttons::Ok);
        // The failed open must not leave an empty window behind: none after Close All, otherwise
        // just the one from the start.
        QCOMPARE(p.main().documentWindows().size(), fromMainMenu ? 0 : 1);
        QCOMPARE(p.readIni(), iniBefore);
        compareAllMenus(p, {gone, p.path("b.htm")});
    }

    // Compares the whole settings file byte by byte. Starting writes no file, the first noted path
    // creates the section with a single key, and the second shifts it down without writing
    // placeholders for entries 3 and 4.
    void storedKeysExactly()
    {
        TestProgram p;
        writeFile(p.path("a.htm"), "a");
        writeFile(p.path("b.htm"), "b");
        p.start();
        QVERIFY(!QFile::exists(p.app().iniPath()));
        p.platform.fileAnswers.push_back(p.path("a.htm"));
        trigger(*p.active(), "FileOpen");
        QCOMPARE(p.readIni(), "[Recent Files]\r\nRecentFile1=" + p.path("a.htm").toUtf8() + "\r\n");
        p.platform.fileAnswers.push_back(p.path("b.htm"));
        trigger(*p.active(), "FileOpen");
        QCOMPARE(p.readIni(), "[Recent Files]\r\nRecentFile1=" + p.path("b.htm").toUtf8() +
                                  "\r\nRecentFile2=" + p.path("a.htm").toUtf8() + "\r\n");
    }
};

// QTEST_MAIN supplies main() with a QApplication and runs the private slots in turn, those with a
// matching _data slot once for each row.
QTEST_MAIN(TestRecentFiles)
#include "tst_recentfiles.moc"
