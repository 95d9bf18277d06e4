// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QList>

namespace orr::bench {

// One frame: what a keystroke or a jump may take to show, and what a step
// too small for its ratio to mean anything is judged by.
inline constexpr double kFrameSeconds = 0.016;

// What decided a figure's verdict.
enum class Basis {
    Ratio,  // the ratio to the baseline, against the target ratio
    Frame,  // the time against one frame: the baseline is too small for a ratio to tell
    Limit,  // the absolute bound
};

// One line of the report: the median of the runs next to the median of the
// baseline runs over the same bytes.
struct Figure {
    QString name;
    QString sizeMb;  // "-" when the figure has no document size
    double median = 0;
    double baseline = 0;
    double limitSeconds = 0;  // an absolute bound as well, when above 0
    double targetRatio = 0;   // 0: no ratio target, only the absolute bound
    QString failure;          // why the figure could not be taken; empty when it was
    QString notYet;           // what the figure waits for, while the feature is not built
    bool megabytes = false;   // the values are megabytes, not seconds

    double ratio() const { return baseline > 0 ? median / baseline : 0; }
    // A time whose baseline is so small that the target ratio allows less
    // than a frame (open 1 MB at 61 times a baseline of 0.12 ms) is judged by
    // the frame instead: no user sees the difference. Otherwise, and for
    // megabytes, the ratio judges. An absolute bound holds in either case.
    Basis basis() const;
    bool withinTarget() const;
};

double median(QList<double> values);

QString tableHeader();
QString tableLine(const Figure& figure);

}  // namespace orr::bench
