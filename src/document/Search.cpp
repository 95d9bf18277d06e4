// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Search.h"

#include <QCoreApplication>
#include <QChar>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string.h>  // memmem (GNU)

namespace orr::document {

namespace {

using ui::TextEncoding;

// Scans fold a window of the text into the scratch buffer. The first window
// is small so a match close to the start costs little; windows then double,
// which keeps the work proportional to the distance walked.
constexpr qint64 kFirstChunk = 64;
constexpr qint64 kMaxChunk = 64 * 1024;

constexpr unsigned char upperAscii(unsigned char c)
{
    return static_cast<unsigned char>(c - (static_cast<unsigned char>(c - 'a') < 26 ? 0x20 : 0));
}

constexpr unsigned char upper1252(unsigned char c)
{
    if (static_cast<unsigned char>(c - 'a') < 26)
        return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 0x20;
    // clang-format off
    switch (c) {
    case 0x9A: return 0x8A;  // s caron
    case 0x9C: return 0x8C;  // oe
    case 0x9E: return 0x8E;  // z caron
    case 0xFF: return 0x9F;  // y diaeresis
    default: return c;
    }
    // clang-format on
}

template <unsigned char (*F)(unsigned char)>
constexpr std::array<unsigned char, 256> makeTable()
{
    std::array<unsigned char, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[b] = F(static_cast<unsigned char>(b));
    return t;
}

constexpr std::array<unsigned char, 256> kUpperUtf8 = makeTable<upperAscii>();
constexpr std::array<unsigned char, 256> kUpper1252 = makeTable<upper1252>();

// Branch-free forms of the tables above, so the compiler vectorises the loops.
struct FoldAscii {
    static unsigned char apply(unsigned char c)
    {
        const unsigned char lower = static_cast<unsigned char>(c - 'a') < 26;
        return static_cast<unsigned char>(c - (lower << 5));
    }
};

struct Fold1252 {
    static unsigned char apply(unsigned char c)
    {
        const unsigned char lower = (static_cast<unsigned char>(c - 'a') < 26) |
                                    ((static_cast<unsigned char>(c - 0xE0) < 31) & (c != 0xF7));
        const unsigned char caron = (c == 0x9A) | (c == 0x9C) | (c == 0x9E);
        const unsigned char yuml = c == 0xFF;
        return static_cast<unsigned char>(c - (lower << 5) - (caron << 4) - yuml * 0x60);
    }
};

// Fixed-size inner blocks let g++ vectorise at -O2 as well as -O3.
constexpr qint64 kFoldBlock = 32;

template <typename F>
void foldCopy(const unsigned char* __restrict src, qint64 size, unsigned char* __restrict dst)
{
    qint64 k = 0;
    for (; k + kFoldBlock <= size; k += kFoldBlock)
        for (qint64 j = 0; j < kFoldBlock; ++j)
            dst[k + j] = F::apply(src[k + j]);
    for (; k < size; ++k)
        dst[k] = F::apply(src[k]);
}

template <typename F>
void foldInPlace(unsigned char* data, qint64 size)
{
    qint64 k = 0;
    for (; k + kFoldBlock <= size; k += kFoldBlock)
        for (qint64 j = 0; j < kFoldBlock; ++j)
            data[k + j] = F::apply(data[k + j]);
    for (; k < size; ++k)
        data[k] = F::apply(data[k]);
}

int utf8Length(char32_t code)
{
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

// Upper-cases UTF-8 text a character at a time with Unicode's simple case
// mapping, where the upper-case form takes as many bytes, so that positions
// in the folded text are positions in the document. ASCII goes a block at a
// time; incomplete or invalid sequences and forms of another length stay as
// they are. dst may be src.
void foldUtf8(const unsigned char* src, qint64 size, unsigned char* dst)
{
    qint64 k = 0;
    while (k < size) {
        if (k + kFoldBlock <= size) {
            unsigned char high = 0;
            for (qint64 j = 0; j < kFoldBlock; ++j)
                high |= src[k + j];
            if (!(high & 0x80)) {
                for (qint64 j = 0; j < kFoldBlock; ++j)
                    dst[k + j] = FoldAscii::apply(src[k + j]);
                k += kFoldBlock;
                continue;
            }
        }
        const unsigned char c = src[k];
        const int length = c < 0xC2 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : c < 0xF5 ? 4 : 1;
        if (length == 1 || k + length > size) {
            dst[k] = FoldAscii::apply(c);
            ++k;
            continue;
        }
        char32_t code = c & (0x7F >> length);
        bool valid = true;
        for (int j = 1; j < length; ++j) {
            valid = valid && (src[k + j] & 0xC0) == 0x80;
            code = (code << 6) | (src[k + j] & 0x3F);
        }
        const char32_t upper = valid ? QChar::toUpper(code) : code;
        if (!valid || upper == code || utf8Length(upper) != length) {
            if (dst != src)
                std::memcpy(dst + k, src + k, valid ? length : 1);
            k += valid ? length : 1;
            continue;
        }
        // The lead byte holds the bits above the continuation bytes.
        static constexpr unsigned char kLead[5] = {0, 0, 0xC0, 0xE0, 0xF0};
        dst[k] = static_cast<unsigned char>(kLead[length] | (upper >> (6 * (length - 1))));
        for (int j = 1; j < length; ++j)
            dst[k + j] = static_cast<unsigned char>(0x80 | ((upper >> (6 * (length - 1 - j))) & 0x3F));
        k += length;
    }
}

void foldInPlace(unsigned char* data, qint64 size, TextEncoding enc)
{
    if (enc == TextEncoding::Windows1252)
        foldInPlace<Fold1252>(data, size);
    else
        foldUtf8(data, size, data);
}

// dst[k] = src[size - 1 - k], eight bytes at a time.
void reverseCopy(const unsigned char* __restrict src, qint64 size, unsigned char* __restrict dst)
{
    qint64 k = 0;
    for (; k + 8 <= size; k += 8) {
        std::uint64_t word;
        std::memcpy(&word, src + size - 8 - k, 8);
        word = __builtin_bswap64(word);
        std::memcpy(dst + k, &word, 8);
    }
    for (; k < size; ++k)
        dst[k] = src[size - 1 - k];
}

const unsigned char* bytes(const char* p)
{
    return reinterpret_cast<const unsigned char*>(p);
}
unsigned char* bytes(char* p)
{
    return reinterpret_cast<unsigned char*>(p);
}

}  // namespace

const std::array<unsigned char, 256>& upperCaseTable(TextEncoding enc)
{
    return enc == TextEncoding::Windows1252 ? kUpper1252 : kUpperUtf8;
}

void foldToUpper(const char* src, qint64 size, char* dst, TextEncoding enc)
{
    if (src == dst)
        foldInPlace(bytes(dst), size, enc);
    else if (enc == TextEncoding::Windows1252)
        foldCopy<Fold1252>(bytes(src), size, bytes(dst));
    else
        foldUtf8(bytes(src), size, bytes(dst));
}

TextFinder::TextFinder(QByteArrayView needle, bool matchCase, TextEncoding enc)
    : m_needle(needle.toByteArray()), m_matchCase(matchCase), m_enc(enc)
{
    if (!matchCase)
        foldToUpper(m_needle.constData(), m_needle.size(), m_needle.data(), enc);
    m_asciiFold = !matchCase && enc == TextEncoding::Utf8 &&
                  std::all_of(m_needle.cbegin(), m_needle.cend(), [](char c) { return (c & 0x80) == 0; });
    m_reversed = m_needle;
    std::reverse(m_reversed.begin(), m_reversed.end());
}

TextFinder::~TextFinder() = default;
TextFinder::TextFinder(TextFinder&&) noexcept = default;
TextFinder& TextFinder::operator=(TextFinder&&) noexcept = default;

char* TextFinder::scratch(qint64 size)
{
    if (size > m_bufferSize) {
        m_buffer = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(size));
        m_bufferSize = size;
    }
    return m_buffer.get();
}

qint64 TextFinder::forward(const char* text, qint64 length, qint64 from)
{
    return scanForward(text, length, from, false);
}

qint64 TextFinder::walkForward(const char* text, qint64 length, qint64 from)
{
    return scanForward(text, length, from, true);
}

qint64 TextFinder::scanForward(const char* text, qint64 length, qint64 from, bool reuseWindow)
{
    const qint64 n = m_needle.size();
    qint64 pos = std::max<qint64>(from, 0);
    if (n == 0 || pos > length - n)
        return -1;
    if (m_matchCase) {
        const void* hit = memmem(text + pos, static_cast<std::size_t>(length - pos), m_needle.constData(),
                                 static_cast<std::size_t>(n));
        return hit ? static_cast<const char*>(hit) - text : -1;
    }
    // A byte folds the same whatever window it is in; a UTF-8 character may
    // not, so only byte-wise folds are reused.
    const bool bytewise = m_asciiFold || m_enc == TextEncoding::Windows1252;
    qint64 chunk = kFirstChunk;
    if (reuseWindow && bytewise && m_windowText == text && m_windowLength == length && pos >= m_windowStart &&
        pos < m_windowStart + m_windowSize) {
        const qint64 skip = pos - m_windowStart;
        const char* buf = m_buffer.get();
        const void* hit = memmem(buf + skip, static_cast<std::size_t>(m_windowSize - skip), m_needle.constData(),
                                 static_cast<std::size_t>(n));
        if (hit)
            return m_windowStart + (static_cast<const char*>(hit) - buf);
        // Every candidate with its n bytes inside the window has been seen.
        pos = std::max(pos, m_windowStart + m_windowSize - n + 1);
        chunk = m_nextChunk;
    }
    m_windowText = nullptr;
    // Each window holds the candidates [pos, pos + chunk) and the n - 1 bytes
    // the last of them needs.
    while (pos <= length - n) {
        const qint64 window = std::min(length, pos + chunk + n - 1) - pos;
        char* buf = scratch(std::min(chunk, kMaxChunk) + n - 1);
        if (m_asciiFold)
            foldCopy<FoldAscii>(bytes(text + pos), window, bytes(buf));
        else
            foldToUpper(text + pos, window, buf, m_enc);
        const qint64 next = std::min(chunk * 2, kMaxChunk);
        if (bytewise) {
            m_windowText = text;
            m_windowLength = length;
            m_windowStart = pos;
            m_windowSize = window;
            m_nextChunk = next;
        }
        const void* hit = memmem(buf, static_cast<std::size_t>(window), m_needle.constData(),
                                 static_cast<std::size_t>(n));
        if (hit)
            return pos + (static_cast<const char*>(hit) - buf);
        pos += chunk;
        chunk = next;
    }
    return -1;
}

qint64 TextFinder::backward(const char* text, qint64 length, qint64 lastStart)
{
    m_windowText = nullptr;  // the scratch buffer is about to hold other bytes
    const qint64 n = m_needle.size();
    if (n == 0)
        return -1;
    qint64 high = std::min(lastStart, length - n);
    qint64 chunk = kFirstChunk;
    // The window of candidates [low, high] is copied back to front, so the
    // first hit of the reversed needle is the last occurrence.
    while (high >= 0) {
        const qint64 low = std::max<qint64>(0, high - chunk + 1);
        const qint64 window = high + n - low;
        char* buf = scratch(std::min(chunk, kMaxChunk) + n - 1);
        if (m_asciiFold) {
            reverseCopy(bytes(text + low), window, bytes(buf));
            foldInPlace<FoldAscii>(bytes(buf), window);
        } else if (!m_matchCase && m_enc == TextEncoding::Utf8) {
            // UTF-8 folds front to back only.
            foldUtf8(bytes(text + low), window, bytes(buf));
            std::reverse(buf, buf + window);
        } else {
            reverseCopy(bytes(text + low), window, bytes(buf));
            if (!m_matchCase)
                foldInPlace(bytes(buf), window, m_enc);
        }
        const void* hit = memmem(buf, static_cast<std::size_t>(window), m_reversed.constData(),
                                 static_cast<std::size_t>(n));
        if (hit)
            return high - (static_cast<const char*>(hit) - buf);
        high = low - 1;
        chunk = std::min(chunk * 2, kMaxChunk);
    }
    return -1;
}

qint64 findForward(const char* text, qint64 length, QByteArrayView needle, qint64 from, bool matchCase,
                   TextEncoding enc)
{
    if (needle.isEmpty())
        return -1;
    return TextFinder(needle, matchCase, enc).forward(text, length, from);
}

qint64 findBackward(const char* text, qint64 length, QByteArrayView needle, qint64 lastStart, bool matchCase,
                    TextEncoding enc)
{
    if (needle.isEmpty())
        return -1;
    return TextFinder(needle, matchCase, enc).backward(text, length, lastStart);
}

FindOutcome findNext(const char* text, qint64 length, qint64 caret, SearchState& state, TextEncoding enc)
{
    state.findEnded = 0;
    // Right after the dialog was opened the character at the caret counts;
    // after a match was selected the next search starts past its first byte.
    const qint64 offset = (!state.findFirstTime && state.findLastPos == caret) ? 1 : 0;
    const qint64 start = caret + offset;
    const bool matchCase = state.findMatchCase;
    const qint64 hit = state.findDirection == Direction::Down
                           ? findForward(text, length, state.findText, start, matchCase, enc)
                           : findBackward(text, length, state.findText, start - 2, matchCase, enc);
    state.findLastPos = hit >= 0 ? hit : caret;
    state.findFirstTime = false;
    return {hit >= 0, hit};
}

bool silentWhenNotFound(const SearchState& state)
{
    return state.findText == "<BODY";
}

QString endOfSearchMessage(const SearchState& state)
{
    return state.replaceCount == 0
               ? QCoreApplication::translate("Search", "Orrinta has finished searching the document.")
               : state.replaceReport;
}

}  // namespace orr::document
