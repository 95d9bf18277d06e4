// SPDX-License-Identifier: GPL-3.0-or-later
// The page wizard driven through its real screens.
#include "DialogFixture.h"
#include "TestSupport.h"
#include "shell/DocumentCommands.h"
#include "shell/WebWizard.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace orr;
using test::DialogFixture;

namespace {

// The explanation label of each screen, by step.
const QStringList kScreenLabels = {"Label2",    "Label3",    "Head",       "BodyLabel",
                                   "TextLabel", "LinkLabel", "ImageLabel", "Finish"};
// The insert button of each screen, by step; empty where there is none.
const QStringList kInsertButtons = {
    "", "Command4", "HeadCommand", "BodyCommand", "TextCommand", "LinkCommand", "ImageCommand", ""};
// Where an order message puts the focus, by step; empty: it stays.
const QStringList kMessageFocus = {"", "", "TitleText", "", "TextBox", "Link", "ImageText", ""};

// Logs the name when the lookup fails, so the test output tells which button was wanted.
QPushButton* button(QDialog& d, const QString& name)
{
    auto* b = d.findChild<QPushButton*>(name);
    if (!b)
        qWarning("no button %s", qPrintable(name));
    return b;
}

// Joins the names of all visible explanation labels. Two screens shown at once give
// "Label2,Label3" and none gives an empty string, so comparing with a single name also proves that
// no other screen shows. Widgets count as visible only while their dialog is shown, so call this
// from within a dialog script.
QString visibleScreen(QDialog& d)
{
    QStringList shown;
    for (const QString& name : kScreenLabels)
        if (d.findChild<QLabel*>(name)->isVisible())
            shown << name;
    return shown.join(u',');
}

// What one row enters into the wizard: title on step 3, text on step 5, words and site as the
// link's text and address on step 6, and image on step 7.
struct Typed {
    QString title, text, words, site, image;
};

}  // namespace

// Needed to pass the struct through the test table; it must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Typed)

class TestWebWizard : public QObject {
    Q_OBJECT
private slots:
    void walkThroughEveryScreen_data();
    void walkThroughEveryScreen();
    void navigationAndFocus();
    void linkSiteListsTheFavourites();
    void browseFillsTheImageName();
    void reopeningStartsAfresh();
    void helpMenusOpenItOnANewDocument_data();
    void helpMenusOpenItOnANewDocument();
};

