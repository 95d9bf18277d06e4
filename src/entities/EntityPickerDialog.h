// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/TagDialog.h"
#include "entities/EntityTable.h"

class QCheckBox;

namespace orr::toolbox {

// A grid of character buttons; a click inserts the button's text and closes
// the dialog, or keeps it open while "more than one character" is ticked.
class EntityPickerDialog : public tags::TagDialog {
    Q_OBJECT
public:
    EntityPickerDialog(const tags::DialogContext& context, const EntityPicker& picker);

protected:
    tags::BuildResult build() override;
    void afterInsert() override;

private:
    void pick(int element);

    const EntityPicker& picker_;
    QCheckBox* check1_;
    int picked_ = -1;
};

void showEntityPicker(const tags::DialogContext& context, const EntityPicker& picker);
void showVowels(const tags::DialogContext& context);
void showVariousChars(const tags::DialogContext& context);
void showMathChars(const tags::DialogContext& context);

}  // namespace orr::toolbox
