// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/BuildResult.h"
#include "ui/Encoding.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace orr::document {
struct SearchState;
}

// The body colours dialog: the BODY attributes, and where in a document they go.
namespace orr::tags {

struct BodyFields {
    QString background;   // Text1, BGCOLOR
    QString text;         // Text2, TEXT
    QString link;         // Text3, LINK
    QString visitedLink;  // Text4, VLINK
    QString activeLink;   // Text10, ALINK
    QString image;        // Text9, BACKGROUND
};

// BACKGROUND, BGCOLOR, TEXT, LINK, VLINK, ALINK, each with its leading blank;
// the colours get "#" before their digits. Never refuses.
BuildResult buildBodyAttributes(const BodyFields& fields);

// The message when a document has no "<BODY" to take the attributes.
QString noBodyTagMessage();

// Finds the BODY tag the attributes go into with the search routine: down
// from the caret, then up from there. The nearest "<BODY" starting before
// the caret wins, else the first at or after it. Leaves FindText "<BODY" and
// the direction up, as a later Find Next sees them. The position returned is
// the one right after "<BODY".
std::optional<qint64> locateBodyAttributes(const char* text, qint64 length, qint64 caret,
                                           document::SearchState& search, ui::TextEncoding enc);

}  // namespace orr::tags
