// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/ShowDialog.h"

#include <QString>
#include <optional>

namespace orr::tags {

// "Insert Inline Image": an image tag, optionally linked, or only its attributes.
class ImageDialog;
extern template void showDialog<ImageDialog>(const DialogContext& context);
// "Video": the clip an image tag is to carry; writes nothing into the document.
class VideoDialog;
extern template void showDialog<VideoDialog>(const DialogContext& context);
// The video dialog opened from the image dialog: the clip's attributes, or
// nothing when it was cancelled.
std::optional<QString> askVideoAttributes(const DialogContext& context);

}  // namespace orr::tags
