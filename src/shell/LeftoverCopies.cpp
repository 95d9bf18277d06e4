// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/LeftoverCopies.h"

#include "document/DocumentWindow.h"
#include "shell/App.h"
#include "shell/FileCommands.h"
#include "shell/MainWindow.h"
#include "ui/PathName.h"
#include "ui/SaveLeftovers.h"

#include <unistd.h>

namespace orr::shell {

namespace {

// A save still running in another program changed its copy moments ago.
constexpr int kSettledSeconds = 60;

}  // namespace

void OfferSaveLeftovers(App& app)
{
    QStringList known;
    for (const QString& path : app.recentFiles.paths) {
        if (!path.isEmpty())
            known << ui::existingPath(path);
    }
    for (const document::DocumentWindow* window : app.mainWindow().documentWindows()) {
        if (!window->isUnnamed())
            known << window->path();
    }
    const QList<ui::SaveLeftover> leftovers =
        ui::findSaveLeftovers(known, app.stateDir(), app.platform().now().addSecs(-kSettledSeconds));
    QStringList lines;
    QStringList offered;
    for (const ui::SaveLeftover& leftover : leftovers) {
        if (leftover.duplicate) {
            ::unlink(ui::encodePath(leftover.path).constData());
            continue;
        }
        const QString of = leftover.file.isEmpty() ? QStringLiteral("a file") : ui::displayPath(leftover.file);
        lines << ui::displayPath(leftover.path) +
                (leftover.kind == ui::SaveLeftover::Kind::OldText ? QStringLiteral("\n    the text before the save of ")
                                                                  : QStringLiteral("\n    the text being saved to ")) +
                of;
        offered << leftover.path;
    }
    if (offered.isEmpty())
        return;
    const ui::Answer answer = app.platform().message(
        QStringLiteral("A save that did not finish left these copies:\n\n") + lines.join(u'\n') +
            QStringLiteral("\n\nDo you want to open them? They stay on disk either way: delete them once you have "
                           "what you need from them."),
        QStringLiteral("Orrinta"), ui::Buttons::YesNo, ui::Icon::Exclamation);
    if (answer != ui::Answer::Yes)
        return;
    for (const QString& path : offered)
        OpenDocumentFile(app, path);
}

}  // namespace orr::shell
