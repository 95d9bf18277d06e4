// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TagHooks.h"

#include "document/DocumentWindow.h"
#include "shell/App.h"
#include "shell/DialogRegistry.h"
#include "ui/TextControl.h"

#include <QPointer>

namespace orr::shell {

document::TagMenuHooks tagMenuHooks(App& app, document::DocumentWindow& target)
{
    document::TagMenuHooks hooks;
    // The window may close while a toolbar command still holds its hooks.
    QPointer<document::DocumentWindow> window(&target);
    hooks.target = [window]() -> ui::TextSelection* { return window ? window->text() : nullptr; };
    hooks.clock = [&app] { return app.platform().now(); };
    hooks.dialogAvailable = [](const QString& form) { return findDialog(form) != nullptr; };
    hooks.openDialog = [&app](const QString& form) { openDialog(app, form); };
    hooks.showNotice = [&app](const QString& text) {
        app.platform().message(text, QStringLiteral("Orrinta"), ui::Buttons::Ok);
    };
    return hooks;
}

}  // namespace orr::shell
