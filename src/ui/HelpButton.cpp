// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HelpButton.h"

#include "ui/Platform.h"

#include <QCoreApplication>
#include <QIcon>
#include <QToolButton>

namespace orr::ui {

// Builds a flat help button owned by the dialog, which the caller still has to place; a click
// sends the platform a topic request carrying the dialog's object name.
QToolButton* makeHelpButton(QWidget* dialog, Platform& platform)
{
    auto* button = new QToolButton(dialog);
    button->setObjectName(QStringLiteral("Command3D1"));
    button->setIcon(QIcon(QStringLiteral(":/icons/help.svg")));
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    button->setAccessibleName(QCoreApplication::translate("HelpButton", "Help"));
    button->setToolTip(QCoreApplication::translate("HelpButton", "Help"));
    // The name is read at click time, so it may be set later; `platform` is held by reference and
    // must outlive the dialog.
    QObject::connect(button, &QToolButton::clicked, dialog, [dialog, &platform] {
        platform.showHelp({HelpRequest::Kind::Topic, 0, dialog->objectName()});
    });
    return button;
}

}  // namespace orr::ui
