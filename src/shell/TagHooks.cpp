// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TagHooks.h"

#include "document/DocumentWindow.h"
#include "shell/DialogRegistry.h"
#include "ui/Platform.h"
#include "ui/TextControl.h"

#include <QPointer>

namespace orr::shell {

// Packs what the tag rows need from the shell into one hooks object, for them to call later: the
// text to write into, the clock, the dialog lookup and opener, and the notice box.
document::TagMenuHooks tagMenuHooks(ui::Platform& platform, std::function<void(const QString&)> openDialog,
                                    document::DocumentWindow& target)
{
    document::TagMenuHooks hooks;
    // The window may close while a toolbar command still holds its hooks.
    QPointer<document::DocumentWindow> window(&target);
    // Asked afresh at each call; gives nullptr once the window has closed.
    hooks.target = [window]() -> ui::TextSelection* { return window ? window->text() : nullptr; };
    // Held by reference, so the platform must outlive the hooks.
    hooks.clock = [&platform] { return platform.now(); };
    hooks.dialogAvailable = [](const QString& form) { return findDialog(form) != nullptr; };
    hooks.openDialog = std::move(openDialog);
    hooks.showNotice = [&platform](const QString& text) {
        platform.message(text, QStringLiteral("Orrinta"), ui::Buttons::Ok);
    };
    return hooks;
}

}  // namespace orr::shell
