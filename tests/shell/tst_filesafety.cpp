// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and saving files that are not plain files of the user's own: devices,
// pipes, hard links, other owners, folders the user may not write.
#include "TestSupport.h"

#include "shell/AppTools.h"
#include "shell/FileCommands.h"
#include "ui/FileIo.h"

#include <QProcess>
#include <QTextStream>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <map>

using namespace orr;
using namespace orr::test;

namespace {

const char* const kChildAction = "ORRINTA_TEST_CHILD_ACTION";
const char* const kChildPath = "ORRINTA_TEST_CHILD_PATH";

struct stat statOf(const QString& path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

// The work a child process does: the program with one file opened, inserted
// or saved, and what it showed, on standard output.
int runChild()
{
    const QString action = qEnvironmentVariable(kChildAction);
    const QString path = qEnvironmentVariable(kChildPath);
    TestProgram p;
    if (action == QLatin1String("commandLine")) {
        p.start({path});
    } else {
        p.start();
        if (action == QLatin1String("open")) {
            p.platform.fileAnswers.push_back(path);
            trigger(*p.active(), QStringLiteral("FileOpen"));
        } else if (action == QLatin1String("insert")) {
            p.platform.fileAnswers.push_back(path);
            trigger(*p.active(), QStringLiteral("FileInsert"));
        } else if (action == QLatin1String("save")) {
            shell::OpenDocumentFile(shell::documentTools(p.app()), path);
            p.text()->setAllBytes("new");
            trigger(*p.active(), QStringLiteral("FileSave"));
        } else if (action == QLatin1String("saveOnAFullDisk")) {
            const QString page = path + QStringLiteral("/page.htm");
            writeFile(page, "old text");
            shell::OpenDocumentFile(shell::documentTools(p.app()), page);
            p.text()->setAllBytes(QByteArray(256 * 1024, 'x'));
            trigger(*p.active(), QStringLiteral("FileSave"));
            QTextStream(stdout) << "file: " << readFile(page) << '\n';
        }
    }
    QTextStream out(stdout);
    for (const QString& text : p.platform.messageTexts())
        out << "message: " << text << '\n';
    for (document::DocumentWindow* window : p.main().documentWindows())
        out << "window: " << window->caption() << " " << window->text()->byteLength() << '\n';
    return 0;
}

struct ChildRun {
    bool finished = false;
    bool diedOfASignal = false;
    int exitCode = 0;
    QString output;
};

// Runs the child in a process of its own, with its memory capped, so that a
// read that never ends or an open that never returns fails the test instead of
// taking the machine down or hanging it. `unprivileged`: as the user nobody
// when the test runs as root.
ChildRun runInChild(const QString& action, const QString& path, bool unprivileged = false)
{
    QProcess child;
    // The child's error output goes to the test's own, where the sanitizer
    // run finds reports of undefined behaviour (which go nowhere else).
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildAction, action);
    env.insert(kChildPath, path);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer reserves terabytes of address space at start, which a
    // cap on it forbids: its own limit on resident memory stands in.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":hard_rss_limit_mb=4096"));
    child.setProcessEnvironment(env);
#else
    child.setProcessEnvironment(env);
    child.setChildProcessModifier([] {
        const rlim_t cap = rlim_t(4) << 30;
        const struct rlimit limit {
            cap, cap
        };
        ::setrlimit(RLIMIT_AS, &limit);
    });
#endif
    if (action == QLatin1String("saveOnAFullDisk")) {
        // A small file system of its own, in a mount namespace of its own.
        child.start(QStringLiteral("unshare"),
                    {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"),
                     QStringLiteral("mount -t tmpfs -o size=64k tmpfs \"$0\" || exit 97; exec \"$1\""), path,
                     QCoreApplication::applicationFilePath()});
    } else if (unprivileged && ::geteuid() == 0) {
        child.start(QStringLiteral("setpriv"),
                    {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                     QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath()});
    } else {
        child.start(QCoreApplication::applicationFilePath(), QStringList{});
    }
    ChildRun run;
    const bool ended = child.waitForFinished(20000);
    run.finished = ended && child.exitStatus() == QProcess::NormalExit;
    run.diedOfASignal = ended && child.exitStatus() == QProcess::CrashExit;
    if (!run.finished) {
        child.kill();
        child.waitForFinished();
    }
    run.exitCode = child.exitCode();
    run.output = QString::fromUtf8(child.readAllStandardOutput());
    return run;
}

// Whether a child started as nobody (when the test runs as root) can run
// this test program at all.
bool nobodyCanRunThisProgram()
{
    if (::geteuid() != 0)
        return true;
    QProcess check;
    check.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                                            QStringLiteral("--clear-groups"), QStringLiteral("test"),
                                            QStringLiteral("-x"), QCoreApplication::applicationFilePath()});
    return check.waitForFinished(10000) && check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0;
}

