// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QTreeWidget;

namespace orr::document {

class PageChecker;

// The list of a page check's results: level, line:column and message, with
// the checker's note above it. Choosing a result (double-click or Enter)
// is reported; the owner jumps there.
class CheckResultsPanel : public QWidget {
    Q_OBJECT
public:
    explicit CheckResultsPanel(QWidget* parent = nullptr);

    // Shows the checker's results; nullptr clears the panel.
    void show(const PageChecker* checker);
    // The places again, after edits moved the results.
    void refreshPlaces(const PageChecker& checker);
    QTreeWidget* list() const { return list_; }

signals:
    void resultChosen(int index);

private:
    QLabel* note_;
    QTreeWidget* list_;
};

}  // namespace orr::document
