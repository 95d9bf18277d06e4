// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace orr::ui {
class Platform;
}

namespace orr::shell {

// F1 anywhere in the program opens the help topic of the window that has the
// focus: a dialog's own topic, or the document window or main window.
class HelpKey : public QObject {
    Q_OBJECT
public:
    explicit HelpKey(ui::Platform& platform);
    ~HelpKey() override;

    // The topic (a window's object name) for the window that has the focus.
    static QString focusedTopic();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ui::Platform& platform_;
};

}  // namespace orr::shell
