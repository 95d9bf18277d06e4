// SPDX-License-Identifier: GPL-3.0-or-later
#include "Actions.h"

#include "Screen.h"

#include "document/DocumentWindow.h"
#include "shell/App.h"
#include "shell/AppTools.h"
#include "shell/FileCommands.h"
#include "ui/TextControl.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

namespace orr::bench {

namespace {

// The events the work posted (layout, the status panels) are delivered and
// the text is painted at once: the time until the screen shows the result,
// without the frame pacing of the window system and without the slices of
// background wrapping an event loop would run in between.
bool showNow(ui::TextControl& text)
{
    PaintWatch watch(&text);
    QCoreApplication::sendPostedEvents();
    if (!watch.painted())
        text.viewport()->repaint();
    return watch.painted();
}

}  // namespace

double secondsUntilShown(ui::TextControl& text, const std::function<void()>& work)
{
    processPendingEvents();
    bool shown = false;
    const double seconds = secondsOf([&] {
        work();
        shown = showNow(text);
    });
    return shown ? seconds : -1;
}

double openAndShow(shell::App& app, const QString& path, document::DocumentWindow*& opened)
{
    opened = nullptr;
    processPendingEvents();
    document::DocumentWindow* doc = nullptr;
    bool shown = false;
    const double seconds = secondsOf([&] {
        if (shell::OpenDocumentFile(shell::documentTools(app), path))
            doc = app.ActiveDocument();
        shown = doc && showNow(*doc->text());
    });
    if (!shown)
        return -1;
    opened = doc;
    return seconds;
}

double typeCharacter(ui::TextControl& text)
{
    return secondsUntilShown(text, [&text] { QTest::keyClick(&text, 'a'); });
}

double pressCtrlEnd(ui::TextControl& text)
{
    return secondsUntilShown(text, [&text] { QTest::keyClick(&text, Qt::Key_End, Qt::ControlModifier); });
}

void caretToEnd(ui::TextControl& text)
{
    text.setCaretPosition(text.byteLength());
    processPendingEvents();
}

void closeDocument(document::DocumentWindow* window)
{
    if (!window)
        return;
    QPointer<QMdiSubWindow> sub = window->subWindow();
    if (sub)
        sub->close();
    processPendingEvents();
}

}  // namespace orr::bench
