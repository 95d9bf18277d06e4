// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/DirectoryDialog.h"

#include "ui/Centre.h"
#include "ui/DialogFrame.h"
#include "ui/Platform.h"
#include "ui/LineEdits.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

namespace orr::toolbox {

// Lets the user pick a folder by typing a path, clicking in a tree or choosing a mounted volume.
// Tree clicks and volume choices go through enter(), which checks the folder and then moves
// current_, the tree and the path box together; typing changes the path box alone. The model reads
// the disk in the background, so reveal() runs again as folders arrive. OK copies the path box
// into chosen_, which chooseDirectory() hands back after the modal run. The start folder is
// entered last, once the widgets and connections exist.
DirectoryDialog::DirectoryDialog(ui::Platform& platform, QWidget* parent, const QString& start)
    : QDialog(parent),
      platform_(platform),
      path_(ui::makeLineEdit(this)),
      folders_(new QTreeView(this)),
      drives_(new QComboBox(this)),
      model_(new QFileSystemModel(this))
{
    setObjectName(QStringLiteral("DIRFORM"));
    setWindowTitle(tr("Choose Directory"));
    path_->setObjectName(QStringLiteral("Text1"));
    folders_->setObjectName(QStringLiteral("Dir1"));
    folders_->setAccessibleName(tr("Folders"));
    drives_->setObjectName(QStringLiteral("Drive1"));

    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setRootPath(QStringLiteral("/"));
    folders_->setModel(model_);
    for (int column = 1; column < model_->columnCount(); ++column)
        folders_->hideColumn(column);
    folders_->header()->hide();
    folders_->setMinimumSize(320, 260);

    // Linux has no drive letters: the volumes are the mounted file systems,
    // with the home folder first.
    drives_->addItem(QDir::homePath(), QDir::homePath());
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.rootPath() == QDir::homePath())
            continue;
        // A volume without a name of its own reports its root path as display name, which would
        // show the path twice. A volume named BACKUP at /media/usb reads "/media/usb  [BACKUP]";
        // the bare path travels as item data for driveChosen().
        const QString name = volume.displayName() == volume.rootPath() ? volume.rootPath()
                                                                       : volume.rootPath() + QStringLiteral("  [") +
                                                                             volume.displayName() + QLatin1Char(']');
        drives_->addItem(name, volume.rootPath());
    }

    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);

    auto* pathLabel = new QLabel(tr("&Path:"), this);
    pathLabel->setBuddy(path_);
    auto* driveLabel = new QLabel(tr("&Volume:"), this);
    driveLabel->setBuddy(drives_);
    ui::DialogFrame layout(*this);
    layout.body()->addWidget(pathLabel);
    layout.body()->addWidget(path_);
    layout.body()->addWidget(folders_, 1);
    layout.body()->addWidget(driveLabel);
    layout.body()->addWidget(drives_);
    layout.addButton(ok);
    layout.addButton(cancel);

    // The text is taken as typed, without a pass through enter(), so the caller may receive a path
    // that is relative or does not exist.
    connect(ok, &QPushButton::clicked, this, [this] {
        chosen_ = path_->text();
        accept();
    });
    connect(path_, &QLineEdit::returnPressed, ok, &QPushButton::click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(drives_, &QComboBox::activated, this, &DirectoryDialog::driveChosen);
    connect(folders_, &QTreeView::clicked, this, &DirectoryDialog::folderChosen);
    connect(folders_, &QTreeView::activated, this, &DirectoryDialog::folderChosen);
    // The folders are read in the background: the current one is shown as
    // soon as the folders leading to it are there.
    connect(model_, &QFileSystemModel::directoryLoaded, this, [this](const QString& folder) {
        if (current_ == folder || current_.startsWith(folder))
            reveal();
    });

    // A start that is empty or no folder falls through silently to the current directory; a folder
    // that enter() refuses shows its message first.
    const QFileInfo startInfo(start);
    if (start.isEmpty() || !startInfo.isDir() || !enter(start))
        enter(QDir::currentPath());
}

// Nothing changes until both checks have passed, so after a refusal current_, the tree and the
// path box still agree. A folder needs read permission to be listed and execute permission to be
// entered.
bool DirectoryDialog::enter(const QString& path)
{
    const QFileInfo info(path);
    const QStorageInfo volume(path);
    if (!info.exists() || !volume.isValid() || !volume.isReady()) {
        platform_.message(tr("Drive not ready."), QStringLiteral("Orrinta"), ui::Buttons::Ok);
        return false;
    }
    if (!info.isDir() || !info.isExecutable() || !info.isReadable()) {
        platform_.message(tr("Permission denied."), QStringLiteral("Orrinta"), ui::Buttons::Ok);
        return false;
    }
    // The absolute, cleaned form ("/usr/../home/" becomes "/home") is what the directoryLoaded
    // handler compares with the model's folder names.
    current_ = QDir::cleanPath(info.absoluteFilePath());
    reveal();
    path_->setText(current_);
    return true;
}

void DirectoryDialog::reveal()
{
    // Moving the current index from code emits neither clicked nor activated, so this does not
    // lead back into folderChosen().
    const QModelIndex index = model_->index(current_);
    if (!index.isValid())
        return;
    folders_->setCurrentIndex(index);
    folders_->expand(index);
    folders_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void DirectoryDialog::driveChosen(int index)
{
    enter(drives_->itemData(index).toString());
}

// The view has already moved its current row by the time this runs, hence the step back to
// current_ after a refusal.
void DirectoryDialog::folderChosen(const QModelIndex& index)
{
    // A folder that cannot be entered leaves the list where it was.
    if (!enter(model_->filePath(index)))
        folders_->setCurrentIndex(model_->index(current_));
}

// No value means the dialog was cancelled; OK with an empty path box gives an empty string
// instead.
std::optional<QString> chooseDirectory(ui::Platform& platform, QWidget* parent, const QString& start)
{
    DirectoryDialog dialog(platform, parent, start);
    ui::centreOnScreen(&dialog);
    if (platform.runModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosenDirectory();
}

}  // namespace orr::toolbox
