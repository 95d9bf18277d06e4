// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/App.h"

#include "document/DocumentWindow.h"
#include "shell/HelpKey.h"
#include "shell/MainWindow.h"
#include "shell/OutsideChanges.h"
#include "shell/LeftoverCopies.h"
#include "shell/Recovery.h"
#include "shell/ToolboxHost.h"
#include "ui/TextControl.h"

#ifdef ORRINTA_PREVIEW
#include "preview/PreviewEngine.h"
#endif


namespace orr::shell {

// Sets the program up in two stages. The constructor prepares the values, the settings file and
// its reader; createWindows later makes the main window and the services around it. Between the
// two, ActiveDocument gives nullptr and readSettings skips its font step, but accessors such as
// mainWindow() dereference pointers that are still empty.
App::App(ui::Platform& platform, QString programDir, QString stateDir)
    : platform_(platform),
      programDir_(std::move(programDir)),
      stateDir_(std::move(stateDir)),
      settingsStore_(platform, programDir_),
      settingsReader_(settings_, settingsStore_, programDir_, platform)
{
    if (stateDir_.isEmpty())
        stateDir_ = programDir_;
}

App::~App()
{
    // The destructor body runs before any member is destroyed, so the search dialogs go while the
    // main window still exists. A QPointer is null once its dialog has been deleted elsewhere, and
    // deleting null does nothing.
    delete findDialog_;
    delete replaceDialog_;
}

QString App::iniPath() const
{
    return settingsStore_.path();
}

document::DocumentWindow* App::ActiveDocument() const
{
    return mainWindow_ ? mainWindow_->activeDocument() : nullptr;
}

void App::readSettings()
{
    settingsReader_.read();
    if (document::DocumentWindow* doc = ActiveDocument())
        doc->applyEditorFont();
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
    if (findDialog_ && findDialog_->isVisible())
        findDialog_->raise();
    else if (replaceDialog_ && replaceDialog_->isVisible())
        replaceDialog_->raise();
}

void App::createWindows()
{
    // Recovery and the main window come first because OutsideChanges takes *recovery_ and
    // ToolboxHost takes *mainWindow_ below.
    recovery_ = std::make_unique<Recovery>(*this);
    mainWindow_ = std::make_unique<MainWindow>(*this);
    // Loaded hidden; the first document window to show it is still to come.
    toolbox_ = std::make_unique<ToolboxHost>(platform_, *mainWindow_, shell_, settings_, settingsStore_);
    helpKey_ = std::make_unique<HelpKey>(platform_);
    outsideChanges_ = std::make_unique<OutsideChanges>(platform_, documents_, *recovery_);
}

}  // namespace orr::shell
