// SPDX-License-Identifier: GPL-3.0-or-later
// What a save that did not finish leaves beside a file is found at the next start.
#include "TestSupport.h"

#include <QFileInfo>
#include <QThreadPool>

#include <sys/time.h>

using namespace orr;
using namespace orr::test;

namespace {

// Dates a file back, as a leftover of an earlier run is.
void setModified(const QString& path, const QDateTime& when)
{
    // The array holds the access time first and the modification time second; both get the same
    // whole second, with no microseconds. The path goes through encodeName because utimes takes
    // the file system's own byte encoding.
    const struct timeval times[2] = {{when.toSecsSinceEpoch(), 0}, {when.toSecsSinceEpoch(), 0}};
    QCOMPARE(::utimes(QFile::encodeName(path).constData(), times), 0);
}

}  // namespace

// Each row plants one leftover, starts the program on the same folder and then compares the
// messages, the files on disk and the open windows with the row's outcome.
class TestSaveLeftovers : public QObject {
    Q_OBJECT
private slots:
    void leftoversAreOfferedOrCleanedUp_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("inStateFolder");
        QTest::addColumn<QByteArray>("bytes");
        // A fresh leftover is dated at the program's clock, any other an hour before it.
        QTest::addColumn<bool>("fresh");
        // "kept" and "opened" both expect one question and differ in the answer given; "removed"
        // and "untouched" expect none.
        QTest::addColumn<QString>("outcome");
        // The file holds "old text" throughout.
        QTest::newRow("new text, the same as the file") << ".page.htm.orrinta-Ab12Cd" << false << QByteArray("old text")
                                                        << false << "removed";
        QTest::newRow("old text, the same as the file") << "page.htm.orrinta-backup-Ab12Cd" << false
                                                        << QByteArray("old text") << false << "removed";
        QTest::newRow("old text of a torn file") << "page.htm.orrinta-backup-Ab12Cd" << false
                                                 << QByteArray("the text before") << false << "kept";
        QTest::newRow("new text cut short") << ".page.htm.orrinta-Zz99Yy" << false << QByteArray("new te") << false
                                            << "opened";
        QTest::newRow("old text in the state folder") << "page.htm.orrinta-backup-Qq11Rr" << true
                                                      << QByteArray("the text before") << false << "kept";
        // Apart from its age this is like the row cut short: the bytes differ from the page, yet
        // no question may come.
        QTest::newRow("a save still going on") << ".page.htm.orrinta-Ab12Cd" << false << QByteArray("new te") << true
                                               << "untouched";
        // It is an hour old and differs from the page, so the name alone has to keep it from being
        // offered.
        QTest::newRow("not the program's") << "page.htm.orig" << false << QByteArray("x") << false << "untouched";
        // clang-format on
    }
    void leftoversAreOfferedOrCleanedUp()
    {
        QFETCH(QString, name);
        QFETCH(bool, inStateFolder);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, fresh);
        QFETCH(QString, outcome);
        TestProgram p;
        QVERIFY(QDir(p.dir.path()).mkdir(QStringLiteral("site")));
        const QString page = p.path("site/page.htm");
        writeFile(page, "old text");
        // The page lies in a subfolder, and this entry is what the test gives the program to lead
        // it there.
        p.writeIni("[Recent Files]\r\nRecentFile1=" + page.toUtf8() + "\r\n");
        const QString leftover = inStateFolder ? p.path(name) : p.path("site/" + name);
        writeFile(leftover, bytes);
        setModified(leftover, p.platform.clock.addSecs(fresh ? 0 : -3600));
        // The answer must be queued before the start, since the question comes while the program
        // runs. Rows that expect no question queue one too; it goes unused.
        p.platform.answers.push_back(outcome == QLatin1String("opened") ? ui::Answer::Yes : ui::Answer::No);
        p.start();
        // The folders are looked at on a thread of their own.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
        // Waiting ends the work on the pool's threads, but what they posted to this thread is
        // delivered when its events are processed. Without this step the messages and windows
        // would be compared too early.
        QCoreApplication::processEvents();

        const QStringList messages = p.platform.messageTexts();
        const bool offered = outcome == QLatin1String("kept") || outcome == QLatin1String("opened");
        QCOMPARE(messages.size(), offered ? 1 : 0);
        if (offered)
            QVERIFY2(messages[0].contains(leftover) && messages[0].contains(page), qPrintable(messages[0]));
        // Only a provable duplicate goes.
        QCOMPARE(QFileInfo::exists(leftover), outcome != QLatin1String("removed"));
        if (QFileInfo::exists(leftover))
            QCOMPARE(readFile(leftover), bytes);
        // Whatever becomes of the leftover, even when it is opened, the page itself keeps its
        // bytes.
        QCOMPARE(readFile(page), QByteArray("old text"));
        QStringList captions;
        for (const document::DocumentWindow* window : p.main().documentWindows())
            captions << window->caption();
        // An opened leftover gets a window under its own path and does not take the page's place.
        QCOMPARE(captions.contains(leftover), outcome == QLatin1String("opened"));
    }
};

QTEST_MAIN(TestSaveLeftovers)
#include "tst_saveleftovers.moc"