// Each row gives the document's encoding, the typed fields, the one insert button to leave out,
// and the resulting bytes and messages. The expected texts build on one another: each constant is
// the page as it stands after one more insert.
void TestWebWizard::walkThroughEveryScreen_data()
{
    // clang-format off
    QTest::addColumn<bool>("singleByte");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("skip");  // the insert button left unpressed
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QStringList>("messages");

    const Typed garden{"My Garden", "Welcome to my garden.", "my nursery", "http://nursery.example/",
                       "rose.gif"};
    // Seven line breaks stand between the tags. The head goes in after the second and leaves five;
    // the body goes in two further on and leaves three before the end tag. These counts explain
    // the blank lines in the texts below.
    const QByteArray html = "<HTML>\r\n\r\n\r\n\r\n\r\n\r\n\r\n</HTML>";
    const QByteArray head = "<HTML>\r\n\r\n<HEAD>\r\n<TITLE> My Garden </TITLE>\r\n</HEAD>\r\n\r\n\r\n\r\n\r\n</HTML>";
    const QByteArray body = "<HTML>\r\n\r\n<HEAD>\r\n<TITLE> My Garden </TITLE>\r\n</HEAD>\r\n\r\n"
                            "<BODY>\r\n\r\n\r\n\r\n</BODY>\r\n\r\n\r\n</HTML>";
    // The text goes in after the first of the body's four line breaks and brings one of its own,
    // so four follow it. The link does the same; the image adds none, which leaves three behind
    // it.
    const QByteArray text = "<HTML>\r\n\r\n<HEAD>\r\n<TITLE> My Garden </TITLE>\r\n</HEAD>\r\n\r\n"
                            "<BODY>\r\nWelcome to my garden.\r\n\r\n\r\n\r\n</BODY>\r\n\r\n\r\n</HTML>";
    const QByteArray link = "<HTML>\r\n\r\n<HEAD>\r\n<TITLE> My Garden </TITLE>\r\n</HEAD>\r\n\r\n"
                            "<BODY>\r\nWelcome to my garden.\r\n"
                            "<A HREF=\"http://nursery.example/\">my nursery</A>\r\n\r\n\r\n\r\n"
                            "</BODY>\r\n\r\n\r\n</HTML>";
    const QByteArray full = "<HTML>\r\n\r\n<HEAD>\r\n<TITLE> My Garden </TITLE>\r\n</HEAD>\r\n\r\n"
                            "<BODY>\r\nWelcome to my garden.\r\n"
                            "<A HREF=\"http://nursery.example/\">my nursery</A>\r\n"
                            "<IMG SRC=\"rose.gif\">\r\n\r\n\r\n</BODY>\r\n\r\n\r\n</HTML>";
    // Named after the part that is missing: this one appears on the title screen, the next on the
    // body screen, and so on up to the image screen.
    const QString htmlFirst = QStringLiteral(
        "Go to Previous Web Wizard screen and insert <HTML></HTML> tags before inserting the Title.");
    const QString headFirst = QStringLiteral("Go to Previous Web Wizard screen and insert <HTML></HTML> and "
                                             "<HEAD> tags before inserting the BODY tags.");
    const QString bodyFirst = QStringLiteral(
        "Go to Previous Web Wizard screens and insert required HTML tags before inserting the text.");
    const QString textFirst = QStringLiteral(
        "Go to Previous Web Wizard screens and insert required HTML tags before inserting the hypertext.");
    const QString linkFirst = QStringLiteral(
        "Go to Previous Web Wizard screens and insert required HTML tags before inserting the image.");

    QTest::newRow("full page") << false << garden << "" << full << QStringList{};
    // Empty fields are no reason to refuse an insert. The title keeps the two spaces around
    // nothing, the text leaves just its line break, and the link and image get empty attributes.
    QTest::newRow("fields left empty")
        << false << Typed{"", "", "", "", ""} << ""
        << QByteArray("<HTML>\r\n\r\n<HEAD>\r\n<TITLE>  </TITLE>\r\n</HEAD>\r\n\r\n<BODY>\r\n\r\n"
                      "<A HREF=\"\"></A>\r\n<IMG SRC=\"\">\r\n\r\n\r\n</BODY>\r\n\r\n\r\n</HTML>")
        << QStringList{};
    // Leaving a part out refuses every later one with its message.
    QTest::newRow("html left out") << false << garden << "Command4" << QByteArray()
                                   << QStringList{htmlFirst, headFirst, bodyFirst, textFirst, linkFirst};
    // With only the HTML tags in place, the body, text, link and image are each refused, so four
    // messages come and the page stays at its first stage.
    QTest::newRow("title left out") << false << garden << "HeadCommand" << html
                                    << QStringList{headFirst, bodyFirst, textFirst, linkFirst};
    QTest::newRow("body left out") << false << garden << "BodyCommand" << head
                                   << QStringList{bodyFirst, textFirst, linkFirst};
    QTest::newRow("text left out") << false << garden << "TextCommand" << body
                                   << QStringList{textFirst, linkFirst};
    QTest::newRow("link left out") << false << garden << "LinkCommand" << text << QStringList{linkFirst};
    // No later insert depends on the image, so leaving it out brings no message.
    QTest::newRow("image left out") << false << garden << "ImageCommand" << link << QStringList{};
    // Typed text goes in as typed, encoded for the document.
    QTest::newRow("as typed, utf-8")
        << false << Typed{"Zo\u00EB & <Co>", "caf\u00E9 \u2192 tea", "\"here\"", "a.htm?x=1&y=2", "\u00FC.gif"}
        << ""
        << QByteArray("<HTML>\r\n\r\n<HEAD>\r\n<TITLE> Zo\xC3\xAB & <Co> </TITLE>\r\n</HEAD>\r\n\r\n<BODY>\r\n"
                      "caf\xC3\xA9 \xE2\x86\x92 tea\r\n<A HREF=\"a.htm?x=1&y=2\">\"here\"</A>\r\n"
                      "<IMG SRC=\"\xC3\xBC.gif\">\r\n\r\n\r\n</BODY>\r\n\r\n\r\n</HTML>")
        << QStringList{};
    QTest::newRow("as typed, windows-1252")
        << true << Typed{"Zo\u00EB", "caf\u00E9 \u2192 tea", "w", "u", "\u00FC.gif"} << ""
        << QByteArray("<HTML>\r\n\r\n<HEAD>\r\n<TITLE> Zo\xEB </TITLE>\r\n</HEAD>\r\n\r\n<BODY>\r\n"
                      "caf\xE9 &#8594; tea\r\n<A HREF=\"u\">w</A>\r\n"
                      "<IMG SRC=\"\xFC.gif\">\r\n\r\n\r\n</BODY>\r\n\r\n\r\n</HTML>")
        << QStringList{};
    // clang-format on
}

