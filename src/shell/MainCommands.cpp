// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MainCommands.h"

#include "document/DocumentWindow.h"
#include "document/PageChecker.h"
#include "shell/App.h"
#include "shell/FileCommands.h"
#include "shell/MainWindow.h"
#include "ui/Settings.h"
#include "ui/TextControl.h"

#include <QAction>

namespace orr::shell {

void ExitCommand(App& app)
{
    app.mainWindow().unloadToolbox();
    app.mainWindow().close();
}

void ViewIniFile(App& app)
{
    OpenDocumentFile(app, app.iniPath());
    if (document::DocumentWindow* doc = app.ActiveDocument())
        doc->text()->giveFocus();
}

void ToggleSyntaxColouring(App& app)
{
    const bool on = !app.settings.SyntaxColouring;
    app.settings.SyntaxColouring = on;
    app.ensureProgramDir();
    ui::WriteSyntaxColouring(app.iniPath(), on);
    for (document::DocumentWindow* doc : app.mainWindow().documentWindows()) {
        doc->text()->setSyntaxColouring(on);
        if (QAction* item = doc->action(QStringLiteral("mnuSyntaxColouring")))
            item->setChecked(on);
    }
}

void ToggleCheckAsYouType(App& app)
{
    const bool on = !app.settings.CheckAsYouType;
    app.settings.CheckAsYouType = on;
    app.ensureProgramDir();
    ui::WriteCheckAsYouType(app.iniPath(), on, app.settingsWriteFailure());
    for (document::DocumentWindow* doc : app.mainWindow().documentWindows()) {
        doc->checker().setCheckAsYouType(on);
        if (QAction* item = doc->action(QStringLiteral("mnuCheckAsYouType")))
            item->setChecked(on);
    }
}

}  // namespace orr::shell
