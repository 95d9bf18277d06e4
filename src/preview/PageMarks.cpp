// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PageMarks.h"

#include <array>
#include <cstring>
#include <string_view>

namespace orr::preview {

namespace {

// Copies HTML text and inserts, after each start tag's name, an attribute holding the byte offset
// of its "<". markElements makes one forward pass: it jumps to the next "<", judges by the
// following byte what begins there, and lets the scanning helpers find where that ends. Its index
// i says where scanning resumes, while copied says how much input is already written, so skipped
// parts go out with the next tag or the final append. The helpers return the end position for "not
// found", which also ends the pass.
bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isNameChar(char c)
{
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == ':' || c == '_' || c == '.';
}

char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// `name` may be of either case too.
bool equalsNoCase(const char* text, qsizetype length, std::string_view name)
{
    if (length != qsizetype(name.size()))
        return false;
    for (qsizetype i = 0; i < length; ++i) {
        if (lower(text[i]) != lower(name[size_t(i)]))
            return false;
    }
    return true;
}

// Elements whose contents the parser reads as text up to their end tag.
bool holdsText(const char* name, qsizetype length)
{
    static constexpr std::array<std::string_view, 9> names = {"script", "style",   "textarea", "title",    "xmp",
                                                              "iframe", "noembed", "noframes", "plaintext"};
    for (std::string_view n : names) {
        if (equalsNoCase(name, length, n))
            return true;
    }
    return false;
}

// The first position at or after `from` where `needle` starts, or `end`.
qsizetype find(const char* text, qsizetype from, qsizetype end, std::string_view needle)
{
    const qsizetype n = qsizetype(needle.size());
    for (qsizetype i = from; i + n <= end; ++i) {
        // memchr leaps to the next byte equal to the needle's first, so the needle must not be
        // empty. Finding "-->" in "a-b-->" tries position 1, fails, then matches at 3.
        const void* hit = std::memchr(text + i, needle[0], size_t(end - i));
        if (!hit)
            return end;
        i = static_cast<const char*>(hit) - text;
        // The hit may lie too near the end for the whole needle, so the bound is tested again
        // before memcmp reads.
        if (i + n <= end && std::memcmp(text + i, needle.data(), size_t(n)) == 0)
            return i;
    }
    return end;
}

// Past the ">" closing the tag whose attributes start at `from`; a ">"
// inside a quoted value does not close it.
qsizetype tagEnd(const char* text, qsizetype from, qsizetype end)
{
    // Holds the quote character that opened the value, or 0 outside one, so an apostrophe inside
    // double quotes closes nothing.
    char quote = 0;
    for (qsizetype i = from; i < end; ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            // Only a quote opening a value (after "=") quotes.
            qsizetype j = i - 1;
            while (j >= from && (text[j] == ' ' || text[j] == '\t' || text[j] == '\n' || text[j] == '\r'))
                --j;
            if (j >= from && text[j] == '=')
                quote = c;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return end;
}

// The "</name" that ends a text-holding element, or `end`.
qsizetype closingTag(const char* text, qsizetype from, qsizetype end, const char* name, qsizetype nameLength)
{
    for (qsizetype i = find(text, from, end, "</"); i < end; i = find(text, i + 2, end, "</")) {
        // The byte after the name must not continue it: "</scripts>" does not end a script
        // element, but "</script" at the very end of the text does.
        if (i + 2 + nameLength <= end &&
            equalsNoCase(text + i + 2, nameLength, std::string_view(name, size_t(nameLength))) &&
            (i + 2 + nameLength == end || !isNameChar(text[i + 2 + nameLength])))
            return i;
    }
    return end;
}

}  // namespace

QByteArray markElements(const char* text, qsizetype length)
{
    // A mark takes 19 bytes plus the digits of its offset, so the 26 reserved below allow seven
    // digits. 4000 bytes of input reserve 6664; a low guess only costs a reallocation.
    QByteArray out;
    // About one start tag every 40 bytes on a typical page.
    out.reserve(length + length / 40 * 26 + 64);
    qsizetype copied = 0;
    qsizetype i = 0;
    while (i < length) {
        const void* hit = std::memchr(text + i, '<', size_t(length - i));
        if (!hit)
            break;
        const qsizetype open = static_cast<const char*>(hit) - text;
        const qsizetype next = open + 1;
        if (next >= length)
            break;
        const char c = text[next];
        if (c == '!') {
            if (length - next >= 3 && text[next + 1] == '-' && text[next + 2] == '-') {
                const qsizetype close = find(text, next + 3, length, "-->");
                i = close == length ? length : close + 3;
            } else {
                i = tagEnd(text, next, length);
            }
            continue;
        }
        if (c == '?' || c == '/') {
            i = tagEnd(text, next, length);
            continue;
        }
        // A "<" before anything else, as in "a < b", is plain text, so only that one byte is
        // passed.
        if (!isAsciiLetter(c)) {
            i = next;
            continue;
        }
        qsizetype nameEnd = next;
        while (nameEnd < length && isNameChar(text[nameEnd]))
            ++nameEnd;
        // For "<p>Hi</p>" this writes "<p", the mark with offset 0 follows, and ">Hi</p>" waits
        // for the final append.
        out.append(text + copied, nameEnd - copied);
        out.append(' ');
        out.append(kOffsetAttribute);
        out.append("=\"");
        out.append(QByteArray::number(open));
        out.append('"');
        copied = nameEnd;
        i = tagEnd(text, nameEnd, length);
        // The element's own tag is marked already. Scanning resumes at the "<" of its end tag,
        // which the "/" case above then passes.
        if (holdsText(text + next, nameEnd - next))
            i = closingTag(text, i, length, text + next, nameEnd - next);
    }
    out.append(text + copied, length - copied);
    return out;
}

}  // namespace orr::preview
