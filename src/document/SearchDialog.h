// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;

namespace orr::document {

struct SearchState;

// What the modeless Find and Replace dialogs share: the text to find, Match
// Case and the direction, which they keep in the program's search values.
// The searching itself is the program's: the dialogs ask for it by signals.
class SearchDialog : public QDialog {
    Q_OBJECT
public:
    void setFindText(const QString& text);

signals:
    // The text to find, as typed, is to become the search's text.
    void findTextChosen(const QString& text);
    // Find (Next) was pressed: take the text, then search.
    void findNextRequested(const QString& text);
    void pointerMoved();

protected:
    SearchDialog(SearchState& search, QWidget* parent, const QString& name, const QString& caption);
    // Cancel (or the window frame) unloads the dialog, keeping its text and case.
    void reject() override;
    void mouseMoveEvent(QMouseEvent* event) override;

    SearchState& search_;
    QLineEdit* findText_;
    QCheckBox* matchCase_;
    QGroupBox* directionFrame_;
};

}  // namespace orr::document
