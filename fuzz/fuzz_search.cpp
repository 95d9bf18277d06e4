// SPDX-License-Identifier: GPL-3.0-or-later
// The search against the plainest search there is: every position compared
// byte by byte through the upper-case table. Both directions, both cases, both
// encodings, one finder reused across searches (its scratch buffer is kept),
// and texts long enough to cross the scan's growing windows.
#include "FuzzSupport.h"

#include "document/Search.h"

#include <QList>

#include <algorithm>
#include <utility>

namespace {

using orr::document::TextFinder;
using orr::ui::TextEncoding;

bool matchesAt(const QByteArray& text, const QByteArray& needle, qint64 q, bool matchCase,
               const std::array<unsigned char, 256>& upper)
{
    for (qint64 k = 0; k < needle.size(); ++k) {
        const auto a = static_cast<unsigned char>(text[q + k]);
        const auto b = static_cast<unsigned char>(needle[k]);
        if (matchCase ? a != b : upper[a] != upper[b])
            return false;
    }
    return true;
}

qint64 naiveForward(const QByteArray& text, const QByteArray& needle, qint64 from, bool matchCase,
                    const std::array<unsigned char, 256>& upper)
{
    if (needle.isEmpty())
        return -1;
    for (qint64 q = std::max<qint64>(from, 0); q + needle.size() <= text.size(); ++q)
        if (matchesAt(text, needle, q, matchCase, upper))
            return q;
    return -1;
}

qint64 naiveBackward(const QByteArray& text, const QByteArray& needle, qint64 lastStart,
                     bool matchCase, const std::array<unsigned char, 256>& upper)
{
    if (needle.isEmpty())
        return -1;
    for (qint64 q = std::min<qint64>(lastStart, text.size() - needle.size()); q >= 0; --q)
        if (matchesAt(text, needle, q, matchCase, upper))
            return q;
    return -1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    orr::fuzz::FieldSource fields(data, size);
    const bool matchCase = fields.flag();
    const TextEncoding enc = fields.flag() ? TextEncoding::Windows1252 : TextEncoding::Utf8;
    const QByteArray needle = fields.bytes(12);
    // The text may be its piece repeated, so that a short input reaches the
    // scan's largest windows.
    const int repeats = fields.flag() ? fields.number(1, 1 << 18) : 1;
    const int searches = fields.number(1, 8);
    QList<std::pair<bool, qint64>> starts;
    for (int i = 0; i < searches; ++i)
        starts.append({fields.flag(), fields.number64(-3, 1 << 22)});
    const QByteArray piece = fields.rest();
    QByteArray text = piece.repeated(piece.isEmpty() ? 0 : std::min<qsizetype>(repeats, (1 << 18) / piece.size() + 1));

    const auto& upper = orr::document::upperCaseTable(enc);
    TextFinder finder(needle, matchCase, enc);
    for (auto [down, start] : starts) {
        start = start % (text.size() + 4) - 2;  // mostly inside the text, a few outside
        const qint64 got = down ? finder.forward(text.constData(), text.size(), start)
                                : finder.backward(text.constData(), text.size(), start);
        const qint64 want = down ? naiveForward(text, needle, start, matchCase, upper)
                                 : naiveBackward(text, needle, start, matchCase, upper);
        FUZZ_CHECK(got == want);
        const qint64 once = down
            ? orr::document::findForward(text.constData(), text.size(), needle, start, matchCase, enc)
            : orr::document::findBackward(text.constData(), text.size(), needle, start, matchCase, enc);
        FUZZ_CHECK(once == want);
    }

    // Folding in place and into another buffer agree with the table.
    QByteArray folded(text.size(), '\0');
    orr::document::foldToUpper(text.constData(), text.size(), folded.data(), enc);
    QByteArray inPlace = text;
    char* own = inPlace.data();
    orr::document::foldToUpper(own, inPlace.size(), own, enc);
    FUZZ_CHECK(folded == inPlace);
    for (qsizetype k = 0; k < std::min<qsizetype>(text.size(), 4096); ++k)
        FUZZ_CHECK(static_cast<unsigned char>(folded[k]) == upper[static_cast<unsigned char>(text[k])]);
    return 0;
}
