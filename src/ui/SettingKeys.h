// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orr::ui {

// Where a value lives in the settings file, its key spelled as the program
// writes it (the file's names compare without regard to letter case).
struct SettingKey {
    const char* section;
    const char* key;

    QString sectionName() const { return QString::fromLatin1(section); }
    QString keyName() const { return QString::fromLatin1(key); }
};

// Every section and key of the settings file, in one place.
namespace settingKeys {

inline constexpr SettingKey FontName{"Font", "Fontname"};
inline constexpr SettingKey FontSize{"Font", "Fontsize"};
inline constexpr SettingKey WorkingDirectory{"Directory", "WorkingDirectory"};
inline constexpr SettingKey ImageDirectory{"Directory", "ImageDirectory"};
inline constexpr SettingKey Browser{"Applications", "Browser"};
// The launcher reads and stores "FTPclient"; the preferences write "FTPClient".
inline constexpr SettingKey FtpClient{"Applications", "FTPclient"};
inline constexpr SettingKey FtpClientFromPreferences{"Applications", "FTPClient"};
inline constexpr SettingKey ImageMapper{"Applications", "ImageMapper"};
inline constexpr SettingKey Printer{"Applications", "Printer"};
inline constexpr SettingKey MainLeft{"Window", "LeftXCoord"};
inline constexpr SettingKey MainTop{"Window", "LeftYCoord"};
inline constexpr SettingKey MainWidth{"Window", "WindowXSize"};
inline constexpr SettingKey MainHeight{"Window", "WindowYSize"};
inline constexpr SettingKey ToolboxLeft{"Window", "ToolboxLeft"};
inline constexpr SettingKey ToolboxTop{"Window", "ToolboxTop"};
inline constexpr SettingKey StartDialog{"Miscellaneous", "DocumentStartBox"};
// HTML colouring of the documents, "on" or "off"; missing means on.
inline constexpr SettingKey SyntaxColouring{"Miscellaneous", "SyntaxColouring"};
// The text's aids, "on" or "off" like the colouring: line numbers and folding
// (missing means on), closing tags written while typing (missing means off).
inline constexpr SettingKey LineNumbers{"Miscellaneous", "LineNumbers"};
inline constexpr SettingKey Folding{"Miscellaneous", "Folding"};
inline constexpr SettingKey AutoCloseTags{"Miscellaneous", "AutoCloseTags"};
// The page check a pause after typing, "on" or "off"; missing means on.
inline constexpr SettingKey CheckAsYouType{"Miscellaneous", "CheckAsYouType"};
// The live preview beside each document, "on" or "off"; missing means off.
inline constexpr SettingKey LivePreview{"Miscellaneous", "LivePreview"};

// Numbered entries: the key is the prefix followed by the number from 1.
inline constexpr SettingKey FavouriteUrl{"FavoriteURLs", "URL"};
inline constexpr SettingKey RecentFile{"Recent Files", "RecentFile"};
inline constexpr SettingKey ToolboxButton{"ToolBox Buttons", "Button"};

inline QString numbered(const SettingKey& key, int n)
{
    return key.keyName() + QString::number(n);
}

}  // namespace settingKeys

}  // namespace orr::ui
