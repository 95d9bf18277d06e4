// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/CheckResult.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace orr::document {

// One message of the HTML library about a page: where (line and column
// from 1; the column counts characters, a tab to the next multiple of 8)
// and what, in the library's words.
struct LibraryMessage {
    CheckLevel level = CheckLevel::Warning;
    int line = 0;
    int column = 0;
    QByteArray key;  // the message's id, such as "MISSING_ENDTAG_FOR"
    QString text;    // the library's own text
};

// The structure and conformance messages of the library about `page`, in
// the order it gave them; at most `limit`. Nothing is written anywhere: the
// library's output of a cleaned page is never made.
std::vector<LibraryMessage> libraryMessages(const QByteArray& page, bool windows1252, int limit);

// The message in the program's words (what is wrong and what to do), and its level.
struct Explanation {
    CheckLevel level;
    QString text;
};
Explanation explainLibraryMessage(const LibraryMessage& message);

}  // namespace orr::document
