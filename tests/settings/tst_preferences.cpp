// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakePlatform.h"
#include "settings/DirectoryDialog.h"
#include "settings/PreferencesDialog.h"
#include "settings/ToolboxOptionsDialog.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace orr;
using namespace orr::toolbox;
using orr::test::FakePlatform;

namespace {

// Looks the edit up by object name and returns null when the dialog has no such child. Most
// callers use the result at once, so a renamed field crashes the test instead of failing it, while
// the toolbox test relies on the null.
QLineEdit* field(QDialog& d, const char* name)
{
    return d.findChild<QLineEdit*>(QString::fromLatin1(name));
}

// A failed QVERIFY2 returns from this helper only. The calling script goes on, so the dialog may
// still be open with the test already marked as failed.
void click(QDialog& d, const char* name)
{
    auto* button = d.findChild<QPushButton*>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    button->click();
}

// The seven texts all differ, so two fields swapped on the way into the dialog or out of it show
// up in the comparison.
ui::PreferenceFields stored()
{
    return {"/home/w", "/home/i", "Serif", "12", "/usr/bin/firefox", "/usr/bin/mapper", "/usr/bin/ftp", true};
}

}  // namespace

// Drives the settings dialogs without a user. Each test queues a script in the FakePlatform before
// the call that opens the dialog; the script receives the open dialog, reads and presses its
// controls by object name, and the test then checks the value the call returned. An empty optional
// stands for a cancelled dialog.
class PreferencesTest : public QObject {
    Q_OBJECT
private slots:
    void showsAndReturnsEveryField()
    {
        FakePlatform platform;
        ui::PreferenceFields shown;
        platform.modalScripts.push_back([&](QDialog& d) {
            QCOMPARE(d.objectName(), QStringLiteral("OPTIONS"));
            QCOMPARE(d.windowTitle(), QStringLiteral("Options"));
            // The braces follow the member order of PreferenceFields, not the numbers in the
            // control names: Text6 holds the image directory and so comes second.
            shown = {
                field(d, "Text1")->text(),  field(d, "Text6")->text(),
                field(d, "Text2")->text(),  field(d, "Text5")->text(),
                field(d, "Text4")->text(),  field(d, "Text8")->text(),
                field(d, "Text10")->text(), d.findChild<QRadioButton*>(QStringLiteral("Option3D1"))->isChecked()};
            field(d, "Text6")->setText(QStringLiteral("/srv/img"));
            // The two radio buttons form one choice, so checking this one unchecks Option3D1 and
            // startDialog comes back false.
            d.findChild<QRadioButton*>(QStringLiteral("Option3D2"))->setChecked(true);
            click(d, "Command3");
        });
        const auto result = editPreferences(platform, nullptr, stored());
        QCOMPARE(shown, stored());
        QVERIFY(result);
        // Starting from the stored values means the six texts left alone must come back unchanged
        // too.
        ui::PreferenceFields expected = stored();
        expected.imageDirectory = QStringLiteral("/srv/img");
        expected.startDialog = false;
        QCOMPARE(*result, expected);
    }

    void cancelGivesNothing()
    {
        FakePlatform platform;
        platform.modalScripts.push_back([](QDialog& d) { click(d, "Command4"); });
        QVERIFY(!editPreferences(platform, nullptr, stored()));
    }

    void pickersFillTheirFieldsAndCancelKeepsThem()
    {
        FakePlatform platform;
        // The answers are used up in order: Command2 gets the path, Command7 gets the empty one,
        // which counts as a cancelled file dialog.
        platform.fileAnswers = {QStringLiteral("/opt/b/browser"), std::nullopt};
        platform.fontAnswers = {ui::FontChoice{QStringLiteral("DejaVu Sans"), 12, false, false}};
        platform.modalScripts.push_back([&](QDialog& d) {
            click(d, "Command2");
            QCOMPARE(field(d, "Text4")->text(), QStringLiteral("/opt/b/browser"));
            click(d, "Command7");  // cancelled
            QCOMPARE(field(d, "Text8")->text(), QStringLiteral("/usr/bin/mapper"));
            click(d, "Command1");
            QCOMPARE(field(d, "Text2")->text(), QStringLiteral("DejaVu Sans"));
            QCOMPARE(field(d, "Text5")->text(), QStringLiteral("12"));
            click(d, "Command5");  // the directory chooser, cancelled by the script queue
            QCOMPARE(field(d, "Text1")->text(), QStringLiteral("/home/w"));
            click(d, "Command3");
        });
        QVERIFY(editPreferences(platform, nullptr, stored()));
        // The cancelled request is recorded as well, hence two.
        QCOMPARE(platform.fileRequests.size(), 2);
        QCOMPARE(platform.fileRequests[0].title, QStringLiteral("Browse For Browser..."));
        QCOMPARE(platform.fileRequests[1].title, QStringLiteral("Browse For ImageMapper..."));
        QCOMPARE(platform.fileRequests[0].filter,
                 QStringLiteral("All Files (*.*)|*.*|EXE Files (*.exe)|*.exe|BAT Files (*.bat)|*.bat"));
        // Names are listed in the order of opening, so the directory dialog opened from inside the
        // options follows its parent.
        QCOMPARE(platform.modalDialogs, (QStringList{"OPTIONS", "DIRFORM"}));
    }

