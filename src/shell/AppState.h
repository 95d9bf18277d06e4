// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orr::shell {

// Program-wide values of the shell that outlive the dialogs setting them.
struct ShellState {
    int BodyForNewDocument = 0;
    QString NewDocumentTitle;
    QString BodyAttributes;
    QString LastDialogFile;
    int ToolboxOn = 0;
};

}  // namespace orr::shell
