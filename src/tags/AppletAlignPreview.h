// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

namespace orr::tags {

// The alignment preview of the applet dialog: a red box for an item already
// on the line, the neighbouring text, and a blue box carrying `newBoxText`
// placed the way the chosen alignment places it, drawn in one piece.
class AppletAlignPreview : public QWidget {
    Q_OBJECT
public:
    AppletAlignPreview(const QString& newBoxText, QWidget* parent);

    // An entry of the alignment list; empty or "None" shows nothing.
    void showAlignment(const QString& entry);
    QString sampleText() const { return sample_; }

    QSize sizeHint() const override { return {300, 96}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString newBoxText_;
    QString entry_;
    QString sample_;
};

}  // namespace orr::tags
