// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Settings.h"

#include "ui/Platform.h"
#include "ui/Profile.h"
#include "ui/SettingKeys.h"
#include "ui/Twips.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace orr::ui {

namespace keys = settingKeys;

namespace {

// Loads the settings file into plain structs and writes them back, one group at a time. The Read
// functions take an open ProfileFile or a path and fetch texts with a fallback; numbers pass
// through readInto, which leaves its target alone when no integer comes back. The Write functions
// go through profileForWriting, so the folder is there first and the failure callback travels with
// the file object. ReadSettings strings the group readers together and fills in what they leave
// empty or zero, while WriteSettings stores the preference fields through the same helpers as the
// group writers.
void readInto(int& target, const QString& text)
{
    if (const auto value = readInteger(text))
        target = *value;
}

// Looks the key up by its section and name; the fallback comes back as text, so callers parse a
// default the same way as a stored value.
QString read(const ProfileFile& profile, const SettingKey& key, const QString& fallback)
{
    return profile.readString(key.sectionName(), key.keyName(), fallback);
}

// "on" or "off", in any case: a switch on by default is on unless "off",
// one off by default off unless "on".
bool readSwitch(const ProfileFile& profile, const SettingKey& key, bool byDefault)
{
    // The default goes in as text, so a missing key takes the same path as a stored one. A text
    // that is neither word gives the default: "yes" reads as on for a switch on by default, and as
    // off for the others.
    const QString value = read(profile, key, byDefault ? QStringLiteral("on") : QStringLiteral("off"));
    return byDefault ? value.compare(QLatin1String("off"), Qt::CaseInsensitive) != 0
                     : value.compare(QLatin1String("on"), Qt::CaseInsensitive) == 0;
}

// An empty text is left out, so an emptied field keeps the stored value.
void writeText(ProfileFile& profile, const SettingKey& key, const QString& value)
{
    if (!value.isEmpty())
        profile.writeString(key.sectionName(), key.keyName(), value);
}

void writeDirectories(ProfileFile& profile, const QString& workingDir, const QString& imageDir)
{
    writeText(profile, keys::WorkingDirectory, workingDir);
    writeText(profile, keys::ImageDirectory, imageDir);
}

// The size comes as text because the callers differ: WriteFontSettings formats a number,
// WriteSettings passes what was typed.
void writeFonts(ProfileFile& profile, const QString& name, const QString& size)
{
    writeText(profile, keys::FontName, name);
    writeText(profile, keys::FontSize, size);
}

// The preferences spell the FTP client's key differently from the launcher;
// the file's names compare without regard to case, so both reach one entry.
void writePrograms(ProfileFile& profile, const ProgramSettings& programs, const SettingKey& ftpKey)
{
    writeText(profile, keys::Browser, programs.BrowserPath);
    writeText(profile, keys::ImageMapper, programs.ImageMapperPath);
    writeText(profile, ftpKey, programs.FtpClientPath);
}

// Goes straight to writeString instead of writeText, since the text is "on" or "off" and cannot be
// empty.
void writeStartDialog(ProfileFile& profile, bool on)
{
    profile.writeString(keys::StartDialog.sectionName(), keys::StartDialog.keyName(),
                        on ? QStringLiteral("on") : QStringLiteral("off"));
}

// The settings file for writing, its folder created when needed.
ProfileFile profileForWriting(const QString& iniPath, ProfileFile::WriteFailure onWriteFailure)
{
    // mkpath makes the missing parent folders too, and has nothing to do when the folder exists.
    // It takes the folder part of the path, not the file itself.
    QDir().mkpath(QFileInfo(iniPath).absolutePath());
    return ProfileFile(iniPath, std::move(onWriteFailure));
}

}  // namespace

// `fonts` supplies the size to keep when the stored text yields no integer; the name is replaced
// in either case.
FontSettings ReadFontSettings(const ProfileFile& profile, FontSettings fonts)
{
    fonts.EditorFontName = read(profile, keys::FontName, QStringLiteral("MS Sans Serif"));
    readInto(fonts.EditorFontSize, read(profile, keys::FontSize, QStringLiteral("10")));
    // Clamped last, so the kept size is bounded as well as a stored one: 500 becomes 144, and 0 or
    // a negative number becomes 1.
    fonts.EditorFontSize = std::clamp(fonts.EditorFontSize, kMinFontSize, kMaxFontSize);
    return fonts;
}

void WriteFontSettings(const QString& iniPath, const FontSettings& fonts, ProfileFile::WriteFailure onWriteFailure)
{
    ProfileFile profile = profileForWriting(iniPath, std::move(onWriteFailure));
    // The formatted number is never empty, so the size is stored each time, while an empty name
    // leaves the stored one in place.
    writeFonts(profile, fonts.EditorFontName, QString::number(fonts.EditorFontSize));
}

