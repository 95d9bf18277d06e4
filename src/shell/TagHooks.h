// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/TagMenus.h"

#include <QString>
#include <functional>

namespace orr::document {
class DocumentWindow;
}

namespace orr::ui {
class Platform;
}

namespace orr::shell {

// The hooks through which the tag rows of a document window's menus and of
// the toolbar write into `target` and open the dialogs of the registry
// through `openDialog`.
document::TagMenuHooks tagMenuHooks(ui::Platform& platform, std::function<void(const QString&)> openDialog,
                                    document::DocumentWindow& target);

}  // namespace orr::shell
