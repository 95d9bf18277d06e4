// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/StripperCommand.h"

#include "document/DocumentWindow.h"
#include "document/Stripper.h"
#include "shell/App.h"
#include "shell/FileCommands.h"
#include "ui/TextControl.h"

#include <QFileInfo>
#include <QSaveFile>

namespace orr::document {

// Asks for a target file, streams the active document through stripHtml() into it and, on success,
// offers to open the result. With no active document it does nothing. Each early exit after that
// check gives the focus back to the document's text.
void HtmlStripperCommand(shell::App& app)
{
    DocumentWindow* doc = app.ActiveDocument();
    if (!doc)
        return;
    ui::TextControl* text = doc->Text1();
    ui::FileDialogRequest request;
    request.kind = ui::FileDialogRequest::Kind::Save;
    request.title = QStringLiteral("Save Stripped File As...");
    request.filter = QStringLiteral("All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm)|*.htm");
    request.filterIndex = 2;
    const auto chosen = app.platform().fileDialog(request);
    if (!chosen) {
        text->giveFocus();
        return;
    }
    // The export replaces the target whole or not at all.
    const QFileInfo info(*chosen);
    QSaveFile file(*chosen);
    if (info.isDir() || (info.exists() && !info.isWritable()) || !file.open(QIODevice::WriteOnly)) {
        text->giveFocus();
        return;
    }
    const bool written = stripHtml(text->characterPointer(), text->byteLength(), text->encoding(), file);
    // commit() runs only when stripHtml() reported success. Until it renames the temporary file
    // into place, an existing target keeps its old content, and cancelWriting() discards what was
    // written so far.
    if (!written || !file.commit()) {
        file.cancelWriting();
        app.platform().message(QStringLiteral("Error encountered while trying to open file."),
                               QStringLiteral("Open Error"), ui::Buttons::Ok, ui::Icon::Exclamation);
        text->giveFocus();
        return;
    }
    const ui::Answer answer = app.platform().message(
        QStringLiteral("Current Active Document has been stripped of its HTML code.  Would you like to view "
                       "the stripped file?"),
        QStringLiteral("HTML Stripper"), ui::Buttons::YesNo, ui::Icon::None);
    // The commit has already put the finished file in place, so what is opened here is the
    // complete export.
    if (answer == ui::Answer::Yes)
        shell::OpenDocumentFile(app, *chosen);
}

}  // namespace orr::document