DirectorySettings ReadDirectorySettings(const ProfileFile& profile, const QString& programDir)
{
    // Braces fill the struct in member order, WorkingDir before ImageDir. Both are strings, so a
    // swap would still compile.
    return {read(profile, keys::WorkingDirectory, programDir), read(profile, keys::ImageDirectory, programDir)};
}

void WriteDirectorySettings(const QString& iniPath, const DirectorySettings& directories,
                            ProfileFile::WriteFailure onWriteFailure)
{
    ProfileFile profile = profileForWriting(iniPath, std::move(onWriteFailure));
    writeDirectories(profile, directories.WorkingDir, directories.ImageDir);
}

// A missing key yields the program directory itself, so a path read here may name a folder and not
// a program.
ProgramSettings ReadProgramSettings(const ProfileFile& profile, const QString& programDir)
{
    ProgramSettings programs;
    programs.BrowserPath = read(profile, keys::Browser, programDir);
    programs.FtpClientPath = read(profile, keys::FtpClient, programDir);
    programs.ImageMapperPath = read(profile, keys::ImageMapper, programDir);
    return programs;
}

void WriteProgramSettings(const QString& iniPath, const ProgramSettings& programs,
                          ProfileFile::WriteFailure onWriteFailure)
{
    ProfileFile profile = profileForWriting(iniPath, std::move(onWriteFailure));
    writePrograms(profile, programs, keys::FtpClient);
}

// With the key missing the setting holds the program directory's text; that is not "on", so
// startDialogOn answers false.
StartDialogSettings ReadStartDialogSettings(const ProfileFile& profile, const QString& programDir)
{
    return {read(profile, keys::StartDialog, programDir)};
}

void WriteStartDialogSettings(const QString& iniPath, bool on, ProfileFile::WriteFailure onWriteFailure)
{
    ProfileFile profile = profileForWriting(iniPath, std::move(onWriteFailure));
    writeStartDialog(profile, on);
}

// Each coordinate is read by itself, so one that yields no integer keeps the value passed in
// without affecting the other.
ToolboxSettings ReadToolboxSettings(const ProfileFile& profile, const QString& programDir, ToolboxSettings toolbox)
{
    readInto(toolbox.ToolboxLeftSetting, read(profile, keys::ToolboxLeft, programDir));
    readInto(toolbox.ToolboxTopSetting, read(profile, keys::ToolboxTop, programDir));
    return toolbox;
}

void WriteToolboxSettings(const QString& iniPath, const ToolboxSettings& toolbox,
                          ProfileFile::WriteFailure onWriteFailure)
{
    ProfileFile profile = profileForWriting(iniPath, std::move(onWriteFailure));
    profile.writeString(keys::ToolboxLeft.sectionName(), keys::ToolboxLeft.keyName(),
                        formatNumber(toolbox.ToolboxLeftSetting));
    profile.writeString(keys::ToolboxTop.sectionName(), keys::ToolboxTop.keyName(),
                        formatNumber(toolbox.ToolboxTopSetting));
}

