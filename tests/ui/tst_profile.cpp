// SPDX-License-Identifier: GPL-3.0-or-later
#include "Files.h"
#include "ui/Profile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

using namespace orr::ui;
using orr::test::readFile;
using orr::test::writeFile;

namespace {

// A small settings file with what a hand-edited file may hold: a comment, a blank line, a header
// ending in a lone LF, blanks around "=", a line that is not UTF-8, and no line end at the end.
const QByteArray Fixture =
    "; Orrinta settings\r\n"
    "[Font]\r\n"
    "Fontname=Arial\r\n"
    "\r\n"
    "[Applications]\n"
    "Browser = /usr/bin/b \r\n"
    "Caf\xe9=\xe9t\xe9\r\n"
    "; end of applications\r\n"
    "[Window]\r\n"
    "LeftXCoord=-60";

// Qt on Unix reports the Owner bits and the User bits separately, so both are set for an exact
// comparison later.
constexpr QFileDevice::Permissions ReadOnly = QFileDevice::ReadOwner | QFileDevice::ReadUser |
                                              QFileDevice::ReadGroup | QFileDevice::ReadOther;
constexpr QFileDevice::Permissions ReadWrite = ReadOnly | QFileDevice::WriteOwner | QFileDevice::WriteUser;
// The execute bits stay, since without them the files in the folder could not be reached to check
// them afterwards.
constexpr QFileDevice::Permissions FolderReadOnly = ReadOnly | QFileDevice::ExeOwner | QFileDevice::ExeUser |
                                                    QFileDevice::ExeGroup | QFileDevice::ExeOther;

}  // namespace

