// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace orr::ui {
class Platform;
}

namespace orr::shell {

class MainWindow;
class SettingsReader;
class SettingsStore;
class ToolboxHost;
struct ProgramDialogContext;

// `OPTIONS`: shows the settings as ReadSettings finds them; "&OK" runs
// WriteSettings, then ReadSettings again, which gives the active document
// the configured font.
void showPreferences(ui::Platform& platform, SettingsStore& store, SettingsReader& reader, MainWindow& main);

// `TOOLOPTI`: shows the stored custom buttons; "&OK" writes the filled rows
// to "ToolBox Buttons" and the toolbox reads them at once.
void showToolboxOptions(ui::Platform& platform, SettingsStore& store, ToolboxHost& toolbox, QWidget* parent);

// `DIRFORM` on its own, starting in the working directory; the choice is
// not kept.
void showDirectoryChooser(ProgramDialogContext& context);

}  // namespace orr::shell
