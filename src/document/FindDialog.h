// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orr::shell {
class App;
}

namespace orr::document {

// The modeless Find dialog. Cancel unloads it; the search values outlive it.
class FindDialog : public QDialog {
    Q_OBJECT
public:
    FindDialog(shell::App& app, QWidget* parent);
    void setFindText(const QString& text);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void reject() override;

private:
    shell::App& app_;
    QLineEdit* text1_;
    QCheckBox* chkCase_;
    QPushButton* cmdFind_;
};

}  // namespace orr::document
