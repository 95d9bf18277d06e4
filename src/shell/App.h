// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/DocumentTable.h"
#include "document/Search.h"
#include "shell/AppState.h"
#include "shell/PreviewFiles.h"
#include "shell/SettingsReader.h"
#include "shell/SettingsStore.h"
#include "ui/Profile.h"
#include "tags/TagState.h"
#include "ui/Settings.h"
#include "ui/Platform.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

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
    // `stateDir` keeps what the program writes for itself; the program directory when empty.
    App(ui::Platform& platform, QString programDir, QString stateDir = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    ui::Platform& platform() { return platform_; }
    const QString& programDir() const { return programDir_; }
    // Recovery records and safety copies; created on demand.
    const QString& stateDir() const { return stateDir_; }
    // The settings file: the program directory followed by "/orrint.ini".
    QString iniPath() const;
    // The same file to write: the first write that fails in a run tells the
    // user, once, that settings are being lost and why.
    SettingsStore& settingsStore() { return settingsStore_; }

    // Makes the main window and the services that report to it; the rest of
    // the start-up sequence is startUp's (shell/Startup.h).
    void createWindows();
    MainWindow& mainWindow() { return *mainWindow_; }
    // Watches the files of the open documents for changes made by other programs.
    OutsideChanges& outsideChanges() { return *outsideChanges_; }
    // Keeps what is needed to give unsaved text back after a crash.
    Recovery& recovery() { return *recovery_; }

    // The main window's active document window, or nullptr when none is open.
    document::DocumentWindow* ActiveDocument() const;
    // Where the browser preview of an unnamed document is written.
    PreviewFiles& previewFiles() { return previewFiles_; }
    // ReadSettings (with the preferences the file refused laid over it),
    // then the configured font for the active document.
    void readSettings();
    SettingsReader& settingsReader() { return settingsReader_; }
    ToolboxHost& toolbox() { return *toolbox_; }
    // A document's text got the focus: the modeless search dialogs come to the front.
    void documentTextFocused();

    ui::Settings& settings() { return settings_; }
    const ui::Settings& settings() const { return settings_; }
    ui::RecentFiles& recentFiles() { return recentFiles_; }
    ShellState& shell() { return shell_; }
    const ShellState& shell() const { return shell_; }
    document::SearchState& search() { return search_; }
    document::DocumentTable& documents() { return documents_; }
    const document::DocumentTable& documents() const { return documents_; }
    // What the tag dialogs keep between openings.
    tags::TagState& tagState() { return tagState_; }
    // The modeless search dialogs while they are loaded.
    QPointer<QDialog>& findDialog() { return findDialog_; }
    QPointer<QDialog>& replaceDialog() { return replaceDialog_; }
#ifdef ORRINTA_PREVIEW
    // What the live previews share, made when the first one needs it.
    preview::PreviewEngine& previewEngine();
#endif

private:
    ui::Settings settings_;
    ui::RecentFiles recentFiles_;
    ShellState shell_;
    document::SearchState search_;
    document::DocumentTable documents_;
    tags::TagState tagState_;
    QPointer<QDialog> findDialog_;
    QPointer<QDialog> replaceDialog_;
    ui::Platform& platform_;
    QString programDir_;
    QString stateDir_;
    // After the program directory, from which it is made.
    SettingsStore settingsStore_;
    // After the settings and their file, which it reads.
    SettingsReader settingsReader_;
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
    PreviewFiles previewFiles_;
};

}  // namespace orr::shell
