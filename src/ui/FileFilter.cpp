// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FileFilter.h"

#include <QCoreApplication>

namespace orr::ui {

namespace {

// Prepares "|"-separated filter lists for Qt, with display texts at even places and patterns at
// odd ones. The texts can first be swapped for translated ones; then each pair becomes one name
// filter, its ";"-separated patterns rewritten with blanks between them.
QString qtPatterns(const QString& patterns)
{
    QStringList out;
    for (const QString& raw : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString pattern = raw.trimmed();
        if (pattern == QLatin1String("*.*") || pattern == QLatin1String("*")) {
            out << QStringLiteral("*");
            continue;
        }
        out << pattern;
        const QString upper = pattern.toUpper();
        const QString lower = pattern.toLower();
        // "*.Htm" gains "*.HTM" and "*.htm", but "*.htm" only "*.HTM"; a pattern without letters
        // gains nothing.
        if (upper != pattern)
            out << upper;
        if (lower != pattern && lower != upper)
            out << lower;
    }
    return out.join(QLatin1Char(' '));
}

}  // namespace

QString translatedFilterList(const char* context, const char* filterList)
{
    QStringList parts = QString::fromUtf8(filterList).split(QLatin1Char('|'));
    const QStringList translated = QCoreApplication::translate(context, filterList).split(QLatin1Char('|'));
    if (translated.size() != parts.size())
        return parts.join(QLatin1Char('|'));
    for (qsizetype i = 0; i < parts.size(); i += 2)
        parts[i] = translated.at(i);
    return parts.join(QLatin1Char('|'));
}

QStringList toQtNameFilters(const QString& filterList)
{
    const QStringList parts = filterList.split(QLatin1Char('|'));
    QStringList filters;
    // "Pages|*.htm;*.html" gives "Pages (*.htm *.HTM *.html *.HTML)"; a last text without a
    // pattern is left out.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + QStringLiteral(" (") + qtPatterns(parts[i + 1]) + QLatin1Char(')');
    return filters;
}

}  // namespace orr::ui
