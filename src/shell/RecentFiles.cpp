// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/RecentFiles.h"

#include "document/DocumentWindow.h"
#include "shell/App.h"
#include "shell/FileCommands.h"
#include "shell/MainWindow.h"
#include "ui/Profile.h"
#include "ui/MenuBuilder.h"

#include <QAction>
#include <QMenu>

namespace orr::shell {

namespace {

const QString kSection = QStringLiteral("Recent Files");
const QString kNotUsed = QStringLiteral("Not Used");

QString keyFor(int i)
{
    return QStringLiteral("RecentFile") + QString::number(i);
}

bool isEmptyEntry(const QString& value)
{
    return value.isEmpty() || value.left(8) == kNotUsed;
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

void NoteRecentFile(App& app, const QString& path)
{
    if (!IsRecentFile(app, path))
        AddRecentFile(app, path);
    LoadRecentFiles(app);
}

bool IsRecentFile(App& app, const QString& path)
{
    for (int i = 1; i <= 4; ++i) {
        if (QAction* action = entry(app.mainWindow(), i); action && action->data().toString() == path)
            return true;
    }
    return false;
}

void AddRecentFile(App& app, const QString& path)
{
    app.ensureProgramDir();
    ui::ProfileFile profile(app.iniPath());
    for (int i = 3; i >= 1; --i) {
        const QString value = profile.readString(kSection, keyFor(i), kNotUsed);
        if (!isEmptyEntry(value))
            profile.writeString(kSection, keyFor(i + 1), value);
    }
    profile.writeString(kSection, keyFor(1), path);
}

void loadRecentFilesInto(App& app, QWidget& window)
{
    const ui::ProfileFile profile(app.iniPath());
    for (int i = 1; i <= 4; ++i) {
        const QString value = profile.readString(kSection, keyFor(i), kNotUsed);
        if (isEmptyEntry(value))
            continue;
        QAction* separator = entry(window, 0);
        QAction* action = entry(window, i);
        if (!separator || !action)
            continue;
        separator->setVisible(true);
        action->setText(ui::menuCaptionForPath(value));
        action->setData(value);
        action->setVisible(true);
    }
}

void LoadRecentFiles(App& app)
{
    loadRecentFilesInto(app, app.mainWindow());
    for (int n = 1; n <= app.documents.upperBound(); ++n) {
        if (app.documents.state(n).Free)
            continue;
        if (document::DocumentWindow* doc = app.documents.window(n))
            loadRecentFilesInto(app, *doc);
    }
}

void addRecentFileEntries(App& app, QMenu* fileMenu)
{
    ui::addSeparator(fileMenu, "mnuRecentFile_0")->setVisible(false);
    for (int i = 1; i <= 4; ++i) {
        const QByteArray name = "mnuRecentFile_" + QByteArray::number(i);
        QAction* action = ui::addMenuItem(fileMenu, name.constData(), keyFor(i), {}, [&app, fileMenu, i] {
            QAction* self = fileMenu->findChild<QAction*>(QStringLiteral("mnuRecentFile_") + QString::number(i));
            if (!self)
                return;
            OpenDocumentFile(app, self->data().toString());
            LoadRecentFiles(app);
        });
        action->setData(keyFor(i));
        action->setVisible(false);
    }
}

}  // namespace orr::shell
