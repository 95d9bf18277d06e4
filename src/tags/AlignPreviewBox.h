// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/ImageBuilder.h"

#include <QWidget>

class QFrame;
class QLabel;

namespace orr::tags {

// The image dialog's alignment preview: a red box for an image already on
// the line, a blue one for the new image, and a line of neighbouring text.
class AlignPreviewBox : public QWidget {
public:
    explicit AlignPreviewBox(QWidget* parent);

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
};

}  // namespace orr::tags
