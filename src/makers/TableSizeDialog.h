// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/TagDialog.h"

class QLineEdit;

namespace orr::toolbox {

// Asks for the table's first size; OK hands over to the grid.
class TableSizeDialog : public tags::TagDialog {
    Q_OBJECT
public:
    explicit TableSizeDialog(const tags::DialogContext& context);

protected:
    tags::BuildResult build() override;
    void write(const QString&) override {}

private:
    QLineEdit* rows_;
    QLineEdit* columns_;
};

// The table maker: the size dialog, then the grid when it was confirmed.
void showTableSize(const tags::DialogContext& context);

}  // namespace orr::toolbox
