// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FindCommands.h"

#include "document/DocumentWindow.h"
#include "document/FindDialog.h"
#include "document/ReplaceAll.h"
#include "document/ReplaceDialog.h"
#include "document/Search.h"
#include "shell/MainWindow.h"
#include "ui/Platform.h"
#include "ui/TextControl.h"

#include <type_traits>

namespace orr::shell {

using document::DocumentWindow;

namespace {

// Runs Find, Find Next, Replace and Replace All on document windows. A command opens or reuses a
// modeless dialog, whose signals come back through the connections made here and go to the
// document active at that moment. The sought text lives in one shared search state, as text in
// findString and as bytes in findText. The bytes are made anew for the document before its buffer
// is searched, so matches are byte offsets and selections are set from them.
const QString kTitle = QStringLiteral("Orrinta");

QString selectedText(const DocumentWindow* doc)
{
    if (!doc || !doc->text()->hasSelection())
        return QString();
    return doc->text()->decodeText(doc->text()->selectedBytes());
}

// The dialog's requests go to the document active at the moment.
void connectSearch(const SearchTools& tools, document::SearchDialog* dialog)
{
    // The lambda copies `tools`, which is three references: the caller's struct may go, but the
    // objects behind it must outlive the dialog. With the dialog as context, the connection ends
    // with it.
    QObject::connect(dialog, &document::SearchDialog::findTextChosen, dialog, [tools](const QString& text) {
        storeFindText(tools.search, tools.main.activeDocument(), text);
    });
    QObject::connect(dialog, &document::SearchDialog::findNextRequested, dialog, [tools](const QString& text) {
        DocumentWindow* doc = tools.main.activeDocument();
        storeFindText(tools.search, doc, text);
        if (doc)
            FindNextMatch(*doc, tools.search, tools.platform);
    });
    QObject::connect(dialog, &document::SearchDialog::pointerMoved, dialog, [tools] { tools.main.HideToolTip(); });
}

void connectReplace(const SearchTools& tools, document::ReplaceDialog* dialog)
{
    QObject::connect(dialog, &document::ReplaceDialog::replaceRequested, dialog,
                     [tools](const QString& find, const QString& replacement) {
                         if (DocumentWindow* doc = tools.main.activeDocument())
                             replaceOnce(*doc, tools.search, tools.platform, find, replacement);
                     });
    QObject::connect(dialog, &document::ReplaceDialog::replaceAllRequested, dialog,
                     [tools](const QString& find, const QString& replacement) {
                         if (DocumentWindow* doc = tools.main.activeDocument())
                             replaceAllCommand(*doc, tools.search, tools.platform, find, replacement);
                     });
}

template <typename Dialog>
Dialog* showModeless(const SearchTools& tools, QPointer<QDialog>& slot, const DocumentWindow* doc)
{
    if (!slot) {
        // Connected only on creation: connecting again at a later opening would run each request
        // twice. The slot turns null when the dialog is destroyed, and the next opening builds a
        // new one.
        auto* created = new Dialog(tools.search, &tools.main);
        connectSearch(tools, created);
        if constexpr (std::is_same_v<Dialog, document::ReplaceDialog>)
            connectReplace(tools, created);
        slot = created;
    }
    // The cast holds only while each slot is kept for one dialog type; the Find dialog's slot must
    // not be handed to replaceCommand.
    auto* dialog = static_cast<Dialog*>(slot.data());
    dialog->setFindText(selectedText(doc));
    tools.search.findFirstTime = true;
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

}  // namespace

namespace {

// FindText's bytes for this document; a text the document cannot hold has none.
void encodeFindTextFor(document::SearchState& search, const ui::TextControl& text)
{
    if (search.findString.isEmpty())
        return;
    // A sought "é" becomes the bytes C3 A9 in a UTF-8 document, but the single byte E9 in a
    // Windows-1252 one.
    search.findText = ui::encodeExactly(search.findString, text.encoding()).value_or(QByteArray());
}

}  // namespace

void storeFindText(document::SearchState& search, const DocumentWindow* doc, const QString& text)
{
    search.findString = text;
    // Must come before the encoding step, which returns early for an empty text: this line is what
    // then clears the old bytes.
    search.findText = text.toUtf8();
    if (doc)
        encodeFindTextFor(search, *doc->text());
}

void FindNextMatch(DocumentWindow& doc, document::SearchState& search, ui::Platform& platform)
{
    ui::TextControl* text = doc.text();
    // The bytes may stem from a search in another document with another encoding.
    encodeFindTextFor(search, *text);
    const document::FindOutcome outcome = document::findNext(text->characterPointer(), text->byteLength(),
                                                             text->caretPosition(), search, text->encoding());
    if (outcome.found) {
        // The length is in bytes: a match at 40 for a five-byte text selects 40 to 45.
        text->selectRange(outcome.matchStart, outcome.matchStart + search.findText.size());
        text->ensureCursorVisible();
        return;
    }
    if (document::silentWhenNotFound(search))
        return;
    search.findEnded = 1;
    platform.message(document::endOfSearchMessage(search), kTitle, ui::Buttons::Ok);
}

void findCommand(const SearchTools& tools, QPointer<QDialog>& dialog, const DocumentWindow* doc)
{
    showModeless<document::FindDialog>(tools, dialog, doc);
}

void findNextCommand(const SearchTools& tools, QPointer<QDialog>& findDialog, DocumentWindow& doc)
{
    // findString is asked too, since a text the last document could not hold leaves findText empty
    // although something is sought.
    if (!tools.search.findText.isEmpty() || !tools.search.findString.isEmpty())
        FindNextMatch(doc, tools.search, tools.platform);
    else
        findCommand(tools, findDialog, &doc);
}

void replaceCommand(const SearchTools& tools, QPointer<QDialog>& dialog, const DocumentWindow* doc)
{
    showModeless<document::ReplaceDialog>(tools, dialog, doc);
}

void replaceOnce(DocumentWindow& doc, document::SearchState& search, ui::Platform& platform, const QString& find,
                 const QString& replacement)
{
    ui::TextControl* text = doc.text();
    // A selection is replaced as it stands, without comparing it to `find`, and no search follows.
    // Without one, the press only searches, so a first press selects a match and the next replaces
    // it.
    if (text->hasSelection()) {
        text->replaceSelection(text->encodeText(replacement));
        return;
    }
    storeFindText(search, &doc, find);
    FindNextMatch(doc, search, platform);
}

void replaceAllCommand(DocumentWindow& doc, document::SearchState& search, ui::Platform& platform,
                       const QString& find, const QString& replacement)
{
    ui::TextControl* text = doc.text();
    storeFindText(search, &doc, find);
    const QByteArray encodedReplacement = text->encodeText(replacement);
    // One pass over the buffer, then one edit: one Undo takes it all back.
    const document::ReplaceAllResult result = document::replaceAll(
        text->characterPointer(), text->byteLength(), text->caretPosition(), text->selectionLength(),
        search.findText, encodedReplacement, search, text->encoding());
    if (result.count > 0) {
        // With the match starts known, the control gets each place and one common length;
        // otherwise the changed stretch from editStart to editEnd is replaced as a single range.
        if (!result.matchStarts.isEmpty()) {
            // The matches also let the colouring carry over what the
            // replacement cannot change.
            ui::ReplacedMatches matches;
            matches.starts = result.matchStarts;
            matches.findLength = search.findText.size();
            matches.replacement = encodedReplacement;
            text->replaceMatches(matches);
        } else {
            text->replaceLargeRange(result.editStart, result.editEnd, result.replacement);
        }
        text->selectRange(result.caret, result.caret + result.selectionLength);
        text->ensureCursorVisible();
    }
    // Outside the count check, so a message also appears when nothing was replaced, and after the
    // edit, so the new text is already in place.
    if (!result.endMessage.isEmpty())
        platform.message(result.endMessage, kTitle, ui::Buttons::Ok);
}

}  // namespace orr::shell