// Fills `s` group by group from one ProfileFile. Values already in `s` matter only where a number
// can't be read; texts and switches are overwritten. The screen size and the directory messages
// come last because they look at the results of the reads.
void ReadSettings(Settings& s, const QString& iniPath, const QString& programDir, Platform& platform)
{
    const ProfileFile profile(iniPath);
    const QString& dir = programDir;

    // Passing `s` copies just its font part as the values to keep, and the cast assigns just that
    // part back, leaving the rest of `s` untouched.
    static_cast<FontSettings&>(s) = ReadFontSettings(profile, s);
    static_cast<DirectorySettings&>(s) = ReadDirectorySettings(profile, dir);
    static_cast<ProgramSettings&>(s) = ReadProgramSettings(profile, dir);

    // Settings holds the placement as four members of its own and not as a base, so they are
    // packed for the call and copied back one by one.
    const WindowPlacement placement = ReadWindowPlacement(profile, dir,
                                                          {s.MainLeft, s.MainTop, s.MainWidth, s.MainHeight});
    s.MainLeft = placement.left;
    s.MainTop = placement.top;
    s.MainWidth = placement.width;
    s.MainHeight = placement.height;

    static_cast<StartDialogSettings&>(s) = ReadStartDialogSettings(profile, dir);

    // The defaults given here match the initial values in Settings; change both together. Whatever
    // the switch held before the call is not consulted.
    s.SyntaxColouring = readSwitch(profile, keys::SyntaxColouring, true);
    s.LineNumbers = readSwitch(profile, keys::LineNumbers, true);
    s.Folding = readSwitch(profile, keys::Folding, true);
    s.AutoCloseTags = readSwitch(profile, keys::AutoCloseTags, false);
    s.CheckAsYouType = readSwitch(profile, keys::CheckAsYouType, true);
    s.LivePreview = readSwitch(profile, keys::LivePreview, false);
    static_cast<ToolboxSettings&>(s) = ReadToolboxSettings(profile, dir, s);

    // Copied as read, so FavouriteURLs[0] holds the entry numbered 1 in the file.
    s.FavouriteURLs = ReadFavouriteURLs(profile);

    // There may be no primary screen, hence the fixed size and 96 dpi to fall back on.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(1024, 768);
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    // Zero stands for no stored size, and the window then gets the screen's. With the fallback
    // screen, 1024 pixels at 96 dpi are 1024 * 1440 / 96 = 15360 twips. Left and top need no such
    // step, as 0 is a usable position.
    if (s.MainWidth == 0)
        s.MainWidth = pixelsToTwips(screenSize.width(), dpi);
    if (s.MainHeight == 0)
        s.MainHeight = pixelsToTwips(screenSize.height(), dpi);

    const QString title = QStringLiteral("Orrinta");
    // At most one message appears: with both directories empty, only the working directory is
    // reported.
    if (s.WorkingDir.isEmpty()) {
        platform.message(
            QCoreApplication::translate("Settings", "Working Directory statements not found in INI file."), title,
            ui::Buttons::Ok);
    } else if (s.ImageDir.isEmpty()) {
        platform.message(
            QCoreApplication::translate("Settings", "Image Directory statements not found in INI file."), title,
            ui::Buttons::Ok);
    }
}

void WriteSettings(const QString& iniPath, const PreferenceFields& f, ProfileFile::WriteFailure onWriteFailure)
{
    // One file object serves all the fields, so a single callback covers every write below.
    ProfileFile profile = profileForWriting(iniPath, std::move(onWriteFailure));
    writeDirectories(profile, f.workingDirectory, f.imageDirectory);
    // The size goes as typed: the field is text, and ReadSettings takes its leading number.
    writeFonts(profile, f.fontName, f.fontSize);
    // The braces follow ProgramSettings' member order: browser, FTP client, image mapper. This
    // differs from the order of the fields in PreferenceFields, and a mix-up would compile.
    writePrograms(profile, {f.browser, f.ftpClient, f.imageMapper}, keys::FtpClientFromPreferences);
    writeStartDialog(profile, f.startDialog);
}

void ApplyPreferenceFields(Settings& s, const PreferenceFields& f)
{
    // As writeText leaves an empty field out and the lookup trims what it reads.
    const auto apply = [](QString& target, const QString& value) {
        // The test looks at the untrimmed text: " C:/Web " is stored as "C:/Web", while a field of
        // blanks alone passes the test and empties the target.
        if (!value.isEmpty())
            target = value.trimmed();
    };
    apply(s.WorkingDir, f.workingDirectory);
    apply(s.ImageDir, f.imageDirectory);
    apply(s.EditorFontName, f.fontName);
    if (!f.fontSize.isEmpty())
        readInto(s.EditorFontSize, f.fontSize);
    apply(s.BrowserPath, f.browser);
    apply(s.ImageMapperPath, f.imageMapper);
    apply(s.FtpClientPath, f.ftpClient);
    // Spelled in lower case because startDialogOn compares the text exactly.
    s.StartDialogSetting = f.startDialog ? QStringLiteral("on") : QStringLiteral("off");
}

// The file counts from 1 and the array from 0, so element 14 comes from entry 15.
FavouriteURLList ReadFavouriteURLs(const ProfileFile& profile)
{
    FavouriteURLList urls;
    for (int i = 0; i < FavouriteURLCount; ++i)
        urls[std::size_t(i)] = profile.readString(keys::FavouriteUrl.sectionName(),
                                                  keys::numbered(keys::FavouriteUrl, i + 1), QString());
    return urls;
}

bool WriteSyntaxColouring(const QString& iniPath, bool on, ProfileFile::WriteFailure onWriteFailure)
{
    return WriteSwitch(iniPath, keys::SyntaxColouring, on, std::move(onWriteFailure));
}

// The other switch writers only pick a key and come here. The result of writeString goes back to
// the caller, in addition to the callback.
bool WriteSwitch(const QString& iniPath, const SettingKey& key, bool on, ProfileFile::WriteFailure onWriteFailure)
{
    return profileForWriting(iniPath, std::move(onWriteFailure))
        .writeString(key.sectionName(), key.keyName(), on ? QStringLiteral("on") : QStringLiteral("off"));
}

