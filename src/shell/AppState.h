// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

namespace orr::shell {

constexpr int FavouriteURLCount = 15;

// The values ReadSettings keeps from the settings file.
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

// Program-wide values of the shell that outlive the dialogs setting them.
struct ShellState {
    int BodyForNewDocument = 0;
    QString NewDocumentTitle;
    QString BodyAttributes;
    QString LastDialogFile;
    int ToolboxOn = 0;
};

}  // namespace orr::shell