// Runs a command; its exit code, or -1 when it could not start.
int runTool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(10000) || tool.exitStatus() != QProcess::NormalExit)
        return -1;
    return tool.exitCode();
}

// Every extended attribute of a file (its access control list among them) with its value.
std::map<QByteArray, QByteArray> attributesOf(const QString& path)
{
    std::map<QByteArray, QByteArray> found;
    const QByteArray name = QFile::encodeName(path);
    QByteArray list(65536, '\0');
    const ssize_t size = ::listxattr(name.constData(), list.data(), list.size());
    for (const QByteArray& key : list.left(std::max<ssize_t>(size, 0)).split('\0')) {
        if (key.isEmpty())
            continue;
        QByteArray value(65536, '\0');
        const ssize_t got = ::getxattr(name.constData(), key.constData(), value.data(), value.size());
        found[key] = value.left(std::max<ssize_t>(got, 0));
    }
    return found;
}

}  // namespace

class TestFileSafety : public QObject {
    Q_OBJECT
private slots:
    // Devices never end and a pipe with no writer never answers: they are
    // refused by their kind, without a read, wherever a file is named.
    void specialFilesAreRefusedUnread_data()
    {
        // clang-format off
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("action");
        QTest::newRow("zero device, Open") << "/dev/zero" << "open";
        QTest::newRow("zero device, command line") << "/dev/zero" << "commandLine";
        QTest::newRow("random device, Insert File") << "/dev/urandom" << "insert";
        QTest::newRow("pipe, Open") << "fifo" << "open";
        QTest::newRow("pipe, command line") << "fifo" << "commandLine";
        QTest::newRow("pipe, Insert File") << "fifo" << "insert";
        QTest::newRow("folder, Insert File") << "folder" << "insert";
        // clang-format on
    }
    void specialFilesAreRefusedUnread()
    {
        QFETCH(QString, path);
        QFETCH(QString, action);
        QTemporaryDir dir;
        if (path == QLatin1String("fifo")) {
            path = dir.filePath(QStringLiteral("fifo"));
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (path == QLatin1String("folder")) {
            path = dir.path();
        }
        const ChildRun run = runInChild(action, path);
        QVERIFY2(run.finished, qPrintable(QStringLiteral("the program did not come back: ") + run.output));
        QVERIFY2(run.output.contains(QStringLiteral("message: Can't open file: ") + path + QLatin1Char('\n')),
                 qPrintable(run.output));
        QVERIFY2(!run.output.contains(QStringLiteral("window: ") + path), qPrintable(run.output));
        if (action == QLatin1String("insert"))
            QVERIFY2(run.output.contains(QStringLiteral("window: Untitled:1 ")), qPrintable(run.output));
    }

    // A file over the limit is refused by its size: a sparse file costs no disk.
    void fileOverTheLimitIsRefusedBySize()
    {
        TestProgram p;
        p.start();
        QFile big(p.path("big.htm"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(ui::kMaxDocumentBytes + 1));
        big.close();
        const qint64 before = p.text()->byteLength();
        QVERIFY(!shell::OpenDocumentFile(shell::documentTools(p.app()), big.fileName()));
        p.platform.fileAnswers.push_back(big.fileName());
        trigger(*p.active(), "FileInsert");
        QCOMPARE(p.platform.messages.size(), 2);
        for (const FakePlatform::Message& message : p.platform.messages) {
            QVERIFY2(message.text.contains(big.fileName()), qPrintable(message.text));
            QVERIFY2(message.text.contains(QStringLiteral("too large")), qPrintable(message.text));
        }
        QCOMPARE(p.main().documentWindows().size(), 1);
        QCOMPARE(p.text()->byteLength(), before);
    }

    // Saving onto a pipe would replace it with a plain file.
    void saveRefusesATargetThatIsNotAFile()
    {
        TestProgram p;
        p.start();
        const QString fifo = p.path("fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QFile::link(fifo, p.path("link")));
        p.text()->setAllBytes("text");
        for (const QString& target : {fifo, p.path("link")}) {
            p.platform.messages.clear();
            QVERIFY(!shell::SaveDocument(p.app().platform(), p.app().stateDir(), *p.active(), target));
            QCOMPARE(p.platform.messages.size(), 1);
            const QString text = p.platform.messages[0].text;
            QVERIFY2(text.contains(target) && text.contains(QStringLiteral("not an ordinary file")) &&
                         text.contains(QStringLiteral("The file was not saved.")),
                     qPrintable(text));
            QVERIFY(S_ISFIFO(statOf(fifo).st_mode));
        }
        QCOMPARE(p.active()->caption(), QStringLiteral("Untitled:1"));
    }

    // A failure that is not a read-only file says what went wrong.
    void saveFailuresNameThePathAndTheReason_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << "no/such/folder/x.htm" << "No such file or directory";
        QTest::newRow("target is a folder") << "folder" << "Is a directory";
        QTest::newRow("name too long") << QString(300, QLatin1Char('n')) << "File name too long";
        // clang-format on
    }
    void saveFailuresNameThePathAndTheReason()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        TestProgram p;
        p.start();
        QDir(p.dir.path()).mkdir(QStringLiteral("folder"));
        p.text()->setAllBytes("text");
        const QString path = p.path(name);
        QVERIFY(!shell::SaveDocument(p.app().platform(), p.app().stateDir(), *p.active(), path));
        QCOMPARE(p.platform.messages.size(), 1);
        const FakePlatform::Message& message = p.platform.messages[0];
        QVERIFY2(message.text.contains(path) && message.text.contains(reason) &&
                     message.text.contains(QStringLiteral("The file was not saved.")),
                 qPrintable(message.text));
        QCOMPARE(message.icon, ui::Icon::Exclamation);
        QCOMPARE(p.active()->caption(), QStringLiteral("Untitled:1"));
        QVERIFY(p.app().documents().window(1)->isModified());
    }

    // A full disk is a failure like any other: it is said, and the old text stays.
    void saveOnAFullDisk()
    {
        QTemporaryDir dir;
        const ChildRun run = runInChild(QStringLiteral("saveOnAFullDisk"), dir.path());
        // A crash (a sanitizer's report ends the child too) is a failure, not a missing file system.
        QVERIFY2(!run.diedOfASignal, qPrintable(QStringLiteral("the child died of a signal: ") + run.output));
        QVERIFY2(run.finished, qPrintable(QStringLiteral("the child did not come back: ") + run.output));
        if (run.exitCode == 97 || (run.exitCode != 0 && run.output.isEmpty()))
            QSKIP("no small file system could be mounted for the test (unshare or mount refused)");
        QVERIFY2(run.exitCode == 0 && run.output.contains(QStringLiteral("file: ")),
                 qPrintable(QStringLiteral("exit code %1: ").arg(run.exitCode) + run.output));
        const QString page = dir.path() + QStringLiteral("/page.htm");
        QVERIFY2(run.output.contains(QStringLiteral("message: Can't save file: ") + page), qPrintable(run.output));
        QVERIFY2(run.output.contains(QStringLiteral("No space left on device")) &&
                     run.output.contains(QStringLiteral("The file was not saved.")),
                 qPrintable(run.output));
        QVERIFY2(run.output.contains(QStringLiteral("file: old text\n")), qPrintable(run.output));
    }

    // Saving writes the file the user opened, not a new one in its place.
    void saveKeepsTheFilesIdentity_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("hardLink");
        QTest::addColumn<bool>("otherOwner");
        QTest::newRow("hard link") << 0644 << true << false;
        QTest::newRow("set-uid and set-gid") << 06755 << false << false;
        QTest::newRow("group and others may not read") << 0600 << false << false;
        QTest::newRow("another user's file") << 0664 << false << true;
        QTest::newRow("another user's set-uid file with a hard link") << 04755 << true << true;
    }
    void saveKeepsTheFilesIdentity()
    {
        QFETCH(int, mode);
        QFETCH(bool, hardLink);
        QFETCH(bool, otherOwner);
        if (otherOwner && ::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        TestProgram p;
        p.start();
        QDir(p.dir.path()).mkdir(QStringLiteral("site"));
        const QString path = p.path("site/page.htm");
        writeFile(path, "old text");
        if (hardLink)
            QCOMPARE(
                ::link(QFile::encodeName(path).constData(), QFile::encodeName(p.path("site/other.htm")).constData()),
                0);
        if (otherOwner)
            QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
        const struct stat before = statOf(path);

        QVERIFY(shell::OpenDocumentFile(shell::documentTools(p.app()), path));
        p.text()->setAllBytes("new");
        trigger(*p.active(), "FileSave");
        QCOMPARE(p.platform.messageTexts(), QStringList());
        QCOMPARE(readFile(path), QByteArray("new\r\n"));
        const struct stat after = statOf(path);
        QCOMPARE(after.st_mode & 07777, mode_t(mode));
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        if (hardLink) {
            QCOMPARE(after.st_ino, before.st_ino);
            QCOMPARE(after.st_nlink, nlink_t(2));
            QCOMPARE(readFile(p.path("site/other.htm")), QByteArray("new\r\n"));
        }
        // Nothing is left behind: no temporary file, no safety copy.
        QStringList expected{QStringLiteral("page.htm")};
        if (hardLink)
            expected.prepend(QStringLiteral("other.htm"));
        QCOMPARE(QDir(p.path("site")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                 expected);
    }

    // A user may write a file in a folder they may not write: it is saved in
    // place, its safety copy goes to the settings folder meanwhile.
    void saveAFileInAFolderThatMayNotBeWritten()
    {
        // Root may write any folder: the save runs as nobody, who must be able to run this program.
        if (!nobodyCanRunThisProgram())
            QSKIP("running as root, and the user nobody cannot run this test program (or setpriv is missing)");
        QTemporaryDir base;
        const QString folder = base.filePath(QStringLiteral("shared"));
        QVERIFY(QDir().mkdir(folder));
        const QString path = folder + QStringLiteral("/page.htm");
        writeFile(path, "old text that is longer");
        if (::geteuid() == 0) {
            // The child runs as nobody: it owns the file, root owns the folder.
            QCOMPARE(::chmod(QFile::encodeName(base.path()).constData(), 0755), 0);
            QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
        } else {
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
        }
        const ChildRun run = runInChild(QStringLiteral("save"), path, true);
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        QVERIFY2(run.finished, qPrintable(run.output));
        QVERIFY2(!run.output.contains(QStringLiteral("message:")), qPrintable(run.output));
        QCOMPARE(readFile(path), QByteArray("new\r\n"));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("page.htm")});
    }

