// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Settings.h"

#include "ui/Platform.h"
#include "ui/Profile.h"
#include "ui/Twips.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace orr::ui {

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

    s.WorkingDir = dir;
    s.ImageDir = dir;

    s.EditorFontName = profile.readString(QStringLiteral("Font"), QStringLiteral("Fontname"),
                                          QStringLiteral("MS Sans Serif"));
    int fontSize = s.EditorFontSize;
    readInto(fontSize, profile.readString(QStringLiteral("Font"), QStringLiteral("Fontsize"),
                                          QStringLiteral("10")));
    s.EditorFontSize = fontSize;

    s.WorkingDir = profile.readString(QStringLiteral("Directory"), QStringLiteral("WorkingDirectory"), dir);
    s.ImageDir = profile.readString(QStringLiteral("Directory"), QStringLiteral("ImageDirectory"), dir);

    s.BrowserPath = profile.readString(QStringLiteral("Applications"), QStringLiteral("Browser"), dir);
    s.FtpClientPath = profile.readString(QStringLiteral("Applications"), QStringLiteral("FTPclient"), dir);
    s.ImageMapperPath =
        profile.readString(QStringLiteral("Applications"), QStringLiteral("ImageMapper"), dir);

    const QString window = QStringLiteral("Window");
    readInto(s.MainLeft, profile.readString(window, QStringLiteral("LeftXCoord"), dir));
    readInto(s.MainTop, profile.readString(window, QStringLiteral("LeftYCoord"), dir));
    readInto(s.MainWidth, profile.readString(window, QStringLiteral("WindowXSize"), dir));
    readInto(s.MainHeight, profile.readString(window, QStringLiteral("WindowYSize"), dir));

    s.StartDialogSetting =
        profile.readString(QStringLiteral("Miscellaneous"), QStringLiteral("DocumentStartBox"), dir);

    readInto(s.ToolboxLeftSetting, profile.readString(window, QStringLiteral("ToolboxLeft"), dir));
    readInto(s.ToolboxTopSetting, profile.readString(window, QStringLiteral("ToolboxTop"), dir));

    for (int i = 1; i <= FavouriteURLCount; ++i) {
        s.FavouriteURLs[i] = profile.readString(QStringLiteral("FavoriteURLs"),
                                                QStringLiteral("URL") + QString::number(i), QString());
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

void WriteSettings(const QString& iniPath, const PreferenceFields& f)
{
    QDir().mkpath(QFileInfo(iniPath).absolutePath());
    ProfileFile profile(iniPath);
    auto write = [&](const char* section, const char* key, const QString& value) {
        if (!value.isEmpty())
            profile.writeString(QString::fromLatin1(section), QString::fromLatin1(key), value);
    };
    write("Directory", "WorkingDirectory", f.workingDirectory);
    write("Directory", "ImageDirectory", f.imageDirectory);
    write("Font", "Fontname", f.fontName);
    write("Font", "Fontsize", f.fontSize);
    write("Applications", "Browser", f.browser);
    write("Applications", "ImageMapper", f.imageMapper);
    write("Applications", "FTPClient", f.ftpClient);
    profile.writeString(QStringLiteral("Miscellaneous"), QStringLiteral("DocumentStartBox"),
                        f.startDialog ? QStringLiteral("on") : QStringLiteral("off"));
}

void WriteFavouriteURLs(const QString& iniPath, const std::array<QString, FavouriteURLCount + 1>& urls)
{
    QDir().mkpath(QFileInfo(iniPath).absolutePath());
    ProfileFile profile(iniPath);
    for (int i = 1; i <= FavouriteURLCount; ++i)
        profile.writeString(QStringLiteral("FavoriteURLs"), QStringLiteral("URL") + QString::number(i), urls[i]);
}

}  // namespace orr::ui
