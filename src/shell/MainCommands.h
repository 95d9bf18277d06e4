// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orr::ui {
struct Settings;
}

namespace orr::shell {

class MainWindow;
class SettingsStore;
struct DocumentTools;

// Exit: closes the main window, which asks every document window first.
void ExitCommand(MainWindow& main);
// Opens the settings file at `iniPath` itself as a document.
void ViewIniFile(const DocumentTools& tools, const QString& iniPath);
// Colouring on or off for every document, kept in the settings file.
void ToggleSyntaxColouring(ui::Settings& settings, SettingsStore& store, MainWindow& main);
// The text's aids, for every document, kept in the settings file.
void ToggleLineNumbers(ui::Settings& settings, SettingsStore& store, MainWindow& main);
void ToggleFolding(ui::Settings& settings, SettingsStore& store, MainWindow& main);
void ToggleAutoCloseTags(ui::Settings& settings, SettingsStore& store, MainWindow& main);
// Checking as you type on or off for every document, kept in the settings file.
void ToggleCheckAsYouType(ui::Settings& settings, SettingsStore& store, MainWindow& main);

}  // namespace orr::shell
