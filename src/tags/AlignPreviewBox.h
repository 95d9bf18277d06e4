// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/ImageBuilder.h"

#include <QWidget>

class QFrame;
class QLabel;

namespace orr::tags {

// The alignment preview of the image and applet dialogs: a red box for an
// item already on the line, a blue one for the new item, and a line of
// neighbouring text. `newItemLegend` explains the blue box; `newItemText`,
// when given, is written on it.
class AlignPreviewBox : public QWidget {
    Q_OBJECT
public:
    explicit AlignPreviewBox(QWidget* parent, const QString& newItemLegend = tr("Blue box is new inserted image."),
                             const QString& newItemText = QString());

    void showAlignment(const AlignPreview& preview);

    QLabel* description() const { return description_; }

private:
    QWidget* area_;
    QFrame* red_;
    QFrame* afterText_;
    QFrame* leftEdge_;
    QFrame* rightEdge_;
    QLabel* sample_;
    QLabel* redLegend_;
    QLabel* blueLegend_;
    QLabel* description_;
    QSize newSize_;
};

}  // namespace orr::tags
