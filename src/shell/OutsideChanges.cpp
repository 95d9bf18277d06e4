// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/OutsideChanges.h"

#include "document/DiskStamp.h"
#include "document/DocumentWindow.h"
#include "document/DocumentTable.h"
#include "shell/Recovery.h"
#include "ui/Platform.h"
#include "ui/Encoding.h"
#include "ui/FileIo.h"
#include "ui/PathName.h"
#include "ui/TextControl.h"

#include <QCoreApplication>
#include <QApplication>
#include <QGuiApplication>

namespace orr::shell {

namespace {

using document::DiskChange;

// Notices when another program changes or deletes the file of an open document, and asks the user
// what to do. A timer and the return to the application both lead to a pass over all documents,
// which compares each file's disk stamp with the last one noticed. A second stamp, from the last
// read or save, is kept apart so that saving can still warn about a change the user declined to
// reload. Loading or saving must therefore renew both stamps, or the program's own write would
// look like someone else's.
constexpr int kPollMilliseconds = 500;
const QString kTitle = QStringLiteral("Orrinta");

// The path and a blank line, put before a message so that the user sees which document it
// concerns.
QString onFile(const document::DocumentWindow& window)
{
    return ui::displayPath(window.path()) + QStringLiteral("\n\n");
}

}  // namespace

OutsideChanges::OutsideChanges(ui::Platform& platform, document::DocumentTable& documents, Recovery& recovery)
    : platform_(platform), documents_(documents), recovery_(recovery)
{
    timer_.setInterval(kPollMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &OutsideChanges::checkAll);
    timer_.start();
    // Coming back from another program checks at once instead of waiting for the next tick.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            checkAll();
    });
}

void OutsideChanges::checkAll()
{
    // One question at a time, and none over a dialog the user is answering.
    if (asking_ || QApplication::activeModalWidget())
        return;
    // Entries count from 1 up to and including the upper bound. Free entries, entries without a
    // window and unnamed documents have no file to compare.
    for (int n = 1; n <= documents_.upperBound(); ++n) {
        document::DocumentWindow* window = documents_.window(n);
        if (window && !documents_.state(n).Free && !window->isUnnamed())
            check(*window);
    }
}

void OutsideChanges::check(document::DocumentWindow& window)
{
    const document::DiskStamp now = document::readDiskStamp(window.path());
    document::FileOnDisk& file = window.fileOnDisk();
    const DiskChange change = document::diskChange(file.lastNoticed, now);
    if (change == DiskChange::None)
        return;
    // Asked once per change: whatever the answer, this state of the file is known.
    file.lastNoticed = now;
    // The timer keeps running while a message is open; this flag makes the passes it starts return
    // at once. It is cleared only at the end, so it also covers a message shown by a failed
    // reload.
    asking_ = true;
    if (change == DiskChange::Deleted) {
        // The text is no longer anywhere on disk: closing must offer to save
        // it, and its recovery record is written now, not at the next keystroke.
        window.setModified(true);
        // Follows the modified flag, so the document already counts as unsaved when its recovery
        // record is requested.
        recovery_.writeSoon(window);
        platform_.message(onFile(window) + QCoreApplication::translate(
                                               "OutsideChanges",
                                               "The file was deleted or moved by another program. The text "
                                               "stays open; save it to keep it."),
                          kTitle, ui::Buttons::Ok, ui::Icon::Exclamation);
    } else {
        // The warning about losing changes appears only if there are any.
        const QString question =
            window.isModified()
                ? QCoreApplication::translate(
                      "OutsideChanges",
                      "The file was changed by another program. Do you want to reload it and lose "
                      "your changes?")
                : QCoreApplication::translate("OutsideChanges",
                                              "The file was changed by another program. Do you want to reload it?");
        // Suppose the file was read with stamp A and now has B. After No, the last noticed stamp
        // is B, so the next pass finds no change, but the stamp as read is still A, so saving asks
        // before overwriting B.
        const ui::Answer answer = platform_.message(onFile(window) + question, kTitle, ui::Buttons::YesNo,
                                                    ui::Icon::Exclamation);
        if (answer == ui::Answer::Yes)
            ReloadDocument(platform_, window);
        else
            // The text differs from the file now.
            window.setModified(true);
    }
    asking_ = false;
}

// Makes the file's present state the starting point for both comparisons: the regular check and
// the one before overwriting.
void rememberDiskStamp(document::DocumentWindow& window, const QString& path)
{
    const document::DiskStamp stamp = document::readDiskStamp(path);
    window.fileOnDisk() = {stamp, stamp};
}

bool mayOverwrite(ui::Platform& platform, document::DocumentWindow& window, const QString& path)
{
    // The stamps describe the window's own file only, so a save under another path, or of an
    // unnamed document, is not questioned here.
    if (window.isUnnamed() || path != window.path())
        return true;
    const document::DiskStamp now = document::readDiskStamp(path);
    // Compares with the stamp of the last read or save, not the last noticed one. A deleted file
    // is no obstacle, as there is nothing left to overwrite.
    if (document::diskChange(window.fileOnDisk().asReadOrSaved, now) != DiskChange::Changed)
        return true;
    // Told here, the user is not asked about the same change again.
    window.fileOnDisk().lastNoticed = now;
    const ui::Answer answer = platform.message(
        onFile(window) +
            QCoreApplication::translate("OutsideChanges",
                                        "The file was changed by another program since it was opened or saved. "
                                        "Do you want to overwrite it?"),
        kTitle, ui::Buttons::YesNo, ui::Icon::Exclamation);
    return answer == ui::Answer::Yes;
}

bool ReloadDocument(ui::Platform& platform, document::DocumentWindow& window)
{
    const QString path = window.path();
    // Taken before reading: if the file changes between the two steps, the stored stamp is the
    // older one and the next check notices the difference. Taken afterwards, it would hide that
    // change.
    const document::DiskStamp stamp = document::readDiskStamp(path);
    QByteArray bytes;
    // On failure the text, the stamps and the modified flag stay as they were.
    if (ui::readWholeFile(path, bytes) != ui::ReadResult::Read) {
        platform.message(
            QCoreApplication::translate("FileCommands", "Can't open file: %1").arg(ui::displayPath(path)), kTitle,
            ui::Buttons::Ok);
        return false;
    }
    ui::TextControl* text = window.text();
    // Saved before the text is replaced and set again afterwards, so the user stays near the same
    // place if the file changed little.
    const qint64 caret = text->caretPosition();
    // Detected anew, since the other program may have written another encoding, and set before the
    // bytes it applies to.
    text->setEncoding(ui::detectEncoding(bytes.constData(), bytes.size()));
    text->setAllBytes(bytes);
    text->setCaretPosition(caret);
    window.fileOnDisk() = {stamp, stamp};
    // Text and file agree again, so closing need not offer to save.
    window.setModified(false);
    return true;
}

}  // namespace orr::shell
