// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/CheckResultsPanel.h"

#include "document/PageChecker.h"

#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orr::document {

namespace {

// Shows the findings of a page check as rows of a tree widget, with the checker's note above them.
// show() rebuilds the rows from the report, while refreshPlaces() rewrites just the place column
// as long as the row count still matches. Row i stands for results[i], and resultChosen carries
// that row index, so the rows must stay in report order.
QString placeText(const CheckResult& r)
{
    return QString::number(r.line) + QLatin1Char(':') + QString::number(r.column);
}

QStyle::StandardPixmap levelIcon(CheckLevel level)
{
    switch (level) {
    case CheckLevel::Error:
        return QStyle::SP_MessageBoxCritical;
    case CheckLevel::Warning:
        return QStyle::SP_MessageBoxWarning;
    case CheckLevel::Advice:
        // Advice leaves the switch and takes the information icon below. With no default case, a
        // compiler can warn when a new level is not handled here.
        break;
    }
    return QStyle::SP_MessageBoxInformation;
}

}  // namespace

CheckResultsPanel::CheckResultsPanel(QWidget* parent)
    : QWidget(parent), note_(new QLabel(this)), list_(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("CheckResultsPanel"));
    note_->setObjectName(QStringLiteral("CheckNote"));
    note_->setWordWrap(true);
    note_->hide();
    list_->setObjectName(QStringLiteral("CheckResultList"));
    list_->setAccessibleName(tr("Check results"));
    list_->setRootIsDecorated(false);
    // Uniform heights let the view measure one row instead of all of them. That holds only while
    // rows are one line high, which is why word wrap is off for the list.
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setWordWrap(false);
    list_->setHeaderLabels({tr("Level"), tr("Line:Column"), tr("Message")});
    list_->header()->setStretchLastSection(true);
    list_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(note_);
    layout->addWidget(list_, 1);
    // Enter and double-click both activate an item.
    connect(list_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { emit resultChosen(list_->indexOfTopLevelItem(item)); });
}

void CheckResultsPanel::show(const PageChecker* checker)
{
    // Cleared before the null test, so that nullptr also removes the old rows; the empty note then
    // hides the label.
    list_->clear();
    const QString note = checker ? checker->note() : QString();
    note_->setText(note);
    note_->setVisible(!note.isEmpty());
    if (!checker)
        return;
    QList<QTreeWidgetItem*> items;
    for (const CheckResult& r : checker->report().results) {
        auto* item = new QTreeWidgetItem({levelName(r.level), placeText(r), r.message});
        item->setIcon(0, style()->standardIcon(levelIcon(r.level)));
        // The message column may be too narrow for the text, so the tooltip repeats it in full.
        item->setToolTip(2, r.message);
        items << item;
    }
    list_->addTopLevelItems(items);
}

void CheckResultsPanel::refreshPlaces(const PageChecker& checker)
{
    const std::vector<CheckResult>& results = checker.report().results;
    // Equal counts are taken to mean the same results in the same order. The items are then kept,
    // and with them the selection and scroll position, which a rebuild would lose.
    if (int(results.size()) != list_->topLevelItemCount()) {
        show(&checker);
        return;
    }
    for (int i = 0; i < list_->topLevelItemCount(); ++i)
        list_->topLevelItem(i)->setText(1, placeText(results[size_t(i)]));
}

}  // namespace orr::document
