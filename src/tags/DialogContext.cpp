// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/DialogContext.h"

#include "document/ElementWriteBack.h"
#include "document/Insertion.h"
#include "document/TagRewrite.h"
#include "ui/Encoding.h"
#include "ui/TextControl.h"

namespace orr::tags {

// The control holds bytes in the document's encoding, so the selection is decoded by the control
// itself before a dialog shows it.
QString DialogContext::selectedText() const
{
    return text.decodeText(text.selectedBytes());
}

void DialogContext::insert(const QString& inserted) const
{
    document::InsertTextAtSelection(text, ui::encode(inserted, text.encoding()));
}

// Both texts are encoded like the document first, so that mergeEdit compares them with the
// original in the same bytes. Does nothing when no element is being edited.
void DialogContext::writeBack(const QString& before, const QString& after) const
{
    if (!edited)
        return;
    const QByteArray merged = document::mergeEdit(edited->original, ui::encode(before, text.encoding()),
                                                  ui::encode(after, text.encoding()));
    document::writeBackElement(text, edited->start, edited->original, merged);
}

}  // namespace orr::tags
