// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace orr::shell {

// Where the browser preview of an unnamed document is written: a folder of
// its own, made on the first request, whose files go when the program ends.
class PreviewFiles {
public:
    QString pathFor(int entry);

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

}  // namespace orr::shell
