// SPDX-License-Identifier: GPL-3.0-or-later
#include "Screen.h"

#include "ui/TextControl.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

namespace orr::bench {

PaintWatch::PaintWatch(QWidget* widget) : widget_(widget), filtered_(true)
{
    if (widget_)
        widget_->installEventFilter(this);
}

PaintWatch::PaintWatch(ui::TextControl* text) : widget_(text)
{
    // Scintilla's notification comes once the text has been drawn.
    if (text)
        connect(text, &QsciScintillaBase::SCN_PAINTED, this, &PaintWatch::notePaint);
}

PaintWatch::~PaintWatch()
{
    if (widget_ && filtered_)
        widget_->removeEventFilter(this);
}

bool PaintWatch::wait(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (paints_ == 0 && widget_ && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    const bool seen = paints_ > 0;
    paints_ = 0;
    return seen;
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget_ && event->type() == QEvent::Paint)
        notePaint();
    return false;
}

void PaintWatch::notePaint()
{
    ++paints_;
}

void processPendingEvents()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // What the round invalidated (a slice of background wrapping may redraw
    // the whole text) is painted now, so the next figure starts on a clean screen.
    QCoreApplication::sendPostedEvents();
}

void idleFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

qint64 waitUntilQuiet(int maxMs)
{
    // Scintilla's background work runs in slices of about 10 ms from a
    // zero-interval timer: once many rounds of the loop in a row return at
    // once, none is left.
    constexpr int kQuietRounds = 200;
    constexpr qint64 kQuietNs = 500000;
    QElapsedTimer clock;
    clock.start();
    int quiet = 0;
    while (quiet < kQuietRounds && clock.elapsed() < maxMs) {
        QElapsedTimer round;
        round.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        quiet = round.nsecsElapsed() < kQuietNs ? quiet + 1 : 0;
    }
    return clock.elapsed();
}

}  // namespace orr::bench
