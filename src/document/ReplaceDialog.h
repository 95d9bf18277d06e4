// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace orr::shell {
class App;
}

namespace orr::document {

// The modeless Replace dialog.
class ReplaceDialog : public QDialog {
    Q_OBJECT
public:
    ReplaceDialog(shell::App& app, QWidget* parent);
    void setFindText(const QString& text);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void reject() override;

private:
    void updateButtons();

    shell::App& app_;
    QLineEdit* text1_;
    QLineEdit* text2_;
    QCheckBox* chkCase_;
    QPushButton* command1_;
    QPushButton* command2_;
    QPushButton* command3_;
};

}  // namespace orr::document