// Runs the settings code against real files, each test in its own temporary folder. Functions
// ending in _data fill the table for the test of the same name. Reading and writing by section go
// through ProfileFile, and writes are compared byte for byte; scanKey, which knows no sections,
// and the two number conversions are tested apart from it.
class TestProfile : public QObject {
    Q_OBJECT
private slots:
    // The test passes "FB" as the default, so a row expecting "FB" says the entry was not found,
    // while a row expecting "" says it was found and is empty.
    void lookup_data()
    {
        // clang-format off
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        // Longer than the 254 UTF-16 units that a read returns at most, so the rows below can
        // place the cut exactly.
        const QByteArray longValue(300, 'x');
        const QByteArray emoji("\xf0\x9f\x98\x80");
        QTest::newRow("plain") << true << QByteArray("[Font]\r\nFontname=Arial\r\n") << "Font" << "Fontname" << "Arial";
        QTest::newRow("names ignore ASCII case") << true << QByteArray("[FONT]\r\nfontNAME=Arial\r\n") << "Font"
                                                 << "FontName" << "Arial";
        // The file has the small letter and the lookup asks for the capital one. Only A to Z fold,
        // so these are two different keys.
        QTest::newRow("non-ASCII letters do not fold") << true << QByteArray("[A]\r\n\xc3\xa4=1\r\n") << "A"
                                                       << QString::fromUtf8("\u00c4") << "FB";
        QTest::newRow("blanks trimmed") << true << QByteArray("  [ Font ]  \r\n  Fontname  =  Arial Black \t\r\n")
                                        << "Font" << "Fontname" << "Arial Black";
        QTest::newRow("LF lines") << true << QByteArray("[Font]\nFontname=Arial\n") << "Font" << "Fontname" << "Arial";
        QTest::newRow("no final line end") << true << QByteArray("[Font]\r\nFontname=Arial") << "Font" << "Fontname"
                                           << "Arial";
        QTest::newRow("first entry wins") << true << QByteArray("[A]\r\nk=1\r\nk=2\r\n") << "A" << "k" << "1";
        QTest::newRow("key of another section") << true << QByteArray("[B]\r\nk=1\r\n[A]\r\nj=2\r\n") << "A" << "k"
                                                << "FB";
        QTest::newRow("key before every section") << true << QByteArray("k=1\r\n[A]\r\n") << "A" << "k" << "FB";
        // The first [A] lacks the key, and k=2 belongs to [B]. The search has to go on to [a],
        // which counts as the same section, and gives 3.
        QTest::newRow("section twice") << true << QByteArray("[A]\r\nx=1\r\n[B]\r\nk=2\r\n[a]\r\nk=3\r\n") << "A"
                                       << "k" << "3";
        // Only the first = separates key and value; later ones belong to the value.
        QTest::newRow("value holds =") << true << QByteArray("[A]\r\nk=a=b\r\n") << "A" << "k" << "a=b";
        QTest::newRow("empty value") << true << QByteArray("[A]\r\nURL3=\r\n") << "A" << "URL3" << "";
        QTest::newRow("longer key") << true << QByteArray("[A]\r\nkey2=1\r\n") << "A" << "key" << "FB";
        QTest::newRow("comment") << true << QByteArray("[A]\r\n;k=1\r\n") << "A" << "k" << "FB";
        QTest::newRow("UTF-8 value") << true << QByteArray("[A]\r\nk=caf\xc3\xa9\r\n") << "A" << "k"
                                     << QString::fromUtf8("caf\u00e9");
        // A line that cannot be decoded must not hide the entries after it.
        QTest::newRow("line not UTF-8 before") << true << QByteArray("[A]\r\n\xe9\xe9=x\r\nk=1\r\n") << "A" << "k"
                                               << "1";
        QTest::newRow("cut at 254") << true << "[A]\r\nk=" + longValue + "\r\n" << "A" << "k"
                                    << QString(254, QLatin1Char('x'));
        QTest::newRow("254 kept whole") << true << "[A]\r\nk=" + longValue.left(254) << "A" << "k"
                                        << QString(254, QLatin1Char('x'));
        // The emoji takes units 254 and 255, so a plain cut at 254 would leave half a surrogate
        // pair. The whole character is dropped and 253 units remain.
        QTest::newRow("cut keeps surrogate pair") << true << "[A]\r\nk=" + longValue.left(253) + emoji + "y" << "A"
                                                  << "k" << QString(253, QLatin1Char('x'));
        // Here the pair takes units 253 and 254 and just fits; only "yz" is lost.
        QTest::newRow("pair before the cut") << true << "[A]\r\nk=" + longValue.left(252) + emoji + "yz" << "A"
                                             << "k" << QString(252, QLatin1Char('x')) + QString::fromUtf8(emoji);
        QTest::newRow("empty file") << true << QByteArray() << "A" << "k" << "FB";
        // A missing file reads like an empty one: the default comes back and no error is raised.
        QTest::newRow("missing file") << false << QByteArray() << "A" << "k" << "FB";
        // clang-format on
    }
    void lookup()
    {
        QFETCH(bool, existing);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("orrint.ini");
        // Without this step the path names nothing in the fresh folder, which is the case of the
        // missing file.
        if (existing)
            writeFile(path, bytes);
        const ProfileFile profile(path);
        QCOMPARE(profile.readString(section, key, "FB"), expected);
    }

