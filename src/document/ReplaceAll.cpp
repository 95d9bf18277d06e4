// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ReplaceAll.h"

#include <QCoreApplication>
#include <algorithm>

namespace orr::document {

namespace {

struct Span {
    int count;
    qint64 editStart, editEnd;
    QByteArray replacement;
    qint64 caret;
    QList<qint64> matchStarts;
};

// Down: the caret ends up behind each inserted text, so the next search
// starts behind the match in the original text and never sees what was
// inserted: a plain scan for non-overlapping matches. Only where they begin
// is kept; the caller builds the new text from them.
Span replaceDown(const char* text, qint64 length, qint64 first, const QByteArray& replacement, TextFinder& finder)
{
    QList<qint64> starts;
    const qint64 n = finder.needleSize();
    // With nothing inserted the caret would stand where the match began,
    // which is where the last search left off: that search skips one byte.
    const qint64 skip = replacement.isEmpty() ? 1 : 0;
    qint64 q = first;
    for (;;) {
        starts.append(q);
        const qint64 next = finder.walkForward(text, length, q + n + skip);
        if (next < 0)
            break;
        q = next;
    }
    const int count = int(starts.size());
    const qint64 caret = q + n + count * (qint64(replacement.size()) - n);
    return {count, first, q + n, QByteArray(), caret, std::move(starts)};
}

void appendReversed(QByteArray& to, const char* from, qint64 size)
{
    const qint64 old = to.size();
    to.resize(old + size);
    std::reverse_copy(from, from + size, to.data() + old);
}

// Up: the caret goes back to the start of each inserted text m, and the next
// search looks at starts before m, in the edited text. A start within n - 1
// bytes of m reads on into what was inserted there (and, for a short
// replacement, beyond it), so those candidates are checked on a small copy
// of the edited bytes around m; earlier starts only see original text.
//
// The edited text from m up to editEnd of the original is kept back to
// front, so that putting text in front of it is an append and a match that
// runs into it removes bytes from its end.
Span replaceUp(const char* text, qint64 length, qint64 first, const QByteArray& replacement, TextFinder& finder)
{
    const qint64 n = finder.needleSize();
    QByteArray tail;
    tail.reserve(std::max<qint64>(replacement.size(), 64));
    appendReversed(tail, replacement.constData(), replacement.size());
    qint64 m = first;
    qint64 editEnd = first + n;
    int count = 1;
    QByteArray around;
    around.reserve(2 * n);
    for (;;) {
        qint64 q = -1;
        if (n > 1 && m > 0) {
            const qint64 aroundStart = std::max<qint64>(0, m - (n - 1));
            around.clear();
            around.append(text + aroundStart, m - aroundStart);
            const qint64 fromTail = std::min<qint64>(n - 1, tail.size());
            for (qint64 k = 0; k < fromTail; ++k)
                around.append(tail.constData()[tail.size() - 1 - k]);
            const qint64 fromText = std::min<qint64>(n - 1 - fromTail, length - editEnd);
            around.append(text + editEnd, fromText);
            const qint64 hit = finder.backward(around.constData(), around.size(), m - 1 - aroundStart);
            if (hit >= 0)
                q = aroundStart + hit;
        }
        if (q < 0)
            q = finder.backward(text, m, m - n);
        if (q < 0)
            break;
        ++count;
        const qint64 overlap = q + n - m;
        if (overlap > 0) {
            if (overlap <= tail.size()) {
                tail.chop(overlap);
            } else {
                editEnd += overlap - tail.size();
                tail.clear();
            }
        } else {
            appendReversed(tail, text + q + n, m - q - n);
        }
        appendReversed(tail, replacement.constData(), replacement.size());
        m = q;
    }
    std::reverse(tail.begin(), tail.end());
    return {count, m, editEnd, std::move(tail), m, {}};
}

}  // namespace

QString replaceReportText(int count)
{
    return QCoreApplication::translate("Search",
                                       "Orrinta has completed searching the document.  A total of %1 "
                                       "replacements were made")
        .arg(count);
}

ReplaceAllResult replaceAll(const char* text, qint64 length, qint64 caret, qint64 selectionLength,
                            const QByteArray& find, const QByteArray& replacement, SearchState& state,
                            ui::TextEncoding enc)
{
    state.replaceCount = 0;
    state.findText = find;
    state.findEnded = 0;

    TextFinder finder(find, state.findMatchCase, enc);
    const bool down = state.findDirection == Direction::Down;
    const qint64 offset = (!state.findFirstTime && state.findLastPos == caret) ? 1 : 0;
    const qint64 start = caret + offset;
    state.findFirstTime = false;
    const qint64 first = down ? finder.forward(text, length, start) : finder.backward(text, length, start - 2);

    ReplaceAllResult result;
    if (first < 0) {
        result.editStart = result.editEnd = caret;
        result.caret = caret;
        result.selectionLength = selectionLength;
        state.findLastPos = caret;
    } else {
        Span span = down ? replaceDown(text, length, first, replacement, finder)
                         : replaceUp(text, length, first, replacement, finder);
        result.count = span.count;
        result.editStart = span.editStart;
        result.editEnd = span.editEnd;
        result.replacement = std::move(span.replacement);
        result.caret = span.caret;
        result.selectionLength = 0;
        result.matchStarts = std::move(span.matchStarts);
        state.findLastPos = span.caret;
        state.replaceCount = span.count;
        state.replaceReport = replaceReportText(span.count);
    }
    if (!silentWhenNotFound(state))
        result.endMessage = endOfSearchMessage(state);
    state.replaceCount = 0;
    state.findEnded = 0;
    return result;
}

}  // namespace orr::document
