// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "shell/FileCommands.h"
#include "shell/OutsideChanges.h"
#include "shell/Recovery.h"
#include "document/RecoveryRecord.h"

#include <QDirIterator>
#include <QFile>

#include <cstdio>

using namespace orr;
using namespace orr::test;

namespace {

const QString kChanged = QStringLiteral("The file was changed by another program. Do you want to reload it?");
const QString kChangedModified = QStringLiteral(
    "The file was changed by another program. Do you want to reload it and lose your changes?");
const QString kDeleted = QStringLiteral(
    "The file was deleted or moved by another program. The text stays open; save it to keep it.");
const QString kOverwrite = QStringLiteral(
    "The file was changed by another program since it was opened or saved. Do you want to overwrite it?");

// Another program writes the file: in place, or as a new file renamed over it.
void changeFromOutside(const QString& path, const QByteArray& bytes, bool replace)
{
    if (!replace) {
        writeFile(path, bytes);
        return;
    }
    writeFile(path + QStringLiteral(".new"), bytes);
    QVERIFY(::rename(QFile::encodeName(path + QStringLiteral(".new")).constData(),
                     QFile::encodeName(path).constData()) == 0);
}

}  // namespace

class TestOutsideChanges : public QObject {
    Q_OBJECT
private slots:
    // A changed file asks once; the answer reloads it or keeps the text, and
    // either way says truly whether the text differs from the file.
    void changedFileAsks_data()
    {
        // clang-format off
        QTest::addColumn<bool>("typedFirst");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<ui::Answer>("answer");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("modified");
        QTest::newRow("unmodified, reload") << false << false << ui::Answer::Yes << QByteArray("outside\r\n") << false;
        QTest::newRow("unmodified, keep") << false << false << ui::Answer::No << QByteArray("<P>old</P>") << true;
        QTest::newRow("replaced, reload") << false << true << ui::Answer::Yes << QByteArray("outside\r\n") << false;
        QTest::newRow("modified, reload loses the changes")
            << true << false << ui::Answer::Yes << QByteArray("outside\r\n") << false;
        QTest::newRow("modified, keep the changes")
            << true << true << ui::Answer::No << QByteArray("typed <P>old</P>") << true;
        // clang-format on
    }
    void changedFileAsks()
    {
        QFETCH(bool, typedFirst);
        QFETCH(bool, replace);
        QFETCH(ui::Answer, answer);
        QFETCH(QByteArray, text);
        QFETCH(bool, modified);
        TestProgram p;
        writeFile(p.path("page.htm"), "<P>old</P>");
        p.start({p.path("page.htm")});
        if (typedFirst)
            p.text()->replaceSelection("typed ");
        changeFromOutside(p.path("page.htm"), "outside\r\n", replace);
        p.platform.answers.push_back(answer);
        p.app().outsideChanges().checkAll();
        QCOMPARE(p.platform.messageTexts(),
                 QStringList{p.path("page.htm") + "\n\n" + (typedFirst ? kChangedModified : kChanged)});
        QCOMPARE(p.platform.messages[0].buttons, ui::Buttons::YesNo);
        QCOMPARE(p.text()->allBytes(), text);
        QCOMPARE(p.active()->isModified(), modified);
        // The same change is not asked about again.
        p.app().outsideChanges().checkAll();
        QCOMPARE(p.platform.messages.size(), 1);
    }

    // Without being asked to look, the program notices a change within a second.
    void changeIsNoticedWithinASecond()
    {
        TestProgram p;
        writeFile(p.path("page.htm"), "<P>old</P>");
        p.start({p.path("page.htm")});
        changeFromOutside(p.path("page.htm"), "a longer outside text", false);
        p.platform.answers.push_back(ui::Answer::Yes);
        QTRY_COMPARE_WITH_TIMEOUT(p.platform.messages.size(), 1, 1000);
        QCOMPARE(p.text()->allBytes(), QByteArray("a longer outside text"));
    }

    // A deleted file: the text stays, counts as unsaved (its recovery record
    // is written at once, as it is now the only copy), and Save writes it
    // back without asking.
    void deletedFileKeepsTheText()
    {
        TestProgram p;
        writeFile(p.path("page.htm"), "<P>old</P>");
        p.start({p.path("page.htm")});
        QVERIFY(QFile::remove(p.path("page.htm")));
        p.app().outsideChanges().checkAll();
        QCOMPARE(p.platform.messageTexts(), QStringList{p.path("page.htm") + "\n\n" + kDeleted});
        QCOMPARE(p.platform.messages[0].buttons, ui::Buttons::Ok);
        QCOMPARE(p.text()->allBytes(), QByteArray("<P>old</P>"));
        QVERIFY(p.active()->isModified());
        p.app().recovery().waitForDisk();
        QDirIterator records(p.app().recovery().folder(), {QStringLiteral("*.record")}, QDir::Files,
                             QDirIterator::Subdirectories);
        QVERIFY(records.hasNext());
        const auto record = document::decodeRecord(readFile(records.next()));
        QVERIFY(record && record->path == p.path("page.htm") && record->bytes == "<P>old</P>");
        trigger(*p.active(), "FileSave");
        QCOMPARE(p.platform.messages.size(), 1);
        QCOMPARE(readFile(p.path("page.htm")), QByteArray("<P>old</P>\r\n"));
    }

    // Save asks before overwriting a file changed since it was read or saved,
    // also after the user chose to keep the text over the outside change.
    void saveWarnsBeforeOverwriting_data()
    {
        QTest::addColumn<bool>("noticedFirst");
        QTest::addColumn<ui::Answer>("answer");
        QTest::addColumn<QByteArray>("onDisk");
        QTest::newRow("overwrite") << false << ui::Answer::Yes << QByteArray("typed <P>old</P>\r\n");
        QTest::newRow("do not overwrite") << false << ui::Answer::No << QByteArray("outside");
        QTest::newRow("kept over the change, then overwrite")
            << true << ui::Answer::Yes << QByteArray("typed <P>old</P>\r\n");
    }
    void saveWarnsBeforeOverwriting()
    {
        QFETCH(bool, noticedFirst);
        QFETCH(ui::Answer, answer);
        QFETCH(QByteArray, onDisk);
        TestProgram p;
        writeFile(p.path("page.htm"), "<P>old</P>");
        p.start({p.path("page.htm")});
        p.text()->replaceSelection("typed ");
        changeFromOutside(p.path("page.htm"), "outside", true);
        if (noticedFirst) {
            p.platform.answers.push_back(ui::Answer::No);
            p.app().outsideChanges().checkAll();
            p.platform.messages.clear();
        }
        p.platform.answers.push_back(answer);
        trigger(*p.active(), "FileSave");
        QCOMPARE(p.platform.messageTexts(), QStringList{p.path("page.htm") + "\n\n" + kOverwrite});
        QCOMPARE(readFile(p.path("page.htm")), onDisk);
        QCOMPARE(p.active()->isModified(), answer == ui::Answer::No);
        // Its own save, or the question Save asked, is not taken for a new change.
        p.app().outsideChanges().checkAll();
        QCOMPARE(p.platform.messages.size(), 1);
    }
};

QTEST_MAIN(TestOutsideChanges)
#include "tst_outsidechanges.moc"
