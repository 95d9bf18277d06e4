// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;

namespace orr::shell {
class App;
}

namespace orr::toolbox {

// Edits the favourite URL list and stores it in the settings file on OK.
class FavouriteUrlsDialog : public QDialog {
    Q_OBJECT
public:
    FavouriteUrlsDialog(shell::App& app, QWidget* parent);

private:
    void replaceOrInsert();
    void confirm();

    shell::App& app_;
    QListWidget* list1_;
    QLineEdit* text1_;
};

void showFavouriteUrls(shell::App& app);

}  // namespace orr::toolbox
