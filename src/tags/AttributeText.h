// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace orr::tags {

// Line break the builders write.
inline constexpr QStringView kCrLf = u"\r\n";

// " NAME=value", or empty when the value is empty. The value is written
// exactly as typed: users type HTML here, so nothing is trimmed or escaped.
QString attribute(QStringView name, const QString& value);
// " NAME=\"value\"", or empty when the value is empty.
QString quotedAttribute(QStringView name, const QString& value);

// A URL field still holding the "http://" it is pre-filled with counts as empty.
inline constexpr QStringView kUrlPrefill = u"http://";
bool isEmptyUrl(const QString& url);

// The six upper-case hexadecimal digits of a colour, red, green, blue.
// `value` is the 24-bit colour value of the colour dialog: low byte red,
// middle byte green, high byte blue.
QString colourText(unsigned value);
// The same value from red, green and blue.
unsigned colourValue(int red, int green, int blue);

// The prefix written before a file name for the folder it will live in on
// the server: empty stays empty, a trailing "/" is kept, a trailing "\"
// becomes "/", anything else gets "/" appended.
QString normaliseDirectoryPrefix(const QString& directory);

}  // namespace orr::tags
