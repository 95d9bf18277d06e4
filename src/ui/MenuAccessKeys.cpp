// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MenuAccessKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

namespace orr::ui {

namespace {

// Filters a menu's key presses so that a letter shared by several usable items steps the highlight
// through them in turn. Each press gathers the items whose caption yields that letter through
// accessLetter, then sends Down keys until the next one is highlighted. Other keys go on to the
// menu untouched.
class SharedAccessLetters : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* menu = qobject_cast<QMenu*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!menu || (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) || key->text().size() != 1)
            return false;
        const QChar letter = key->text().at(0).toLower();
        if (!letter.isLetterOrNumber())
            return false;
        QList<QAction*> sharing;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->isVisible() && action->isEnabled() &&
                accessLetter(action->text()) == letter)
                sharing << action;
        }
        if (sharing.size() < 2)
            return false;
        // When the highlight is on none of them, indexOf gives -1 and the first is chosen; with
        // three sharing, index 2 wraps to (2 + 1) % 3 = 0.
        QAction* target = sharing.at((sharing.indexOf(menu->activeAction()) + 1) % sharing.size());
        // The arrow keys move the highlight without opening a submenu, which
        // moving it by other means would do.
        for (qsizetype step = 0; step <= menu->actions().size() && menu->activeAction() != target; ++step) {
            // This event passes through the filter too, but it carries no text, so it reaches the
            // menu.
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QCoreApplication::sendEvent(menu, &down);
        }
        return true;
    }
};

}  // namespace

QChar accessLetter(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) != QLatin1Char('&'))
            return caption.at(i + 1).toLower();
        // In "A&&B&c" the pair is skipped whole and "c" is found.
        ++i;  // "&&" is a plain "&"
    }
    return QChar();
}

void stepThroughSharedAccessLetters(QMenu* menu)
{
    menu->installEventFilter(new SharedAccessLetters(menu));
}

}  // namespace orr::ui
