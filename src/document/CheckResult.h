// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

namespace orr::document {

enum class CheckLevel { Error, Warning, Advice };

// One finding of the page check, at byte offsets [start, end) of the text
// that was checked; line and column count from 1, the column in characters.
struct CheckResult {
    CheckLevel level = CheckLevel::Warning;
    qint64 start = 0;
    qint64 end = 0;
    int line = 1;
    int column = 1;
    QString message;
};

struct CheckReport {
    std::vector<CheckResult> results;  // in text order
    bool filesSkipped = false;         // the page has no folder yet: local files were not looked for
    bool truncated = false;            // more results than are kept
};

// "Error", "Warning" or "Advice".
QString levelName(CheckLevel level);

}  // namespace orr::document
