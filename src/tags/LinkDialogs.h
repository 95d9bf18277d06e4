// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/ShowDialog.h"

namespace orr::tags {

// "Insert HyperText": a text link to a URL.
class LinkTextDialog;
extern template void showDialog<LinkTextDialog>(const DialogContext& context);
// "Anchor": a named anchor, or a link to one.
class AnchorDialog;
extern template void showDialog<AnchorDialog>(const DialogContext& context);
// "MailTo:": an address block with a mail link.
class MailtoDialog;
extern template void showDialog<MailtoDialog>(const DialogContext& context);

}  // namespace orr::tags
