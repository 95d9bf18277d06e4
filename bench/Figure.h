// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QList>

namespace orr::bench {

// One line of the report: the median of the runs next to the median of the
// baseline runs over the same bytes.
struct Figure {
    QString name;
    QString sizeMb;           // "-" when the figure has no document size
    double median = 0;
    double baseline = 0;
    double limitSeconds = 0;  // an absolute bound as well, when above 0
    double targetRatio = 0;   // 0: no ratio target, only the absolute bound
    QString failure;          // why the figure could not be taken; empty when it was
    QString notYet;           // what the figure waits for, while the feature is not built
    bool megabytes = false;   // the values are megabytes, not seconds

    double ratio() const { return baseline > 0 ? median / baseline : 0; }
    bool withinTarget() const;
};

double median(QList<double> values);

QString tableHeader();
QString tableLine(const Figure& figure);

}  // namespace orr::bench
