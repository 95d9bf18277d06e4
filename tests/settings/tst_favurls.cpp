// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>

using namespace orr;
using namespace orr::test;

namespace {

// The number of lines in the dialog's list, of entries read from FavouriteURLs and of URLn keys
// expected in the file.
constexpr int kCount = 15;

// Without a List1 the result is an empty list, so the caller's comparison fails instead of the
// test crashing.
QStringList listLines(QDialog& d)
{
    QStringList lines;
    auto* list = d.findChild<QListWidget*>("List1");
    for (int i = 0; list && i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

QStringList inMemory(TestProgram& p)
{
    QStringList urls;
    for (int i = 0; i < kCount; ++i)
        urls << p.app().settings().FavouriteURLs[i];
    return urls;
}

// The section as the dialog leaves it when the file held the keys in order.
QByteArray section(const QStringList& urls)
{
    // Keys count from 1 while the list counts from 0, and an empty entry still gets its line:
    // {"a", ""} gives "URL1=a" and "URL2=".
    QByteArray out = "[FavoriteURLs]\r\n";
    for (int i = 0; i < urls.size(); ++i)
        out += "URL" + QByteArray::number(i + 1) + '=' + urls[i].toUtf8() + "\r\n";
    return out;
}

// Fills the list up to kCount, so that a test row names only the entries it cares about. The null
// strings added here compare equal to the empty ones read from widgets and settings.
QStringList padded(QStringList urls)
{
    while (urls.size() < kCount)
        urls << QString();
    return urls;
}

// Opens the dialog from the active document's menu or from the main window's. A failed check here
// returns only from this helper, so callers must check for themselves that the dialog was opened.
void openFromMenu(TestProgram& p, bool fromMainMenu)
{
    if (!fromMainMenu) {
        trigger(*p.active(), "mnuFavURLs");
        return;
    }
    // The main window's own item is tried with no document left open, which the next line makes
    // sure of. The two items' names differ in case: mnuFavURLs in a document, mnuFavUrls here.
    trigger(*p.active(), "mnuCloseAll");
    QVERIFY(p.main().documentWindows().isEmpty());
    for (QMenu* menu : p.main().mainMenus()) {
        if (auto* action = menu->findChild<QAction*>("mnuFavUrls")) {
            QCOMPARE(action->text(), QStringLiteral("&Favorite URLs..."));
            action->trigger();
            return;
        }
    }
    QFAIL("no mnuFavUrls in the main menu");
}

}  // namespace

// Each test drives the dialog through a script pushed to modalScripts. The script has to be in
// place before the menu item is triggered, because the lines after the trigger already check what
// it did.
class TestFavouriteUrls : public QObject {
    Q_OBJECT
private slots:
    // Steps on the dialog: "select N" (line N, from 1), "type TEXT",
    // "replace", then "ok" or "cancel".
    void editing_data()
    {
        // clang-format off
        QTest::addColumn<bool>("fromMainMenu");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        // The same two addresses that editing() writes to the settings file, for the rows that
        // expect no change.
        const QStringList stored{"http://a.example/", "http://b.example/"};
        QTest::newRow("replace line 3, main menu")
            << true << QStringList{"select 3", "type http://c.example/x.htm", "replace", "ok"}
            << padded({"http://a.example/", "http://b.example/", "http://c.example/x.htm"});
        QTest::newRow("replace line 3, document menu")
            << false << QStringList{"select 3", "type http://c.example/x.htm", "replace", "ok"}
            << padded({"http://a.example/", "http://b.example/", "http://c.example/x.htm"});
        QTest::newRow("replace a used line") << false << QStringList{"select 1", "type ftp://z/", "replace", "ok"}
                                             << padded({"ftp://z/", "http://b.example/"});
        QTest::newRow("empty text empties the entry")
            << false << QStringList{"select 2", "type ", "replace", "ok"} << padded({"http://a.example/"});
        QTest::newRow("replace the last line") << false << QStringList{"select 15", "type last", "replace", "ok"}
                                               << [] {
                                                      QStringList l = padded({"http://a.example/", "http://b.example/"});
                                                      l[14] = "last";
                                                      return l;
                                                  }();
        // With no current line, replace has nothing to change, and OK then stores the list as it
        // was.
        QTest::newRow("no line selected") << false << QStringList{"type http://new/", "replace", "ok"}
                                          << padded(stored);
        QTest::newRow("ok without changes") << true << QStringList{"ok"} << padded(stored);
        QTest::newRow("two replacements")
            << false << QStringList{"select 4", "type four", "replace", "select 5", "replace", "ok"}
            << padded({"http://a.example/", "http://b.example/", "", "four", "four"});
        // clang-format on
    }
    void editing()
    {
        QFETCH(bool, fromMainMenu);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        TestProgram p;
        // Written before start(), since the list is read from the file at start-up.
        p.writeIni("[FavoriteURLs]\r\nURL1=http://a.example/\r\nURL2=http://b.example/\r\n");
        p.start();
        QStringList shownAtOpen;
        // The script captures the test's locals by reference. That holds because it runs inside
        // openFromMenu, while they are still alive.
        p.platform.modalScripts.push_back([&](QDialog& d) {
            QCOMPARE(d.objectName(), QStringLiteral("FAVURLS"));
            QCOMPARE(d.windowTitle(), QStringLiteral("Favorite URL Settings"));
            // Read before the first step, so it shows what the dialog loaded and not what the
            // steps made of it.
            shownAtOpen = listLines(d);
            auto* list = d.findChild<QListWidget*>("List1");
            auto* text = d.findChild<QLineEdit*>("Text1");
            QVERIFY(list && text);
            QString typed;
            for (const QString& step : steps) {
                const QString verb = step.section(QLatin1Char(' '), 0, 0);
                // Everything after the first space, later spaces included. A step without a space,
                // such as "ok", gives an empty argument.
                const QString arg = step.section(QLatin1Char(' '), 1);
                if (verb == QLatin1String("select")) {
                    // Steps count lines from 1 and the widget counts rows from 0, so "select 15"
                    // picks row 14.
                    list->setCurrentRow(arg.toInt() - 1);
                } else if (verb == QLatin1String("type")) {
                    typed = arg;
                    text->setText(arg);
                } else if (verb == QLatin1String("replace")) {
                    click(d, "Command3");
                    // The text box keeps its text.
                    QCOMPARE(text->text(), typed);
                    QCOMPARE(list->count(), kCount);
                } else if (verb == QLatin1String("ok")) {
                    click(d, "Command1");
                }
            }
        });
        openFromMenu(p, fromMainMenu);
        // Exactly one dialog must have opened. This also catches an openFromMenu that gave up
        // early, in which case the script never ran.
        QCOMPARE(p.platform.modalDialogs, QStringList{"FAVURLS"});
        QCOMPARE(shownAtOpen, padded({"http://a.example/", "http://b.example/"}));
        QCOMPARE(inMemory(p), expected);
        // The file began with two keys, but OK is expected to write all fifteen, with the unused
        // ones empty.
        QCOMPARE(p.readIni(), section(expected));
    }

    void cancelChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("ini");
        // An empty value stands for a file that is not there: the test then skips writeIni, and
        // expects that there is still no file at the end.
        QTest::newRow("no settings file") << QByteArray();
        QTest::newRow("stored list") << QByteArray("[FavoriteURLs]\r\nURL1=http://a.example/\r\n");
    }
    void cancelChangesNothing()
    {
        QFETCH(QByteArray, ini);
        TestProgram p;
        if (!ini.isEmpty())
            p.writeIni(ini);
        p.start();
        // Taken after start-up, so it holds the list as loaded, and the comparison after cancel is
        // against that.
        const QStringList before = inMemory(p);
        p.platform.modalScripts.push_back([](QDialog& d) {
            d.findChild<QListWidget*>("List1")->setCurrentRow(0);
            d.findChild<QLineEdit*>("Text1")->setText("http://changed/");
            click(d, "Command3");
            // The change has to show in the list first, otherwise cancel would have nothing to
            // discard and the test would prove nothing.
            QCOMPARE(listLines(d).first(), QStringLiteral("http://changed/"));
            click(d, "Command2");
        });
        trigger(*p.active(), "mnuFavURLs");
        QCOMPARE(inMemory(p), before);
        QCOMPARE(p.readIni(), ini);
        // Cancel must not create a settings file where there was none, which comparing the
        // contents alone might not show.
        QCOMPARE(QFile::exists(p.app().iniPath()), !ini.isEmpty());
    }

    void okWithoutSettingsFileWritesEveryKey()
    {
        TestProgram p;
        p.start();
        p.platform.modalScripts.push_back([](QDialog& d) { click(d, "Command1"); });
        trigger(*p.active(), "mnuFavURLs");
        QCOMPARE(p.readIni(), section(padded({})));
        // Spelled out as a literal, so the last keys are checked without relying on section() and
        // kCount.
        QVERIFY(p.readIni().endsWith("URL14=\r\nURL15=\r\n"));
    }

    // The list is read at start-up and by every later opening of the dialog.
    void keptForLaterDialogsAndTheNextStart()
    {
        // Declared outside the block below, so the folder and its settings file outlive the first
        // App and the second one starts from them.
        QTemporaryDir home;
        const QStringList urls = padded({"http://one/", "", "http://three/?a=1&b=2"});
        {
            FakePlatform platform;
            shell::App app(platform, home.path());
            shell::startUp(app);
            platform.modalScripts.push_back([](QDialog& d) {
                auto* list = d.findChild<QListWidget*>("List1");
                auto* text = d.findChild<QLineEdit*>("Text1");
                list->setCurrentRow(0);
                text->setText("http://one/");
                click(d, "Command3");
                list->setCurrentRow(2);
                text->setText("http://three/?a=1&b=2");
                click(d, "Command3");
                click(d, "Command1");
            });
            QStringList shownAgain;
            // A second script for the second opening. It only looks and cancels, so the file keeps
            // what the first dialog's OK stored.
            platform.modalScripts.push_back([&](QDialog& d) {
                shownAgain = listLines(d);
                click(d, "Command2");
            });
            trigger(*app.ActiveDocument(), "mnuFavURLs");
            trigger(*app.ActiveDocument(), "mnuFavURLs");
            QCOMPARE(shownAgain, urls);
        }
        // The first App and its platform are gone by now, so the list can only come from the
        // folder they shared.
        FakePlatform platform;
        shell::App app(platform, home.path());
        shell::startUp(app);
        // Gathered by hand because inMemory() takes a TestProgram, and this test builds its App
        // directly to choose the folder.
        QStringList read;
        for (int i = 0; i < kCount; ++i)
            read << app.settings().FavouriteURLs[i];
        QCOMPARE(read, urls);
        QStringList shown;
        platform.modalScripts.push_back([&](QDialog& d) {
            shown = listLines(d);
            QVERIFY(d.findChild<QLabel*>()->text().startsWith("Select a URL or empty space above"));
        });
        trigger(*app.ActiveDocument(), "mnuFavURLs");
        QCOMPARE(shown, urls);
    }
};

QTEST_MAIN(TestFavouriteUrls)
#include "tst_favurls.moc"
