// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/DialogContext.h"

#include "document/Insertion.h"
#include "ui/Encoding.h"
#include "ui/TextControl.h"

namespace orr::tags {

// Translates between the control's bytes and QString: reading decodes the selected bytes,
// inserting encodes with the control's encoding before replacing the selection.
QString DialogContext::selectedText() const
{
    return text.decodeText(text.selectedBytes());
}

void DialogContext::insert(const QString& inserted) const
{
    document::InsertTextAtSelection(text, ui::encode(inserted, text.encoding()));
}

}  // namespace orr::tags
