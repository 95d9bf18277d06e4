// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace orr::ui {
class Platform;
}

namespace orr::toolbox {

// The settings the preferences dialog edits, as the text of its fields.
struct PreferencesFields {
    QString workingDir;
    QString imageDir;
    QString fontName;
    QString fontSize;
    QString browserPath;
    QString imageMapperPath;
    QString ftpClientPath;
    bool startDialogOn = false;

    bool operator==(const PreferencesFields&) const = default;
};

// Shows `OPTIONS` filled from `fields`; the fields as edited on "&OK",
// nothing on "&Cancel". Writing them is the caller's business.
std::optional<PreferencesFields> editPreferences(ui::Platform& platform, QWidget* parent,
                                                 const PreferencesFields& fields);

}  // namespace orr::toolbox
