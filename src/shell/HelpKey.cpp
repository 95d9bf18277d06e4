// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/HelpKey.h"

#include "document/DocumentWindow.h"
#include "ui/Platform.h"

#include <QApplication>
#include <QDockWidget>
#include <QKeyEvent>

namespace orr::shell {

HelpKey::HelpKey(ui::Platform& platform) : platform_(platform)
{
    qApp->installEventFilter(this);
}

HelpKey::~HelpKey()
{
    qApp->removeEventFilter(this);
}

QString HelpKey::focusedTopic()
{
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        // The document windows, the panels docked in the main window and the
        // preview pane inside a document window have pages of their own.
        if (qobject_cast<document::DocumentWindow*>(w) || qobject_cast<QDockWidget*>(w) ||
            w->objectName() == QLatin1String("LivePreview"))
            return w->objectName();
        if (w->isWindow())
            return w->objectName();
    }
    QWidget* window = QApplication::activeWindow();
    return window ? window->objectName() : QStringLiteral("HTMLMDI");
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            platform_.showHelp({ui::HelpRequest::Kind::Topic, 0, focusedTopic()});
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orr::shell