    void directoryChooser()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub")));
        FakePlatform platform;
        platform.modalScripts.push_back([&](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Choose Directory"));
            QCOMPARE(field(d, "Text1")->text(), dir.path());
            auto* drives = d.findChild<QComboBox*>(QStringLiteral("Drive1"));
            QVERIFY(drives->count() >= 1);
            QCOMPARE(drives->itemData(0).toString(), QDir::homePath());
            // enter() is not part of QDialog. The unchecked cast holds only because this script
            // runs for the dialog opened by chooseDirectory.
            auto& chooser = static_cast<DirectoryDialog&>(d);
            QVERIFY(chooser.enter(dir.filePath(QStringLiteral("sub"))));
            QCOMPARE(field(d, "Text1")->text(), dir.filePath(QStringLiteral("sub")));
            // A failed enter() reports a message and leaves the last good directory in the field,
            // which is what Command1 then returns.
            QVERIFY(!chooser.enter(dir.filePath(QStringLiteral("missing"))));
            QCOMPARE(platform.messageTexts().last(), QStringLiteral("Drive not ready."));
            QCOMPARE(field(d, "Text1")->text(), dir.filePath(QStringLiteral("sub")));
            click(d, "Command1");
        });
        QCOMPARE(chooseDirectory(platform, nullptr, dir.path()), std::optional<QString>(dir.filePath("sub")));
        // Command2 cancels here, whereas in the options dialog the same name is the button that
        // browses for the browser.
        platform.modalScripts.push_back([](QDialog& d) { click(d, "Command2"); });
        QCOMPARE(chooseDirectory(platform, nullptr, dir.path()), std::optional<QString>());
    }

    void toolboxOptionsShowStoredRowsAndWriteFilledOnes()
    {
        FakePlatform platform;
        CustomButtons storedRows;
        storedRows.captions[0] = QStringLiteral("Bold");
        storedRows.texts[0] = QStringLiteral("<B></B>");
        platform.modalScripts.push_back([](QDialog& d) {
            QCOMPARE(d.objectName(), QStringLiteral("TOOLOPTI"));
            QCOMPARE(field(d, "Text1_0")->text(), QStringLiteral("Bold"));
            // The caption fields have no number 1, so caption and text numbers drift apart:
            // caption Text1_3 belongs with text Text2_2.
            QVERIFY(!field(d, "Text1_1"));
            field(d, "Text1_3")->setText(QStringLiteral("Six"));
            field(d, "Text2_2")->setText(QStringLiteral("a,b"));
            // A caption with no text beside it makes no entry, so this row must be missing from
            // the list below.
            field(d, "Text1_4")->setText(QStringLiteral("caption only"));
            click(d, "Command1");
        });
        const auto rows = editToolboxButtons(platform, nullptr, storedRows);
        QVERIFY(rows);
        // The row left as shown is not written again.
        const auto entries = toolboxEntriesToWrite(*rows, storedRows);
        QCOMPARE(entries.size(), 1);
        // The value is caption, comma, text. The text's own comma is kept as it is: "Six" and
        // "a,b" give "Six,a,b".
        QCOMPARE(entries[0], (QPair<QString, QString>("Button6", "Six,a,b")));
        platform.modalScripts.push_back([](QDialog& d) { click(d, "Command2"); });
        QVERIFY(!editToolboxButtons(platform, nullptr, storedRows));
    }
};

// The test class is declared in this source file, so its moc output has to be included below or
// the Q_OBJECT parts would not link.
QTEST_MAIN(PreferencesTest)
#include "tst_preferences.moc"
