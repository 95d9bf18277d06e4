// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Profile.h"

#include <QString>
#include <array>

namespace orr::ui {

class Platform;

constexpr int FavouriteURLCount = 15;

// The values ReadSettings keeps from the settings file. Plain values every
// floor may be handed; only the settings file's own routines read the file.
struct Settings {
    QString EditorFontName = QStringLiteral("MS Sans Serif");
    int EditorFontSize = 10;
    QString WorkingDir;
    QString ImageDir;
    QString BrowserPath;
    QString FtpClientPath;
    QString ImageMapperPath;
    int MainLeft = 0;
    int MainTop = 0;
    int MainWidth = 0;
    int MainHeight = 0;
    QString StartDialogSetting;
    // HTML colouring of the documents; a missing key means on.
    bool SyntaxColouring = true;
    int ToolboxLeftSetting = 0;
    int ToolboxTopSetting = 0;
    // Numbered from 1: element 0 is never used.
    std::array<QString, FavouriteURLCount + 1> FavouriteURLs;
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
};

// Writes the fields to the settings file, creating its folder when needed;
// `onWriteFailure` hears of a write the file refused.
void WriteSettings(const QString& iniPath, const PreferenceFields& fields,
                   ProfileFile::WriteFailure onWriteFailure = {});
// The colouring switch, kept as "on" or "off".
bool WriteSyntaxColouring(const QString& iniPath, bool on, ProfileFile::WriteFailure onWriteFailure = {});

// Writes all favourite URLs, empty ones too, creating the file's folder when needed.
void WriteFavouriteURLs(const QString& iniPath, const std::array<QString, FavouriteURLCount + 1>& urls,
                        ProfileFile::WriteFailure onWriteFailure = {});

// The main window's place on the screen, in twips.
struct WindowPlacement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
void WriteWindowPlacement(const QString& iniPath, const WindowPlacement& placement,
                          ProfileFile::WriteFailure onWriteFailure = {});

constexpr int RecentFileCount = 4;

// The recent-file list as stored, newest first; the menus only show it.
struct RecentFiles {
    // Numbered from 1: element 0 is never used; an unused entry is empty.
    std::array<QString, RecentFileCount + 1> paths;

    bool contains(const QString& path) const;
};
RecentFiles ReadRecentFiles(const QString& iniPath);
// Moves the stored entries one place down (the fourth drops out) and stores
// the path first, creating the file's folder when needed.
// A path that would not read back unchanged is not noted at all.
void WriteNewRecentFile(const QString& iniPath, const QString& path, ProfileFile::WriteFailure onWriteFailure = {});

}  // namespace orr::ui
