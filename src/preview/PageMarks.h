// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace orr::preview {

// The attribute each start tag of a served page carries: the byte offset of
// its "<" in the document's text.
inline constexpr char kOffsetAttribute[] = "data-orrinta-at";

// The text with every start tag given the offset attribute right after its
// name; every other byte stays as it is. Comments, declarations, end tags
// and the contents of elements whose text is not markup (script, style,
// textarea, title and the like) are passed over, so what they hold never
// changes.
QByteArray markElements(const char* text, qsizetype length);
inline QByteArray markElements(const QByteArray& text)
{
    return markElements(text.constData(), text.size());
}

}  // namespace orr::preview
