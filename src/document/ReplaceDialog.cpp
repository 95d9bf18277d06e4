// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ReplaceDialog.h"

#include "ui/Centre.h"
#include "ui/DialogFrame.h"
#include "ui/LineEdits.h"

#include <limits>

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orr::document {

// Builds the Replace window on the base dialog, which must be constructed first because its find
// field, case box and direction frame are laid out here beside the replacement field. Typing in
// either field runs updateButtons(), which decides what may be clicked. A click searches nothing
// itself: it emits a signal with the texts as they stand at that moment, and whoever is connected
// does the work. Direction and case are not in the signals, since the base keeps them in the
// shared SearchState.
ReplaceDialog::ReplaceDialog(SearchState& search, QWidget* parent)
    : SearchDialog(search, parent, QStringLiteral("REPLACE"), tr("Replace")),
      replacementText_(ui::makeLineEdit(this)),
      findNextButton_(new QPushButton(tr("&Find Next"), this)),
      replaceButton_(new QPushButton(tr("&Replace"), this)),
      replaceAllButton_(new QPushButton(tr("Replace &All"), this))
{
    auto* label1 = new QLabel(tr("Fi&nd:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    // The buddy lets Alt+N move focus to the field; Find Next already takes Alt+F.
    label1->setBuddy(findText_);
    auto* label2 = new QLabel(tr("Re&place:"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setBuddy(replacementText_);
    replacementText_->setObjectName(QStringLiteral("Text2"));
    // A replacement longer than QLineEdit's default 32767 characters would otherwise be cut short.
    replacementText_->setMaxLength(std::numeric_limits<int>::max());
    findNextButton_->setObjectName(QStringLiteral("Command1"));
    replaceButton_->setObjectName(QStringLiteral("Command2"));
    replaceAllButton_->setObjectName(QStringLiteral("Command3"));
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command4"));
    // Push buttons in a QDialog are auto-default, so without this Enter in a field could click one
    // of them.
    for (QPushButton* button : {findNextButton_, replaceButton_, replaceAllButton_, cancel})
        button->setAutoDefault(false);

    ui::DialogFrame frame(*this);
    frame.rows()->addRow(label1, findText_);
    frame.rows()->addRow(label2, replacementText_);
    auto* options = new QHBoxLayout;
    options->addWidget(matchCase_);
    options->addWidget(directionFrame_);
    frame.body()->addLayout(options);
    for (QPushButton* button : {findNextButton_, replaceButton_, replaceAllButton_, cancel})
        frame.addButton(button);

    // Tab walks the fields first, then the options, then the buttons.
    QWidget::setTabOrder(findText_, replacementText_);
    QWidget::setTabOrder(replacementText_, matchCase_);
    QWidget::setTabOrder(matchCase_, directionFrame_);
    QWidget::setTabOrder(directionFrame_, findNextButton_);
    QWidget::setTabOrder(findNextButton_, replaceButton_);
    QWidget::setTabOrder(replaceButton_, replaceAllButton_);
    QWidget::setTabOrder(replaceAllButton_, cancel);

    // textChanged fires only on later edits, so the starting state is set by hand.
    updateButtons();
    connect(findText_, &QLineEdit::textChanged, this, &ReplaceDialog::updateButtons);
    connect(replacementText_, &QLineEdit::textChanged, this, &ReplaceDialog::updateButtons);
    connect(findNextButton_, &QPushButton::clicked, this, [this] { emit findNextRequested(findText_->text()); });
    connect(replaceButton_, &QPushButton::clicked, this,
            [this] { emit replaceRequested(findText_->text(), replacementText_->text()); });
    connect(replaceAllButton_, &QPushButton::clicked, this,
            [this] { emit replaceAllRequested(findText_->text(), replacementText_->text()); });
    connect(cancel, &QPushButton::clicked, this, &ReplaceDialog::reject);
    findText_->setFocus();
    ui::centreOnScreen(this);
}

// With "a" to find and no replacement, only Find Next is enabled; emptying the find field disables
// all three, whatever the replacement holds.
void ReplaceDialog::updateButtons()
{
    const bool find = !findText_->text().isEmpty();
    const bool both = find && !replacementText_->text().isEmpty();
    findNextButton_->setEnabled(find);
    replaceButton_->setEnabled(both);
    replaceAllButton_->setEnabled(both);
}

}  // namespace orr::document
