// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/LeftoverCopies.h"

#include "document/DocumentWindow.h"
#include "shell/DocumentTools.h"
#include "shell/FileCommands.h"
#include "shell/MainWindow.h"
#include "ui/PathName.h"
#include "ui/Platform.h"
#include "ui/Settings.h"
#include "ui/SaveLeftovers.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <unistd.h>

namespace orr::shell {

namespace {

// A save still running in another program changed its copy moments ago.
constexpr int kSettledSeconds = 60;

// In the program's own thread, with what the look found.
void offer(const DocumentTools& tools, const QList<ui::SaveLeftover>& leftovers)
{
    // Two parallel lists: `lines` holds the text for the message, `offered` the unaltered paths to
    // open, as a path made for display need not name the file.
    QStringList lines;
    QStringList offered;
    for (const ui::SaveLeftover& leftover : leftovers) {
        // The worker has already handled the duplicates by unlinking them, so they are neither
        // listed nor opened.
        if (leftover.duplicate)
            continue;
        const QString of = leftover.file.isEmpty() ? QCoreApplication::translate("LeftoverCopies", "a file")
                                                   : ui::displayPath(leftover.file);
        // The arg call binds to the translated part alone, so a "%1" inside the copy's own path is
        // left as it is.
        lines << ui::displayPath(leftover.path) +
                     (leftover.kind == ui::SaveLeftover::Kind::OldText
                          ? QCoreApplication::translate("LeftoverCopies", "\n    the text before the save of %1")
                          : QCoreApplication::translate("LeftoverCopies", "\n    the text being saved to %1"))
                         .arg(of);
        offered << leftover.path;
    }
    // Reached with an empty list when nothing was found or when every copy was a duplicate; the
    // start then passes without a question.
    if (offered.isEmpty())
        return;
    const ui::Answer answer = tools.platform.message(
        QCoreApplication::translate("LeftoverCopies",
                                    "A save that did not finish left these copies:\n\n%1\n\n"
                                    "Do you want to open them? They stay on disk either way: delete "
                                    "them once you have what you need from them.")
            .arg(lines.join(u'\n')),
        QStringLiteral("Orrinta"), ui::Buttons::YesNo, ui::Icon::Exclamation);
    if (answer != ui::Answer::Yes)
        return;
    // The result is not needed: a file that cannot be read brings its own message, and the loop
    // goes on to the next.
    for (const QString& path : offered)
        OpenDocumentFile(tools, path);
}

}  // namespace

void OfferSaveLeftovers(const DocumentTools& tools, const ui::RecentFiles& recent, const QString& stateDir)
{
    QStringList known;
    for (const QString& path : recent.paths) {
        if (!path.isEmpty())
            known << path;
    }
    // An unnamed document has no file beside which a copy could lie.
    for (const document::DocumentWindow* window : tools.main.documentWindows()) {
        if (!window->isUnnamed())
            known << window->path();
    }
    // Fixed before the thread starts: a look begun at 12:00:00 uses 11:59:00 however long the
    // folders take to answer.
    const QDateTime settledBefore = tools.platform.now().addSecs(-kSettledSeconds);
    // Looked for on a thread of its own: a folder on a network share that
    // does not answer must not hold up the start. The answer is dropped
    // should the program have ended meanwhile.
    QPointer<MainWindow> window = &tools.main;
    // The lists are captured by value because this function returns long before a slow folder
    // answers.
    QThreadPool::globalInstance()->start([known, stateDir, settledBefore, window, tools] {
        QStringList files;
        for (const QString& path : known)
            files << ui::existingPath(path);
        const QList<ui::SaveLeftover> leftovers = ui::findSaveLeftovers(files, stateDir, settledBefore);
        for (const ui::SaveLeftover& leftover : leftovers) {
            if (leftover.duplicate)
                ::unlink(ui::encodePath(leftover.path).constData());
        }
        // Message boxes and windows belong to the application's thread, so the offer is queued to
        // its event loop instead of being made from the worker.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [window, tools, leftovers] {
                // The pointer is null once the main window is destroyed; `tools` refers to that
                // window and must not be used then.
                if (window)
                    offer(tools, leftovers);
            },
            Qt::QueuedConnection);
    });
}

}  // namespace orr::shell
