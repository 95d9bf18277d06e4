// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/FavouriteUrlsDialog.h"

#include "ui/Centre.h"
#include "ui/DialogFrame.h"
#include "ui/Platform.h"
#include "ui/Settings.h"
#include "ui/LineEdits.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace orr::toolbox {

using ui::FavouriteURLCount;

// Edits a copy of the favourite URLs held in the list widget, so Cancel has nothing to undo. The
// constructor fills the list from the shared settings, replaceOrInsert() changes rows in the
// widget, and confirm() copies the rows back into the settings and writes them to the settings
// file. The settings are held by reference and must outlive the dialog.
FavouriteUrlsDialog::FavouriteUrlsDialog(ui::Settings& settings, QString iniPath, QWidget* parent,
                                         ui::ProfileFile::WriteFailure onWriteFailure)
    : QDialog(parent),
      settings_(settings),
      iniPath_(std::move(iniPath)),
      onWriteFailure_(std::move(onWriteFailure)),
      urlList_(new QListWidget(this)),
      urlText_(ui::makeLineEdit(this))
{
    setObjectName(QStringLiteral("FAVURLS"));
    setWindowTitle(tr("Favorite URL Settings"));
    urlList_->setObjectName(QStringLiteral("List1"));
    urlList_->setMinimumWidth(420);
    urlList_->setAccessibleName(tr("Favorite URLs"));
    // Empty entries are added too, as blank rows: a row's number stays equal to its index in the
    // settings, and a blank row can be selected and filled.
    for (const QString& url : settings_.FavouriteURLs)
        urlList_->addItem(url);
    auto* instruction = new QLabel(
        tr("Select a URL or empty space above, type a new URL in the text box below and click the "
           "'Replace/Insert URL' button.  Click OK when finished."),
        this);
    instruction->setObjectName(QStringLiteral("Label1"));
    instruction->setWordWrap(true);
    urlText_->setObjectName(QStringLiteral("Text1"));
    urlText_->setAccessibleName(tr("New URL"));
    auto* replace = new QPushButton(tr("&Replace/Insert URL"), this);
    replace->setObjectName(QStringLiteral("Command3"));
    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Return in the URL box
    // could then press one of them.
    for (QPushButton* button : {replace, ok, cancel})
        button->setAutoDefault(false);

    ui::DialogFrame frame(*this);
    frame.body()->addWidget(urlList_);
    frame.body()->addWidget(instruction);
    frame.body()->addWidget(urlText_);
    for (QPushButton* button : {replace, ok, cancel})
        frame.addButton(button);

    connect(replace, &QPushButton::clicked, this, &FavouriteUrlsDialog::replaceOrInsert);
    connect(ok, &QPushButton::clicked, this, &FavouriteUrlsDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    ui::centreOnScreen(this);
}

void FavouriteUrlsDialog::replaceOrInsert()
{
    // The current item can be unselected, for instance when it merely has the keyboard focus, so
    // both are tested before a row is overwritten. With no selection the text is appended while
    // there is room, and a full list stays as it is. An empty text box blanks the selected row.
    QListWidgetItem* selected = urlList_->currentItem();
    if (!selected || !selected->isSelected()) {
        if (urlList_->count() < FavouriteURLCount)
            urlList_->addItem(urlText_->text());
        return;
    }
    selected->setText(urlText_->text());
}

void FavouriteUrlsDialog::confirm()
{
    for (int i = 0; i < FavouriteURLCount; ++i) {
        // item() gives null past the last row, and those slots are cleared: with three rows, slots
        // 0 to 2 take their texts and the rest become empty.
        QListWidgetItem* item = urlList_->item(i);
        settings_.FavouriteURLs[std::size_t(i)] = item ? item->text() : QString();
    }
    // The settings in memory are already updated here, and the dialog closes without looking at
    // the outcome of the write.
    ui::WriteFavouriteURLs(iniPath_, settings_.FavouriteURLs, onWriteFailure_);
    accept();
}

void showFavouriteUrls(ui::Platform& platform, ui::Settings& settings, const QString& iniPath, QWidget* parent,
                       ui::ProfileFile::WriteFailure onWriteFailure)
{
    // The result of the modal run is not needed, since confirm() has stored the list by then.
    FavouriteUrlsDialog dialog(settings, iniPath, parent, std::move(onWriteFailure));
    platform.runModal(dialog);
}

}  // namespace orr::toolbox