    // An owner without special rights saving their set-uid program: the
    // kernel clears the bits on every write, so they are set after the last.
    void ownerKeepsSetUidAndSetGid_data()
    {
        QTest::addColumn<bool>("hardLink");
        QTest::newRow("replaced by a new file") << false;
        QTest::newRow("overwritten in place") << true;
    }
    void ownerKeepsSetUidAndSetGid()
    {
        QFETCH(bool, hardLink);
        if (!nobodyCanRunThisProgram())
            QSKIP("running as root, and the user nobody cannot run this test program (or setpriv is missing)");
        QTemporaryDir base;
        QVERIFY(QDir().mkdir(base.filePath(QStringLiteral("bin"))));
        const QString folder = base.filePath(QStringLiteral("bin"));
        const QString path = folder + QStringLiteral("/tool");
        writeFile(path, "old text");
        if (hardLink)
            QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(folder + "/other").constData()),
                     0);
        if (::geteuid() == 0) {
            QCOMPARE(::chmod(QFile::encodeName(base.path()).constData(), 0755), 0);
            for (const QString& owned : {folder, path})
                QCOMPARE(::chown(QFile::encodeName(owned).constData(), 65534, 65534), 0);
        }
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 06755), 0);
        const mode_t mode = statOf(path).st_mode & 07777;
        if (!(mode & S_ISUID))
            QSKIP("the file system does not keep the set-uid bit");

        const ChildRun run = runInChild(QStringLiteral("save"), path, true);
        QVERIFY2(run.finished, qPrintable(run.output));
        QVERIFY2(!run.output.contains(QStringLiteral("message:")), qPrintable(run.output));
        QCOMPARE(readFile(path), QByteArray("new\r\n"));
        QCOMPARE(statOf(path).st_mode & 07777, mode);
        QCOMPARE(statOf(path).st_nlink, nlink_t(hardLink ? 2 : 1));
    }

    // A file with an access control list or attributes of its own keeps them,
    // and no one gains access: the group bits of such a file are the list's mask.
    void saveKeepsAccessListsAndAttributes_data()
    {
        // clang-format off
        QTest::addColumn<QStringList>("setfacl");
        QTest::addColumn<QStringList>("setfattr");
        QTest::newRow("access list") << QStringList{"-m", "u:nobody:rw-,g::r--"} << QStringList();
        QTest::newRow("attribute") << QStringList() << QStringList{"-n", "user.origin", "-v", "site"};
        QTest::newRow("both, read-only mask") << QStringList{"-m", "u:nobody:r--,m::r--"}
                                              << QStringList{"-n", "user.checksum", "-v", "0x00ff00"};
        // clang-format on
    }
    void saveKeepsAccessListsAndAttributes()
    {
        QFETCH(QStringList, setfacl);
        QFETCH(QStringList, setfattr);
        TestProgram p;
        p.start();
        const QString path = p.path("page.htm");
        writeFile(path, "old text");
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
        if (!setfacl.isEmpty() && runTool(QStringLiteral("setfacl"), setfacl << path) != 0)
            QSKIP("no access control lists here (setfacl missing or refused by the file system)");
        if (!setfattr.isEmpty() && runTool(QStringLiteral("setfattr"), setfattr << path) != 0)
            QSKIP("no user attributes here (setfattr missing or refused by the file system)");
        const auto attributes = attributesOf(path);
        const mode_t mode = statOf(path).st_mode & 07777;
        QVERIFY(!attributes.empty());

        QVERIFY(shell::OpenDocumentFile(shell::documentTools(p.app()), path));
        p.text()->setAllBytes("new");
        trigger(*p.active(), "FileSave");
        QCOMPARE(p.platform.messageTexts(), QStringList());
        QCOMPARE(readFile(path), QByteArray("new\r\n"));
        QCOMPARE(attributesOf(path), attributes);
        QCOMPARE(statOf(path).st_mode & 07777, mode);
    }

    // The program's own names beside a file (a temporary file, a safety copy)
    // must not be what makes a long name too long to save.
    void longNamesAreSaved_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("hardLink");
        QTest::newRow("240 bytes") << 240 << false;
        QTest::newRow("255 bytes") << 255 << false;
        QTest::newRow("255 bytes, overwritten in place") << 255 << true;
        QTest::newRow("250 bytes of two-byte characters") << 250 << false;
    }
    void longNamesAreSaved()
    {
        QFETCH(int, length);
        QFETCH(bool, hardLink);
        TestProgram p;
        p.start();
        QVERIFY(QDir(p.dir.path()).mkdir(QStringLiteral("site")));
        const QString name = QString::fromUtf8(QByteArray(QTest::currentDataTag()).contains("two-byte")
                                                   ? QByteArray(length / 2, 'x').replace('x', "\xc3\xa9")
                                                   : QByteArray(length, 'n'));
        QCOMPARE(QFile::encodeName(name).size(), length);
        const QString path = p.path("site/" + name);
        writeFile(path, "old text");
        if (hardLink)
            QCOMPARE(
                ::link(QFile::encodeName(path).constData(), QFile::encodeName(p.path("site/other")).constData()), 0);
        QVERIFY(shell::OpenDocumentFile(shell::documentTools(p.app()), path));
        p.text()->setAllBytes("new");
        trigger(*p.active(), "FileSave");
        QCOMPARE(p.platform.messageTexts(), QStringList());
        QCOMPARE(readFile(path), QByteArray("new\r\n"));
        QCOMPARE(QDir(p.path("site")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
                 hardLink ? 2 : 1);
    }
};

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(kChildAction))
        return runChild();
    TestFileSafety test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filesafety.moc"
