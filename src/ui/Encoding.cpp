// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Encoding.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace orr::ui {

namespace {

// Code points of the bytes 0x80 to 0x9F; 0 marks the five unassigned bytes,
// which decode to the C1 control of the same number.
constexpr std::array<char16_t, 32> kHighTable = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

bool isValidUtf8(const char* data, std::size_t size)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    const auto* end = p + size;
    while (p < end) {
        // Skip ASCII eight bytes at a time: documents are mostly ASCII.
        while (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            if (word & 0x8080808080808080ULL)
                break;
            p += 8;
        }
        if (p >= end)
            break;
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int extra;
        std::uint32_t min;
        std::uint32_t cp;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            min = 0x80;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            min = 0x800;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            min = 0x10000;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (end - p <= extra)
            return false;
        for (int i = 1; i <= extra; ++i) {
            const unsigned char cc = p[i];
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        p += extra + 1;
    }
    return true;
}

TextEncoding detectEncoding(const char* data, std::size_t size)
{
    return isValidUtf8(data, size) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

namespace {

// The length of the character a lead byte starts; 1 for anything that cannot
// start a longer one (the check itself rejects what is invalid).
std::size_t sequenceLength(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 1;
}

}  // namespace

void Utf8Check::add(const char* data, std::size_t size)
{
    if (!valid_ || size == 0)
        return;
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    if (pending_ > 0) {
        const std::size_t take = std::min(sequenceLength(partial_[0]) - pending_, size);
        std::memcpy(partial_ + pending_, p, take);
        pending_ += take;
        p += take;
        size -= take;
        if (pending_ < sequenceLength(partial_[0]))
            return;
        valid_ = isValidUtf8(reinterpret_cast<const char*>(partial_), pending_);
        pending_ = 0;
        if (!valid_)
            return;
    }
    // A character cut off by the end of this piece waits for the next one.
    std::size_t whole = size;
    for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
        const unsigned char c = p[size - back];
        if (c < 0x80)
            break;
        if (c >= 0xC0) {
            if (sequenceLength(c) > back)
                whole = size - back;
            break;
        }
    }
    valid_ = isValidUtf8(reinterpret_cast<const char*>(p), whole);
    pending_ = size - whole;
    std::memcpy(partial_, p + whole, pending_);
}

QString decodeWindows1252(const QByteArray& bytes)
{
    QString out;
    out.resize(bytes.size());
    QChar* o = out.data();
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        char16_t u = b;
        if (b >= 0x80 && b <= 0x9F && kHighTable[b - 0x80] != 0)
            u = kHighTable[b - 0x80];
        *o++ = QChar(u);
    }
    return out;
}

namespace {

// The Windows-1252 byte of a UTF-16 unit, or -1 when it has none.
int windows1252Byte(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i) {
        if (kHighTable[i] == u || (kHighTable[i] == 0 && u == 0x80 + i))
            return 0x80 + i;
    }
    return -1;
}

}  // namespace

QByteArray encodeWindows1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        const int b = windows1252Byte(u);
        if (b >= 0) {
            out.append(static_cast<char>(b));
            continue;
        }
        char32_t code = u;
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            code = QChar::surrogateToUcs4(u, text.at(++i).unicode());
        else if (QChar::isSurrogate(u))
            code = 0xFFFD;  // half a pair stands for no character
        out.append("&#").append(QByteArray::number(static_cast<uint>(code))).append(';');
    }
    return out;
}

bool fitsWindows1252(const QString& text)
{
    for (const QChar ch : text) {
        if (windows1252Byte(ch.unicode()) < 0)
            return false;
    }
    return true;
}

std::optional<QByteArray> encodeExactly(const QString& text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Windows1252 && !fitsWindows1252(text))
        return std::nullopt;
    return encode(text, encoding);
}

QString decode(const QByteArray& bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Windows1252)
        return decodeWindows1252(bytes);
    // QString::fromUtf8 drops a byte-order mark at the start: a copied
    // selection or a dialog field would lose it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(bytes);
}

QByteArray encode(const QString& text, TextEncoding encoding)
{
    return encoding == TextEncoding::Utf8 ? text.toUtf8() : encodeWindows1252(text);
}

}  // namespace orr::ui
