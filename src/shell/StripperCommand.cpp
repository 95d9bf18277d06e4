// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/StripperCommand.h"

#include "document/DocumentWindow.h"
#include "document/Stripper.h"
#include "ui/FileFilter.h"
#include "ui/Platform.h"
#include "ui/TextControl.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

namespace orr::shell {

using document::DocumentWindow;

// Exports the document's text without its HTML to a file the user picks, leaving the document
// itself alone. The result is the file's path only when the user asks to view it. An empty result
// therefore covers a cancelled dialog, a failure and a successful export that is not to be viewed.
std::optional<QString> HtmlStripperCommand(DocumentWindow& doc, ui::Platform& platform)
{
    ui::TextControl* text = doc.text();
    ui::FileDialogRequest request;
    request.kind = ui::FileDialogRequest::Kind::Save;
    request.title = QCoreApplication::translate("Stripper", "Save Stripped File As...");
    request.filter = ui::translatedFilterList(
        "FileCommands",
        QT_TRANSLATE_NOOP("FileCommands", "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm)|*.htm"));
    request.filterIndex = 2;
    const auto chosen = platform.fileDialog(request);
    if (!chosen) {
        text->giveFocus();
        return std::nullopt;
    }
    // The export replaces the target whole or not at all.
    const QFileInfo info(*chosen);
    QSaveFile file(*chosen);
    // Checked from left to right, so a folder or a write-protected file is turned down before
    // open() creates anything. This exit shows no message.
    if (info.isDir() || (info.exists() && !info.isWritable()) || !file.open(QIODevice::WriteOnly)) {
        text->giveFocus();
        return std::nullopt;
    }
    // The text goes out straight from the control's buffer, its length counted in bytes, not
    // characters.
    const bool written = document::stripHtml(text->characterPointer(), text->byteLength(), text->encoding(), file);
    // commit() runs only after a complete write, and it is what puts the new content in the
    // target's place. Until then the output sits in a temporary file, so a failure on either side
    // leaves an existing target as it was.
    if (!written || !file.commit()) {
        file.cancelWriting();
        platform.message(QCoreApplication::translate("Stripper", "Error encountered while trying to open file."),
                         QCoreApplication::translate("FileCommands", "Open Error"), ui::Buttons::Ok,
                         ui::Icon::Exclamation);
        text->giveFocus();
        return std::nullopt;
    }
    // Asked only after the commit, so the file is complete under its final name before anyone
    // opens it.
    const ui::Answer answer = platform.message(
        QCoreApplication::translate(
            "Stripper",
            "Current Active Document has been stripped of its HTML code.  Would you like to view "
            "the stripped file?"),
        QCoreApplication::translate("Stripper", "HTML Stripper"), ui::Buttons::YesNo, ui::Icon::None);
    if (answer != ui::Answer::Yes)
        return std::nullopt;
    return chosen;
}

}  // namespace orr::shell
