// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

namespace orr::ui {
// Declares the about dialog and showAbout, which takes the platform by reference, so a forward
// declaration suffices.
class Platform;
}

namespace orr::shell {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

void showAbout(ui::Platform& platform, QWidget* parent);

}  // namespace orr::shell
