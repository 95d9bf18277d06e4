// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Stripper.h"

#include <QIODevice>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string_view>

namespace orr::document {

namespace {

constexpr qint64 kLineLength = 80;
constexpr qint64 kBufferSize = 1 << 20;

constexpr std::string_view kLineBreak = "\r\n";

constexpr std::array<char, 97> makeRule()
{
    std::array<char, 97> rule{};
    rule.fill('-');
    rule[0] = rule[95] = '\r';
    rule[1] = rule[96] = '\n';
    return rule;
}
constexpr std::array<char, 97> kRule = makeRule();

struct Entity {
    std::string_view name;  // the characters after "&"
    std::string_view text;  // appended in its place
    qint64 skip;            // characters consumed after the "&"
};

// The first row that matches wins, so "ouml;" comes before "o" and "ae"
// before "a". The n with tilde (empty text here) depends on the encoding.
constexpr std::array<Entity, 14> kEntities = {{
    {"quot;", "\"", 5},
    {"lt;", "<", 3},
    {"gt;", ">", 3},
    {"amp;", "&", 4},
    {"ouml;", "o", 5},
    {"ntilde;", {}, 7},
    {"ae", "ae", 2},
    {"a", "a", 1},
    {"e", "e", 1},
    {"o", "o", 1},
    {"u", "u", 1},
    {"i", "i", 1},
    {"c", "c", 1},
    {"y", "y", 1},
}};

// Collects the output in a large buffer. Only the length of the pending line
// matters: once it passes 80 it can never be exactly 80 again, so its bytes
// can go out at once however long it grows.
// The line's length counts characters: bytes in a Windows-1252 document,
// whole UTF-8 sequences in a UTF-8 one, so a break never splits one.
class LineWriter {
public:
    LineWriter(QIODevice& out, bool utf8)
        : m_out(out), m_buffer(std::make_unique_for_overwrite<char[]>(kBufferSize)), m_utf8(utf8)
    {
    }

    bool ok() const { return m_ok; }

    void add(std::string_view s)
    {
        put(s.data(), static_cast<qint64>(s.size()));
        m_pending += characters(s.data(), static_cast<qint64>(s.size()));
    }

    // A step is over: a pending line of exactly 80 bytes is written.
    void endStep()
    {
        if (m_pending == kLineLength) {
            put(kLineBreak.data(), 2);
            m_pending = 0;
        }
    }

    // Characters copied one step each.
    void addPlain(const char* p, qint64 size)
    {
        while (size > 0 && m_pending < kLineLength && m_ok) {
            const qint64 take = bytesOf(p, size, kLineLength - m_pending);
            add({p, static_cast<std::size_t>(take)});
            endStep();
            p += take;
            size -= take;
        }
        if (size > 0) {
            put(p, size);
            m_pending += size;
        }
    }

    bool finish()
    {
        put(kLineBreak.data(), 2);
        flush();
        return m_ok;
    }

private:
    static bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

    qint64 characters(const char* p, qint64 size) const
    {
        if (!m_utf8)
            return size;
        qint64 n = 0;
        for (qint64 k = 0; k < size; ++k)
            n += !isContinuation(p[k]);
        return n;
    }

    // The bytes of the first `count` characters (or fewer, at the end).
    qint64 bytesOf(const char* p, qint64 size, qint64 count) const
    {
        if (!m_utf8)
            return std::min(size, count);
        qint64 k = 0;
        for (qint64 n = 0; n < count && k < size; ++n) {
            ++k;
            while (k < size && isContinuation(p[k]))
                ++k;
        }
        return k;
    }

    void put(const char* p, qint64 size)
    {
        if (m_used + size > kBufferSize) {
            flush();
            if (size >= kBufferSize) {
                write(p, size);
                return;
            }
        }
        std::memcpy(m_buffer.get() + m_used, p, static_cast<std::size_t>(size));
        m_used += size;
    }

    void flush()
    {
        write(m_buffer.get(), m_used);
        m_used = 0;
    }

    void write(const char* p, qint64 size)
    {
        if (m_ok && size > 0)
            m_ok = m_out.write(p, size) == size;
    }

    QIODevice& m_out;
    std::unique_ptr<char[]> m_buffer;
    qint64 m_used = 0;
    bool m_utf8;
    qint64 m_pending = 0;
    bool m_ok = true;
};

}  // namespace

bool stripHtml(const char* text, qint64 length, ui::TextEncoding enc, QIODevice& out)
{
    const std::string_view ntilde = enc == ui::TextEncoding::Windows1252 ? "\xF1" : "\xC3\xB1";
    // Whether the characters after position i are exactly s.
    const auto follows = [&](qint64 i, std::string_view s) {
        return i + static_cast<qint64>(s.size()) < length && std::memcmp(text + i + 1, s.data(), s.size()) == 0;
    };

    LineWriter writer(out, enc == ui::TextEncoding::Utf8);
    qint64 i = 0;
    while (i < length && writer.ok()) {
        const char c = text[i];
        if (c == '<') {
            if (follows(i, "BR>")) {
                writer.add(kLineBreak);
                i += 3;
            } else if (follows(i, "HR>")) {
                writer.add({kRule.data(), kRule.size()});
                i += 3;
            } else if (follows(i, "IMG")) {
                writer.add(" [IMAGE] ");
            }
            // The rest of the tag is dropped; an unclosed one ends the walk.
            const void* close = std::memchr(text + i, '>', static_cast<std::size_t>(length - i));
            i = close ? static_cast<const char*>(close) - text : length;
        } else if (c == '&') {
            for (const Entity& e : kEntities) {
                if (follows(i, e.name)) {
                    writer.add(e.text.empty() ? ntilde : e.text);
                    i += e.skip;
                    break;
                }
            }
            // No row matched: the "&" alone is dropped.
        } else {
            qint64 end = i + 1;
            while (end < length && text[end] != '<' && text[end] != '&')
                ++end;
            writer.addPlain(text + i, end - i);
            i = end;
            continue;
        }
        writer.endStep();
        ++i;
    }
    return writer.finish();
}

}  // namespace orr::document
