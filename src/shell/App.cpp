// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/App.h"

#include "document/DocumentWindow.h"
#include "shell/BodyColours.h"
#include "shell/DialogRegistry.h"
#include "shell/FileCommands.h"
#include "shell/HelpKey.h"
#include "shell/MainWindow.h"
#include "shell/NewDocument.h"
#include "shell/OutsideChanges.h"
#include "shell/Recovery.h"
#include "shell/RecentFiles.h"
#include "shell/StartDialog.h"
#include "shell/TitleDialog.h"
#include "shell/ToolboxHost.h"
#include "ui/TextControl.h"

#ifdef ORRINTA_PREVIEW
#include "preview/PreviewEngine.h"
#endif

#include <QDir>

namespace orr::shell {

App::App(ui::Platform& platform, QString programDir)
    : platform_(platform), programDir_(std::move(programDir))
{
}

App::~App()
{
    delete FIND;
    delete REPLACE;
}

QString App::iniPath() const
{
    return programDir_ + QStringLiteral("/orrint.ini");
}

ui::ProfileFile App::settingsFile()
{
    return ui::ProfileFile(iniPath(), settingsWriteFailure());
}

ui::ProfileFile::WriteFailure App::settingsWriteFailure()
{
    return [this](const QString& path, const QString& reason) {
        if (settingsWriteFailureShown_)
            return;
        settingsWriteFailureShown_ = true;
        platform_.message(QStringLiteral("Settings could not be saved in ") + path + QStringLiteral(": ") + reason +
                              QStringLiteral(".\n\nChanges to the settings are lost when Orrinta ends."),
                          QStringLiteral("Orrinta"), ui::Buttons::Ok, ui::Icon::Exclamation);
    };
}

void App::ensureProgramDir() const
{
    QDir().mkpath(programDir_);
}

document::DocumentWindow* App::ActiveDocument() const
{
    return mainWindow_ ? mainWindow_->activeDocument() : nullptr;
}

QString App::previewFilePath(int entry)
{
    if (!previewDir_)
        previewDir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/orrinta-preview-XXXXXX"));
    return previewDir_->filePath(QStringLiteral("Untitled-") + QString::number(entry) + QStringLiteral(".htm"));
}

void App::readSettings()
{
    ui::ReadSettings(settings, iniPath(), programDir_, platform_);
    if (unsavedPreferences_)
        ui::ApplyPreferenceFields(settings, *unsavedPreferences_);
    if (document::DocumentWindow* doc = ActiveDocument())
        doc->applyEditorFont();
}

void App::keepUnsavedPreferences(const ui::PreferenceFields& fields)
{
    if (!unsavedPreferences_) {
        unsavedPreferences_ = fields;
        return;
    }
    ui::PreferenceFields& kept = *unsavedPreferences_;
    for (auto [into, from] : {std::pair{&kept.workingDirectory, &fields.workingDirectory},
                              std::pair{&kept.imageDirectory, &fields.imageDirectory},
                              std::pair{&kept.fontName, &fields.fontName}, std::pair{&kept.fontSize, &fields.fontSize},
                              std::pair{&kept.browser, &fields.browser},
                              std::pair{&kept.imageMapper, &fields.imageMapper},
                              std::pair{&kept.ftpClient, &fields.ftpClient}}) {
        if (!from->isEmpty())
            *into = *from;
    }
    kept.startDialog = fields.startDialog;
}

void App::forgetUnsavedPreferences()
{
    unsavedPreferences_.reset();
}
#ifdef ORRINTA_PREVIEW
preview::PreviewEngine& App::previewEngine()
{
    if (!previewEngine_)
        previewEngine_ = std::make_unique<preview::PreviewEngine>();
    return *previewEngine_;
}
#endif

void App::documentTextFocused()
{
    // Only raised, never activated: the text keeps the focus.
    if (FIND && FIND->isVisible())
        FIND->raise();
    else if (REPLACE && REPLACE->isVisible())
        REPLACE->raise();
}

void App::start(const QStringList& files)
{
    recovery_ = std::make_unique<Recovery>(*this);
    mainWindow_ = std::make_unique<MainWindow>(*this);
    // Loaded hidden; the first document window to show it is still to come.
    toolbox_ = std::make_unique<ToolboxHost>(*this);
    helpKey_ = std::make_unique<HelpKey>(*this);
    outsideChanges_ = std::make_unique<OutsideChanges>(*this);
    platform_.setHelpTopics(helpTopics());
    shell.BodyForNewDocument = 0;
    readSettings();
    recentFiles = ui::ReadRecentFiles(iniPath());
    mainWindow_->placeWindow(settings.MainLeft, settings.MainTop, settings.MainWidth, settings.MainHeight);
    mainWindow_->show();
    // Names given on the command line are relative to where the program started.
    QStringList paths;
    for (const QString& file : files)
        paths << QDir::current().absoluteFilePath(file);
    if (!settings.WorkingDir.isEmpty())
        QDir::setCurrent(settings.WorkingDir);

    bool opened = false;
    for (const QString& path : paths) {
        if (OpenDocumentFile(*this, path)) {
            NoteRecentFile(*this, path);
            opened = true;
        }
    }
    if (!opened) {
        if (settings.startDialogOn()) {
            showStartDialog(*this);
            if (shell.BodyForNewDocument == 1) {
                showTitleDialog(*this);
                askBodyForNewDocument(*this);
                fillStartupSkeleton(*this, *createStartupWindow(*this), true);
                shell.BodyForNewDocument = 0;
            } else {
                createStartupWindow(*this);
                OpenCommand(*this);
            }
        } else {
            fillStartupSkeleton(*this, *createStartupWindow(*this), false);
        }
    }
    LoadRecentFiles(*this);
    // What a program that did not end normally left unsaved.
    recovery_->offerRecovery();
}

}  // namespace orr::shell
