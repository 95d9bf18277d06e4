// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/ImageBuilder.h"

#include <optional>

// The image dialog's fields, and the video dialog's under it, read back from
// an image on the page: <IMG SRC=...> or <FIG SRC=...>, alone or as the
// whole content of <A HREF="...">...</A>. Nothing for anything else.
//
// SRC comes back split after its last "/": the folder field keeps the
// builder's prefix (a folder typed as "img" reads back as "img/") and the file
// field what follows. The alignment, map and video texts in the fields are
// those the builder takes, from the page's values. Values the builder writes
// unquoted (the sizes, the alignment, the video's start and loop) end at
// their first blank, except the video start "FileOpen and MouseOver", which
// the dialog itself writes; a quoted value ends at its first double quote.
// An attribute written with an empty value (" START=") reads as empty before
// the one after it, so a bare value that begins with an image attribute's
// name and "=", or is CONTROLS or ISMAP, reads as two.
namespace orr::tags {

struct ImageElement {
    ImageFields fields;
    // The map check boxes and name, as fields.map was made from.
    bool ismap = false;
    bool usemap = false;
    QString mapName;
    // The video dialog's fields, when the tag has a DYNSRC.
    std::optional<VideoFields> video;
};

std::optional<ImageElement> readImage(const QString& element);

}  // namespace orr::tags
