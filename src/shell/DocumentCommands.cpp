// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DocumentCommands.h"

#include "document/DocumentWindow.h"
#include "document/DocumentTable.h"
#include "shell/MainWindow.h"
#include "shell/RecentFiles.h"
#include "ui/Platform.h"
#include "ui/TextControl.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace orr::shell {

using document::DocumentWindow;

// Takes a free table entry, makes it the current one and creates the window for that same entry,
// so the table and the window agree on the number.
DocumentWindow* NewBlankDocument(document::DocumentTable& documents, MainWindow& main)
{
    // Asked before the window is created, so the buttons are switched on only when the first
    // document arrives.
    if (!documents.AnyDocumentOpen())
        main.EnableDocumentButtons();
    const int n = documents.FindFreeEntry();
    documents.CurrentEntry = n;
    DocumentWindow* doc = main.createDocumentWindow(n);
    doc->applyEditorFont();
    // Comes last so that the new window starts out unmodified, whatever the steps above did to the
    // flag.
    doc->setModified(false);
    return doc;
}

void CloseAllDocuments(MainWindow& main)
{
    QMdiArea* mdi = main.mdiArea();
    for (;;) {
        DocumentWindow* doc = main.activeDocument();
        // The area can still hold windows while none is active; the first in its list is then
        // taken. The loop gives up if that one is no document window.
        if (!doc) {
            const QList<QMdiSubWindow*> left = mdi->subWindowList();
            if (left.isEmpty())
                return;
            doc = qobject_cast<DocumentWindow*>(left.constFirst()->widget());
            if (!doc)
                return;
        }
        QMdiSubWindow* sub = doc->subWindow();
        mdi->setActiveSubWindow(sub);
        doc->text()->giveFocus();
        // A window that refuses to close ends the whole run; going on would ask the same window
        // again and again.
        if (!sub->close())
            return;
    }
}

void cutCommand(ui::Platform& platform, DocumentWindow& window)
{
    ui::TextControl* text = window.text();
    // The clipboard is filled first, because the replacement below removes the selected bytes.
    // They are decoded on the way, as the clipboard takes text and not the document's bytes.
    platform.setClipboardText(text->decodeText(text->selectedBytes()));
    text->replaceSelection({});
    text->giveFocus();
}

void copyCommand(ui::Platform& platform, DocumentWindow& window)
{
    ui::TextControl* text = window.text();
    platform.setClipboardText(text->decodeText(text->selectedBytes()));
    text->giveFocus();
}

void pasteCommand(ui::Platform& platform, DocumentWindow& window)
{
    ui::TextControl* text = window.text();
    // With no text to paste the document stays as it was (the selection is not deleted).
    const QString pasted = platform.clipboardText();
    if (!pasted.isEmpty())
        text->replaceSelection(text->encodeText(pasted));
    text->giveFocus();
}

void deleteCommand(DocumentWindow& window)
{
    ui::TextControl* text = window.text();
    // Nothing selected: nothing changes (and the document stays unmodified).
    if (text->hasSelection())
        text->replaceSelection({});
    text->giveFocus();
}

}  // namespace orr::shell
