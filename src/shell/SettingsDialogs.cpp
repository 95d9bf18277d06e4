// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SettingsDialogs.h"

#include "document/DocumentWindow.h"
#include "shell/DialogRegistry.h"
#include "shell/MainWindow.h"
#include "shell/SettingsReader.h"
#include "shell/SettingsStore.h"
#include "shell/ToolboxHost.h"
#include "settings/DirectoryDialog.h"
#include "settings/PreferencesDialog.h"
#include "settings/ToolboxOptionsDialog.h"
#include "ui/Profile.h"
#include "ui/SettingKeys.h"
#include "ui/Settings.h"

namespace orr::shell {

namespace {

// The values as the file and the refused preferences give them; the active
// document takes the configured font.
void readSettings(SettingsReader& reader, const MainWindow& main)
{
    reader.read();
    if (document::DocumentWindow* doc = main.activeDocument())
        doc->applyEditorFont();
}

}  // namespace

void showPreferences(ui::Platform& platform, SettingsStore& store, SettingsReader& reader, MainWindow& main)
{
    readSettings(reader, main);
    const std::optional<ui::PreferenceFields> edited = toolbox::editPreferences(
        platform, &main, toolbox::preferenceFieldsFrom(reader.settings()));
    if (!edited)
        return;
    // Read again at once: when the file refused them, the edited values are
    // kept for the run instead, which is what the failure message promises.
    bool refused = false;
    const ui::ProfileFile::WriteFailure report = store.writeFailure();
    ui::WriteSettings(store.path(), *edited, [&](const QString& path, const QString& reason) {
        refused = true;
        report(path, reason);
    });
    if (refused)
        reader.keepUnsaved(*edited);
    else
        reader.forgetUnsaved();
    readSettings(reader, main);
}

void showToolboxOptions(ui::Platform& platform, SettingsStore& store, ToolboxHost& toolbox, QWidget* parent)
{
    const toolbox::CustomButtons stored = toolbox::storedToolboxButtons(ui::ProfileFile(store.path()));
    const std::optional<toolbox::CustomButtons> rows = toolbox::editToolboxButtons(platform, parent, stored);
    if (!rows)
        return;
    const auto entries = toolbox::toolboxEntriesToWrite(*rows, stored);
    if (!entries.isEmpty()) {
        store.ensureFolder();
        ui::ProfileFile profile = store.file();
        for (const auto& [key, value] : entries)
            profile.writeString(ui::settingKeys::ToolboxButton.sectionName(), key, value);
    }
    toolbox.reloadButtons();
}

void showDirectoryChooser(ProgramDialogContext& context)
{
    toolbox::chooseDirectory(context.platform, context.parent, context.settings.WorkingDir);
}

}  // namespace orr::shell
