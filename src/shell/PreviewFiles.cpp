// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PreviewFiles.h"

#include <QDir>

namespace orr::shell {

QString PreviewFiles::pathFor(int entry)
{
    // Qt fills in the X's at random, so programs running side by side get separate folders.
    if (!dir_)
        dir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/orrinta-preview-XXXXXX"));
    // Entry 3 gets Untitled-3.htm on every call.
    return dir_->filePath(QStringLiteral("Untitled-") + QString::number(entry) + QStringLiteral(".htm"));
}

}  // namespace orr::shell
