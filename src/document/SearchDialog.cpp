// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/SearchDialog.h"

#include "document/Search.h"
#include "ui/LineEdits.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

#include <limits>

namespace orr::document {

// Builds the controls the search dialogs share and ties them to a SearchState held by reference,
// which must outlive the dialog. Clicks on the direction buttons and the case box are written
// there at once, while the text to find only leaves through signals. Closing goes through
// reject(), which hands over the text and the case a last time.
SearchDialog::SearchDialog(SearchState& search, QWidget* parent, const QString& name, const QString& caption)
    : QDialog(parent),
      search_(search),
      findText_(ui::makeLineEdit(this)),
      matchCase_(new QCheckBox(tr("Match &Case"), this)),
      directionFrame_(new QGroupBox(tr("Direction"), this))
{
    setObjectName(name);
    setWindowTitle(caption);
    // Closing destroys the dialog, so it must live on the heap, and pointers kept to it go stale.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // Without tracking, moves arrive only while a mouse button is held.
    setMouseTracking(true);
    findText_->setObjectName(QStringLiteral("Text1"));
    findText_->setMinimumWidth(260);
    // A line edit holds 32767 characters unless told otherwise; the selected
    // text it is given may be longer.
    findText_->setMaxLength(std::numeric_limits<int>::max());
    matchCase_->setObjectName(QStringLiteral("chkCase"));
    directionFrame_->setObjectName(QStringLiteral("Frame1"));
    auto* up = new QRadioButton(tr("&Up"), directionFrame_);
    up->setObjectName(QStringLiteral("optDirection_0"));
    auto* down = new QRadioButton(tr("&Down"), directionFrame_);
    down->setObjectName(QStringLiteral("optDirection_1"));
    // setChecked() emits no clicked(), so the direction is also stored by hand below.
    down->setChecked(true);
    auto* frameLayout = new QHBoxLayout(directionFrame_);
    frameLayout->addWidget(up);
    frameLayout->addWidget(down);

    // Loading matches the preselected Down button.
    search_.findDirection = Direction::Down;
    connect(matchCase_, &QCheckBox::clicked, this, [this](bool checked) { search_.findMatchCase = checked; });
    connect(up, &QRadioButton::clicked, this, [this] { search_.findDirection = Direction::Up; });
    connect(down, &QRadioButton::clicked, this, [this] { search_.findDirection = Direction::Down; });
}

void SearchDialog::setFindText(const QString& text)
{
    findText_->setText(text);
}

void SearchDialog::reject()
{
    // Sent before QDialog::reject(), which closes the dialog and, with WA_DeleteOnClose, leads to
    // its deletion.
    emit findTextChosen(findText_->text());
    search_.findMatchCase = matchCase_->isChecked();
    QDialog::reject();
}

void SearchDialog::mouseMoveEvent(QMouseEvent* event)
{
    emit pointerMoved();
    QDialog::mouseMoveEvent(event);
}

}  // namespace orr::document
