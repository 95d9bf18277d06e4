// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ReplacedSpan.h"

namespace orr::ui {

void appendReplacedSpan(QByteArray& out, const char* span, const ReplacedMatches& matches, qsizetype from,
                        qsizetype to)
{
    const qint64 base = matches.starts[from];
    for (qsizetype k = from; k < to; ++k) {
        if (k > from) {
            // Offsets in starts count from the whole text, so base is taken off to index span:
            // with findLength 3 and starts 10 and 20, seven bytes are copied from span + 3.
            const qint64 gap = matches.starts[k - 1] + matches.findLength;
            out.append(span + (gap - base), matches.starts[k] - gap);
        }
        out.append(matches.replacement);
    }
}

qsizetype pieceEnd(const ReplacedMatches& matches, qsizetype from, qint64 pieceBytes)
{
    const qint64 limit = matches.starts[from] + pieceBytes;
    qsizetype to = from + 1;
    // The match's end must fit too: with starts 0 and 98, findLength 3 and pieceBytes 100, the
    // second ends at 101 and is left out.
    while (to < matches.starts.size() && matches.starts[to] + matches.findLength <= limit)
        ++to;
    return to;
}

}  // namespace orr::ui
