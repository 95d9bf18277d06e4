// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "document/RecoveryRecord.h"
#include "shell/FileCommands.h"
#include "shell/Recovery.h"
#include "ui/PathName.h"

#include <QDirIterator>
#include <QMdiSubWindow>
#include <QProcess>
#include <QRandomGenerator>
#include <QTextStream>

#include <csignal>

using namespace orr;
using namespace orr::test;

namespace {

const char* const kChildMode = "ORRINTA_TEST_RECOVERY_CHILD";
const char* const kChildDir = "ORRINTA_TEST_RECOVERY_DIR";

// What the child types: one character after another, always the same ones.
QByteArray typedStream(int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += i % 40 == 39 ? '\n' : char('a' + i % 26);
    return out;
}

// Every file in the runs' folders: records, and bases being written.
QStringList recordFiles(const QString& programDir)
{
    QStringList files;
    QDirIterator it(programDir + QStringLiteral("/recovery"), QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (QFileInfo(file).dir().dirName().startsWith(QLatin1String("run-")))
            files << file;
    }
    return files;
}

// The text the one record on disk gives back.
QByteArray recordedText(const QString& programDir)
{
    const QStringList files = recordFiles(programDir);
    if (files.size() != 1)
        return "(" + QByteArray::number(files.size()) + " files)";
    const auto record = document::decodeRecord(readFile(files.first()));
    return record ? record->bytes : QByteArray("(no record)");
}

// A page of `bytes` bytes, ending with a line break.
QByteArray largePage(qint64 bytes)
{
    const QByteArray line = "<P>a line of the page that is long enough</P>\r\n";
    QByteArray page;
    page.reserve(bytes);
    while (page.size() + line.size() <= bytes)
        page += line;
    page += QByteArray(bytes - page.size() - 2, 'x') + "\r\n";
    return page;
}

// The child: the program in a folder of the parent's choosing, typing at the
// end of a named or an untitled document until it is killed. Before typing it
// says it is ready, then after every character how many it has typed and when.
int runChild()
{
    const QString mode = qEnvironmentVariable(kChildMode);
    const QString dir = qEnvironmentVariable(kChildDir);
    FakePlatform platform;
    shell::App app(platform, dir);
    if (mode == QLatin1String("named"))
        shell::startUp(app, {dir + QStringLiteral("/page.htm")});
    else
        shell::startUp(app);
    ui::TextControl* text = app.ActiveDocument()->text();
    QTextStream out(stdout);
    // A large page is the parent's, which knows it.
    out << "base " << (text->byteLength() < (1 << 20) ? text->allBytes().toHex() : QByteArray("large")) << '\n'
        << Qt::flush;
    int typed = 0;
    const QByteArray stream = typedStream(100000);
    QTimer typing;
    QObject::connect(&typing, &QTimer::timeout, [&] {
        const qint64 end = text->byteLength();
        text->replaceRange(end, end, stream.mid(typed, 1));
        ++typed;
        out << "typed " << typed << ' ' << QDateTime::currentMSecsSinceEpoch() << '\n' << Qt::flush;
    });
    typing.start(10);
    return QApplication::exec();
}

}  // namespace

