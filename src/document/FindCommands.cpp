// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/FindCommands.h"

#include "document/DocumentWindow.h"
#include "document/FindDialog.h"
#include "document/ReplaceAll.h"
#include "document/ReplaceDialog.h"
#include "document/Search.h"
#include "document/SearchText.h"
#include "shell/App.h"
#include "shell/MainWindow.h"
#include "ui/TextControl.h"

namespace orr::document {

namespace {

// Connects the Find and Replace dialogs and menu items to the search routines, working on
// whichever document is active at the time. The search text is kept twice in app.search:
// findString as typed, and findText as bytes in the document's encoding. The search compares
// bytes, so findText is encoded anew before each search, because the active document may have
// changed since. Positions and lengths passed to the text box are byte counts as well.
const QString kTitle = QStringLiteral("Orrinta");

QString selectedText(shell::App& app)
{
    DocumentWindow* doc = app.ActiveDocument();
    if (!doc || !doc->Text1()->hasSelection())
        return QString();
    return doc->Text1()->decodeText(doc->Text1()->selectedBytes());
}

template <typename Dialog>
Dialog* showModeless(shell::App& app, QPointer<QDialog>& slot)
{
    // The slot is a QPointer and turns null when its dialog is destroyed, so a new one is made
    // only then. The cast below relies on each slot holding one dialog type: FIND for FindDialog,
    // REPLACE for ReplaceDialog.
    if (!slot)
        slot = new Dialog(app, &app.mainWindow());
    auto* dialog = static_cast<Dialog*>(slot.data());
    dialog->setFindText(selectedText(app));
    // Showing a dialog starts a fresh search, even when the dialog was already open.
    app.search.findFirstTime = true;
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

}  // namespace

namespace {

void encodeFindTextFor(shell::App& app, const ui::TextControl& text)
{
    if (app.search.findString.isEmpty())
        return;
    // When encodeExactly gives no result for this encoding, findText becomes empty while
    // findString keeps what was typed, so another document can still be searched for it.
    app.search.findText = ui::encodeExactly(app.search.findString, text.encoding()).value_or(QByteArray());
}

}  // namespace

void storeFindText(shell::App& app, const QString& text)
{
    app.search.findString = text;
    // UTF-8 stands in while no document is active; otherwise the active document's encoding
    // replaces it at once.
    app.search.findText = text.toUtf8();
    if (DocumentWindow* doc = app.ActiveDocument())
        encodeFindTextFor(app, *doc->Text1());
}

void FindNextMatch(shell::App& app)
{
    DocumentWindow* doc = app.ActiveDocument();
    if (!doc)
        return;
    ui::TextControl* text = doc->Text1();
    encodeFindTextFor(app, *text);
    const FindOutcome outcome = findNext(text->characterPointer(), text->byteLength(), text->caretPosition(),
                                         app.search, text->encoding());
    if (outcome.found) {
        // The match length is the encoded length: five bytes of findText found at 40 select 40 to
        // 45.
        text->selectRange(outcome.matchStart, outcome.matchStart + app.search.findText.size());
        text->ensureCursorVisible();
        return;
    }
    if (silentWhenNotFound(app.search))
        return;
    app.search.findEnded = 1;
    app.platform().message(endOfSearchMessage(app.search), kTitle, ui::Buttons::Ok);
}

void findCommand(shell::App& app)
{
    showModeless<FindDialog>(app, app.FIND);
}

void findNextCommand(shell::App& app)
{
    // Both forms are tested because findText can be empty after a failed encoding although the
    // user did enter something. With neither, there is nothing to repeat and the dialog opens.
    if (!app.search.findText.isEmpty() || !app.search.findString.isEmpty())
        FindNextMatch(app);
    else
        findCommand(app);
}

void replaceCommand(shell::App& app)
{
    showModeless<ReplaceDialog>(app, app.REPLACE);
}

void replaceOnce(shell::App& app, const QString& find, const QString& replacement)
{
    DocumentWindow* doc = app.ActiveDocument();
    if (!doc)
        return;
    ui::TextControl* text = doc->Text1();
    // Each call does one half of the work: a selection is replaced and the call ends there,
    // otherwise the next match is searched for and selected, ready for the following call.
    if (text->hasSelection()) {
        text->replaceSelection(text->encodeText(replacement));
        return;
    }
    storeFindText(app, find);
    FindNextMatch(app);
}

void replaceAllCommand(shell::App& app, const QString& find, const QString& replacement)
{
    DocumentWindow* doc = app.ActiveDocument();
    if (!doc)
        return;
    ui::TextControl* text = doc->Text1();
    storeFindText(app, find);
    // One pass over the buffer, then one edit: one Undo takes it all back.
    const ReplaceAllResult result =
        replaceAll(text->characterPointer(), text->byteLength(), text->caretPosition(), text->selectionLength(),
                   app.search.findText, text->encodeText(replacement), app.search, text->encoding());
    if (result.count > 0) {
        text->replaceLargeRange(result.editStart, result.editEnd, result.replacement);
        text->selectRange(result.caret, result.caret + result.selectionLength);
        text->ensureCursorVisible();
    }
    // Independent of the count, so a message can appear even when nothing was replaced.
    if (!result.endMessage.isEmpty())
        app.platform().message(result.endMessage, kTitle, ui::Buttons::Ok);
}

}  // namespace orr::document
