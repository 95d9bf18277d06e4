// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/SearchDialog.h"

// Collects the two texts and passes them on as signals; the searching and the editing are left to
// whoever connects to them.
class QPushButton;

namespace orr::document {

// The modeless Replace dialog.
class ReplaceDialog : public SearchDialog {
    Q_OBJECT
public:
    ReplaceDialog(SearchState& search, QWidget* parent);

signals:
    void replaceRequested(const QString& find, const QString& replacement);
    void replaceAllRequested(const QString& find, const QString& replacement);

private:
    void updateButtons();

    // Child widgets of the dialog, which deletes them.
    QLineEdit* replacementText_;
    QPushButton* findNextButton_;
    QPushButton* replaceButton_;
    QPushButton* replaceAllButton_;
};

}  // namespace orr::document
