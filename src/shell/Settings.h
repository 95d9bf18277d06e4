// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orr::shell {

class App;

// Loads the settings file into the program's settings values and applies the
// font to the active document.
void ReadSettings(App& app);

// The fields of the preferences dialog that WriteSettings stores.
struct PreferenceFields {
    QString workingDirectory;
    QString imageDirectory;
    QString fontName;
    QString fontSize;
    QString browser;
    QString imageMapper;
    QString ftpClient;
    bool startDialog = false;
};

void WriteSettings(App& app, const PreferenceFields& fields);

}  // namespace orr::shell
