// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace orr::toolbox {

// One character button of an entity picker. Its element number is its index
// in the picker's list, and its objectName is "Command1_<element>".
struct EntityButton {
    int row = 0;           // grid row, from 0
    int column = 0;        // grid column, from 0
    char32_t character{};  // the sign the button stands for
    QString text;          // what a click inserts
    bool enabled = true;
    QString caption;  // shown instead of the character, where set

    // The button's face: the character itself, unless a caption is set.
    QString face() const;
};

struct EntityPicker {
    QString formName;
    QString caption;  // English: the picker translates it where shown
    std::vector<EntityButton> buttons;
};

// The three pickers: accented vowels, other Latin-1 signs, Greek and
// mathematical signs. Each text is HTML's named entity for the sign where
// HTML 4 has one, a numeric character reference otherwise.
const EntityPicker& vowelsPicker();
const EntityPicker& variousCharsPicker();
const EntityPicker& mathCharsPicker();
const std::vector<const EntityPicker*>& entityPickers();

// nullptr for any other form name.
const EntityPicker* findEntityPicker(QStringView formName);

QString entityButtonName(int element);

}  // namespace orr::toolbox
