// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QAbstractButton;

namespace orr::tags {

// A small outline of a circle, rectangle or triangle beside the option
// button it stands for; clicking the picture chooses that button.
class ShapePicture : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Circle, Rect, Triangle };
    ShapePicture(Kind kind, QAbstractButton* button, QWidget* parent);

    QSize sizeHint() const override { return {36, 28}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Kind kind_;
    QAbstractButton* button_;
};

}  // namespace orr::tags
