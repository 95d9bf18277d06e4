// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Profile.h"

#include <QString>

namespace orr::ui {
class Platform;
}

namespace orr::shell {

// The settings file in the program folder, for the commands that write one
// value and need nothing else of the program.
class SettingsStore {
public:
    SettingsStore(ui::Platform& platform, QString programDir);
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The program folder followed by "/orrint.ini".
    QString path() const;
    // The file to write: the first write that fails in a run tells the user,
    // once, that settings are being lost and why.
    ui::ProfileFile file();
    ui::ProfileFile::WriteFailure writeFailure();
    // The folder may not exist before the first write.
    void ensureFolder() const;

private:
    ui::Platform& platform_;
    QString programDir_;
    bool writeFailureShown_ = false;
};

}  // namespace orr::shell
