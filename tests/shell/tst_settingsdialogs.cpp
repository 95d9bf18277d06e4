// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "shell/DocumentCommands.h"
#include "shell/ToolboxHost.h"
#include "toolbox/ToolboxWindow.h"
#include "ui/Settings.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace orr;
using namespace orr::test;

namespace {

QLineEdit* field(QDialog& d, const QString& name)
{
    // The callers use the result without a check, so the name must exist in the dialog; the
    // warning puts a wrong one in the log.
    auto* found = d.findChild<QLineEdit*>(name);
    if (!found)
        qWarning("no field %s", qPrintable(name));
    return found;
}

// What `OPTIONS` shows.
ui::PreferenceFields shownFields(QDialog& d)
{
    // The values are matched to the members by position, so their order must stay that of the
    // structure: working directory, image directory, font name, font size, browser, image mapper,
    // FTP client, start dialog. The numbers in the field names do not follow that order.
    return {field(d, "Text1")->text(),  field(d, "Text6")->text(),
            field(d, "Text2")->text(),  field(d, "Text5")->text(),
            field(d, "Text4")->text(),  field(d, "Text8")->text(),
            field(d, "Text10")->text(), d.findChild<QRadioButton*>(QStringLiteral("Option3D1"))->isChecked()};
}

void fillFields(QDialog& d, const ui::PreferenceFields& f)
{
    field(d, "Text1")->setText(f.workingDirectory);
    field(d, "Text6")->setText(f.imageDirectory);
    field(d, "Text2")->setText(f.fontName);
    field(d, "Text5")->setText(f.fontSize);
    field(d, "Text4")->setText(f.browser);
    field(d, "Text8")->setText(f.imageMapper);
    field(d, "Text10")->setText(f.ftpClient);
    // One button of the pair is checked for either value. Unchecking Option3D1 would not do,
    // because a radio button that excludes its neighbours cannot be switched off by itself.
    d.findChild<QRadioButton*>(f.startDialog ? QStringLiteral("Option3D1") : QStringLiteral("Option3D2"))
        ->setChecked(true);
}

// A settings file as the program writes it, every preference stored.
const QByteArray kStored =
    "[Directory]\r\nWorkingDirectory=/srv/work\r\nImageDirectory=/srv/img\r\n"
    "[Font]\r\nFontname=Serif\r\nFontsize=12\r\n"
    "[Applications]\r\nBrowser=/usr/bin/web\r\nImageMapper=/usr/bin/mapper\r\nFTPClient=/usr/bin/ftp\r\n"
    "[Miscellaneous]\r\nDocumentStartBox=on\r\n";

// The same values as in kStored, with "on" as true. The tests compare the dialog with this and the
// file with the other, so the two must be changed together.
const ui::PreferenceFields kStoredFields{"/srv/work",    "/srv/img",        "Serif",        "12",
                                         "/usr/bin/web", "/usr/bin/mapper", "/usr/bin/ftp", true};

}  // namespace

