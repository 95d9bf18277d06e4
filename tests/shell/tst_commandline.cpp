// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "shell/Skeleton.h"

#include <QDir>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

using namespace orr;
using namespace orr::test;

namespace {

QStringList captions(TestProgram& p)
{
    QStringList out;
    for (document::DocumentWindow* doc : p.main().documentWindows())
        out << doc->caption();
    return out;
}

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

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void namedFilesOpenInsteadOfTheStartUp_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::newRow("no settings file") << QByteArray();
        QTest::newRow("start dialog on") << QByteArray("[Miscellaneous]\r\nDocumentStartBox=on\r\n");
    }
    void namedFilesOpenInsteadOfTheStartUp()
    {
        QFETCH(QByteArray, ini);
        TestProgram p;
        const QString one = p.path("one.htm");
        const QString two = p.path("two words.htm");
        writeFile(one, "<P>one</P>");
        writeFile(two, "<P>two</P>\r\n");
        if (!ini.isEmpty())
            p.writeIni(ini);
        p.start({one, two});
        QVERIFY(p.platform.modalDialogs.isEmpty());
        QVERIFY(p.platform.fileRequests.isEmpty());
        QVERIFY(p.platform.messages.isEmpty());
        QCOMPARE(captions(p), (QStringList{one, two}));
        QCOMPARE(p.active()->caption(), two);
        QCOMPARE(p.text()->allBytes(), QByteArray("<P>two</P>\r\n"));
        QVERIFY(!p.app().documents.window(p.active()->entry())->isModified());
        // Noted like Open: the last one named is the newest.
        QCOMPARE(mainMenuRecentFiles(p), (QStringList{two, one}));
        QVERIFY(p.readIni().contains("RecentFile1=" + two.toUtf8() + "\r\nRecentFile2=" + one.toUtf8() + "\r\n"));
    }

    void missingFile_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("startDialog");
        QTest::addColumn<QStringList>("opened");  // "" stands for the start-up document
        QTest::newRow("only a missing file") << QStringList{"gone.htm"} << false << QStringList{""};
        QTest::newRow("only a missing file, start dialog on") << QStringList{"gone.htm"} << true << QStringList{""};
        QTest::newRow("missing and present") << QStringList{"gone.htm", "here.htm"} << true
                                             << QStringList{"here.htm"};
    }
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
        QCOMPARE(p.platform.messageTexts(), QStringList{"Can't open file: " + p.path("gone.htm")});
        const bool startUp = opened == QStringList{""};
        QCOMPARE(p.platform.modalDialogs.contains("START"), startUp && startDialog);
        if (startUp) {
            QCOMPARE(captions(p), QStringList{"Untitled:1"});
            if (!startDialog) {
                QCOMPARE(p.text()->allBytes(),
                         shell::startupSkeletonWithoutTitle(QString(), p.platform.clock).toUtf8());
            }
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
        QDir::setCurrent(site.path());
        p.start({"page.htm"});
        QVERIFY2(p.platform.messages.isEmpty(), qPrintable(p.platform.messageTexts().join('|')));
        QCOMPARE(captions(p), QStringList{QDir(site.path()).filePath("page.htm")});
    }

    void droppedFilesOpen()
    {
        TestProgram p;
        const QString one = p.path("one.htm");
        const QString two = p.path("two.htm");
        writeFile(one, "1");
        writeFile(two, "2");
        p.start();
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(one), QUrl("https://example.org/page.htm"), QUrl::fromLocalFile(two)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&p.main(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&p.main(), &drop);
        QCOMPARE(captions(p), (QStringList{"Untitled:1", one, two}));
        QCOMPARE(mainMenuRecentFiles(p), (QStringList{two, one}));
        QVERIFY(p.platform.messages.isEmpty());
    }

    void dragWithoutLocalFilesIsRefused()
    {
        TestProgram p;
        p.start();
        QMimeData mime;
        mime.setUrls({QUrl("https://example.org/")});
        mime.setText("some text");
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        enter.ignore();
        QCoreApplication::sendEvent(&p.main(), &enter);
        QVERIFY(!enter.isAccepted());
    }
};

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
