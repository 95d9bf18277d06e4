// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

class QPushButton;
class QTextBrowser;

namespace orr::ui {

// The built-in help: a top-level window browsing the pages under qrc:/help/,
// with Back, Forward and Contents buttons. A main window, so that assistive
// technology announces it as a window with its title (a plain top-level
// widget is a "filler").
class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows, raises and activates the window and opens the page, a file name
    // under qrc:/help/ with an optional "#anchor". An unknown page opens the
    // contents.
    void showPage(const QString& page);

private:
    QTextBrowser* browser_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
    QPushButton* contents_ = nullptr;
};

}  // namespace orr::ui
