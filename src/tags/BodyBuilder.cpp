// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/BodyBuilder.h"

#include "document/Search.h"
#include "tags/AttributeText.h"

#include <QCoreApplication>

namespace orr::tags {

namespace {

// The message shown when the page has no BODY tag.
struct Texts {
    // Gives this plain struct a static tr() in the named translation context, so no QObject is
    // needed to translate the message.
    Q_DECLARE_TR_FUNCTIONS(orr::tags::BodyBuilder)
};

// Empty digits give an empty string, so a colour left blank drops its attribute altogether;
// "FF0000" goes to quotedAttribute as "#FF0000". The digits are not checked here.
QString colourAttribute(QStringView name, const QString& digits)
{
    return digits.isEmpty() ? QString() : quotedAttribute(name, QLatin1Char('#') + digits);
}

constexpr QByteArrayView kBodyStart = "<BODY";

}  // namespace

BuildResult buildBodyAttributes(const BodyFields& fields)
{
    return BuildResult::success(
        quotedAttribute(u"BACKGROUND", fields.image) + colourAttribute(u"BGCOLOR", fields.background) +
        colourAttribute(u"TEXT", fields.text) + colourAttribute(u"LINK", fields.link) +
        colourAttribute(u"VLINK", fields.visitedLink) + colourAttribute(u"ALINK", fields.activeLink));
}

QString noBodyTagMessage()
{
    return Texts::tr("This document has no <BODY tag for the attributes.");
}

std::optional<qint64> locateBodyAttributes(const char* text, qint64 length, qint64 caret,
                                           document::SearchState& search, ui::TextEncoding enc)
{
    // Find Next afterwards looks for "<BODY" too, upwards.
    search.findString = QString::fromLatin1(kBodyStart);
    // The same needle is kept as text and as bytes, and the two must stay equal.
    search.findText = kBodyStart.toByteArray();
    // A "<BODY" right at the caret that an earlier Find selected still counts.
    search.findFirstTime = true;
    search.findDirection = document::Direction::Down;
    const document::FindOutcome down = document::findNext(text, length, caret, search, enc);
    // The upward search starts at the downward match, or at the caret when there is none.
    const qint64 from = down.found ? down.matchStart : caret;
    search.findDirection = document::Direction::Up;
    const document::FindOutcome up = document::findNext(text, length, from, search, enc);
    // With no match above, the downward result stands; if that failed too, its negative matchStart
    // becomes the empty return.
    const qint64 start = up.found ? up.matchStart : down.matchStart;
    if (start < 0)
        return std::nullopt;
    // A match at byte 20 gives 25, just past the five bytes of "<BODY".
    return start + kBodyStart.size();
}

}  // namespace orr::tags
