// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/SearchDialog.h"

class QPushButton;

namespace orr::document {

// The modeless Find dialog.
class FindDialog : public SearchDialog {
    Q_OBJECT
public:
    FindDialog(SearchState& search, QWidget* parent);

private:
    QPushButton* findNextButton_;
};

}  // namespace orr::document
