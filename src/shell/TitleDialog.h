// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLineEdit;

namespace orr::ui {
class Platform;
}

namespace orr::shell {

// Asks for the title of a new document; its answer goes to NewDocumentTitle.
class TitleDialog : public QDialog {
    Q_OBJECT
public:
    TitleDialog(QString& newDocumentTitle, QWidget* parent = nullptr);

private:
    void confirm(const QString& defaultTitle);

    QString& title_;
    QLineEdit* titleText_;
};

void showTitleDialog(ui::Platform& platform, QString& title, QWidget* parent);

}  // namespace orr::shell
