// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/AttributeText.h"

namespace orr::tags {

// Turns dialog values into pieces of HTML text. The functions keep no state and depend only on
// their arguments. The two attribute functions put a blank in front of their result, so a caller
// can append them one after another, and an empty one leaves no gap.
QString attribute(QStringView name, const QString& value)
{
    if (value.isEmpty())
        return {};
    return QLatin1Char(' ') + name.toString() + QLatin1Char('=') + value;
}

QString quotedAttribute(QStringView name, const QString& value)
{
    if (value.isEmpty())
        return {};
    return QLatin1Char(' ') + name.toString() + QLatin1String("=\"") + value + QLatin1Char('"');
}

bool isEmptyUrl(const QString& url)
{
    return url.isEmpty() || url == kUrlPrefill;
}

QString colourText(unsigned value)
{
    // For 0x0080FF the low byte FF is red, 80 is green and 00 is blue, giving "FF8000"; zero
    // padding keeps each part at two digits.
    const unsigned red = value & 0xFF;
    const unsigned green = (value >> 8) & 0xFF;
    const unsigned blue = (value >> 16) & 0xFF;
    return QStringLiteral("%1%2%3")
        .arg(red, 2, 16, QLatin1Char('0'))
        .arg(green, 2, 16, QLatin1Char('0'))
        .arg(blue, 2, 16, QLatin1Char('0'))
        .toUpper();
}

unsigned colourValue(int red, int green, int blue)
{
    // Masking keeps a part out of its neighbour's byte: 256 becomes 0.
    return unsigned(red & 0xFF) | unsigned(green & 0xFF) << 8 | unsigned(blue & 0xFF) << 16;
}

QString normaliseDirectoryPrefix(const QString& directory)
{
    if (directory.isEmpty() || directory.endsWith(QLatin1Char('/')))
        return directory;
    if (directory.endsWith(QLatin1Char('\\')))
        return directory.left(directory.size() - 1) + QLatin1Char('/');
    return directory + QLatin1Char('/');
}

}  // namespace orr::tags
