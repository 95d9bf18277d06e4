// SPDX-License-Identifier: GPL-3.0-or-later
// Which folders the program keeps its settings and its own records in.
#include "ui/ProgramDir.h"

#include <QtTest>

using orr::ui::resolveProgramFolders;

// Each row lays out a scratch folder and the environment, calls resolveProgramFolders once on its
// "bin" folder and compares both returned folders with the expected paths. Qt Test runs the _data
// slot first and then the test body once per row, so a new case is only another row.
class TestProgramDir : public QObject {
    Q_OBJECT
private slots:
    // Paths in the rows are relative to a scratch folder: "bin" is the
    // program's own (always writable here), "home" the user's.
    void foldersFollowWhatIsThere_data()
    {
        // clang-format off
        QTest::addColumn<bool>("iniBesideProgram");
        QTest::addColumn<QString>("orrintaHome");
        QTest::addColumn<QString>("xdgConfig");
        QTest::addColumn<QString>("xdgState");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("state");
        // The bin folder is writable here but holds no orrint.ini, so being writable is not enough
        // to make it the program's folder.
        QTest::newRow("installed into a writable bin folder")
            << false << "" << "" << "" << "home/.config/orrinta" << "home/.local/state/orrinta";
        QTest::newRow("XDG folders set") << false << "" << "cfg" << "st" << "cfg/orrinta" << "st/orrinta";
        // The file beside the program outranks the XDG variables: cfg and st are set, yet both
        // folders are bin.
        QTest::newRow("portable copy with its settings") << true << "" << "cfg" << "st" << "bin" << "bin";
        QTest::newRow("ORRINTA_HOME wins") << true << "mine" << "cfg" << "st" << "mine" << "mine";
        QTest::newRow("relative XDG folders are ignored")
            << false << "" << "rel" << "rel" << "home/.config/orrinta" << "home/.local/state/orrinta";
        // clang-format on
    }
    void foldersFollowWhatIsThere()
    {
        QFETCH(bool, iniBesideProgram);
        QFETCH(QString, orrintaHome);
        QFETCH(QString, xdgConfig);
        QFETCH(QString, xdgState);
        QFETCH(QString, settings);
        QFETCH(QString, state);
        QTemporaryDir dir;
        const QString root = dir.path() + u'/';
        QVERIFY(QDir().mkpath(root + "bin"));
        // An empty file is enough, as only its presence counts. It is closed at the end of this
        // block, before the folders are resolved.
        if (iniBesideProgram) {
            QFile ini(root + "bin/orrint.ini");
            QVERIFY(ini.open(QIODevice::WriteOnly));
        }
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(root + "home"));
        // An empty column unsets the variable, "rel" goes in unchanged so that it stays relative,
        // and other values are made absolute: "cfg" becomes the scratch root plus "cfg".
        auto setOrUnset = [&](const char* name, const QString& value) {
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, QFile::encodeName(value == "rel" ? value : root + value));
        };
        setOrUnset("ORRINTA_HOME", orrintaHome);
        setOrUnset("XDG_CONFIG_HOME", xdgConfig);
        setOrUnset("XDG_STATE_HOME", xdgState);
        const orr::ui::ProgramFolders folders = resolveProgramFolders(root + "bin");
        // The environment is put back before the comparisons, since a failing QCOMPARE returns at
        // once and would leave HOME pointing into a deleted scratch folder for later rows.
        qputenv("HOME", oldHome);
        for (const char* name : {"ORRINTA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"})
            qunsetenv(name);
        QCOMPARE(folders.settings, QDir::cleanPath(root + settings));
        QCOMPARE(folders.state, QDir::cleanPath(root + state));
    }
};

QTEST_GUILESS_MAIN(TestProgramDir)
#include "tst_programdir.moc"