// One script walks all eight screens while the dialog is open, filling fields and pressing every
// insert button except the skipped one. The results are compared after the dialog has returned.
void TestWebWizard::walkThroughEveryScreen()
{
    QFETCH(bool, singleByte);
    QFETCH(Typed, typed);
    QFETCH(QString, skip);
    QFETCH(QByteArray, expected);
    QFETCH(QStringList, messages);

    DialogFixture f;
    // The encoding has to be set before the wizard opens, since its inserts are encoded for the
    // document.
    if (singleByte)
        f.text.setEncoding(ui::TextEncoding::Windows1252);
    // A failed check inside the script leaves only the lambda, not the test. This flag then stays
    // false, as it does when the script never runs, and the check after the dialog catches both.
    bool closed = false;
    f.script([&](QDialog& d) {
        // Steps count from 1 and the name tables from 0, hence step - 1 throughout.
        for (int step = 1; step <= 8; ++step) {
            QCOMPARE(visibleScreen(d), kScreenLabels[step - 1]);
            switch (step) {
            case 3:
                test::fill(d, "TitleText", typed.title);
                break;
            case 5:
                test::fill(d, "TextBox", typed.text);
                break;
            case 6:
                test::fill(d, "Link", typed.words);
                test::fill(d, "LinkSite", typed.site);
                break;
            case 7:
                test::fill(d, "ImageText", typed.image);
                break;
            }
            const QString insert = kInsertButtons[step - 1];
            // The first and last screens have no insert button, and the row's skipped button is
            // passed by so that later inserts meet a missing part.
            if (!insert.isEmpty() && insert != skip) {
                QPushButton* b = button(d, insert);
                QVERIFY(b->isVisible() && b->isEnabled());
                // A refusal is recognised by a new message, so the count has to be taken before
                // the click.
                const qsizetype shown = f.platform.messages.size();
                b->click();
                const bool refused = f.platform.messages.size() > shown;
                QCOMPARE(b->isEnabled(), refused);  // used once, unless refused
                // The body screen has no field to return to, so its refusal is not checked for
                // focus.
                if (refused && !kMessageFocus[step - 1].isEmpty())
                    QCOMPARE(d.focusWidget()->objectName(), kMessageFocus[step - 1]);
            }
            QPushButton* next = button(d, "NextButton");
            // Next must be usable on every screen but the eighth, whether or not the insert was
            // refused or skipped.
            QCOMPARE(next->isEnabled(), step < 8);
            if (step < 8)
                next->click();
        }
        button(d, "Command1")->click();
        closed = !d.isVisible();
    });
    shell::showWebWizard(f.context());

    QVERIFY(closed);
    QCOMPARE(f.bytes(), expected);
    QCOMPARE(f.platform.messageTexts(), messages);
    // Every order message is a plain notice: the program's name as title, a single OK button and
    // no icon.
    for (const auto& m : f.platform.messages) {
        QCOMPARE(m.title, QStringLiteral("Orrinta"));
        QCOMPARE(m.buttons, ui::Buttons::Ok);
        QCOMPARE(m.icon, ui::Icon::None);
    }
}