// The tests queue a script for each dialog they expect, open it by its menu command and afterwards
// compare the settings file, the running settings and the windows. Checks on what a dialog showed
// are made from copies taken inside the script, since the dialog is over once the command returns.
class TestSettingsDialogs : public QObject {
    Q_OBJECT
private slots:
    // Opening reads the file as it is now; OK writes every field in the
    // file's format and the active document takes the font; the next
    // opening, from the main window's menu, shows what was stored.
    void preferencesRoundTrip()
    {
        TestProgram p;
        p.start();
        // Written after the start, so the stored values can reach the dialog only if opening it
        // reads the file again.
        p.writeIni(kStored);
        const ui::PreferenceFields edited{p.path("work"),     p.path("pictures"), "DejaVu Serif",    "14",
                                          "/opt/web/browser", "/opt/mapper",      "/opt/ftp client", false};
        ui::PreferenceFields shown;
        // The script is queued before the command that opens the dialog, because that command does
        // not return until the dialog has closed.
        p.platform.modalScripts.push_back([&](QDialog& d) {
            QCOMPARE(d.objectName(), QStringLiteral("OPTIONS"));
            // Copied before the fields are filled, or the stored values would be lost to the
            // comparison below.
            shown = shownFields(d);
            fillFields(d, edited);
            click(d, QStringLiteral("Command3"));
        });
        trigger(*p.active(), QStringLiteral("mnuPrefs"));
        QVERIFY(shown == kStoredFields);
        // The whole file is compared, so the order of sections and keys counts as well as the
        // values. The blank in the FTP client's path is stored without quotes, and the unchecked
        // start dialog becomes "off".
        QCOMPARE(p.readIni(), "[Directory]\r\nWorkingDirectory=" + p.path("work").toUtf8() +
                                  "\r\nImageDirectory=" + p.path("pictures").toUtf8() +
                                  "\r\n[Font]\r\nFontname=DejaVu Serif\r\nFontsize=14\r\n"
                                  "[Applications]\r\nBrowser=/opt/web/browser\r\nImageMapper=/opt/mapper\r\n"
                                  "FTPClient=/opt/ftp client\r\n[Miscellaneous]\r\nDocumentStartBox=off\r\n");
        QCOMPARE(p.text()->fontName(), QStringLiteral("DejaVu Serif"));
        // The size typed as "14" has reached the open document as a number.
        QCOMPARE(p.text()->fontSize(), 14.0);
        QCOMPARE(p.app().settings().ImageDir, p.path("pictures"));

        // A document opened later gets the font too.
        shell::NewBlankDocument(p.app().documents(), p.app().mainWindow());
        QCOMPARE(p.text()->fontName(), QStringLiteral("DejaVu Serif"));

        // Two documents are open, the one from the start and the one added above, so it takes two
        // closes to leave none active.
        trigger(*p.active(), QStringLiteral("FileClose"));
        trigger(*p.active(), QStringLiteral("FileClose"));
        QVERIFY(!p.active());
        p.platform.modalScripts.push_back([&](QDialog& d) {
            shown = shownFields(d);
            // The fields were copied first, so the copy still holds the stored "off" while OK now
            // stores "on".
            d.findChild<QRadioButton*>(QStringLiteral("Option3D1"))->setChecked(true);
            click(d, QStringLiteral("Command3"));
        });
        // With no document left there is no document menu to use, so the command comes from the
        // main window.
        triggerMain(p.main(), QStringLiteral("mnuPrefs"));
        QVERIFY(shown == edited);
        QVERIFY(p.readIni().endsWith("[Miscellaneous]\r\nDocumentStartBox=on\r\n"));
    }

