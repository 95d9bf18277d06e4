// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orr::tags {

struct DialogContext;

// "Insert HyperText": a text link to a URL.
void showLinkTextDialog(const DialogContext& context);
// "Anchor": a named anchor, or a link to one.
void showAnchorDialog(const DialogContext& context);
// "MailTo:": an address block with a mail link.
void showMailtoDialog(const DialogContext& context);

}  // namespace orr::tags
