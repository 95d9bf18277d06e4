// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SettingsDialogs.h"

#include "shell/App.h"
#include "shell/DialogRegistry.h"
#include "shell/MainWindow.h"
#include "shell/ToolboxHost.h"
#include "settings/DirectoryDialog.h"
#include "settings/PreferencesDialog.h"
#include "settings/ToolboxOptionsDialog.h"
#include "ui/Profile.h"
#include "ui/SettingKeys.h"
#include "ui/Settings.h"

namespace orr::shell {

void showPreferences(App& app)
{
    app.readSettings();
    const std::optional<ui::PreferenceFields> edited =
        toolbox::editPreferences(app.platform(), &app.mainWindow(), toolbox::preferenceFieldsFrom(app.settings()));
    if (!edited)
        return;
    // Read again at once: when the file refused them, the edited values are
    // kept for the run instead, which is what the failure message promises.
    bool refused = false;
    const ui::ProfileFile::WriteFailure report = app.settingsWriteFailure();
    ui::WriteSettings(app.iniPath(), *edited, [&](const QString& path, const QString& reason) {
        refused = true;
        report(path, reason);
    });
    if (refused)
        app.keepUnsavedPreferences(*edited);
    else
        app.forgetUnsavedPreferences();
    app.readSettings();
}

void showToolboxOptions(App& app)
{
    const toolbox::CustomButtons stored = toolbox::storedToolboxButtons(ui::ProfileFile(app.iniPath()));
    const std::optional<toolbox::CustomButtons> rows =
        toolbox::editToolboxButtons(app.platform(), &app.mainWindow(), stored);
    if (!rows)
        return;
    const auto entries = toolbox::toolboxEntriesToWrite(*rows, stored);
    if (!entries.isEmpty()) {
        app.ensureProgramDir();
        ui::ProfileFile profile = app.settingsFile();
        for (const auto& [key, value] : entries)
            profile.writeString(ui::settingKeys::ToolboxButton.sectionName(), key, value);
    }
    app.toolbox().reloadButtons();
}

void showDirectoryChooser(ProgramDialogContext& context)
{
    toolbox::chooseDirectory(context.platform, context.parent, context.settings.WorkingDir);
}

}  // namespace orr::shell
