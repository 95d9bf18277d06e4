// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Startup.h"

#include "document/DocumentWindow.h"
#include "shell/App.h"
#include "shell/AppTools.h"
#include "shell/BodyColours.h"
#include "shell/DialogRegistry.h"
#include "shell/FileCommands.h"
#include "shell/LeftoverCopies.h"
#include "shell/MainWindow.h"
#include "shell/NewDocument.h"
#include "shell/RecentFiles.h"
#include "shell/Recovery.h"
#include "shell/StartDialog.h"
#include "shell/TitleDialog.h"

#include <QDir>

namespace orr::shell {

// Brings the program up in a fixed order, as later steps use what earlier ones set: windows, then
// settings, then the first document. If no named file opens, the settings choose between the start
// dialog and a skeleton made without asking. Leftovers of earlier runs are offered last, once the
// first document has been dealt with.
void startUp(App& app, const QStringList& files)
{
    app.createWindows();
    app.platform().setHelpTopics(helpTopics());
    // The default for the start dialog: dismissed without an answer, it leaves 0 and the open
    // branch is taken.
    app.shell().BodyForNewDocument = 0;
    app.readSettings();
    // Replaces the whole list, so it must come before the loop below notes opened files in it.
    app.recentFiles() = ui::ReadRecentFiles(app.iniPath());
    const ui::Settings& settings = app.settings();
    app.mainWindow().placeWindow(settings.MainLeft, settings.MainTop, settings.MainWidth, settings.MainHeight);
    app.mainWindow().show();
    // Names given on the command line are relative to where the program started.
    QStringList paths;
    // Must run before setCurrent() below: started in /home/a, "x.htm" becomes /home/a/x.htm, where
    // afterwards it would be looked for in the working directory.
    for (const QString& file : files)
        paths << QDir::current().absoluteFilePath(file);
    if (!settings.WorkingDir.isEmpty())
        QDir::setCurrent(settings.WorkingDir);

    bool opened = false;
    for (const QString& path : paths) {
        if (OpenDocumentFile(documentTools(app), path)) {
            NoteRecentFile(recentFileTools(app), path);
            opened = true;
        }
    }
    // One file that opens is enough to skip this; when each of them fails, start-up goes on as if
    // none had been named.
    if (!opened) {
        if (settings.startDialogOn()) {
            showStartDialog(app.platform(), app.shell().BodyForNewDocument, &app.mainWindow());
            if (app.shell().BodyForNewDocument == 1) {
                showTitleDialog(app.platform(), app.shell().NewDocumentTitle, &app.mainWindow());
                askBodyForNewDocument(bodyDialogTools(app));
                document::DocumentWindow* window = createStartupWindow(app.documents(), app.mainWindow());
                fillStartupSkeleton(*window, app.shell(), app.platform().now(), true);
                // The request has been served, so it is reset and does not linger in the shared
                // state.
                app.shell().BodyForNewDocument = 0;
            } else {
                // The window is created before the file is asked for, so one is there even when
                // the user cancels.
                createStartupWindow(app.documents(), app.mainWindow());
                OpenCommand(documentTools(app), app.shell(), recentFileTools(app));
            }
        } else {
            document::DocumentWindow* window = createStartupWindow(app.documents(), app.mainWindow());
            fillStartupSkeleton(*window, app.shell(), app.platform().now(), false);
        }
    }
    LoadRecentFiles(app.recentFiles(), app.iniPath(), app.mainWindow(), app.documents());
    // What a program that did not end normally left unsaved.
    app.recovery().offerRecovery();
    // And what a save that did not finish left beside the files.
    OfferSaveLeftovers(documentTools(app), app.recentFiles(), app.stateDir());
}

}  // namespace orr::shell