class TestRecovery : public QObject {
    Q_OBJECT
private slots:
    void recordsKeepEveryByte_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("named") << QStringLiteral("/tmp/a b/page.htm") << QByteArray("<P>\r\n\r\n</P>");
        QTest::newRow("untitled, NUL and blank lines") << QString() << QByteArray("\n\n\0x\r", 5);
        QTest::newRow("name with a line break") << QStringLiteral("/tmp/odd\nname=%.htm") << QByteArray();
        QTest::newRow("name that is not UTF-8") << ui::decodePath("/tmp/caf\xe9.htm") << QByteArray("x");
    }
    void recordsKeepEveryByte()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, bytes);
        document::RecoveryRecord record{
            path,  3,           ui::TextEncoding::Windows1252, QDateTime::fromMSecsSinceEpoch(123456789, Qt::UTC),
            bytes, std::nullopt};
        // A named document's record holds its file as last read or saved.
        if (!path.isEmpty())
            record.onDisk = document::DiskStamp{true, 1234, 1700000000123456789, 2049, 987654321};
        const QByteArray data = document::encodeRecord(record);
        QCOMPARE(document::decodeRecord(data), std::optional(record));
        // A record cut short, or with bytes added, is no record.
        QVERIFY(!document::decodeRecord(data + 'x'));
        if (!bytes.isEmpty())
            QVERIFY(!document::decodeRecord(data.chopped(1)));
        QVERIFY(!document::decodeRecord(data.mid(1)));
    }

    // A record exists while there are unsaved changes, and goes with Save or
    // with closing without saving.
    void recordLivesWhileChangesAreUnsaved_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("saved") << true;
        QTest::newRow("closed without saving") << false;
    }
    void recordLivesWhileChangesAreUnsaved()
    {
        QFETCH(bool, save);
        TestProgram p;
        writeFile(p.path("page.htm"), "<P>old</P>");
        p.start({p.path("page.htm")});
        QVERIFY(recordFiles(p.app().programDir()).isEmpty());
        p.text()->replaceSelection("typed ");
        // Written within a second of the pause, without being asked.
        QTRY_COMPARE_WITH_TIMEOUT(recordFiles(p.app().programDir()).size(), 1, 1000);
        if (save) {
            trigger(*p.active(), "FileSave");
        } else {
            p.platform.answers.push_back(ui::Answer::No);
            p.active()->subWindow()->close();
        }
        p.app().recovery().flush();
        QVERIFY(recordFiles(p.app().programDir()).isEmpty());
    }

    // A new base (here after a whole text is loaded, which the journal
    // cannot follow) is copied a slice per turn while typing goes on; the
    // record is then the text as it stands, byte for byte, whether the
    // typing lands after the copied part (copied with the rest), in it
    // (journalled with the base) or removes across its end.
    void baseCopiedInSlicesKeepsTheTypingMeanwhile_data()
    {
        QTest::addColumn<int>("edits");
        QTest::addColumn<double>("at");    // where, as a part of the text
        QTest::addColumn<int>("removed");  // bytes; -1: to a byte before the end
        QTest::newRow("no typing") << 0 << 0.0 << 0;
        QTest::newRow("typing after the copied part") << 3 << 1.0 << 1;
        QTest::newRow("typing in the copied part") << 8 << 0.0 << 1;
        QTest::newRow("removing across the copied end") << 1 << 0.0 << -1;
    }
    void baseCopiedInSlicesKeepsTheTypingMeanwhile()
    {
        QFETCH(int, edits);
        QFETCH(double, at);
        QFETCH(int, removed);
        TestProgram p;
        p.start();
        p.text()->replaceRange(0, 0, "first ");
        shell::Recovery& recovery = p.app().recovery();
        recovery.flush();
        QByteArray big(20 << 20, 'a');
        for (qsizetype i = 0; i < big.size(); i += 97)
            big[i] = i % 3 ? '\n' : '\r';
        big[5] = '\0';
        p.text()->setAllBytes(big);
        QVERIFY(recovery.copying());
        int done = 0;
        while (recovery.copying()) {
            QCoreApplication::processEvents();
            if (recovery.copying() && done < edits) {
                const qint64 length = p.text()->byteLength();
                const qint64 from = std::clamp<qint64>(qint64(at * length), 1, length - 2);
                const qint64 to = removed < 0 ? length - 1 : from + removed;
                p.text()->replaceRange(from, to, QByteArray("typed\r\n\0", 8) + char('0' + done));
                ++done;
            }
        }
        // Typed while the copy went on, as the row asks.
        QCOMPARE(done > 0, edits > 0);
        const QByteArray expected = p.text()->allBytes();
        recovery.waitForDisk();
        QVERIFY(recordedText(p.app().programDir()) == expected);
    }

    // Random edits (typing, removals and replacements of bytes that include
    // NUL, CR and LF, undo and redo, a large range replaced now and then,
    // which the journal cannot follow), with a small bound on the journal so
    // that it is compacted again and again while typing goes on: the record
    // on disk is always the text, byte for byte, and stays about its size.
    void recordFollowsRandomEdits()
    {
        TestProgram p;
        p.start();
        shell::Recovery& recovery = p.app().recovery();
        recovery.setJournalBound(64 << 10);
        ui::TextControl& text = *p.text();
        text.setAllBytes(largePage(2 << 20));
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("edits seed %u", seed);
        QRandomGenerator random(seed);
        const auto someBytes = [&] {
            QByteArray bytes(random.bounded(0, 24), 'x');
            for (char& c : bytes)
                c = "ab<>\r\n\0\xe9"[random.bounded(8)];
            return bytes;
        };
        for (int k = 1; k <= 1500; ++k) {
            const qint64 length = text.byteLength();
            const qint64 from = random.bounded(3) == 0 ? length : random.bounded(length + 1);
            const qint64 to = std::min(length, from + random.bounded(3) * random.bounded(40));
            const int what = random.bounded(100);
            if (what < 80)
                text.replaceRange(from, to, someBytes());
            else if (what < 88)
                text.undo();
            else if (what < 96)
                text.redo();
            else if (what < 98)
                text.replaceLargeRange(from, to, someBytes());
            else
                QTest::qWait(1);  // the writer catches up meanwhile
            QCoreApplication::processEvents();
            if (k % 500 == 0) {
                recovery.flush();
                QVERIFY2(recordedText(p.app().programDir()) == text.allBytes(), qPrintable(QString::number(k)));
                const qint64 onDisk = QFileInfo(recordFiles(p.app().programDir()).value(0)).size();
                QVERIFY2(onDisk < text.byteLength() + (1 << 20), qPrintable(QString::number(onDisk)));
            }
        }
    }

    // A second program on the same settings folder leaves the first one's
    // records alone while it runs.
    void twoProgramsKeepTheirOwnRecords()
    {
        TestProgram p;
        p.start();
        p.text()->replaceSelection("mine");
        p.app().recovery().flush();
        QCOMPARE(recordFiles(p.app().programDir()).size(), 1);
        FakePlatform otherPlatform;
        {
            shell::App other(otherPlatform, p.app().programDir());
            shell::startUp(other);
            QVERIFY(otherPlatform.messages.isEmpty());
        }
        QCOMPARE(recordFiles(p.app().programDir()).size(), 1);
    }

    // A record that cannot be read is never removed unread: it is listed as
    // damaged with what its header still tells, and kept aside.
    void damagedRecordsAreKeptAndListed_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("damaged");
        QTest::addColumn<QString>("described");
        QTest::addColumn<bool>("goodBeside");
        const document::RecoveryRecord record{QStringLiteral("/site/page.htm"), 0, ui::TextEncoding::Utf8,
                                              QDateTime::currentDateTimeUtc(), "<P>typed text</P>", std::nullopt};
        QByteArray random(300, '\0');
        QRandomGenerator generator(21);
        for (char& c : random)
            c = char(generator.bounded(256));
        QTest::newRow("cut short") << document::encodeRecord(record).chopped(4) << "/site/page.htm, last changed" << false;
        QTest::newRow("bad header") << QByteArray("ORRINTA?\n\n<P>text</P>") << "an unknown document" << false;
        QTest::newRow("random bytes") << random << "an unknown document" << false;
        QTest::newRow("beside a good record") << document::encodeRecord(record).chopped(1) << "/site/page.htm" << true;
        // clang-format on
    }
    void damagedRecordsAreKeptAndListed()
    {
        QFETCH(QByteArray, damaged);
        QFETCH(QString, described);
        QFETCH(bool, goodBeside);
        QTemporaryDir dir;
        const QString run = dir.filePath(QStringLiteral("recovery/run-7-7"));
        QVERIFY(QDir().mkpath(run));
        writeFile(run + QStringLiteral("/1.record"), damaged);
        if (goodBeside)
            writeFile(run + QStringLiteral("/2.record"),
                      document::encodeRecord({QString(), 2, ui::TextEncoding::Utf8, QDateTime::currentDateTimeUtc(),
                                              "<P>untitled text</P>", std::nullopt}));
        FakePlatform platform;
        platform.answers.push_back(ui::Answer::Yes);
        {
            shell::App app(platform, dir.path());
            shell::startUp(app);
            QCOMPARE(platform.messages.size(), 1);
            const QString text = platform.messages[0].text;
            const QString keptIn = app.recovery().folder() + QStringLiteral("/damaged");
            QVERIFY2(text.contains(QStringLiteral("damaged")) && text.contains(keptIn) && text.contains(described),
                     qPrintable(text));
            QCOMPARE(platform.messages[0].buttons, goodBeside ? ui::Buttons::RecoverDiscard : ui::Buttons::Ok);
            if (goodBeside)
                QVERIFY(app.mainWindow().documentWindows().last()->text()->allBytes() == "<P>untitled text</P>");
            // Kept byte for byte where the message says.
            const QFileInfoList kept = QDir(keptIn).entryInfoList(QDir::Files);
            QCOMPARE(kept.size(), 1);
            QVERIFY(readFile(kept[0].absoluteFilePath()) == damaged);
        }
        QVERIFY(!QFileInfo::exists(run));
    }

    // Records that cannot be written are said once per run, with the reason.
    void recordsThatCannotBeWrittenAreSaidOnce_data()
    {
        QTest::addColumn<bool>("atStart");
        QTest::newRow("a file where the records' folder goes") << true;
        QTest::newRow("the writer's folder replaced by a file") << false;
    }
    void recordsThatCannotBeWrittenAreSaidOnce()
    {
        QFETCH(bool, atStart);
        TestProgram p;
        if (atStart)
            writeFile(p.path("recovery"), "not a folder");
        p.start();
        if (!atStart) {
            const QFileInfoList runs = QDir(p.app().recovery().folder())
                                           .entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
            QCOMPARE(runs.size(), 1);
            QVERIFY(QDir(runs[0].absoluteFilePath()).removeRecursively());
            writeFile(runs[0].absoluteFilePath(), "not a folder");
        }
        // Nothing is said until there is something unsaved to keep.
        QCOMPARE(p.platform.messageTexts(), QStringList());
        for (const char* typed : {"one ", "two "}) {
            p.text()->replaceSelection(typed);
            p.app().recovery().flush();
            QTest::qWait(100);  // the writer's report comes back through the event loop
        }
        QCOMPARE(p.platform.messages.size(), 1);
        const QString text = p.platform.messages[0].text;
        QVERIFY2(text.contains(QStringLiteral("not being kept for recovery")) && text.contains(p.path("recovery")),
                 qPrintable(text));
    }

    // After Recover, Save warns about another program's change only when
    // there was one since the document last read or saved its file; an
    // untitled document gets its old number back.
    void recoveredDocumentKeepsItsFileAndNumber_data()
    {
        QTest::addColumn<bool>("named");
        QTest::addColumn<bool>("changedMeanwhile");
        QTest::newRow("file unchanged") << true << false;
        QTest::newRow("file changed after the crash") << true << true;
        QTest::newRow("untitled") << false << false;
    }
    void recoveredDocumentKeepsItsFileAndNumber()
    {
        QFETCH(bool, named);
        QFETCH(bool, changedMeanwhile);
        QTemporaryDir dir;
        const QString page = dir.filePath(QStringLiteral("page.htm"));
        writeFile(page, "<P>on disk</P>");
        {
            FakePlatform platform;
            shell::App crashed(platform, dir.path());
            shell::startUp(crashed, named ? QStringList{page} : QStringList{});
            crashed.ActiveDocument()->text()->replaceSelection("typed ");
            crashed.recovery().flush();
            const QString from = recordFiles(dir.path()).value(0);
            QVERIFY(!from.isEmpty());
            const QString run = crashed.recovery().folder() + QStringLiteral("/run-1-1");
            QVERIFY(QDir().mkpath(run));
            QVERIFY(QFile::copy(from, run + u'/' + QFileInfo(from).fileName()));
        }
        if (changedMeanwhile) {
            QTest::qWait(20);
            writeFile(page, "<P>changed by someone else</P>");
        }
        FakePlatform platform;
        platform.answers.push_back(ui::Answer::Yes);  // Recover
        shell::App app(platform, dir.path());
        shell::startUp(app);
        QCOMPARE(platform.messages.size(), 1);
        const QList<document::DocumentWindow*> windows = app.mainWindow().documentWindows();
        QCOMPARE(windows.size(), named ? 2 : 1);
        document::DocumentWindow* recovered = windows.last();
        QCOMPARE(recovered->caption(), named ? page : QStringLiteral("Untitled:1"));
        QVERIFY(recovered->text()->allBytes().contains("typed "));
        if (!named)
            return;
        platform.messages.clear();
        platform.answers.push_back(ui::Answer::No);  // do not overwrite, when asked
        trigger(*recovered, "FileSave");
        QCOMPARE(platform.messages.size(), changedMeanwhile ? 1 : 0);
        if (changedMeanwhile)
            QVERIFY2(platform.messages[0].text.contains(QStringLiteral("changed by another program")),
                     qPrintable(platform.messages[0].text));
        QCOMPARE(readFile(page).contains("typed "), !changedMeanwhile);
    }

    // The program is killed at random moments of typing; the next start
    // offers the text, and Recover gives back, byte for byte, at least what
    // was typed a second before the kill. Discard drops it for good.
    void recoversAfterAKill_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<ui::Answer>("answer");
        QTest::addColumn<int>("pageMb");  // the named page's size; 0: a line
        for (int round = 1; round <= 3; ++round) {
            QTest::addRow("named, kill %d", round) << QStringLiteral("named") << ui::Answer::Yes << 0;
            QTest::addRow("untitled, kill %d", round) << QStringLiteral("untitled") << ui::Answer::Yes << 0;
        }
        QTest::newRow("named, discarded") << QStringLiteral("named") << ui::Answer::No << 0;
        // ORRINTA_TEST_KILL_MB sets the large page's size.
        const int large = qEnvironmentVariableIsSet("ORRINTA_TEST_KILL_MB")
                              ? qEnvironmentVariableIntValue("ORRINTA_TEST_KILL_MB")
                              : 100;
        QTest::newRow("named, large page, kill") << QStringLiteral("named") << ui::Answer::Yes << large;
    }
    void recoversAfterAKill()
    {
        // CTest runs each round as an entry of its own, side by side
        // (tests/CMakeLists.txt); the entry of the whole program skips them.
        const QStringList apart = qEnvironmentVariable("ORRINTA_TEST_ROWS_APART").split(u'|');
        if (apart.contains(QString::fromUtf8(QTest::currentDataTag())))
            QSKIP("run as a CTest entry of its own");
        QFETCH(QString, mode);
        QFETCH(ui::Answer, answer);
        QFETCH(int, pageMb);
        QTemporaryDir dir;
        const QByteArray page = pageMb > 0 ? largePage(qint64(pageMb) << 20) : QByteArray("<P>on disk</P>\r\n");
        writeFile(dir.filePath(QStringLiteral("page.htm")), page);

        QProcess child;
        // The child's error output goes to the test's own, where the sanitizer
        // run finds reports of undefined behaviour (which go nowhere else).
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kChildMode, mode);
        env.insert(kChildDir, dir.path());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), QStringList{});
        QVERIFY(child.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(child.canReadLine(), 20000);
        const QByteArray baseLine = child.readLine().trimmed();
        QVERIFY(baseLine.startsWith("base "));
        const QByteArray base = pageMb > 0 ? page : QByteArray::fromHex(baseLine.mid(5));
        // Printed, so that a failing round can be run again as it was.
        const quint32 seed = qEnvironmentVariableIsSet("ORRINTA_TEST_KILL_SEED")
                                 ? qEnvironmentVariable("ORRINTA_TEST_KILL_SEED").toUInt()
                                 : QRandomGenerator::global()->generate();
        qInfo("kill delay seed %u (ORRINTA_TEST_KILL_SEED=%u repeats it)", seed, seed);
        const int delay = QRandomGenerator(seed).bounded(1200, 3000);
        QTest::qWait(delay);
        const qint64 killedAt = QDateTime::currentMSecsSinceEpoch();
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));
        int typedBySecondBefore = 0;
        int typedInAll = 0;
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() != 3 || parts[0] != "typed")
                continue;
            typedInAll = parts[1].toInt();
            if (parts[2].toLongLong() <= killedAt - 1000)
                typedBySecondBefore = typedInAll;
        }
        QVERIFY2(typedBySecondBefore > 0, qPrintable(QStringLiteral("killed after %1 ms").arg(delay)));

        FakePlatform platform;
        platform.answers.push_back(answer);
        {
            shell::App app(platform, dir.path());
            shell::startUp(app);
            QCOMPARE(platform.messages.size(), 1);
            const QString name = mode == QLatin1String("named") ? dir.filePath(QStringLiteral("page.htm"))
                                                                : QStringLiteral("Untitled:1");
            QVERIFY2(platform.messages[0].text.contains(u'\n' + name + QStringLiteral(", last changed ")),
                     qPrintable(platform.messages[0].text));
            const QList<document::DocumentWindow*> windows = app.mainWindow().documentWindows();
            if (answer == ui::Answer::No) {
                QCOMPARE(windows.size(), 1);
            } else {
                // An untitled document takes its old number from the untouched start-up window.
                QCOMPARE(windows.size(), mode == QLatin1String("named") ? 2 : 1);
                document::DocumentWindow* recovered = windows.last();
                QCOMPARE(recovered->caption(), name);
                QVERIFY(recovered->isModified());
                const QByteArray bytes = recovered->text()->allBytes();
                QVERIFY(bytes.size() >= base.size() && bytes.startsWith(base));
                const qsizetype typed = bytes.size() - base.size();
                // What the kill lost, in the log.
                qInfo("recovered %lld of %d typed characters; %d were typed by a second before the kill",
                      qlonglong(typed), typedInAll, typedBySecondBefore);
                QVERIFY2(typed >= typedBySecondBefore && typed <= typedInAll,
                         qPrintable(QStringLiteral("recovered %1 typed characters; %2 were typed a second before "
                                                   "the kill, %3 in all")
                                        .arg(typed)
                                        .arg(typedBySecondBefore)
                                        .arg(typedInAll)));
                QCOMPARE(bytes.mid(base.size()), typedStream(int(typed)));
            }
        }
        // Recovered or discarded, the old records are gone: nothing is offered twice.
        FakePlatform again;
        shell::App next(again, dir.path());
        shell::startUp(next);
        QVERIFY(again.messages.isEmpty());
    }
};

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(kChildMode))
        return runChild();
    TestRecovery test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recovery.moc"
