// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QMenu;
class QWidget;

namespace orr::document {
class DocumentTable;
}

namespace orr::ui {
struct RecentFiles;
}

namespace orr::shell {

class App;
class SettingsStore;

void NoteRecentFile(App& app, const QString& path);
bool IsRecentFile(const ui::RecentFiles& files, const QString& path);
void AddRecentFile(SettingsStore& store, const QString& path);
// Reads the stored list from the settings file at `iniPath` into `files`, and
// copies it into the menus of the main window and of every open document window.
void LoadRecentFiles(ui::RecentFiles& files, const QString& iniPath, QWidget& main,
                     const document::DocumentTable& documents);
// Copies the stored list into one window's entries (a new document window
// shows the current list from the start).
void loadRecentFilesInto(const ui::RecentFiles& files, QWidget& window);
// Adds the separator and the four hidden entries `mnuRecentFile_0` to `_4`.
void addRecentFileEntries(App& app, QMenu* fileMenu);

}  // namespace orr::shell
