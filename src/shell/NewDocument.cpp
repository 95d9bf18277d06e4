// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/NewDocument.h"

#include "shell/DocumentCommands.h"
#include "document/DocumentTable.h"
#include "document/DocumentWindow.h"
#include "shell/AppState.h"
#include "shell/BodyColours.h"
#include "shell/MainWindow.h"
#include "shell/Skeleton.h"
#include "shell/TitleDialog.h"
#include "ui/Platform.h"
#include "ui/TextControl.h"

namespace orr::shell {

namespace {

// Creates documents that start from a skeleton page, either on request with dialogs or as the
// first window at start-up. Both ways fill the text, clear the modified flag and then put the
// caret in the body. The caret is placed by a fixed byte distance from the end, so the lengths of
// the title and the body attributes don't matter, but the end of the skeleton and that constant
// must change together.
void placeCaretInBody(ui::TextControl& text)
{
    text.setCaretPosition(text.byteLength() - kSkeletonCaretFromEnd);
}

}  // namespace

void StarterTemplate(const BodyDialogTools& tools, document::DocumentTable& documents, MainWindow& main)
{
    ShellState& shell = tools.shell;
    // Raised until the end of this function, so the body dialog runs with it set. The attributes
    // are emptied first, or those of an earlier document would remain.
    shell.BodyForNewDocument = 1;
    shell.BodyAttributes.clear();
    document::DocumentWindow* doc = NewBlankDocument(documents, main);
    ui::TextControl* text = doc->text();
    text->giveFocus();
    showTitleDialog(tools.platform, shell.NewDocumentTitle, &main);
    // Read after the title dialog has closed, so time spent in the dialog does not make the date
    // stale.
    const QDateTime now = tools.platform.now();
    // The head goes in before the body dialog opens; the tail must wait, as it needs the
    // attributes that dialog leaves in the shell state.
    text->setAllBytes(text->encodeText(starterSkeletonHead(shell.NewDocumentTitle, now)));
    // With the caret at the end and nothing selected, replacing the selection below appends the
    // tail.
    text->setCaretPosition(text->byteLength());
    askBodyForNewDocument(tools);
    text->replaceSelection(text->encodeText(skeletonTail(shell.BodyAttributes)));
    // The skeleton is where the document starts, not an edit: the first Undo
    // takes back the user's own.
    text->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    doc->setModified(false);
    placeCaretInBody(*text);
    shell.BodyForNewDocument = 0;
}

document::DocumentWindow* createStartupWindow(document::DocumentTable& documents, MainWindow& main)
{
    // The entry must exist before its state can be reset, and the window is created only once the
    // state is fresh.
    documents.ensureEntry(1);
    documents.state(1) = document::DocumentState{};
    return main.createDocumentWindow(1);
}

void fillStartupSkeleton(document::DocumentWindow& window, const ShellState& shell, const QDateTime& now,
                         bool withTitle)
{
    ui::TextControl* text = window.text();
    const QString skeleton = withTitle ? startupSkeleton(shell.NewDocumentTitle, shell.BodyAttributes, now)
                                       : startupSkeletonWithoutTitle(shell.BodyAttributes, now);
    text->setAllBytes(text->encodeText(skeleton));
    window.applyEditorFont();
    // Comes after the text and font are set, so that filling the window does not count as a change
    // by the user.
    window.setModified(false);
    text->giveFocus();
    placeCaretInBody(*text);
}

}  // namespace orr::shell
