// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;

namespace orr::shell {
class App;
}

namespace orr::document {

// What the modeless Find and Replace dialogs share: the text to find, Match
// Case and the direction, which they keep in the program's search values.
class SearchDialog : public QDialog {
    Q_OBJECT
public:
    void setFindText(const QString& text);

protected:
    SearchDialog(shell::App& app, QWidget* parent, const QString& name, const QString& caption);
    // Cancel (or the window frame) unloads the dialog, keeping its text and case.
    void reject() override;
    void mouseMoveEvent(QMouseEvent* event) override;

    shell::App& app_;
    QLineEdit* text1_;
    QCheckBox* chkCase_;
    QGroupBox* frame1_;
};

}  // namespace orr::document
