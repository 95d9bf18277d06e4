// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Profile.h"
#include "ui/SettingKeys.h"

#include <QString>
#include <array>

namespace orr::ui {

class Platform;

// The favourite URLs: entries URL_1 to URL_15 of the file, indexed from 0 here.
constexpr int FavouriteURLCount = 15;

// The groups of the settings file, each read and written on its own. A
// read falls back to the program directory (or the built-in default) for a
// value the file lacks, and a number too large for an int keeps what `kept`
// holds; a write leaves out an empty text, so the stored value
// stays, and tells `onWriteFailure` of a write the file refused.

// The font sizes a document is shown in, in points: a line must fit on a screen.
constexpr int kMinFontSize = 1;
constexpr int kMaxFontSize = 144;

struct FontSettings {
    QString EditorFontName = QStringLiteral("MS Sans Serif");
    int EditorFontSize = 10;
};
// The size is held within kMinFontSize and kMaxFontSize.
FontSettings ReadFontSettings(const ProfileFile& profile, FontSettings kept = {});
void WriteFontSettings(const QString& iniPath, const FontSettings& fonts,
                       ProfileFile::WriteFailure onWriteFailure = {});

struct DirectorySettings {
    QString WorkingDir;
    QString ImageDir;
};
DirectorySettings ReadDirectorySettings(const ProfileFile& profile, const QString& programDir);
void WriteDirectorySettings(const QString& iniPath, const DirectorySettings& directories,
                            ProfileFile::WriteFailure onWriteFailure = {});

// The programs the launchers start.
struct ProgramSettings {
    QString BrowserPath;
    QString FtpClientPath;
    QString ImageMapperPath;
};
ProgramSettings ReadProgramSettings(const ProfileFile& profile, const QString& programDir);
void WriteProgramSettings(const QString& iniPath, const ProgramSettings& programs,
                          ProfileFile::WriteFailure onWriteFailure = {});

// Whether the start dialog opens with the program: it does when the stored text is "on".
struct StartDialogSettings {
    QString StartDialogSetting;

    bool startDialogOn() const { return StartDialogSetting == QLatin1String("on"); }
};
StartDialogSettings ReadStartDialogSettings(const ProfileFile& profile, const QString& programDir);
// Stores "on" or "off".
void WriteStartDialogSettings(const QString& iniPath, bool on, ProfileFile::WriteFailure onWriteFailure = {});

// Where the toolbox was last, in twips from the document window's corner.
struct ToolboxSettings {
    int ToolboxLeftSetting = 0;
    int ToolboxTopSetting = 0;
};
ToolboxSettings ReadToolboxSettings(const ProfileFile& profile, const QString& programDir,
                                    ToolboxSettings kept = {});
void WriteToolboxSettings(const QString& iniPath, const ToolboxSettings& toolbox,
                          ProfileFile::WriteFailure onWriteFailure = {});

// The values ReadSettings keeps from the settings file. Plain values every
// floor may be handed; only the settings file's own routines read the file.
struct Settings : FontSettings, DirectorySettings, ProgramSettings, StartDialogSettings, ToolboxSettings {
    int MainLeft = 0;
    int MainTop = 0;
    int MainWidth = 0;
    int MainHeight = 0;
    // HTML colouring of the documents; a missing key means on.
    bool SyntaxColouring = true;
    // The text's aids; missing keys mean these.
    bool LineNumbers = true;
    bool Folding = true;
    bool AutoCloseTags = false;
    // The page check a pause after typing; a missing key means on.
    bool CheckAsYouType = true;
    // The live preview beside each document; a missing key means off.
    bool LivePreview = false;
    // Numbered from 1: element 0 is never used.
    std::array<QString, FavouriteURLCount> FavouriteURLs;
};

// Loads the settings file at `iniPath` into `settings`; a value the file
// lacks falls back to the program directory (or the built-in default). The
// caller applies the font to an open document.
void ReadSettings(Settings& settings, const QString& iniPath, const QString& programDir, Platform& platform);

// The fields of the preferences dialog that WriteSettings stores.
struct PreferenceFields {
    QString workingDirectory;
    QString imageDirectory;
    QString fontName;
    QString fontSize;
    QString browser;
    QString imageMapper;
    QString ftpClient;
    bool startDialog = false;

    bool operator==(const PreferenceFields&) const = default;
};

// Writes the fields to the settings file, creating its folder when needed;
// `onWriteFailure` hears of a write the file refused.
void WriteSettings(const QString& iniPath, const PreferenceFields& fields,
                   ProfileFile::WriteFailure onWriteFailure = {});
// The fields as the settings would read them back once written (an empty
// field keeps what `s` holds): what the program goes on with for the rest of
// the run when the file refuses them.
void ApplyPreferenceFields(Settings& s, const PreferenceFields& fields);
// The colouring switch, kept as "on" or "off".
bool WriteSyntaxColouring(const QString& iniPath, bool on, ProfileFile::WriteFailure onWriteFailure = {});
// Any other switch of the settings file, kept as "on" or "off".
bool WriteSwitch(const QString& iniPath, const SettingKey& key, bool on,
                 ProfileFile::WriteFailure onWriteFailure = {});
// The check-as-you-type switch, kept as "on" or "off".
bool WriteCheckAsYouType(const QString& iniPath, bool on, ProfileFile::WriteFailure onWriteFailure = {});
// The live preview switch, kept as "on" or "off".
bool WriteLivePreview(const QString& iniPath, bool on, ProfileFile::WriteFailure onWriteFailure = {});

using FavouriteURLList = std::array<QString, FavouriteURLCount>;
// Element 0 is URL_1; a missing entry is empty.
FavouriteURLList ReadFavouriteURLs(const ProfileFile& profile);
// Writes all favourite URLs, empty ones too, creating the file's folder when needed.
void WriteFavouriteURLs(const QString& iniPath, const FavouriteURLList& urls,
                        ProfileFile::WriteFailure onWriteFailure = {});

// The main window's place on the screen, in twips.
struct WindowPlacement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
// Missing or unreadable keys read as 0 (too large: what `kept` holds).
WindowPlacement ReadWindowPlacement(const ProfileFile& profile, const QString& programDir,
                                    WindowPlacement kept = {});
void WriteWindowPlacement(const QString& iniPath, const WindowPlacement& placement,
                          ProfileFile::WriteFailure onWriteFailure = {});

constexpr int RecentFileCount = 4;

// The recent-file list as stored, newest first; the menus only show it.
struct RecentFiles {
    // Element 0 is the entry numbered 1 in the file and the menus; an unused
    // entry is empty.
    std::array<QString, RecentFileCount> paths;

    bool contains(const QString& path) const;
};
RecentFiles ReadRecentFiles(const QString& iniPath);
// Moves the stored entries one place down (the fourth drops out) and stores
// the path first, creating the file's folder when needed.
// A path that would not read back unchanged is not noted at all.
void WriteNewRecentFile(const QString& iniPath, const QString& path, ProfileFile::WriteFailure onWriteFailure = {});

}  // namespace orr::ui
