// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/DialogContext.h"

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace orr::shell {

// Which dialog edits which markup: the element's name, whether it runs from
// its start tag to its end tag, the dialog's form, and the reader that takes
// it apart. For one element the first row whose reader accepts it wins.
// A row naming the element it stands `within` (an entry in its list) opens
// the dialog on the nearest element of that name that holds it, whole.
struct EditTagRow {
    const char* element;
    bool paired;
    const char* form;
    bool (*reads)(const QString& element);
    const char* within = nullptr;
};

const std::vector<EditTagRow>& editTagTable();

struct EditTarget {
    const EditTagRow* row = nullptr;
    tags::EditedElement element;  // its start in the whole document
};

// The element the tag at `position` belongs to, when a dialog can edit it.
// `window` is the stretch of the document from `windowStart` that the scan
// may see; `decode` turns the document's bytes into text.
std::optional<EditTarget> editTargetAt(QByteArrayView window, qint64 windowStart, qint64 position,
                                       const std::function<QString(const QByteArray&)>& decode);

}  // namespace orr::shell
