// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace orr::ui {

// The program's settings file in the profile ("INI") format: "[Section]" lines open sections,
// "key=value" lines are their entries, lines starting with ";" are comments. The file is UTF-8.
class ProfileFile {
public:
    // Told when a write fails on the file itself (not for a name or value that cannot be stored),
    // with the file's path and the reason.
    using WriteFailure = std::function<void(const QString& path, const QString& reason)>;

    explicit ProfileFile(QString path, WriteFailure onWriteFailure = {});
    const QString& path() const;

    // Value of key in section, or `fallback` when the key, the section or the file is missing.
    // Section and key names compare without regard to ASCII letter case; blanks around names and
    // values are trimmed; the first matching entry wins, and a section that appears more than once
    // is read as one. At most the first 254 characters of a value are returned.
    QString readString(const QString& section, const QString& key, const QString& fallback) const;
    // The same entry's value as written: everything after its "=", blanks kept and nothing cut, so
    // that a value writeString stored reads back unchanged.
    QString readWrittenValue(const QString& section, const QString& key, const QString& fallback) const;

    // Replaces the whole value of the first matching entry where it stands (its key spelling, the
    // blanks before "=" and its line end are kept; everything after "=" is the new value), or adds "key=value" after the section's last entry,
    // or adds the section at the end of the file (creating it). Every other line is kept byte for
    // byte; new lines end in CR LF. The file is replaced atomically and keeps its permissions.
    // Returns false, leaving the file as it was, when it could not be read or written, when the
    // file or its folder carries no write permission for anyone, or when the names or the value
    // could not be read back as written (a line break anywhere, "=" or a leading "[" or ";" in
    // the key, "]" in the section, blanks around either name, an empty key).
    bool writeString(const QString& section, const QString& key, const QString& value);

    // Whether a value written now reads back unchanged: no line break, no blanks at either end,
    // no more characters than a lookup returns.
    static bool readsBackUnchanged(const QString& value);

private:
    bool failed(const QString& reason) const;

    QString m_path;
    WriteFailure m_onWriteFailure;
};

// The line scan: reads the file line by line; a line belongs to key K when its first characters
// equal K (ASCII case ignored); its value is the rest of the line after the character that follows
// K (normally "="), untrimmed. Sections are not considered; the last matching line wins.
struct LineScanResult {
    bool fileFound = false;
    std::optional<QString> value;
};
LineScanResult scanKey(const QString& path, const QString& key);

// Numbers as the program writes them: decimal, preceded by "-" when negative, else by one blank
// (" 1065", "-60", " 0").
QString formatNumber(long long n);

// The numeric value of the leading number in the text (sign, digits, optional decimal fraction
// rounded half to even), ignoring leading blanks; text that does not begin with a number reads as
// 0. Returns nothing when the value does not fit an int (the caller then keeps its
// previous value).
std::optional<int> readInteger(const QString& text);

}  // namespace orr::ui
