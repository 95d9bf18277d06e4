// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orr::tags {

struct DialogContext;

// "Insert Inline Image": an image tag, optionally linked, or only its attributes.
void showImageDialog(const DialogContext& context);
// "Video", opened from the image dialog: the clip the next image tag carries
// (state.VideoAttributes); writes nothing into the document.
void showVideoDialog(const DialogContext& context);

}  // namespace orr::tags
