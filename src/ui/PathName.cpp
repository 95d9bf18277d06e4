// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PathName.h"

#include <dirent.h>
#include <sys/stat.h>

namespace orr::ui {

namespace {

// Converts paths between the system's bytes and QString without loss, and finds files whose names
// have already lost bytes. Decoding copies valid UTF-8 in runs and turns each other byte into an
// escape, so 0xFF becomes U+DCFF; encoding reverses this. The search for a lost name decodes
// folder entries the same way and compares them with escapes and U+FFFD made equal.
constexpr char16_t kEscapeBase = 0xDC00;
constexpr char16_t kReplacement = 0xFFFD;

// Bytes below 0x80 are valid by themselves, so escapes only span U+DC80 to U+DCFF.
bool isEscape(QChar c)
{
    return c.unicode() >= kEscapeBase + 0x80 && c.unicode() <= kEscapeBase + 0xFF;
}

bool isContinuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at `at`, or 0.
int sequenceLength(const QByteArray& bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;  // no overlong forms
        if (lead == 0xED)
            high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;  // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    // Only the second byte has a range that depends on the lead: E0 80 80 fails here because 0x80
    // is below 0xA0. The size test comes first so that a cut-off sequence is not read past its
    // end.
    if (at + length > bytes.size() || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if (!isContinuation(byte(at + i)))
            return 0;
    }
    return length;
}

// The same text with each escaped byte and each U+FFFD counted alike.
QString comparable(QString text)
{
    for (QChar& c : text) {
        if (isEscape(c))
            c = QChar(kReplacement);
    }
    return text;
}

}  // namespace

QString decodePath(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    qsizetype runStart = 0;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const int length = sequenceLength(bytes, at);
        if (length > 0) {
            at += length;
            continue;
        }
        // Flushes the valid run before the bad byte, then restarts just after it: "a", 0xFF, "b"
        // gives "a", U+DCFF, "b".
        out += QString::fromUtf8(bytes.constData() + runStart, at - runStart);
        out += QChar(char16_t(kEscapeBase + static_cast<unsigned char>(bytes[at])));
        runStart = ++at;
    }
    out += QString::fromUtf8(bytes.constData() + runStart, at - runStart);
    return out;
}

QByteArray encodePath(const QString& path)
{
    QByteArray out;
    out.reserve(path.size());
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        // A low surrogate after a high one is half of a real character, not an escape: U+1F480 is
        // D83D DC80.
        if (!isEscape(path[i]) || (i > 0 && path[i - 1].isHighSurrogate()))
            continue;
        out += QStringView(path).mid(runStart, i - runStart).toUtf8();
        out += char(path[i].unicode() - kEscapeBase);
        runStart = i + 1;
    }
    out += QStringView(path).mid(runStart).toUtf8();
    return out;
}

QString displayPath(const QString& path)
{
    return comparable(path);
}

QString existingPath(const QString& path)
{
    struct stat st {};
    // A name may really contain U+FFFD, so a path that exists as given is kept.
    if (!path.contains(QChar(kReplacement)) || ::stat(encodePath(path).constData(), &st) == 0)
        return path;
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return path;
    // Parent folders may have lost bytes too, so they are resolved first, up to the root.
    const QString folder = slash == 0 ? QStringLiteral("/") : existingPath(path.left(slash));
    const QString wanted = comparable(path.mid(slash + 1));
    DIR* listing = ::opendir(encodePath(folder).constData());
    if (!listing)
        return path;
    QString found;
    int matches = 0;
    while (const dirent* entry = ::readdir(listing)) {
        const QString name = decodePath(QByteArray(entry->d_name));
        if (comparable(name) == wanted) {
            found = name;
            ++matches;
        }
    }
    ::closedir(listing);
    // Names differing only in an invalid byte, such as 0xFE and 0xFF, compare equal; with two
    // candidates no choice is made.
    if (matches != 1)
        return path;
    return (folder.endsWith(u'/') ? folder : folder + u'/') + found;
}

}  // namespace orr::ui