bool WriteCheckAsYouType(const QString& iniPath, bool on, ProfileFile::WriteFailure onWriteFailure)
{
    return WriteSwitch(iniPath, keys::CheckAsYouType, on, std::move(onWriteFailure));
}

bool WriteLivePreview(const QString& iniPath, bool on, ProfileFile::WriteFailure onWriteFailure)
{
    return WriteSwitch(iniPath, keys::LivePreview, on, std::move(onWriteFailure));
}

// Calls writeString directly, not writeText: an emptied favourite has to overwrite the stored one,
// which writeText would leave in place.
void WriteFavouriteURLs(const QString& iniPath, const FavouriteURLList& urls,
                        ProfileFile::WriteFailure onWriteFailure)
{
    ProfileFile profile = profileForWriting(iniPath, std::move(onWriteFailure));
    for (int i = 0; i < FavouriteURLCount; ++i)
        profile.writeString(keys::FavouriteUrl.sectionName(), keys::numbered(keys::FavouriteUrl, i + 1),
                            urls[std::size_t(i)]);
}

// `kept` is a copy that serves as both fallback and result; a field whose text gives no integer
// simply stays as passed in.
WindowPlacement ReadWindowPlacement(const ProfileFile& profile, const QString& programDir, WindowPlacement kept)
{
    // The default text is the program directory, which reads as 0.
    readInto(kept.left, read(profile, keys::MainLeft, programDir));
    readInto(kept.top, read(profile, keys::MainTop, programDir));
    readInto(kept.width, read(profile, keys::MainWidth, programDir));
    readInto(kept.height, read(profile, keys::MainHeight, programDir));
    return kept;
}

void WriteWindowPlacement(const QString& iniPath, const WindowPlacement& placement,
                          ProfileFile::WriteFailure onWriteFailure)
{
    ProfileFile profile = profileForWriting(iniPath, std::move(onWriteFailure));
    // Captures the one open profile by reference, so the four writes share it and its failure
    // callback.
    const auto write = [&profile](const SettingKey& key, int twips) {
        profile.writeString(key.sectionName(), key.keyName(), formatNumber(twips));
    };
    write(keys::MainLeft, placement.left);
    write(keys::MainTop, placement.top);
    write(keys::MainWidth, placement.width);
    write(keys::MainHeight, placement.height);
}

// Compares exactly, case included, so two spellings of one path count as different. Empty entries
// are skipped, so an empty path is never found, even with unused places in the list.
bool RecentFiles::contains(const QString& path) const
{
    for (const QString& entry : paths) {
        if (!entry.isEmpty() && entry == path)
            return true;
    }
    return false;
}

namespace {

const QString kNotUsed = QStringLiteral("Not Used");

// Only the first 8 characters are compared, the length of "Not Used", so a text that goes on after
// those words counts as unused too.
bool isUnusedEntry(const QString& value)
{
    return value.isEmpty() || value.left(8) == kNotUsed;
}

}  // namespace

// Places are kept, not closed up: with entries 1 and 3 in use, paths[0] and paths[2] are filled
// and paths[1] stays empty.
RecentFiles ReadRecentFiles(const QString& iniPath)
{
    const ProfileFile profile(iniPath);
    RecentFiles files;
    for (int i = 1; i <= RecentFileCount; ++i) {
        const QString value = profile.readString(keys::RecentFile.sectionName(), keys::numbered(keys::RecentFile, i),
                                                 kNotUsed);
        if (!isUnusedEntry(value))
            files.paths[std::size_t(i - 1)] = value;
    }
    return files;
}

// The path is not compared with the stored entries; RecentFiles::contains tells whether it is
// already listed. A path turned down by the first check returns before the folder is created or
// the file touched.
void WriteNewRecentFile(const QString& iniPath, const QString& path, ProfileFile::WriteFailure onWriteFailure)
{
    // A path that would not read back as written (blanks at its end, a line
    // break, too long) would shift the list for an entry that opens another file.
    if (!ProfileFile::readsBackUnchanged(path))
        return;
    ProfileFile profile = profileForWriting(iniPath, std::move(onWriteFailure));
    const QString section = keys::RecentFile.sectionName();
    // Runs from the back so each entry is read before it is overwritten: 3 goes to 4, 2 to 3, 1 to
    // 2. Running forwards would copy entry 1 into every place.
    for (int i = RecentFileCount - 1; i >= 1; --i) {
        const QString value = profile.readString(section, keys::numbered(keys::RecentFile, i), kNotUsed);
        if (!isUnusedEntry(value))
            profile.writeString(section, keys::numbered(keys::RecentFile, i + 1), value);
    }
    // Written last, once the old first entry has been copied to place 2.
    profile.writeString(section, keys::numbered(keys::RecentFile, 1), path);
}

}  // namespace orr::ui
