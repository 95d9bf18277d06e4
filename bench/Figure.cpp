// SPDX-License-Identifier: GPL-3.0-or-later
#include "Figure.h"

#include <QStringList>

#include <algorithm>

namespace orr::bench {

namespace {

// Judges measured figures against their bounds and lays them out as a fixed-width text table. The
// heading and the figures pass through the same layout function, which keeps their columns
// aligned. Text wider than its column is not cut but pushes the rest of the line to the right.
QString row(const QString& name, const QString& size, const QString& median, const QString& baseline,
            const QString& ratio, const QString& target, const QString& verdict)
{
    return name.leftJustified(30) + size.rightJustified(6) + median.rightJustified(12)
        + baseline.rightJustified(12) + ratio.rightJustified(9) + target.rightJustified(14)
        + QStringLiteral("  ") + verdict;
}

QString value(const Figure& f, double v)
{
    return QString::number(v, 'f', f.megabytes ? 1 : 6);
}

}  // namespace

bool Figure::withinTarget() const
{
    // The ratio may equal its target, but the median must stay below the limit; a bound of 0 is
    // skipped. Without a baseline above 0, ratio() returns 0 and would meet any target, so that is
    // ruled out first.
    return failure.isEmpty() && baseline > 0 && (targetRatio <= 0 || ratio() <= targetRatio)
        && (limitSeconds <= 0 || median < limitSeconds);
}

// The list is a copy, so sorting leaves the caller's order alone. 4, 1, 10, 2 gives (2 + 4) / 2 =
// 3.
double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

QString tableHeader()
{
    return row(QStringLiteral("figure"), QStringLiteral("MB"), QStringLiteral("median s"),
               QStringLiteral("baseline s"), QStringLiteral("ratio"), QStringLiteral("target"),
               QStringLiteral("verdict"));
}

QString tableLine(const Figure& f)
{
    QStringList bounds;
    if (f.targetRatio > 0)
        bounds << QStringLiteral("<= ") + QString::number(f.targetRatio, 'g', 3);
    if (f.limitSeconds > 0)
        bounds << QStringLiteral("<") + QString::number(f.limitSeconds) + QStringLiteral("s");
    const QString target = bounds.join(QStringLiteral(", "));
    // Checked before `failure`, so a figure with both texts is shown as not yet built.
    if (!f.notYet.isEmpty())
        return row(f.name, f.sizeMb, QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"), target,
                   QStringLiteral("not yet: ") + f.notYet);
    if (!f.failure.isEmpty())
        return row(f.name, f.sizeMb, QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"), target,
                   QStringLiteral("failed: ") + f.failure);
    return row(f.name, f.sizeMb, value(f, f.median), value(f, f.baseline), QString::number(f.ratio(), 'f', 2),
               target, f.withinTarget() ? QStringLiteral("ok") : QStringLiteral("over"));
}

}  // namespace orr::bench
