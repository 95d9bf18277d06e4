// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

namespace orr::ui {

// "mmmm dd, yyyy ": English month name, two-digit day, year, one trailing blank.
QString formatLongDate(const QDate& date);
// "hh:mm AM/PM" (two-digit hour) or "h:mm AM/PM"; 12 for noon and midnight.
QString formatTime12(const QTime& time, bool twoDigitHour);

}  // namespace orr::ui
