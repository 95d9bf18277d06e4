// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/Search.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace orr::document {

// What Replace All does to the document, worked out in one pass over its
// bytes so the caller applies it as one edit (one undo step).
struct ReplaceAllResult {
    int count = 0;         // replacements made
    qint64 editStart = 0;  // byte range of the original text to replace;
    qint64 editEnd = 0;    // empty when count is 0
    // Searching up, the new bytes for that range. Searching down, the
    // matches never overlap what was inserted: where each replaced match
    // began in the original text, ascending, and no bytes (the new text is
    // the range with each match replaced, built by the caller piece by
    // piece rather than copied whole here).
    QByteArray replacement;
    QList<qint64> matchStarts;
    qint64 caret = 0;            // final selection start, in the edited text
    qint64 selectionLength = 0;  // 0 after any replacement, else the input selection
    QString endMessage;          // what the search shows at the end; empty when silent
};

// The report Replace All keeps up to date after every replacement.
QString replaceReportText(int count);

// Replace All of `find` by `replacement` (never empty) from the caret, in
// state.findDirection and with state.findMatchCase, exactly as repeating
// FindNextMatch and replacing the selected match would do. Updates the state
// as those steps do: findText, findLastPos, findFirstTime, replaceReport;
// replaceCount and findEnded end at 0.
ReplaceAllResult replaceAll(const char* text, qint64 length, qint64 caret, qint64 selectionLength,
                            const QByteArray& find, const QByteArray& replacement, SearchState& state,
                            ui::TextEncoding enc);

}  // namespace orr::document
