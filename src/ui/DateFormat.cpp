// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DateFormat.h"

#include <array>

namespace orr::ui {

// Builds date and time text from fixed English words and zero-padded numbers, so the result does
// not follow the user's locale.
QString formatLongDate(const QDate& date)
{
    static constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                            "May",       "June",     "July",     "August",
                                                            "September", "October",  "November", "December"};
    // Months count from 1, the table from 0; the date must be valid, as an invalid QDate gives
    // month 0.
    return QStringLiteral("%1 %2, %3 ")
        .arg(QLatin1String(kMonths[date.month() - 1]))
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString formatTime12(const QTime& time, bool twoDigitHour)
{
    int hour = time.hour() % 12;
    // Hours 0 and 12 both leave 0; 13:05 gives "1:05 PM" or "01:05 PM".
    if (hour == 0)
        hour = 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hour, twoDigitHour ? 2 : 1, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? QLatin1String("AM") : QLatin1String("PM"));
}

}  // namespace orr::ui
