// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Settings.h"

#include <QString>

#include <optional>

namespace orr::ui {
class Platform;
}

namespace orr::shell {

class SettingsStore;

// Reads the settings file into the program's values, laying over them the
// preferences the file refused this run.
class SettingsReader {
public:
    SettingsReader(ui::Settings& settings, const SettingsStore& store, QString programDir, ui::Platform& platform);

    void read();
    const ui::Settings& settings() const { return settings_; }
    // Preferences the settings file refused: kept for the rest of the run,
    // each field laid over the last ones kept; forgotten once a write succeeds.
    void keepUnsaved(const ui::PreferenceFields& fields);
    void forgetUnsaved();

private:
    ui::Settings& settings_;
    const SettingsStore& store_;
    QString programDir_;
    ui::Platform& platform_;
    std::optional<ui::PreferenceFields> unsaved_;
};

}  // namespace orr::shell
