// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Utf8Count.h"

#include <cstdint>
#include <cstring>

namespace orr::ui {

namespace {

// The bytes the editor steps over from a byte of 0x80 or more.
int stepFrom(const unsigned char* s, qint64 available)
{
    const unsigned char lead = s[0];
    const int width = lead < 0xC2 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 1;
    const auto trail = [s, available](int k) { return k < available && s[k] >= 0x80 && s[k] < 0xC0; };
    if (width == 1 || !trail(1))
        return 1;
    if (width == 2)
        return 2;
    if (width == 3) {
        if (!trail(2))
            return 1;
        if (lead == 0xE0 && (s[1] & 0xE0) == 0x80)  // overlong
            return 1;
        if (lead == 0xED && (s[1] & 0xE0) == 0xA0)  // surrogate
            return 1;
        if (lead == 0xEF && s[1] == 0xBF && (s[2] == 0xBE || s[2] == 0xBF))  // U+FFFE, U+FFFF
            return 1;
        if (lead == 0xEF && s[1] == 0xB7 && ((s[2] & 0xF0) == 0x90 || (s[2] & 0xF0) == 0xA0))  // U+FDD0..U+FDEF
            return 1;
        return 3;
    }
    if (!trail(2) || !trail(3))
        return 1;
    if ((s[1] & 0x0F) == 0x0F && s[2] == 0xBF && (s[3] == 0xBE || s[3] == 0xBF))  // *FFFE, *FFFF
        return 1;
    if (lead == 0xF4 && s[1] > 0x8F)  // past U+10FFFF
        return 1;
    if (lead == 0xF0 && (s[1] & 0xF0) == 0x80)  // overlong
        return 1;
    return 4;
}

}  // namespace

qint64 countUtf8Characters(const char* bytes, qint64 size)
{
    const auto* s = reinterpret_cast<const unsigned char*>(bytes);
    const auto ascii = [s](qint64 at, int words) {
        std::uint64_t any = 0;
        for (int w = 0; w < words; ++w) {
            std::uint64_t word;
            std::memcpy(&word, s + at + 8 * w, sizeof word);
            any |= word;
        }
        return !(any & 0x8080808080808080ULL);
    };
    qint64 count = 0;
    qint64 k = 0;
    // Where a stretch that held a byte above 0x7F ends: no wide test before it.
    qint64 wideFrom = 0;
    qint64 wordFrom = 0;
    while (k < size) {
        // ASCII 64 bytes at a time (which the compiler does in wide
        // registers), else 8; the rest a character at a time.
        if (k >= wideFrom && size - k >= 64) {
            if (ascii(k, 8)) {
                k += 64;
                count += 64;
                continue;
            }
            wideFrom = k + 64;
        }
        if (k >= wordFrom && size - k >= 8) {
            if (ascii(k, 1)) {
                k += 8;
                count += 8;
                continue;
            }
            wordFrom = k + 8;
        }
        ++count;
        k += s[k] < 0x80 ? 1 : stepFrom(s + k, size - k);
    }
    return count;
}

}  // namespace orr::ui
