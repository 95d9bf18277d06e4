// SPDX-License-Identifier: GPL-3.0-or-later
// The program's file dialog lists a folder without reading the files in it.
#include "ui/QtPlatform.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QProcess>
#include <QTextStream>
#include <QTimer>
#include <QtTest>

#include <unistd.h>

namespace {

const char* const kChildFolder = "ORRINTA_TEST_DIALOG_FOLDER";

// The child: the Open dialog on the folder, until every entry of its list has
// its type and icon, then cancelled. It tells each entry's type, and how many
// entries it saw (-1 when the list never got all of them).
int runChild()
{
    const QString folder = qEnvironmentVariable(kChildFolder);
    orr::ui::QtPlatform platform;
    QTextStream out(stdout);
    int listed = -1;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto* model = dialog->findChild<QFileSystemModel*>();
        QElapsedTimer clock;
        clock.start();
        while (model && clock.elapsed() < 15000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            const QModelIndex root = model->index(folder);
            const int rows = model->rowCount(root);
            int typed = 0;
            for (int row = 0; row < rows; ++row) {
                if (!model->data(model->index(row, 2, root)).toString().isEmpty() &&
                    !model->data(model->index(row, 0, root), Qt::DecorationRole).isNull())
                    ++typed;
            }
            if (rows > 0 && typed == rows) {
                for (int row = 0; row < rows; ++row)
                    out << "type " << model->data(model->index(row, 0, root)).toString() << ": "
                        << model->data(model->index(row, 2, root)).toString() << '\n';
                listed = rows;
                break;
            }
        }
        dialog->reject();
    });
    orr::ui::FileDialogRequest request;
    request.kind = orr::ui::FileDialogRequest::Kind::Open;
    request.title = QStringLiteral("Open");
    request.filter = QStringLiteral("All Files (*.*)|*.*");
    request.filterIndex = 1;
    request.initialDir = folder;
    platform.fileDialog(request);
    out << "listed " << listed << '\n';
    return 0;
}

struct Listing {
    bool finished = false;
    QString output;
};

// Lists the folder in the dialog of a child process, which is killed after 30 s.
Listing listInChild(const QString& folder)
{
    QProcess child;
    // The child's error output goes to the test's own, where the sanitizer
    // run finds reports of undefined behaviour (which go nowhere else).
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildFolder, folder);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList{});
    Listing listing;
    listing.finished = child.waitForFinished(30000);
    if (!listing.finished) {
        child.kill();
        child.waitForFinished();
    }
    listing.output = QString::fromUtf8(child.readAllStandardOutput());
    return listing;
}

}  // namespace

class TestFileDialog : public QObject {
    Q_OBJECT
private slots:
    // Types are guessed from the names alone: a file's contents never change what is listed.
    void typesComeFromNamesAlone()
    {
        QTemporaryDir dir;
        const std::pair<const char*, QByteArray> files[] = {
            {"page", "<!DOCTYPE html><html><head><title>x</title></head></html>"},
            {"a.htm", "%PDF-1.4"},
        };
        for (const auto& [name, contents] : files) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        const Listing listing = listInChild(dir.path());
        QVERIFY2(listing.finished, qPrintable(listing.output));
        QVERIFY2(listing.output.contains(QStringLiteral("listed 2")), qPrintable(listing.output));
        QVERIFY2(listing.output.contains(QStringLiteral("type a.htm: HTML")), qPrintable(listing.output));
        QVERIFY2(!listing.output.contains(QStringLiteral("type page: HTML")), qPrintable(listing.output));
    }

    // As root, reading /proc/kmsg waits for the kernel's next message once
    // the pending ones are read: a dialog that reads what it lists never
    // finishes listing /proc.
    void listsProcWithinATimeLimit()
    {
        if (::geteuid() != 0)
            QSKIP("only root may read /proc/kmsg, the file whose read blocks");
        const Listing listing = listInChild(QStringLiteral("/proc"));
        QVERIFY2(listing.finished, "the dialog did not come back within 30 seconds");
        QVERIFY2(listing.output.contains(QStringLiteral("type kmsg: ")) && !listing.output.contains("listed -1"),
                 qPrintable(listing.output));
    }
};

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(kChildFolder))
        return runChild();
    TestFileDialog test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filedialog.moc"
