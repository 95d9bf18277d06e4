// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MainCommands.h"

#include "document/DocumentWindow.h"
#include "document/PageChecker.h"
#include "shell/App.h"
#include "shell/FileCommands.h"
#include "shell/MainWindow.h"
#include "shell/SettingsStore.h"
#include "ui/Settings.h"
#include "ui/TextControl.h"

#include <QAction>

namespace orr::shell {

void ExitCommand(MainWindow& main)
{
    main.unloadToolbox();
    main.close();
}

void ViewIniFile(App& app)
{
    OpenDocumentFile(app, app.iniPath());
    if (document::DocumentWindow* doc = app.ActiveDocument())
        doc->text()->giveFocus();
}

void ToggleSyntaxColouring(ui::Settings& settings, SettingsStore& store, MainWindow& main)
{
    const bool on = !settings.SyntaxColouring;
    settings.SyntaxColouring = on;
    store.ensureFolder();
    ui::WriteSyntaxColouring(store.path(), on);
    for (document::DocumentWindow* doc : main.documentWindows()) {
        doc->text()->setSyntaxColouring(on);
        if (QAction* item = doc->action(QStringLiteral("mnuSyntaxColouring")))
            item->setChecked(on);
    }
}

void ToggleCheckAsYouType(ui::Settings& settings, SettingsStore& store, MainWindow& main)
{
    const bool on = !settings.CheckAsYouType;
    settings.CheckAsYouType = on;
    store.ensureFolder();
    ui::WriteCheckAsYouType(store.path(), on, store.writeFailure());
    for (document::DocumentWindow* doc : main.documentWindows()) {
        doc->checker().setCheckAsYouType(on);
        if (QAction* item = doc->action(QStringLiteral("mnuCheckAsYouType")))
            item->setChecked(on);
    }
}

}  // namespace orr::shell
