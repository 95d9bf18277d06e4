// SPDX-License-Identifier: GPL-3.0-or-later
// The search against the plainest search there is: the whole text and the
// needle folded once, then every position compared byte by byte (once per
// input; each search then looks its answer up). Both
// directions, both cases, both encodings, one finder reused across searches
// (its scratch buffer is kept), and texts long enough to cross the scan's
// growing windows. Needles are what a user can type: valid UTF-8 in a UTF-8
// document.
#include "FuzzSupport.h"

#include "document/Search.h"

#include <QList>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

using orr::document::TextFinder;
using orr::ui::TextEncoding;

// Every position where the needle starts, found by comparing at each one:
// `text` and `needle` already folded when case is ignored. Found once per
// input, so that each search costs a look-up rather than another scan.
std::vector<qint64> naiveMatches(const QByteArray& text, const QByteArray& needle)
{
    std::vector<qint64> starts;
    if (needle.isEmpty())
        return starts;
    const auto n = static_cast<std::size_t>(needle.size());
    for (qint64 q = 0; q + needle.size() <= text.size(); ++q)
        if (text[q] == needle[0] && std::memcmp(text.constData() + q, needle.constData(), n) == 0)
            starts.push_back(q);
    return starts;
}

qint64 naiveForward(const std::vector<qint64>& starts, qint64 from)
{
    const auto it = std::lower_bound(starts.begin(), starts.end(), std::max<qint64>(from, 0));
    return it == starts.end() ? -1 : *it;
}

qint64 naiveBackward(const std::vector<qint64>& starts, qint64 lastStart)
{
    const auto it = std::upper_bound(starts.begin(), starts.end(), lastStart);
    return it == starts.begin() ? -1 : *(it - 1);
}

QByteArray folded(const QByteArray& bytes, TextEncoding enc)
{
    QByteArray out(bytes.size(), '\0');
    orr::document::foldToUpper(bytes.constData(), bytes.size(), out.data(), enc);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    orr::fuzz::FieldSource fields(data, size);
    const bool matchCase = fields.flag();
    const TextEncoding enc = fields.flag() ? TextEncoding::Windows1252 : TextEncoding::Utf8;
    const QByteArray needle = fields.bytes(12);
    if (enc == TextEncoding::Utf8 && !orr::ui::isValidUtf8(needle.constData(), needle.size()))
        return 0;
    // The text may be its piece repeated, so that a short input reaches the
    // scan's largest windows. Its size is spread evenly over the powers of
    // two: every window size is reached, while most inputs stay cheap, as each
    // costs about as much as its text is long.
    const int scale = fields.number(0, 18);
    const int repeats = fields.flag() ? fields.number(1, 1 << scale) : 1;
    const int searches = fields.number(1, 8);
    QList<std::pair<bool, qint64>> starts;
    for (int i = 0; i < searches; ++i)
        starts.append({fields.flag(), fields.number64(-3, 1 << 22)});
    const QByteArray piece = fields.rest();
    QByteArray text = piece.repeated(piece.isEmpty() ? 0
                                                     : std::min<qsizetype>(repeats, (1 << 18) / piece.size() + 1));

    const QByteArray plainText = matchCase ? text : folded(text, enc);
    const QByteArray plainNeedle = matchCase ? needle : folded(needle, enc);
    const std::vector<qint64> matches = naiveMatches(plainText, plainNeedle);
    TextFinder finder(needle, matchCase, enc);
    for (auto [down, start] : starts) {
        start = start % (text.size() + 4) - 2;  // mostly inside the text, a few outside
        const qint64 got = down ? finder.forward(text.constData(), text.size(), start)
                                : finder.backward(text.constData(), text.size(), start);
        const qint64 want = down ? naiveForward(matches, start) : naiveBackward(matches, start);
        FUZZ_CHECK(got == want);
        const qint64 once = down ? orr::document::findForward(text.constData(), text.size(), needle, start,
                                                              matchCase, enc)
                                 : orr::document::findBackward(text.constData(), text.size(), needle, start,
                                                               matchCase, enc);
        FUZZ_CHECK(once == want);
    }

    // Folding in place and into another buffer agree; a single-byte document
    // folds by its table.
    const QByteArray copy = matchCase ? folded(text, enc) : plainText;
    QByteArray inPlace = text;
    char* own = inPlace.data();
    orr::document::foldToUpper(own, inPlace.size(), own, enc);
    FUZZ_CHECK(copy == inPlace);
    if (enc == TextEncoding::Windows1252) {
        const auto& upper = orr::document::upperCaseTable(enc);
        for (qsizetype k = 0; k < std::min<qsizetype>(text.size(), 4096); ++k)
            FUZZ_CHECK(static_cast<unsigned char>(copy[k]) == upper[static_cast<unsigned char>(text[k])]);
    }
    return 0;
}