    // The last column is the whole file after the write, so comments, blank lines, lone LF ends
    // and bytes that are not UTF-8 must all come through unchanged.
    void write_data()
    {
        // clang-format off
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");

        QByteArray fontname = Fixture;
        fontname.replace("Fontname=Arial", "Fontname=Courier New");
        QTest::newRow("replace in place") << true << Fixture << "Font" << "Fontname" << "Courier New" << fontname;

        QByteArray browser = Fixture;
        // Everything up to and including = stays as the file has it. What follows, the blanks on
        // both sides of the old value included, gives way to the new value.
        browser.replace("Browser = /usr/bin/b ", "Browser =/opt/b");
        QTest::newRow("replace keeps spelling and blanks before =") << true << Fixture << "APPLICATIONS" << "browser"
                                                           << "/opt/b" << browser;

        QByteArray left = Fixture;
        // Replacing the last line adds no line end where there was none; compare the row below
        // that adds an entry to the same section.
        left.replace("LeftXCoord=-60", "LeftXCoord= 1065");
        QTest::newRow("replace last line without end") << true << Fixture << "Window" << "LeftXCoord" << " 1065"
                                                       << left;

        // The three old blanks go with the old number, and the one blank written is the first
        // character of the new value. Keeping the old blanks would make the value grow with
        // repeated writes.
        QTest::newRow("a number replaces the whole value")
            << true << QByteArray("[Window]\r\nLeftYCoord=   1065\r\n") << "Window" << "LeftYCoord" << " 1065"
            << QByteArray("[Window]\r\nLeftYCoord= 1065\r\n");

        QByteArray equals = Fixture;
        equals.replace("Fontname=Arial", "Fontname=a=b");
        QTest::newRow("value holds =") << true << Fixture << "Font" << "Fontname" << "a=b" << equals;

        QByteArray size = Fixture;
        // The header is found although "font" is spelled differently, and the new key takes the
        // spelling given by the caller. The blank line goes on separating the sections.
        size.replace("Fontname=Arial\r\n", "Fontname=Arial\r\nFONTSIZE=12\r\n");
        QTest::newRow("add after last entry, before blank line") << true << Fixture << "font" << "FONTSIZE" << "12"
                                                                 << size;

        QByteArray printer = Fixture;
        // The last entry here is the line that is not UTF-8. It still counts as an entry, so the
        // new one goes below it and above the closing comment.
        printer.replace("\xe9t\xe9\r\n", "\xe9t\xe9\r\nPrinter=/usr/bin/lp\r\n");
        QTest::newRow("add after last entry, before comment") << true << Fixture << "Applications" << "Printer"
                                                              << "/usr/bin/lp" << printer;

        // The unfinished last line first gets its CR LF; otherwise the new entry would become part
        // of the value -60.
        QTest::newRow("add to last line without end") << true << Fixture << "Window" << "LeftYCoord" << " 0"
                                                      << Fixture + "\r\nLeftYCoord= 0\r\n";
        // A section that does not exist is put at the end of the file, again after completing the
        // last line, with no blank line in between.
        QTest::newRow("add section") << true << Fixture << "Recent Files" << "RecentFile1" << "Not Used"
                                     << Fixture + "\r\n[Recent Files]\r\nRecentFile1=Not Used\r\n";
        QTest::newRow("add empty value") << true << Fixture << "FavoriteURLs" << "URL3" << ""
                                         << Fixture + "\r\n[FavoriteURLs]\r\nURL3=\r\n";

        QTest::newRow("create file") << false << QByteArray() << "Window" << "ToolboxLeft" << "-15"
                                     << QByteArray("[Window]\r\nToolboxLeft=-15\r\n");
        QTest::newRow("empty file") << true << QByteArray() << "Window" << "ToolboxLeft" << "-15"
                                    << QByteArray("[Window]\r\nToolboxLeft=-15\r\n");
        // The replaced line keeps its own LF and is not turned into CR LF.
        QTest::newRow("replace keeps LF ending") << true << QByteArray("[A]\nk=1\nz=2\n") << "A" << "k" << "9"
                                                 << QByteArray("[A]\nk=9\nz=2\n");
        // The lone CR is completed with an LF. Adding a full CR LF after it would leave a stray CR
        // in the file.
        QTest::newRow("end in lone CR") << true << QByteArray("[A]\r\nk=1\r") << "A" << "m" << "2"
                                        << QByteArray("[A]\r\nk=1\r\nm=2\r\n");
        QTest::newRow("key spelled otherwise") << true << QByteArray("[Applications]\r\nFTPclient=/a\r\n")
                                               << "Applications" << "FTPClient" << "/b"
                                               << QByteArray("[Applications]\r\nFTPclient=/b\r\n");
        // The write changes the same entry that a read finds first. Changing k=2 instead would
        // leave the old value 1 in effect.
        QTest::newRow("first of two entries") << true << QByteArray("[A]\r\nk=1\r\nk=2\r\n") << "A" << "k" << "3"
                                              << QByteArray("[A]\r\nk=3\r\nk=2\r\n");
        // Only the second [A] holds m, and the blank line at the end shows where a new entry goes.
        const QByteArray twice("[A]\r\nk=1\r\n[B]\r\nx=1\r\n[A]\r\nm=2\r\n\r\n");
        QTest::newRow("section twice, replace") << true << twice << "A" << "m" << "3"
                                                << QByteArray("[A]\r\nk=1\r\n[B]\r\nx=1\r\n[A]\r\nm=3\r\n\r\n");
        // With the key in neither [A], the entry goes into the last one, after its last entry and
        // before the blank line.
        QTest::newRow("section twice, add") << true << twice << "A" << "n" << "4"
                                            << QByteArray("[A]\r\nk=1\r\n[B]\r\nx=1\r\n[A]\r\nm=2\r\nn=4\r\n\r\n");
        // The k under [B] is no match, so [A] is added at the end and [B] stays as it is.
        QTest::newRow("same key in another section") << true << QByteArray("[B]\r\nk=1\r\n") << "A" << "k" << "2"
                                                     << QByteArray("[B]\r\nk=1\r\n[A]\r\nk=2\r\n");
        // A commented-out entry does not count as one, so the new line goes directly below the
        // header.
        QTest::newRow("section without entries") << true << QByteArray("[A]\r\n;k=1\r\n") << "A" << "k" << "2"
                                                 << QByteArray("[A]\r\nk=2\r\n;k=1\r\n");
        // The header matches with its blanks trimmed, but its bytes in the file are kept.
        QTest::newRow("header with blanks") << true << QByteArray("  [ A ] \r\nk=1\r\n") << "A" << "k" << "2"
                                            << QByteArray("  [ A ] \r\nk=2\r\n");
        QTest::newRow("UTF-8 value") << true << QByteArray("[A]\r\n") << "A" << "k" << QString::fromUtf8("\u00e9")
                                     << QByteArray("[A]\r\nk=\xc3\xa9\r\n");
        // clang-format on
    }
    void write()
    {
        QFETCH(bool, existing);
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString path = dir.filePath("orrint.ini");
        if (existing)
            writeFile(path, before);
        ProfileFile profile(path);
        QVERIFY(profile.writeString(section, key, value));
        // Compared before reading back, so that a wrong byte shows even where the value would
        // still read correctly.
        QCOMPARE(readFile(path), after);
        // Reading trims blanks, so " 1065" comes back as "1065". The same object is used, so it
        // must see its own write.
        QCOMPARE(profile.readString(section, key, "FB"), value.trimmed());
    }

