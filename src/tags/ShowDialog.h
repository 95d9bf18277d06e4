// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orr::tags {

struct DialogContext;

// Opens the tag dialog `Dialog` on the context, centred and modal, until it
// closes. Each form's own source instantiates it, so its class stays there.
template <class Dialog>
void showDialog(const DialogContext& context);

}  // namespace orr::tags
