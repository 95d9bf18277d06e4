// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Settings.h"

#include "ui/Platform.h"
#include "ui/Profile.h"
#include "ui/SettingKeys.h"
#include "ui/Twips.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace orr::ui {

namespace keys = settingKeys;

namespace {

void readInto(int& target, const QString& text)
{
    if (const auto value = readInteger(text))
        target = *value;
}

}  // namespace

void ReadSettings(Settings& s, const QString& iniPath, const QString& programDir, Platform& platform)
{
    const ProfileFile profile(iniPath);
    const QString& dir = programDir;
    const auto read = [&profile](const SettingKey& key, const QString& fallback) {
        return profile.readString(key.sectionName(), key.keyName(), fallback);
    };

    s.WorkingDir = dir;
    s.ImageDir = dir;

    s.EditorFontName = read(keys::FontName, QStringLiteral("MS Sans Serif"));
    int fontSize = s.EditorFontSize;
    readInto(fontSize, read(keys::FontSize, QStringLiteral("10")));
    s.EditorFontSize = fontSize;

    s.WorkingDir = read(keys::WorkingDirectory, dir);
    s.ImageDir = read(keys::ImageDirectory, dir);

    s.BrowserPath = read(keys::Browser, dir);
    s.FtpClientPath = read(keys::FtpClient, dir);
    s.ImageMapperPath = read(keys::ImageMapper, dir);

    readInto(s.MainLeft, read(keys::MainLeft, dir));
    readInto(s.MainTop, read(keys::MainTop, dir));
    readInto(s.MainWidth, read(keys::MainWidth, dir));
    readInto(s.MainHeight, read(keys::MainHeight, dir));

    s.StartDialogSetting = read(keys::StartDialog, dir);

    s.SyntaxColouring = read(keys::SyntaxColouring, QStringLiteral("on")).compare(QLatin1String("off"),
                                                                                 Qt::CaseInsensitive) != 0;

    readInto(s.ToolboxLeftSetting, read(keys::ToolboxLeft, dir));
    readInto(s.ToolboxTopSetting, read(keys::ToolboxTop, dir));

    for (int i = 1; i <= FavouriteURLCount; ++i) {
        s.FavouriteURLs[i] = profile.readString(keys::FavouriteUrl.sectionName(),
                                                keys::numbered(keys::FavouriteUrl, i), QString());
    }

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(1024, 768);
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    if (s.MainWidth == 0)
        s.MainWidth = pixelsToTwips(screenSize.width(), dpi);
    if (s.MainHeight == 0)
        s.MainHeight = pixelsToTwips(screenSize.height(), dpi);

    const QString title = QStringLiteral("Orrinta");
    if (s.WorkingDir.isEmpty()) {
        platform.message(QStringLiteral("Working Directory statements not found in INI file."),
                               title, ui::Buttons::Ok);
    } else if (s.ImageDir.isEmpty()) {
        platform.message(QStringLiteral("Image Directory statements not found in INI file."),
                               title, ui::Buttons::Ok);
    }
}

void WriteSettings(const QString& iniPath, const PreferenceFields& f, ProfileFile::WriteFailure onWriteFailure)
{
    QDir().mkpath(QFileInfo(iniPath).absolutePath());
    ProfileFile profile(iniPath, std::move(onWriteFailure));
    auto write = [&](const SettingKey& key, const QString& value) {
        if (!value.isEmpty())
            profile.writeString(key.sectionName(), key.keyName(), value);
    };
    write(keys::WorkingDirectory, f.workingDirectory);
    write(keys::ImageDirectory, f.imageDirectory);
    write(keys::FontName, f.fontName);
    write(keys::FontSize, f.fontSize);
    write(keys::Browser, f.browser);
    write(keys::ImageMapper, f.imageMapper);
    write(keys::FtpClientFromPreferences, f.ftpClient);
    profile.writeString(keys::StartDialog.sectionName(), keys::StartDialog.keyName(),
                        f.startDialog ? QStringLiteral("on") : QStringLiteral("off"));
}

bool WriteSyntaxColouring(const QString& iniPath, bool on, ProfileFile::WriteFailure onWriteFailure)
{
    QDir().mkpath(QFileInfo(iniPath).absolutePath());
    return ProfileFile(iniPath, std::move(onWriteFailure))
        .writeString(keys::SyntaxColouring.sectionName(), keys::SyntaxColouring.keyName(),
                     on ? QStringLiteral("on") : QStringLiteral("off"));
}

void WriteFavouriteURLs(const QString& iniPath, const std::array<QString, FavouriteURLCount + 1>& urls,
                        ProfileFile::WriteFailure onWriteFailure)
{
    QDir().mkpath(QFileInfo(iniPath).absolutePath());
    ProfileFile profile(iniPath, std::move(onWriteFailure));
    for (int i = 1; i <= FavouriteURLCount; ++i)
        profile.writeString(keys::FavouriteUrl.sectionName(), keys::numbered(keys::FavouriteUrl, i), urls[i]);
}

void WriteWindowPlacement(const QString& iniPath, const WindowPlacement& placement,
                          ProfileFile::WriteFailure onWriteFailure)
{
    QDir().mkpath(QFileInfo(iniPath).absolutePath());
    ProfileFile profile(iniPath, std::move(onWriteFailure));
    const auto write = [&profile](const SettingKey& key, int twips) {
        profile.writeString(key.sectionName(), key.keyName(), formatNumber(twips));
    };
    write(keys::MainLeft, placement.left);
    write(keys::MainTop, placement.top);
    write(keys::MainWidth, placement.width);
    write(keys::MainHeight, placement.height);
}

bool RecentFiles::contains(const QString& path) const
{
    for (int i = 1; i <= RecentFileCount; ++i) {
        if (!paths[i].isEmpty() && paths[i] == path)
            return true;
    }
    return false;
}

namespace {

const QString kNotUsed = QStringLiteral("Not Used");

bool isUnusedEntry(const QString& value)
{
    return value.isEmpty() || value.left(8) == kNotUsed;
}

}  // namespace

RecentFiles ReadRecentFiles(const QString& iniPath)
{
    const ProfileFile profile(iniPath);
    RecentFiles files;
    for (int i = 1; i <= RecentFileCount; ++i) {
        const QString value =
            profile.readString(keys::RecentFile.sectionName(), keys::numbered(keys::RecentFile, i), kNotUsed);
        if (!isUnusedEntry(value))
            files.paths[i] = value;
    }
    return files;
}

void WriteNewRecentFile(const QString& iniPath, const QString& path, ProfileFile::WriteFailure onWriteFailure)
{
    // A path that would not read back as written (blanks at its end, a line
    // break, too long) would shift the list for an entry that opens another file.
    if (!ProfileFile::readsBackUnchanged(path))
        return;
    QDir().mkpath(QFileInfo(iniPath).absolutePath());
    ProfileFile profile(iniPath, std::move(onWriteFailure));
    const QString section = keys::RecentFile.sectionName();
    for (int i = RecentFileCount - 1; i >= 1; --i) {
        const QString value = profile.readString(section, keys::numbered(keys::RecentFile, i), kNotUsed);
        if (!isUnusedEntry(value))
            profile.writeString(section, keys::numbered(keys::RecentFile, i + 1), value);
    }
    profile.writeString(section, keys::numbered(keys::RecentFile, 1), path);
}

}  // namespace orr::ui
