// SPDX-License-Identifier: GPL-3.0-or-later
#include "Files.h"
#include "ui/Settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using namespace orr::ui;
using orr::test::readFile;
using orr::test::writeFile;

namespace {

// Handed to the readers as the program's folder, which they return for directory and program keys
// the file lacks.
const QString ProgramDir = QStringLiteral("/opt/orrinta");

using GroupWrite = std::function<void(const QString& iniPath, ProfileFile::WriteFailure)>;

// One write of each group, with values unlike the defaults.
const std::vector<std::pair<const char*, GroupWrite>>& groupWrites()
{
    // The order matters: groupsWriteWhatTheyRead runs the writes in turn, and the bytes it expects
    // follow this sequence. The table is built once and shared, and refusedWriteIsReported picks
    // its entries by index.
    static const std::vector<std::pair<const char*, GroupWrite>> writes{
        {"fonts",
         [](const QString& p, ProfileFile::WriteFailure f) {
             WriteFontSettings(p, {"Courier", 14}, f);
         }},
        {"directories",
         [](const QString& p, ProfileFile::WriteFailure f) {
             WriteDirectorySettings(p, {"/w", "/img"}, f);
         }},
        {"programs",
         [](const QString& p, ProfileFile::WriteFailure f) {
             // The fields run browser, FTP client, image mapper, while the file gets the mapper's
             // key before the FTP client's.
             WriteProgramSettings(p, {"/b", "/ftp", "/map"}, f);
         }},
        {"start dialog",
         [](const QString& p, ProfileFile::WriteFailure f) { WriteStartDialogSettings(p, true, f); }},
        {"toolbox",
         [](const QString& p, ProfileFile::WriteFailure f) {
             // One negative and one positive number, because the file spells them differently: -60
             // is written as "-60", but 1065 gets a leading space.
             WriteToolboxSettings(p, {-60, 1065}, f);
         }},
        {"window placement",
         [](const QString& p, ProfileFile::WriteFailure f) {
             WriteWindowPlacement(p, {-15, 0, 9600, 7200}, f);
         }},
    };
    return writes;
}

}  // namespace

// Checks the settings file from both sides: the exact bytes each writer leaves, and what the
// readers return for stored, missing or unusable values. Every test works on an orrint.ini in its
// own temporary folder, so none depends on another's file.
class TestSettings : public QObject {
    Q_OBJECT
private slots:
    // Each group writes its keys in the file's spelling and reads them back.
    void groupsWriteWhatTheyRead()
    {
        QTemporaryDir dir;
        // Nothing here creates "sub", so the first write has to make the folder as well as the
        // file.
        const QString path = dir.filePath("sub/orrint.ini");
        for (const auto& [name, write] : groupWrites())
            write(path, {});
        // Compared byte for byte, so section order, key spelling, CR LF line ends and the space
        // before non-negative toolbox and window numbers are all fixed. The toolbox and the window
        // placement share [Window], the later write adding its keys below the earlier ones.
        QCOMPARE(readFile(path), QByteArray("[Font]\r\nFontname=Courier\r\nFontsize=14\r\n"
                                            "[Directory]\r\nWorkingDirectory=/w\r\nImageDirectory=/img\r\n"
                                            "[Applications]\r\nBrowser=/b\r\nImageMapper=/map\r\nFTPclient=/ftp\r\n"
                                            "[Miscellaneous]\r\nDocumentStartBox=on\r\n"
                                            "[Window]\r\nToolboxLeft=-60\r\nToolboxTop= 1065\r\n"
                                            "LeftXCoord=-15\r\nLeftYCoord= 0\r\nWindowXSize= 9600\r\n"
                                            "WindowYSize= 7200\r\n"));

        const ProfileFile profile(path);
        const FontSettings fonts = ReadFontSettings(profile);
        QCOMPARE(fonts.EditorFontName, QString("Courier"));
        QCOMPARE(fonts.EditorFontSize, 14);
        const DirectorySettings directories = ReadDirectorySettings(profile, ProgramDir);
        QCOMPARE(directories.WorkingDir, QString("/w"));
        QCOMPARE(directories.ImageDir, QString("/img"));
        const ProgramSettings programs = ReadProgramSettings(profile, ProgramDir);
        QCOMPARE(programs.BrowserPath, QString("/b"));
        QCOMPARE(programs.FtpClientPath, QString("/ftp"));
        QCOMPARE(programs.ImageMapperPath, QString("/map"));
        QVERIFY(ReadStartDialogSettings(profile, ProgramDir).startDialogOn());
        const ToolboxSettings toolbox = ReadToolboxSettings(profile, ProgramDir);
        QCOMPARE(toolbox.ToolboxLeftSetting, -60);
        QCOMPARE(toolbox.ToolboxTopSetting, 1065);
        const WindowPlacement placement = ReadWindowPlacement(profile, ProgramDir);
        // The numbers come back whole in spite of the leading space that 0, 9600 and 7200 have in
        // the file.
        QCOMPARE(placement.left, -15);
        QCOMPARE(placement.top, 0);
        QCOMPARE(placement.width, 9600);
        QCOMPARE(placement.height, 7200);
    }

