// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace orr::ui {
class TextControl;
}

namespace orr::bench {

// Notes whether a widget has painted: a text control by Scintilla's own
// notification at the end of its painting, any other widget by its paint event.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget);
    explicit PaintWatch(ui::TextControl* text);
    ~PaintWatch() override;
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;

    // Processes events until the widget has painted since the watch began
    // (or since the last wait); false when that did not happen in time.
    bool wait(int timeoutMs = 300000);
    // Whether the widget painted since the watch began.
    bool painted() const { return paints_ > 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void notePaint();

    QPointer<QWidget> widget_;
    bool filtered_ = false;
    int paints_ = 0;
};

// Runs the events already queued, deferred deletions included.
void processPendingEvents();
// Keeps the event loop going for `ms` milliseconds (background work runs).
void idleFor(int ms);
// Keeps the event loop going until the background work (the text control's
// wrapping) has stopped, or `maxMs` passed; the milliseconds it took.
qint64 waitUntilQuiet(int maxMs);

}  // namespace orr::bench
