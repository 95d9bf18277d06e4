// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DateFormat.h"

#include <QtTest>

using namespace orr::ui;

// Checks the long date and both forms of the 12-hour time against fixed texts, with the date and
// the time of each row formatted separately.
class TestDateFormat : public QObject {
    Q_OBJECT
private slots:
    void formats_data()
    {
        // clang-format off
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("longHour");
        QTest::addColumn<QString>("shortHour");
        // The hour 21 becomes 9 PM, padded to 09 only in the long form. The day is padded too, and
        // the date ends in a space.
        QTest::newRow("evening") << QDateTime(QDate(1997, 3, 7), QTime(21, 5))
                                 << "March 07, 1997 " << "09:05 PM" << "9:05 PM";
        QTest::newRow("morning") << QDateTime(QDate(1997, 3, 5), QTime(9, 7))
                                 << "March 05, 1997 " << "09:07 AM" << "9:07 AM";
        // Hour 0 is written as 12 AM and hour 12 as 12 PM. Both forms agree here because 12 needs
        // no padding.
        QTest::newRow("midnight") << QDateTime(QDate(2026, 12, 31), QTime(0, 0))
                                  << "December 31, 2026 " << "12:00 AM" << "12:00 AM";
        QTest::newRow("noon") << QDateTime(QDate(2026, 1, 1), QTime(12, 30))
                              << "January 01, 2026 " << "12:30 PM" << "12:30 PM";
        // clang-format on
    }
    void formats()
    {
        QFETCH(QDateTime, when);
        QFETCH(QString, date);
        QFETCH(QString, longHour);
        QFETCH(QString, shortHour);
        QCOMPARE(formatLongDate(when.date()), date);
        QCOMPARE(formatTime12(when.time(), true), longHour);
        QCOMPARE(formatTime12(when.time(), false), shortHour);
    }
};

// Formatting needs no window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestDateFormat)
#include "tst_dateformat.moc"
