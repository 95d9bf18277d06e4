// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/RecentFiles.h"

#include "document/DocumentTable.h"
#include "document/DocumentWindow.h"
#include "shell/DocumentTools.h"
#include "shell/FileCommands.h"
#include "shell/MainWindow.h"
#include "shell/SettingsStore.h"
#include "ui/MenuBuilder.h"
#include "ui/SettingKeys.h"
#include "ui/Settings.h"
#include "ui/PathName.h"

#include <QAction>
#include <QMenu>

namespace orr::shell {

namespace {

QString keyFor(int i)
{
    return ui::settingKeys::numbered(ui::settingKeys::RecentFile, i);
}

// The window's own entry. The main window also holds the document windows,
// whose entries a search through all its descendants would find first.
QAction* entry(QWidget& window, int i)
{
    const QString name = QStringLiteral("mnuRecentFile_") + QString::number(i);
    for (QMenu* menu : window.findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (auto* action = menu->findChild<QAction*>(name, Qt::FindDirectChildrenOnly))
            return action;
    }
    return nullptr;
}

}  // namespace

void NoteRecentFile(const RecentFileTools& recent, const QString& opened)
{
    // The settings file is UTF-8: bytes of the name that are not go in as
    // U+FFFD, and opening the entry finds the file again by its other characters.
    const QString path = ui::displayPath(opened);
    // A path the settings file would give back otherwise (cut, trimmed or
    // refused) would shift the list for nothing or open another file.
    if (!ui::ProfileFile::readsBackUnchanged(path))
        return;
    if (!IsRecentFile(recent.files, path))
        AddRecentFile(recent.store, path);
    LoadRecentFiles(recent.files, recent.store.path(), recent.main, recent.documents);
}

bool IsRecentFile(const ui::RecentFiles& files, const QString& path)
{
    return files.contains(path);
}

void AddRecentFile(SettingsStore& store, const QString& path)
{
    store.ensureFolder();
    ui::WriteNewRecentFile(store.path(), path, store.writeFailure());
}

void loadRecentFilesInto(const ui::RecentFiles& files, QWidget& window)
{
    for (int i = 1; i <= ui::RecentFileCount; ++i) {
        const QString& path = files.paths[std::size_t(i - 1)];
        if (path.isEmpty())
            continue;
        QAction* separator = entry(window, 0);
        QAction* action = entry(window, i);
        if (!separator || !action)
            continue;
        separator->setVisible(true);
        action->setText(ui::menuCaptionForPath(path));
        action->setData(path);
        action->setVisible(true);
    }
}

void LoadRecentFiles(ui::RecentFiles& files, const QString& iniPath, QWidget& main,
                     const document::DocumentTable& documents)
{
    files = ui::ReadRecentFiles(iniPath);
    loadRecentFilesInto(files, main);
    for (int n = 1; n <= documents.upperBound(); ++n) {
        if (documents.state(n).Free)
            continue;
        if (document::DocumentWindow* doc = documents.window(n))
            loadRecentFilesInto(files, *doc);
    }
}

void openRecentFile(const DocumentTools& open, const RecentFileTools& recent, const QString& path)
{
    OpenDocumentFile(open, path);
    LoadRecentFiles(recent.files, recent.store.path(), recent.main, recent.documents);
}

void addRecentFileEntries(QMenu* fileMenu, const ui::RecentFiles& files, std::function<void(const QString&)> open)
{
    ui::addSeparator(fileMenu, "mnuRecentFile_0")->setVisible(false);
    for (int i = 1; i <= ui::RecentFileCount; ++i) {
        const QByteArray name = "mnuRecentFile_" + QByteArray::number(i);
        QAction* action = ui::addMenuItem(fileMenu, name.constData(), keyFor(i), {}, [&files, open, i] {
            // A hidden entry cannot be chosen; a shown one holds the list's path.
            const QString path = files.paths[std::size_t(i - 1)];
            if (path.isEmpty())
                return;
            open(path);
        });
        action->setVisible(false);
    }
}

}  // namespace orr::shell
