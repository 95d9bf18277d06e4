// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <optional>

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QTreeView;

namespace orr::ui {
class Platform;
}

namespace orr::toolbox {

// `DIRFORM`: a path box, a folder tree and a list of the mounted volumes and
// the home folder. "&OK" gives the path box's text (typed or picked).
class DirectoryDialog : public QDialog {
    Q_OBJECT
public:
    DirectoryDialog(ui::Platform& platform, QWidget* parent, const QString& start);

    QString chosenDirectory() const { return chosen_; }
    // Moves the tree to a volume or folder; false, with the message the user
    // sees, when it cannot be entered.
    bool enter(const QString& path);

private:
    void driveChosen(int index);
    void folderChosen(const QModelIndex& index);
    void reveal();

    ui::Platform& platform_;
    QString chosen_;
    QString current_;
    QLineEdit* path_;
    QTreeView* folders_;
    QComboBox* drives_;
    QFileSystemModel* model_;
};

std::optional<QString> chooseDirectory(ui::Platform& platform, QWidget* parent, const QString& start);

}  // namespace orr::toolbox
