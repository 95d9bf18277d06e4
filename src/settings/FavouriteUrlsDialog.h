// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Profile.h"

#include <QDialog>

class QLineEdit;
class QListWidget;

namespace orr::ui {
class Platform;
struct Settings;
}  // namespace orr::ui

namespace orr::toolbox {

// Edits the favourite URL list and stores it in the settings file on OK.
class FavouriteUrlsDialog : public QDialog {
    Q_OBJECT
public:
    FavouriteUrlsDialog(ui::Settings& settings, QString iniPath, QWidget* parent,
                        ui::ProfileFile::WriteFailure onWriteFailure = {});

private:
    void replaceOrInsert();
    void confirm();

    ui::Settings& settings_;
    QString iniPath_;
    ui::ProfileFile::WriteFailure onWriteFailure_;
    QListWidget* urlList_;
    QLineEdit* urlText_;
};

void showFavouriteUrls(ui::Platform& platform, ui::Settings& settings, const QString& iniPath, QWidget* parent,
                       ui::ProfileFile::WriteFailure onWriteFailure = {});

}  // namespace orr::toolbox
