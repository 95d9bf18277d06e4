// SPDX-License-Identifier: GPL-3.0-or-later
// Placeholder until the search engine lands.
#pragma once

#include <QByteArray>
#include <QString>

namespace orr::document {

struct SearchState {
    QByteArray findText;
    int findMatchCase = 0;
    int findDirection = 0;
    bool findFirstTime = false;
    qint64 findLastPos = 0;
    int findEnded = 0;
    int replaceCount = 0;
    QString replaceReport;
};

}  // namespace orr::document
