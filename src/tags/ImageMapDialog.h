// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/ShowDialog.h"

namespace orr::tags {

// The client-side image map dialog: a map written one area at a time.
class ImageMapDialog;
extern template void showDialog<ImageMapDialog>(const DialogContext& context);

}  // namespace orr::tags
