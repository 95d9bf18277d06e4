// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/DocumentTable.h"
#include "document/Search.h"
#include "shell/AppState.h"
#include "ui/Profile.h"
#include "tags/TagState.h"
#include "ui/Settings.h"
#include "ui/Platform.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QStringList>
#include <memory>
#include <optional>

namespace orr::document {
class DocumentWindow;
}

#ifdef ORRINTA_PREVIEW
namespace orr::preview {
class PreviewEngine;
}
#endif

namespace orr::shell {

class HelpKey;
class MainWindow;
class ToolboxHost;
class OutsideChanges;
class Recovery;

// One run of the program: it owns the main window and every program-wide
// value, so each test builds a fresh program.
class App {
public:
    App(ui::Platform& platform, QString programDir);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    ui::Platform& platform() { return platform_; }
    const QString& programDir() const { return programDir_; }
    // The settings file: the program directory followed by "/orrint.ini".
    QString iniPath() const;
    // The settings file to write: the first write that fails in a run tells
    // the user, once, that settings are being lost and why.
    ui::ProfileFile settingsFile();
    ui::ProfileFile::WriteFailure settingsWriteFailure();

    // The start-up sequence; `files` named on the command line open in place
    // of the first document.
    void start(const QStringList& files = {});
    MainWindow& mainWindow() { return *mainWindow_; }
    // Watches the files of the open documents for changes made by other programs.
    OutsideChanges& outsideChanges() { return *outsideChanges_; }
    // Keeps what is needed to give unsaved text back after a crash.
    Recovery& recovery() { return *recovery_; }

    // The main window's active document window, or nullptr when none is open.
    document::DocumentWindow* ActiveDocument() const;
    // The settings file's folder may not exist before the first write.
    void ensureProgramDir() const;
    // Where the browser preview of an unnamed document is written; the files
    // go when the program ends.
    QString previewFilePath(int entry);
    // ReadSettings (with the preferences the file refused laid over it),
    // then the configured font for the active document.
    void readSettings();
    // Preferences the settings file refused: kept for the rest of the run,
    // each field laid over the last ones kept; forgotten once a write succeeds.
    void keepUnsavedPreferences(const ui::PreferenceFields& fields);
    void forgetUnsavedPreferences();
    ToolboxHost& toolbox() { return *toolbox_; }
    // A document's text got the focus: the modeless search dialogs come to the front.
    void documentTextFocused();
#ifdef ORRINTA_PREVIEW
    // What the live previews share, made when the first one needs it.
    preview::PreviewEngine& previewEngine();
#endif

    ui::Settings settings;
    ui::RecentFiles recentFiles;
    ShellState shell;
    document::SearchState search;
    document::DocumentTable documents;
    // What the tag dialogs keep between openings.
    tags::TagState tagState;
    // The modeless search dialogs while they are loaded.
    QPointer<QDialog> FIND;
    QPointer<QDialog> REPLACE;

private:
    ui::Platform& platform_;
    QString programDir_;
    bool settingsWriteFailureShown_ = false;
    std::optional<ui::PreferenceFields> unsavedPreferences_;
    // Outlives the main window, whose windows hold the palette.
    std::unique_ptr<ToolboxHost> toolbox_;
#ifdef ORRINTA_PREVIEW
    // Outlives the main window: its profile must outlast the pages of the panes.
    std::unique_ptr<preview::PreviewEngine> previewEngine_;
#endif
    // Before the main window: it outlives the document windows that report to it.
    std::unique_ptr<Recovery> recovery_;
    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<HelpKey> helpKey_;
    std::unique_ptr<OutsideChanges> outsideChanges_;
    std::unique_ptr<QTemporaryDir> previewDir_;
};

}  // namespace orr::shell