// Goes forward to the last screen and back to the first without inserting anything, checking at
// each stop which screen shows, which buttons are usable and where the focus is.
void TestWebWizard::navigationAndFocus()
{
    DialogFixture f;
    f.script([&](QDialog& d) {
        QCOMPARE(d.objectName(), QStringLiteral("WEBWIZ"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Web Wizard"));
        QCOMPARE(d.findChild<QLabel*>("Label1")->text(), QStringLiteral("Web Wizard!"));
        QVERIFY(d.findChild<QLabel*>("Label2")->text().startsWith(
            "Welcome to Web Wizard.  The easy way to create simple Web pages."));
        QVERIFY(d.findChild<QLabel*>("Finish")->text().startsWith(
            "Congratulations!!!  You have created a simple Web page for yourself."));
        QPushButton* previous = button(d, "Previous");
        QPushButton* next = button(d, "NextButton");
        QCOMPARE(previous->text(), QStringLiteral("<< &Previous"));
        QCOMPARE(next->text(), QStringLiteral("&Next >>"));
        QCOMPARE(button(d, "Command1")->text(), QStringLiteral("&Exit"));
        QVERIFY(!previous->isEnabled());

        // Not the same table as kMessageFocus: on the image screen the focus is checked after a
        // refusal, but not on arrival.
        const QStringList focusOn = {"", "", "TitleText", "", "TextBox", "Link", "", ""};
        // Starts at 2 because the click comes before the check: the first click leads from screen
        // 1 to screen 2.
        for (int step = 2; step <= 8; ++step) {
            next->click();
            QCOMPARE(visibleScreen(d), kScreenLabels[step - 1]);
            QVERIFY(previous->isEnabled());
            if (!focusOn[step - 1].isEmpty())
                QCOMPARE(d.focusWidget()->objectName(), focusOn[step - 1]);
        }
        QVERIFY(!next->isEnabled());
        // Back from the last screen makes Next usable again; back to the first disables Previous.
        for (int step = 7; step >= 1; --step) {
            previous->click();
            QCOMPARE(visibleScreen(d), kScreenLabels[step - 1]);
            QVERIFY(next->isEnabled());
            if (!focusOn[step - 1].isEmpty())
                QCOMPARE(d.focusWidget()->objectName(), focusOn[step - 1]);
        }
        // Back on screen 1 there is nothing before it.
        QVERIFY(!previous->isEnabled());
        // Only the shown screen's controls are visible.
        QVERIFY(!d.findChild<QLineEdit*>("TitleText")->isVisible());
        // Both the title field and this button were shown along the way, so they must have been
        // hidden again.
        QVERIFY(!button(d, "Command4")->isVisible());
    });
    shell::showWebWizard(f.context());
    // Merely looking through the screens must not write to the document.
    QVERIFY(f.bytes().isEmpty());
}

// The link's address list must mirror the favourites slot by slot, blank ones included.
void TestWebWizard::linkSiteListsTheFavourites()
{
    DialogFixture f;
    // Every fourth favourite is left blank, such as i = 4 in slot 3. If blanks were dropped from
    // the list, the count and the order compared below would no longer match.
    for (int i = 1; i <= ui::FavouriteURLCount; ++i)
        f.settings.favouriteUrls[i - 1] = i % 4 ? QStringLiteral("http://site%1.example/").arg(i) : QString();
    f.script([&](QDialog& d) {
        auto* site = d.findChild<QComboBox*>("LinkSite");
        QVERIFY(site->isEditable());
        // The field opens with the bare prefix and not with the first favourite.
        QCOMPARE(site->currentText(), QStringLiteral("http://"));
        QCOMPARE(site->count(), ui::FavouriteURLCount);
        for (int i = 0; i < ui::FavouriteURLCount; ++i)
            QCOMPARE(site->itemText(i), f.settings.favouriteUrls[i]);
    });
    shell::showWebWizard(f.context());
}

// Presses Browse twice, with a picked file first and a cancelled dialog second, and notes the
// field after each.
void TestWebWizard::browseFillsTheImageName()
{
    DialogFixture f;
    f.settings.imageDir = QStringLiteral("/home/me/pictures");
    // The answers are used in order; the empty second one stands for a cancelled pick.
    f.platform.fileAnswers = {QStringLiteral("/home/me/pictures/Garden/Rose.GIF"), std::nullopt};
    QStringList seen;
    f.script([&](QDialog& d) {
        auto* image = d.findChild<QLineEdit*>("ImageText");
        for (int i = 0; i < 2; ++i) {
            button(d, "WebWizBrowse")->click();
            seen << image->text();
        }
    });
    shell::showWebWizard(f.context());

    // The name keeps its case (servers tell Rose.GIF from rose.gif); a
    // cancelled pick keeps what the field held.
    QCOMPARE(seen, (QStringList{"Rose.GIF", "Rose.GIF"}));
    // The cancelled pick must not clear the remembered title either.
    QCOMPARE(f.state.PickedFileTitle, QStringLiteral("Rose.GIF"));
    // Both presses must have asked for a file; otherwise the unchanged second name would prove
    // nothing about cancelling.
    QCOMPARE(f.platform.fileRequests.size(), 2);
    const ui::FileDialogRequest& request = f.platform.fileRequests.first();
    QCOMPARE(request.title, QStringLiteral("Browse..."));
    QCOMPARE(request.filter, QStringLiteral("All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|BMP Files (*.bmp)|"
                                            "*.bmp|JPEG Files (*.jpg)|*.jpg"));
    QCOMPARE(request.filterIndex, 2);
    // The dialog starts in the image folder from the settings.
    QCOMPARE(request.initialDir, QStringLiteral("/home/me/pictures"));
}

// Runs the wizard twice on one document. Each run must start on the first screen with its insert
// button usable, although the run before left that button disabled.
void TestWebWizard::reopeningStartsAfresh()
{
    DialogFixture f;
    auto insertHtml = [&](QDialog& d) {
        QCOMPARE(visibleScreen(d), QStringLiteral("Label2"));
        button(d, "NextButton")->click();
        QPushButton* html = button(d, "Command4");
        QVERIFY(html->isEnabled());
        html->click();
        QVERIFY(!html->isEnabled());
        button(d, "Command1")->click();
    };
    // Text that is there beforehand shows that the HTML insert replaces the whole page.
    f.setText("typed before", 5);
    // Two scripts are queued, one for each showing of the wizard below.
    f.script(insertHtml);
    f.script([&](QDialog& d) {
        // Type into the page between the two runs' inserts.
        f.text.replaceSelection("x");
        insertHtml(d);
    });
    shell::showWebWizard(f.context());
    shell::showWebWizard(f.context());
    // Neither "typed before" nor the "x" is left, and the tags stand there once, not twice: the
    // second run replaced the first run's page as well.
    QCOMPARE(f.bytes(), QByteArray("<HTML>\r\n\r\n\r\n\r\n\r\n\r\n\r\n</HTML>"));
    QCOMPARE(f.text.caretPosition(), 0);
}

// The Help item exists in two menus, the document window's and the main window's own, and both
// have to lead to the same result.
void TestWebWizard::helpMenusOpenItOnANewDocument_data()
{
    QTest::addColumn<bool>("fromDocument");
    QTest::newRow("document window") << true;
    QTest::newRow("main window") << false;
}

// Opens the wizard through the real program. It must work on a new document, marked as modified,
// and leave the one that was open untouched.
void TestWebWizard::helpMenusOpenItOnANewDocument()
{
    QFETCH(bool, fromDocument);
    test::TestProgram p;
    // Only the second favourite is set, so finding it at index 1 shows that the list comes from
    // the settings file and keeps its slots.
    p.writeIni("[FavoriteURLs]\r\nURL2=http://b.example/\r\n");
    p.start();
    document::DocumentWindow* first = p.active();
    QVERIFY(first);
    const QByteArray firstText = first->text()->allBytes();
    // The main window's menu is tried with no document open. From here on, first is only compared
    // as a pointer and not read, since its window has been closed.
    if (!fromDocument) {
        shell::CloseAllDocuments(p.app().mainWindow());
        QVERIFY(!p.active());
    }
    // The script must be queued before the menu item is triggered, because the wizard is modal and
    // runs within that call.
    p.platform.modalScripts.push_back([&](QDialog& d) {
        QCOMPARE(d.findChild<QComboBox*>("LinkSite")->itemText(1), QStringLiteral("http://b.example/"));
        button(d, "NextButton")->click();
        button(d, "Command4")->click();
        button(d, "Command1")->click();
    });
    if (fromDocument)
        test::trigger(*first, "mnuWebWiz");
    else
        test::triggerMain(p.main(), "mnuWebWiz");

    QCOMPARE(p.platform.modalDialogs, QStringList{"WEBWIZ"});
    QVERIFY(p.active());
    // The wizard's document must not be the one that was active at the start.
    QVERIFY(p.active() != first);
    QCOMPARE(p.text()->allBytes(), QByteArray("<HTML>\r\n\r\n\r\n\r\n\r\n\r\n\r\n</HTML>"));
    QVERIFY(p.app().documents().window(p.active()->entry())->isModified());
    // Can be checked only on this route, where the first document is still open.
    if (fromDocument)
        QCOMPARE(first->text()->allBytes(), firstText);
}

QTEST_MAIN(TestWebWizard)
#include "tst_webwizard.moc"
