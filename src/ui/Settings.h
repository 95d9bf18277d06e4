// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

// Writes the fields to the settings file, creating its folder when needed.
void WriteSettings(const QString& iniPath, const PreferenceFields& fields);

// Writes all favourite URLs, empty ones too, creating the file's folder when needed.
void WriteFavouriteURLs(const QString& iniPath, const std::array<QString, FavouriteURLCount + 1>& urls);

}  // namespace orr::ui