    // Each row would write something that does not read back as given: a value split over two
    // lines, a key ending at its first =, a key whose blank is trimmed away, or a line or header
    // that parses differently.
    void refusedWrite_data()
    {
        // clang-format off
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("line break in value") << "Font" << "Fontname" << "a\r\nb";
        QTest::newRow("= in key") << "Font" << "a=b" << "x";
        QTest::newRow("empty key") << "Font" << "" << "x";
        QTest::newRow("blank around key") << "Font" << "Fontname " << "x";
        QTest::newRow("key opens a section") << "Font" << "[k" << "x";
        QTest::newRow("] in section") << "Fo]nt" << "Fontname" << "x";
        // clang-format on
    }
    void refusedWrite()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QTemporaryDir dir;
        const QString path = dir.filePath("orrint.ini");
        writeFile(path, Fixture);
        ProfileFile profile(path);
        QVERIFY(!profile.writeString(section, key, value));
        // A refusal must come before the file is touched, not after it was emptied or partly
        // written.
        QCOMPARE(readFile(path), Fixture);
    }

    void writeKeepsPermissions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("orrint.ini");
        writeFile(path, Fixture);
        // Others get no access here, so a write that puts a new file with more usual permissions
        // in place of the old one would be noticed.
        const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                          QFileDevice::WriteUser | QFileDevice::ReadGroup;
        QVERIFY(QFile::setPermissions(path, mode));
        QVERIFY(ProfileFile(path).writeString("Font", "Fontsize", "12"));
        QCOMPARE(QFile::permissions(path), mode);
    }

    // The file's own mode has to cause the refusal. Replacing a file by renaming needs only a
    // writable folder, and root could write in spite of the mode.
    void readOnlyFileIsLeftAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("orrint.ini");
        writeFile(path, Fixture);
        QVERIFY(QFile::setPermissions(path, ReadOnly));
        QVERIFY(!ProfileFile(path).writeString("Font", "Fontname", "Courier"));
        QCOMPARE(readFile(path), Fixture);
        // The "User" bits tell what the running user may do, which for root includes writing.
        const auto userBits = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
        // The User bits are masked on both sides, leaving owner, group and others to compare.
        QCOMPARE(QFile::permissions(path) & ~userBits, ReadOnly & ~userBits);
    }

    // The existing file is itself writable, so it is the folder that makes the write fail, both
    // for replacing that file and for creating a new one.
    void readOnlyFolderIsLeftAlone()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("ro");
        QVERIFY(QDir().mkdir(folder));
        const QString existing = folder + "/orrint.ini";
        writeFile(existing, Fixture);
        QVERIFY(QFile::setPermissions(folder, FolderReadOnly));
        const QString missing = folder + "/new.ini";

        QVERIFY(!ProfileFile(existing).writeString("Font", "Fontname", "Courier"));
        QVERIFY(!ProfileFile(missing).writeString("Font", "Fontname", "Courier"));

        QCOMPARE(readFile(existing), Fixture);
        QVERIFY(!QFileInfo::exists(missing));
        // Hidden entries are listed too, so a temporary file left behind by the failed writes
        // would show up even with a leading dot in its name.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"orrint.ini"});
        // Write permission is given back so that QTemporaryDir can delete the folder's contents
        // when it goes out of scope.
        QVERIFY(QFile::setPermissions(folder, FolderReadOnly | QFileDevice::WriteOwner | QFileDevice::WriteUser));
    }

    void missingFolderFailsWrite()
    {
        QTemporaryDir dir;
        QVERIFY(!ProfileFile(dir.filePath("none/orrint.ini")).writeString("A", "k", "v"));
        // The write creates a missing file but not the folder for it.
        QVERIFY(!QFileInfo::exists(dir.filePath("none")));
    }

    void writeGoesThroughSymbolicLink()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkdir(dir.filePath("real")));
        // The target lies in another folder and has another name than the link, so a write that
        // works beside the link instead of beside the target would be caught.
        const QString target = dir.filePath("real/settings.ini");
        const QString link = dir.filePath("orrint.ini");
        writeFile(target, "[A]\r\nk=1\r\n");
        QVERIFY(QFile::link(target, link));

        ProfileFile profile(link);
        QVERIFY(profile.writeString("A", "k", "2"));

        // Replacing the path itself would turn the link into a plain file and leave the target
        // with its old value.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link).symLinkTarget(), target);
        QCOMPARE(readFile(target), QByteArray("[A]\r\nk=2\r\n"));
        QCOMPARE(profile.readString("A", "k", "FB"), QString("2"));
    }

    // Unlike a lookup, scanKey ignores sections, matches the key as the beginning of a line, skips
    // one character after it, whatever that is, and returns the rest untrimmed.
    void scan_data()
    {
        // clang-format off
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("value");  // null: no matching line

        QTest::newRow("any section") << true << QByteArray("[Window]\r\nPrinter=/usr/bin/lp\r\n") << "Printer"
                                     << true << "/usr/bin/lp";
        QTest::newRow("outside every section") << true << QByteArray("Printer=/lp\r\n[A]\r\n") << "Printer" << true
                                               << "/lp";
        // "Printer" matches the start of "PrinterPath=/lp"; the P after it is skipped as if it
        // were the =, which leaves "ath=/lp".
        QTest::newRow("key merely begins with K") << true << QByteArray("[A]\r\nPrinterPath=/lp\r\n") << "Printer"
                                                  << true << "ath=/lp";
        // The last match wins, the reverse of the lookup within a section, where the first entry
        // does.
        QTest::newRow("last line wins") << true << QByteArray("Printer=/a\r\n[B]\r\nprinter=/b\r\nx=1") << "Printer"
                                        << true << "/b";
        QTest::newRow("case ignored") << true << QByteArray("[Applications]\r\nFTPClient=/f\r\n") << "FTPclient"
                                      << true << "/f";
        QTest::newRow("untrimmed, LF line") << true << QByteArray("Browser= /b \nx=1\n") << "Browser" << true
                                            << " /b ";
        QTest::newRow("no line end") << true << QByteArray("x=1\r\nBrowser=/b") << "Browser" << true << "/b";
        // Nothing follows the key, so the value is empty but present, which differs from no match.
        QTest::newRow("key alone") << true << QByteArray("Printer\r\n") << "Printer" << true << "";
        // One character is skipped, not one byte. Skipping a single byte would leave the second
        // byte of the accented letter in front of "/lp".
        QTest::newRow("multibyte character after K") << true << QByteArray("Printer\xc3\xa9/lp\r\n") << "Printer"
                                                     << true << "/lp";
        QTest::newRow("line not UTF-8") << true << QByteArray("\xe9\xe9\r\nPrinter=/lp\r\n") << "Printer" << true
                                        << "/lp";
        // The key must stand at the very start of the line; the blank prevents the match, though
        // the file itself is found.
        QTest::newRow("leading blank") << true << QByteArray(" Printer=/lp\r\n") << "Printer" << true << QString();
        QTest::newRow("no match") << true << QByteArray("[A]\r\nk=1\r\n") << "Printer" << true << QString();
        QTest::newRow("missing file") << false << QByteArray() << "Printer" << false << QString();
        // clang-format on
    }
    void scan()
    {
        QFETCH(bool, existing);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, key);
        QFETCH(bool, found);
        QFETCH(QString, value);
        QTemporaryDir dir;
        const QString path = dir.filePath("orrint.ini");
        if (existing)
            writeFile(path, bytes);
        const LineScanResult result = scanKey(path, key);
        QCOMPARE(result.fileFound, found);
        // A null string in the table stands for no matching line and an empty one for an empty
        // value, so the test is isNull() and not isEmpty().
        QCOMPARE(result.value.has_value(), !value.isNull());
        if (result.value)
            QCOMPARE(*result.value, value);
    }

    // Numbers that are not negative get a blank where the minus sign would stand. That is why the
    // write rows above use values such as " 1065" and " 0".
    void formatNumber_data()
    {
        QTest::addColumn<qlonglong>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("positive") << 1065LL << " 1065";
        QTest::newRow("negative") << -60LL << "-60";
        QTest::newRow("zero") << 0LL << " 0";
        QTest::newRow("smallest integer") << -32768LL << "-32768";
    }
    void formatNumber()
    {
        QFETCH(qlonglong, number);
        QFETCH(QString, text);
        // The qualified name is needed, since inside the class the plain one would find this test
        // method.
        QCOMPARE(orr::ui::formatNumber(number), text);
    }

    // No value comes back only where the number is outside the 32-bit range. Text without a number
    // gives 0, and text after a number is ignored, so "  12x" gives 12.
    void readInteger_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<int>("value");
        QTest::newRow("leading blank") << " 1065" << true << 1065;
        QTest::newRow("negative") << "-60" << true << -60;
        QTest::newRow("not a number") << "abc" << true << 0;
        QTest::newRow("empty") << "" << true << 0;
        QTest::newRow("sign only") << "-" << true << 0;
        QTest::newRow("trailing text") << "  12x" << true << 12;
        QTest::newRow("tab") << "\t7" << true << 7;
        QTest::newRow("plus sign") << "+5" << true << 5;
        QTest::newRow("beyond 16 bits") << "40000" << true << 40000;
        QTest::newRow("4K screen position") << " 57600" << true << 57600;
        // Written as a subtraction because 2147483648 does not fit an int, so the minimum cannot
        // be written as one negated int literal.
        QTest::newRow("smallest") << "-2147483648" << true << int(-2147483647 - 1);
        QTest::newRow("largest") << "2147483647" << true << 2147483647;
        QTest::newRow("just too large") << "2147483648" << false << 0;
        QTest::newRow("just too small") << "-2147483649" << false << 0;
        QTest::newRow("many digits") << "99999999999999999999999" << false << 0;
        QTest::newRow("fraction down") << "10.4" << true << 10;
        QTest::newRow("fraction up") << "10.51" << true << 11;
        // A half goes to the even neighbour: 10.5 gives 10, while 11.5 in the next row gives 12.
        QTest::newRow("half to even, down") << "10.5" << true << 10;
        QTest::newRow("half to even, up") << "11.5" << true << 12;
        // The range is checked after rounding: this half goes up to 2147483648, one too many.
        QTest::newRow("rounds out of range") << "2147483647.5" << false << 0;
        // Below the minimum as written, but it rounds to -2147483648, which still fits.
        QTest::newRow("rounds into range") << "-2147483648.4" << true << int(-2147483647 - 1);
    }
    void readInteger()
    {
        QFETCH(QString, text);
        QFETCH(bool, fits);
        QFETCH(int, value);
        const std::optional<int> read = orr::ui::readInteger(text);
        QCOMPARE(read.has_value(), fits);
        // For rows that do not fit, the 0 in the table is only a filler and is not compared.
        if (read)
            QCOMPARE(*read, value);
    }
};

QTEST_GUILESS_MAIN(TestProfile)
#include "tst_profile.moc"
