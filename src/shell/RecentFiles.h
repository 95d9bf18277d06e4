// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QMenu;
class QWidget;

namespace orr::document {
class DocumentTable;
}

namespace orr::ui {
struct RecentFiles;
}

namespace orr::shell {

class MainWindow;
class SettingsStore;
struct DocumentTools;

// What keeping the list of recent files uses: the list as last read, the
// settings file that stores it, and the windows whose menus show it.
struct RecentFileTools {
    ui::RecentFiles& files;
    SettingsStore& store;
    MainWindow& main;
    const document::DocumentTable& documents;
};

// Puts the path first in the stored list and shows the list again.
void NoteRecentFile(const RecentFileTools& recent, const QString& path);
bool IsRecentFile(const ui::RecentFiles& files, const QString& path);
void AddRecentFile(SettingsStore& store, const QString& path);
// Reads the stored list from the settings file at `iniPath` into `files`, and
// copies it into the menus of the main window and of every open document window.
void LoadRecentFiles(ui::RecentFiles& files, const QString& iniPath, QWidget& main,
                     const document::DocumentTable& documents);
// Copies the stored list into one window's entries (a new document window
// shows the current list from the start).
void loadRecentFilesInto(const ui::RecentFiles& files, QWidget& window);
// Opens an entry's file and shows the list again.
void openRecentFile(const DocumentTools& open, const RecentFileTools& recent, const QString& path);
// Adds the separator and the four hidden entries `mnuRecentFile_0` to `_4`;
// a chosen entry hands its path in `files` to `open`.
void addRecentFileEntries(QMenu* fileMenu, const ui::RecentFiles& files, std::function<void(const QString&)> open);

}  // namespace orr::shell
