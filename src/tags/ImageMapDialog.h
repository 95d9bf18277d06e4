// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orr::tags {

struct DialogContext;

// The client-side image map dialog: a map written one area at a time.
void showImageMapDialog(const DialogContext& context);

}  // namespace orr::tags
