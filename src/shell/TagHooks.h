// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/TagMenus.h"

namespace orr::document {
class DocumentWindow;
}

namespace orr::shell {

class App;

// The hooks through which the tag rows of a document window's menus and of
// the toolbar write into `target` and open the dialogs of the registry.
document::TagMenuHooks tagMenuHooks(App& app, document::DocumentWindow& target);

}  // namespace orr::shell
