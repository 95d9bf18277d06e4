// SPDX-License-Identifier: GPL-3.0-or-later
#include "Figure.h"

#include <QStringList>

#include <algorithm>

namespace orr::bench {

namespace {

// The header and the data lines both go through here, so the columns line up. Padding never cuts:
// a name longer than 30 characters pushes the rest of its line to the right.
QString row(const QString& name, const QString& size, const QString& median, const QString& baseline,
            const QString& ratio, const QString& frames, const QString& target, const QString& verdict)
{
    return name.leftJustified(30) + size.rightJustified(6) + median.rightJustified(12) +
           baseline.rightJustified(12) + ratio.rightJustified(9) + frames.rightJustified(8) +
           target.rightJustified(14) + QStringLiteral("  ") + verdict;
}

QString basisName(Basis basis)
{
    switch (basis) {
    case Basis::Ratio:
        return QStringLiteral("ratio");
    case Basis::Frame:
        return QStringLiteral("frame");
    case Basis::Limit:
        return QStringLiteral("limit");
    }
    return {};
}

QString value(const Figure& f, double v)
{
    return QString::number(v, 'f', f.megabytes ? 1 : 6);
}

}  // namespace

Basis Figure::basis() const
{
    // With a ratio target as well, the bound takes over only once it is reached. Under a target of
    // 10 and a bound of 1 s, a median of 1.2 s is judged by the limit and is over, while 0.4 s
    // against a baseline of 0.1 s goes on to the ratio, 4, and passes.
    if (limitSeconds > 0 && (targetRatio <= 0 || median >= limitSeconds))
        return Basis::Limit;
    // What the target allows is less than a frame: a baseline of 0.001 s at a ratio of 1.5 allows
    // 0.0015 s, so one frame of 0.016 s judges instead.
    if (targetRatio > 0 && !megabytes && baseline * targetRatio < kFrameSeconds)
        return Basis::Frame;
    return Basis::Ratio;
}

bool Figure::withinTarget() const
{
    // ratio() gives 0 for a baseline of 0, which would meet every ratio target, so a missing
    // baseline has to fail here first.
    if (!failure.isEmpty() || baseline <= 0)
        return false;
    switch (basis()) {
    case Basis::Limit:
        return median < limitSeconds;
    case Basis::Frame:
        return median <= kFrameSeconds;
    case Basis::Ratio:
        // A figure with neither a ratio target nor a bound ends up here and passes: it is only
        // reported.
        return targetRatio <= 0 || ratio() <= targetRatio;
    }
    return false;
}

double median(QList<double> values)
{
    // No runs give 0, and as a baseline that 0 keeps withinTarget() from passing the figure.
    if (values.isEmpty())
        return 0;
    // The list is a copy, so the caller's runs keep their order. With 4, 1, 3, 2 the two middle
    // values 2 and 3 give 2.5; an odd count takes the middle one as it is.
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

QString tableHeader()
{
    return row(QStringLiteral("figure"), QStringLiteral("MB"), QStringLiteral("median s"),
               QStringLiteral("baseline s"), QStringLiteral("ratio"), QStringLiteral("frames"),
               QStringLiteral("target"), QStringLiteral("verdict (by)"));
}

QString tableLine(const Figure& f)
{
    // The targets are put together before the early returns, so a failed line still shows what was
    // asked, such as "<= 1.5, <0.016s".
    QStringList bounds;
    if (f.targetRatio > 0)
        bounds << QStringLiteral("<= ") + QString::number(f.targetRatio, 'g', 3);
    if (f.limitSeconds > 0)
        bounds << QStringLiteral("<") + QString::number(f.limitSeconds) + QStringLiteral("s");
    const QString target = bounds.join(QStringLiteral(", "));
    const QString none = QStringLiteral("-");
    if (!f.notYet.isEmpty())
        return row(f.name, f.sizeMb, none, none, none, none, target, QStringLiteral("not yet: ") + f.notYet);
    if (!f.failure.isEmpty())
        return row(f.name, f.sizeMb, none, none, none, none, target, QStringLiteral("failed: ") + f.failure);
    // Both numbers, whichever judged: the ratio, and the time in frames.
    const QString frames = f.megabytes ? none : QString::number(f.median / kFrameSeconds, 'f', 2);
    const QString verdict = f.withinTarget() ? QStringLiteral("ok") : QStringLiteral("over");
    return row(f.name, f.sizeMb, value(f, f.median), value(f, f.baseline), QString::number(f.ratio(), 'f', 2),
               frames, target, verdict + QStringLiteral(" (") + basisName(f.basis()) + u')');
}

}  // namespace orr::bench
