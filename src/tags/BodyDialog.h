// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace orr::document {
struct SearchState;
}

namespace orr::tags {

struct DialogContext;

// "Background/BGColor". While a new document is being made
// (bodyForNewDocument 1) it only gives the attributes back for its skeleton;
// otherwise it writes them right after the document's "<BODY", found with
// the search routine, and leaves the caret after them. A document without
// "<BODY" gets a message and nothing. The attributes on OK; nothing on Cancel.
std::optional<QString> showBodyDialog(const DialogContext& context, document::SearchState& search,
                                      int bodyForNewDocument);
// Opened on a BODY tag of the page (the context's `edited`), it rewrites
// that tag's colours and background in place instead.

}  // namespace orr::tags
