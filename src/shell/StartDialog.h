// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

namespace orr::ui {
class Platform;
}

namespace orr::shell {

// Asks whether to start a new document or open one; the answer goes to
// BodyForNewDocument (1 = new document).
class StartDialog : public QDialog {
    Q_OBJECT
public:
    StartDialog(int& bodyForNewDocument, QWidget* parent = nullptr);
};

void showStartDialog(ui::Platform& platform, int& bodyForNewDocument, QWidget* parent);

}  // namespace orr::shell
