// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/SearchDialog.h"

#include "document/Search.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace orr::document {

SearchDialog::SearchDialog(SearchState& search, QWidget* parent, const QString& name, const QString& caption)
    : QDialog(parent), search_(search), text1_(new QLineEdit(this)),
      chkCase_(new QCheckBox(QStringLiteral("Match &Case"), this)),
      frame1_(new QGroupBox(QStringLiteral("Direction"), this))
{
    setObjectName(name);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setMouseTracking(true);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setMinimumWidth(260);
    chkCase_->setObjectName(QStringLiteral("chkCase"));
    frame1_->setObjectName(QStringLiteral("Frame1"));
    auto* up = new QRadioButton(QStringLiteral("&Up"), frame1_);
    up->setObjectName(QStringLiteral("optDirection_0"));
    auto* down = new QRadioButton(QStringLiteral("&Down"), frame1_);
    down->setObjectName(QStringLiteral("optDirection_1"));
    down->setChecked(true);
    auto* frameLayout = new QHBoxLayout(frame1_);
    frameLayout->addWidget(up);
    frameLayout->addWidget(down);

    // Loading matches the preselected Down button.
    search_.findDirection = 1;
    connect(chkCase_, &QCheckBox::clicked, this,
            [this](bool checked) { search_.findMatchCase = checked ? 1 : 0; });
    connect(up, &QRadioButton::clicked, this, [this] { search_.findDirection = 0; });
    connect(down, &QRadioButton::clicked, this, [this] { search_.findDirection = 1; });
}

void SearchDialog::setFindText(const QString& text)
{
    text1_->setText(text);
}

void SearchDialog::reject()
{
    emit findTextChosen(text1_->text());
    search_.findMatchCase = chkCase_->isChecked() ? 1 : 0;
    QDialog::reject();
}

void SearchDialog::mouseMoveEvent(QMouseEvent* event)
{
    emit pointerMoved();
    QDialog::mouseMoveEvent(event);
}

}  // namespace orr::document
