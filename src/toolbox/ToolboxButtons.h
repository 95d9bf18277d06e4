// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <array>

namespace orr::ui {
class ProfileFile;
}

namespace orr::toolbox {

inline constexpr int kCustomButtonCount = 5;
// The custom buttons are entries "Button4" to "Button8" of the settings file.
inline constexpr int kFirstCustomButton = 4;

// The five user-defined buttons of the toolbox's Custom panel.
struct CustomButtons {
    std::array<QString, kCustomButtonCount> captions;
    std::array<QString, kCustomButtonCount> texts;

    bool operator==(const CustomButtons&) const = default;
};

// Scans the settings file's lines for "Button4=caption,text", then
// "Button5=...", each after the previous one, in any section. A line for the
// awaited entry without a comma, or with its comma before the "=", ends the
// scan; entries not reached keep what `buttons` held.
void loadToolboxButtons(const QByteArray& fileContents, CustomButtons& buttons);

// The entries "Button4" to "Button8" of section "ToolBox Buttons" as the
// profile lookup finds them but as written (blanks kept, nothing cut), each
// split at its first comma (a value without one is all caption). What the
// customisation dialog shows.
CustomButtons storedToolboxButtons(const ui::ProfileFile& profile);

// The stored value of a row of the customisation dialog: caption + "," + text.
QString customButtonEntry(const QString& caption, const QString& text);
QString customButtonKey(int index);

}  // namespace orr::toolbox
