// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

namespace orr::shell {

// Declares the About box and the function that shows it for a running App.
class App;

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

void showAbout(App& app);

}  // namespace orr::shell
