// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CaptionNames.h"

#include <QEvent>
#include <QLabel>
#include <QWidget>

namespace orr::ui {

namespace {

// Gives form fields the text of their caption as accessible name each time the window is shown:
// NameOnShow waits for the Show event, and nameNow then goes from each label to its buddy.
QString withoutAccessKeys(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&'))
            text.remove(i, 1);  // "&&" leaves one "&", skipped next
    }
    return text;
}

void nameNow(QWidget& window)
{
    for (QLabel* caption : window.findChildren<QLabel*>()) {
        QWidget* field = caption->buddy();
        if (!field)
            continue;
        // The name must go to the widget that really takes the focus, at the end of the proxy
        // chain.
        while (field->focusProxy())
            field = field->focusProxy();
        // A name set elsewhere is kept, as is one from an earlier showing.
        if (field->parentWidget() != caption->parentWidget() && field->accessibleName().isEmpty())
            field->setAccessibleName(withoutAccessKeys(caption->text()).trimmed());
    }
}

class NameOnShow : public QObject {
public:
    explicit NameOnShow(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent())
            nameNow(*static_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void nameFieldsAfterCaptions(QWidget& window)
{
    // The window owns the filter as its child and deletes it.
    new NameOnShow(window);
}

}  // namespace orr::ui