    // When the settings file refuses the edited preferences, the message
    // says they are lost when Orrinta ends, and so they are: the program
    // goes on with them for the rest of the run.
    void refusedPreferencesLastTheRun()
    {
        TestProgram p;
        p.writeIni(kStored);
        // The file must be written before it loses its write permission, and it stays readable so
        // that the start can still take the stored values from it.
        QFile::setPermissions(p.app().iniPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        p.start();
        // Three fields are left empty on purpose: the image directory, the image mapper and the
        // FTP client. They show further down which value an emptied field falls back to.
        const ui::PreferenceFields edited{"/srv/other", "", "DejaVu Serif", "14", "/opt/web", "", "", false};
        p.platform.modalScripts.push_back([&](QDialog& d) {
            fillFields(d, edited);
            click(d, QStringLiteral("Command3"));
        });
        trigger(*p.active(), QStringLiteral("mnuPrefs"));
        // The whole list is compared, so the refusal gives exactly one message, with the path and
        // the reason in it.
        QCOMPARE(p.platform.messageTexts(),
                 QStringList{"Settings could not be saved in " + p.app().iniPath() +
                             ": the file is read-only.\n\nChanges to the settings are lost when Orrinta ends."});
        // The refused write has left the file as it was, byte for byte, while the font and the
        // browser below already follow the edit.
        QCOMPARE(p.readIni(), kStored);
        QCOMPARE(p.text()->fontName(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(p.app().settings().BrowserPath, QStringLiteral("/opt/web"));

        // The next opening shows them, an emptied field the value before;
        // a second refused edit lays its fields over the first.
        ui::PreferenceFields shown;
        p.platform.modalScripts.push_back([&](QDialog& d) {
            // Taken before the size is changed, so this is the state after the first refused edit
            // alone.
            shown = shownFields(d);
            field(d, "Text5")->setText(QStringLiteral("16"));
            click(d, QStringLiteral("Command3"));
        });
        trigger(*p.active(), QStringLiteral("mnuPrefs"));
        // The file still says /srv/work and /srv/img. The working directory comes from the refused
        // edit, but the image directory was emptied there, so the file's value shows again; the
        // same goes for the image mapper and the FTP client.
        QVERIFY(shown == (ui::PreferenceFields{"/srv/other", "/srv/img", "DejaVu Serif", "14", "/opt/web",
                                               "/usr/bin/mapper", "/usr/bin/ftp", false}));
        QCOMPARE(p.text()->fontSize(), 16.0);
        // The second edit changed the size alone, from 14 to 16, and must not lose the directory
        // from the first.
        QCOMPARE(p.app().settings().WorkingDir, QStringLiteral("/srv/other"));
        QCOMPARE(p.platform.messages.size(), 1);  // said once a run

        // Once the file takes them again, it is what counts.
        QFile::setPermissions(p.app().iniPath(), QFile::ReadOwner | QFile::WriteOwner);
        // Nothing is typed this time: OK stores the fields as the dialog shows them, and those
        // still carry the refused edits.
        p.platform.modalScripts.push_back([&](QDialog& d) { click(d, QStringLiteral("Command3")); });
        trigger(*p.active(), QStringLiteral("mnuPrefs"));
        // The 16 was typed while the file was read-only, so it has been held in memory until now.
        QVERIFY(p.readIni().contains("Fontsize=16\r\n"));
        // The file is put back to its first state and read anew. If values from the refused edits
        // were still laid over it, the font name would stay DejaVu Serif and not become Serif.
        p.writeIni(kStored);
        p.app().readSettings();
        QCOMPARE(p.app().settings().EditorFontName, QStringLiteral("Serif"));
    }

    void emptiedFieldKeepsTheStoredValue_data()
    {
        QTest::addColumn<QString>("name");
        // The seven text fields give one row each; the start dialog's radio buttons have no empty
        // state to test.
        for (const char* name : {"Text1", "Text6", "Text2", "Text5", "Text4", "Text8", "Text10"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void emptiedFieldKeepsTheStoredValue()
    {
        QFETCH(QString, name);
        TestProgram p;
        p.writeIni(kStored);
        p.start();
        // Two scripts are queued for two openings: the first clears the field and presses OK, the
        // second looks at what is shown next.
        p.platform.modalScripts.push_back([&](QDialog& d) {
            field(d, name)->clear();
            click(d, QStringLiteral("Command3"));
        });
        ui::PreferenceFields shown;
        p.platform.modalScripts.push_back([&](QDialog& d) {
            shown = shownFields(d);
            // This opening is for looking, so it is left by Command4 and not by the OK button,
            // Command3.
            click(d, QStringLiteral("Command4"));
        });
        trigger(*p.active(), QStringLiteral("mnuPrefs"));
        // The comparison is with the whole file, so the emptied field neither removes its key nor
        // leaves it with an empty value.
        QCOMPARE(p.readIni(), kStored);
        trigger(*p.active(), QStringLiteral("mnuPrefs"));
        QVERIFY(shown == kStoredFields);
        QCOMPARE(p.text()->fontName(), QStringLiteral("Serif"));
    }

    // `TOOLOPTI` shows the stored entries split at their first comma, writes
    // the rows with both boxes filled, and the shown toolbox takes them at once.
    void toolboxOptionsWriteAndReload()
    {
        TestProgram p;
        // Button4 splits into "Bold" and "<B></B>". Button5 has no comma, so all of it is the
        // caption and the text to insert is empty.
        p.writeIni("[ToolBox Buttons]\r\nButton4=Bold,<B></B>\r\nButton5=Odd\r\n");
        p.start();
        trigger(*p.active(), QStringLiteral("mnuToolbox"));
        toolbox::ToolboxWindow& box = p.app().toolbox().window();
        // The toolbox buttons count from 0 and the entries from 4: Command4_0 belongs to Button4,
        // Command4_2 to Button6.
        auto button = [&](const char* name) { return box.findChild<QPushButton*>(QString::fromLatin1(name)); };
        QCOMPARE(button("Command4_0")->text(), QStringLiteral("Bold"));
        // Button5 has a caption in the file but nothing to insert, so its button stays blank until
        // the row is completed.
        QCOMPARE(button("Command4_1")->text(), QString());

        p.platform.modalScripts.push_back([&](QDialog& d) {
            QCOMPARE(d.objectName(), QStringLiteral("TOOLOPTI"));
            // The two columns are numbered differently. The inserted texts run on from Text2_0,
            // while the captions skip a number after the first: Button4 is Text1_0 with Text2_0,
            // Button5 is Text1_2 with Text2_1, Button6 is Text1_3 with Text2_2.
            QCOMPARE(field(d, "Text1_0")->text(), QStringLiteral("Bold"));
            QCOMPARE(field(d, "Text2_0")->text(), QStringLiteral("<B></B>"));
            QCOMPARE(field(d, "Text1_2")->text(), QStringLiteral("Odd"));
            QCOMPARE(field(d, "Text2_1")->text(), QString());
            field(d, "Text2_1")->setText(QStringLiteral("<I></I>"));
            field(d, "Text1_3")->setText(QStringLiteral("Six"));
            // A comma inside the inserted text: the entry is stored as "Six,6,six", and splitting
            // at the first comma gives "6,six" back.
            field(d, "Text2_2")->setText(QStringLiteral("6,six"));
            // Its partner Text2_3 is left empty, so this row is not written and no Button7 appears
            // in the file.
            field(d, "Text1_4")->setText(QStringLiteral("caption only"));
            click(d, QStringLiteral("Command1"));
        });
        trigger(*p.active(), QStringLiteral("mnuToolboxSettings"));
        QCOMPARE(
            p.readIni(),
            QByteArray("[ToolBox Buttons]\r\nButton4=Bold,<B></B>\r\nButton5=Odd,<I></I>\r\nButton6=Six,6,six\r\n"));
        QCOMPARE(button("Command4_1")->text(), QStringLiteral("Odd"));
        QCOMPARE(button("Command4_2")->text(), QStringLiteral("Six"));
        // The row with a caption only leaves its button blank in the toolbox as well.
        QCOMPARE(button("Command4_3")->text(), QString());
        // The document is emptied so that its whole content afterwards is what the button
        // inserted.
        p.text()->setAllBytes("");
        button("Command4_2")->click();
        QCOMPARE(p.text()->allBytes(), QByteArray("6,six"));
    }

    // Entries are shown as written, blanks and all, and OK leaves the ones
    // not edited as they stand in the file.
    void toolboxOptionsKeepUneditedEntries()
    {
        TestProgram p;
        // The blanks stand where trimming would take them, before a caption and after an inserted
        // text, and the long caption would show any cut in length.
        const QByteArray stored = "[ToolBox Buttons]\r\nButton4=  Lead,<I></I>\r\nButton5=" + QByteArray(300, 'w') +
                                  ",<B></B>  \r\n";
        p.writeIni(stored);
        p.start();
        QStringList shown;
        p.platform.modalScripts.push_back([&](QDialog& d) {
            // In the order of the expected list: the caption of Button4, the caption of Button5
            // and the inserted text of Button5.
            shown << field(d, "Text1_0")->text() << field(d, "Text1_2")->text() << field(d, "Text2_1")->text();
            click(d, QStringLiteral("Command1"));
        });
        trigger(*p.active(), QStringLiteral("mnuToolboxSettings"));
        QCOMPARE(shown, (QStringList{"  Lead", QString(300, 'w'), "<B></B>  "}));
        // OK was pressed without an edit, so any trimming or shortening on the way through the
        // dialog would show as a changed file.
        QCOMPARE(p.readIni(), stored);
    }

    // The settings file holds an entry on one line: a box with a line break
    // is refused before closing, and the dialog stays open on that box.
    void toolboxOptionsRefuseLineBreaks_data()
    {
        // clang-format off
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("message");
        // Both boxes belong to Button 5, since Text1_2 and Text2_1 make up one row; the messages
        // differ in which half they name.
        QTest::newRow("inserted text") << "Text2_1"
                                       << "The inserted text of Button 5 holds a line break, which the settings file "
                                          "cannot store. Remove it (write <BR> for a break in the page).";
        QTest::newRow("text on the button") << "Text1_2"
                                            << "The text on the button of Button 5 holds a line break, which the "
                                               "settings file cannot store. Remove it (write <BR> for a break in the page).";
        // clang-format on
    }
    void toolboxOptionsRefuseLineBreaks()
    {
        QFETCH(QString, box);
        QFETCH(QString, message);
        TestProgram p;
        p.start();
        // Both are set inside the script, because the dialog can no longer be asked once the
        // command has returned.
        bool stayedOpen = false;
        QString focused;
        p.platform.modalScripts.push_back([&](QDialog& d) {
            // Both halves of the row are filled, as a row with an empty half would not be written
            // at all and the check of the file below would have nothing to find.
            field(d, "Text1_2")->setText(QStringLiteral("Two"));
            field(d, "Text2_1")->setText(QStringLiteral("<P>"));
            field(d, box)->setText(field(d, box)->text() + QStringLiteral("\r\nmore"));
            click(d, QStringLiteral("Command1"));
            // The refused OK returns to the script with the dialog still open, so the same script
            // can look at it, mend the text and press OK again.
            stayedOpen = d.isVisible();
            focused = d.focusWidget() ? d.focusWidget()->objectName() : QString();
            // The break alone is taken out and the added word stays, so "<P>" ends as "<P>more",
            // or "Two" as "Twomore".
            field(d, box)->setText(field(d, box)->text().remove(QStringLiteral("\r\n")));
            click(d, QStringLiteral("Command1"));
        });
        trigger(*p.active(), QStringLiteral("mnuToolboxSettings"));
        QVERIFY(stayedOpen);
        QCOMPARE(focused, box);
        // One message in all: the first OK was refused, and the second went through without
        // another.
        QCOMPARE(p.platform.messageTexts(), QStringList{message});
        const QString written = box == QLatin1String("Text2_1") ? QStringLiteral("Two,<P>more")
                                                                : QStringLiteral("Twomore,<P>");
        QCOMPARE(p.readIni(), "[ToolBox Buttons]\r\nButton5=" + written.toUtf8() + "\r\n");
    }

    // From the main window's menu with no document open, OK creates the file.
    void toolboxOptionsWithoutADocument()
    {
        TestProgram p;
        p.start();
        // The document from the start is closed, so the toolbox settings have to work without an
        // active window.
        trigger(*p.active(), QStringLiteral("FileClose"));
        p.platform.modalScripts.push_back([&](QDialog& d) {
            field(d, "Text1_0")->setText(QStringLiteral("Quote"));
            field(d, "Text2_0")->setText(QStringLiteral("<Q></Q>"));
            click(d, QStringLiteral("Command1"));
        });
        triggerMain(p.main(), QStringLiteral("mnuToolboxSettings"));
        QCOMPARE(p.platform.modalDialogs, QStringList{"TOOLOPTI"});
        // No settings file was written beforehand. The new one holds the single completed row,
        // with no entries for the rows left empty.
        QCOMPARE(p.readIni(), QByteArray("[ToolBox Buttons]\r\nButton4=Quote,<Q></Q>\r\n"));
        QVERIFY(p.platform.messages.isEmpty());
    }
};

QTEST_MAIN(TestSettingsDialogs)
#include "tst_settingsdialogs.moc"
