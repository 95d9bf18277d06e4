// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/CheckResult.h"
#include "document/OwnChecks.h"

#include <QByteArray>
#include <QString>

namespace orr::document {

// What one check reads: a copy of the text, how its bytes are encoded, and
// the folder of its file (empty for a page never saved).
struct CheckRequest {
    QByteArray page;
    bool windows1252 = false;
    QString folder;
};

// More results than a person reads; the rest are counted off.
inline constexpr int kMaxCheckResults = 1000;

// The whole check: the HTML library's findings in the program's words and
// our own checks, in text order, each with its span, line and column. Safe
// on any thread.
CheckReport checkPage(const CheckRequest& request, const FileExists& exists);
CheckReport checkPage(const CheckRequest& request);

}  // namespace orr::document
