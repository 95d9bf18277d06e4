// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/ShowDialog.h"

namespace orr::tags {

// "Insert Inline Image": an image tag, optionally linked, or only its attributes.
class ImageDialog;
extern template void showDialog<ImageDialog>(const DialogContext& context);
// "Video", opened from the image dialog: the clip the next image tag carries
// (state.VideoAttributes); writes nothing into the document.
class VideoDialog;
extern template void showDialog<VideoDialog>(const DialogContext& context);

}  // namespace orr::tags
