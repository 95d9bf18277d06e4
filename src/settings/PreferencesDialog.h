// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Settings.h"

#include <QString>
#include <optional>

class QWidget;

namespace orr::ui {
class Platform;
}

namespace orr::toolbox {

// The fields as `OPTIONS` shows them after ReadSettings: the font size as
// decimal text, "On " selected exactly when the stored switch is "on".
ui::PreferenceFields preferenceFieldsFrom(const ui::Settings& settings);

// Shows `OPTIONS` filled from `fields`; the fields as edited on "&OK",
// nothing on "&Cancel". Writing them is the caller's business.
std::optional<ui::PreferenceFields> editPreferences(ui::Platform& platform, QWidget* parent,
                                                    const ui::PreferenceFields& fields);

}  // namespace orr::toolbox