    void missingKeysFallBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("orrint.ini");
        // Three kinds of bad input: a number too large for a 32-bit int, text where a number
        // belongs, and keys that are absent altogether.
        writeFile(path, "[Font]\r\nFontsize=99999999999\r\n[Window]\r\nToolboxLeft=abc\r\n");
        const ProfileFile profile(path);
        const FontSettings fonts = ReadFontSettings(profile, {"Arial", 12});
        // A missing name gives the built-in font and not the "Arial" passed in, whereas the size
        // below does keep the caller's value.
        QCOMPARE(fonts.EditorFontName, QString("MS Sans Serif"));
        QCOMPARE(fonts.EditorFontSize, 12);  // too large: the kept value stays
        const DirectorySettings directories = ReadDirectorySettings(profile, ProgramDir);
        QCOMPARE(directories.WorkingDir, ProgramDir);
        QCOMPARE(directories.ImageDir, ProgramDir);
        QCOMPARE(ReadProgramSettings(profile, ProgramDir).BrowserPath, ProgramDir);
        QVERIFY(!ReadStartDialogSettings(profile, ProgramDir).startDialogOn());
        // The 5 and 7 passed in are not used in either case: text that is no number and an absent
        // key both give 0.
        const ToolboxSettings toolbox = ReadToolboxSettings(profile, ProgramDir, {5, 7});
        QCOMPARE(toolbox.ToolboxLeftSetting, 0);  // not a number: reads as 0
        QCOMPARE(toolbox.ToolboxTopSetting, 0);
    }

    // A hand-edited size outside what a screen can show one line of is held to the nearest that it can.
    void fontSizeIsHeldToWhatCanBeShown_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("used");
        QTest::newRow("ordinary") << QByteArray("14") << 14;
        // A size that fits an int but is out of range is moved to the nearest limit. That differs
        // from missingKeysFallBack, where the number does not fit an int and the caller's size is
        // kept.
        QTest::newRow("far too large") << QByteArray("30000") << kMaxFontSize;
        QTest::newRow("zero") << QByteArray("0") << kMinFontSize;
        QTest::newRow("negative") << QByteArray("-12") << kMinFontSize;
    }
    void fontSizeIsHeldToWhatCanBeShown()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, used);
        QTemporaryDir dir;
        const QString path = dir.filePath("orrint.ini");
        writeFile(path, "[Font]\r\nFontsize=" + stored + "\r\n");
        QCOMPARE(ReadFontSettings(ProfileFile(path)).EditorFontSize, used);
    }

    void emptyTextKeepsStoredValue()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("orrint.ini");
        const QByteArray stored = "[Directory]\r\nWorkingDirectory=/w\r\n[Applications]\r\nBrowser=/b\r\n";
        writeFile(path, stored);
        // An empty field means "leave alone", not "erase": neither this call nor the next may
        // change a byte of the file.
        WriteDirectorySettings(path, {"", ""});
        WriteProgramSettings(path, {});
        QCOMPARE(readFile(path), stored);
        // Only the filled field is written. Its new key goes at the end of the existing
        // [Directory] section, ahead of [Applications], and WorkingDirectory stays.
        WriteDirectorySettings(path, {"", "/img"});
        QCOMPARE(readFile(path), QByteArray("[Directory]\r\nWorkingDirectory=/w\r\nImageDirectory=/img\r\n"
                                            "[Applications]\r\nBrowser=/b\r\n"));
    }

    // The preferences write in their own order, the font size as typed and
    // the FTP client's key in their spelling.
    void preferencesWriteTheirFields()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("orrint.ini");
        // The size is text here, so "12.5" reaches the file as typed. The mapper comes before the
        // FTP client, the reverse of the order WriteProgramSettings takes.
        PreferenceFields fields{"/w", "/img", "Courier", "12.5", "/b", "/map", "/ftp", false};
        WriteSettings(path, fields);
        QCOMPARE(readFile(path), QByteArray("[Directory]\r\nWorkingDirectory=/w\r\nImageDirectory=/img\r\n"
                                            "[Font]\r\nFontname=Courier\r\nFontsize=12.5\r\n"
                                            "[Applications]\r\nBrowser=/b\r\nImageMapper=/map\r\nFTPClient=/ftp\r\n"
                                            "[Miscellaneous]\r\nDocumentStartBox=off\r\n"));
    }

    void refusedWriteIsReported_data()
    {
        // The row carries an index into groupWrites(), since a std::function would first have to
        // be declared as a metatype to serve as a column.
        QTest::addColumn<int>("group");
        for (std::size_t i = 0; i < groupWrites().size(); ++i)
            QTest::newRow(groupWrites()[i].first) << int(i);
    }
    void refusedWriteIsReported()
    {
        QFETCH(int, group);
        QTemporaryDir dir;
        const QString path = dir.filePath("orrint.ini");
        const QByteArray stored = "[Font]\r\nFontname=Arial\r\n";
        writeFile(path, stored);
        // With write permission gone for everyone, the group's write has to fail while the file
        // stays readable for the comparison at the end.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup |
                                                QFileDevice::ReadOther));
        QStringList reported;
        groupWrites()[std::size_t(group)].second(
            path, [&reported](const QString& failedPath, const QString&) { reported << failedPath; });
        // Checked before first(), which must not be called on an empty list. The number of reports
        // is left open, so a group may report more than once.
        QVERIFY(!reported.isEmpty());
        QCOMPARE(reported.first(), path);
        // A refused write must leave the old contents whole, neither cut short nor partly
        // replaced.
        QCOMPARE(readFile(path), stored);
    }
};

// No application object is created, so the code under test must work without an event loop.
QTEST_APPLESS_MAIN(TestSettings)
#include "tst_settings.moc"
