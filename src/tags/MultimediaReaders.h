// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/MultimediaBuilders.h"

#include <optional>
#include <vector>

// The sound, embedded item, applet, parameter and marquee dialogs' fields
// read back from the page: what their builders write, and hand-written
// markup of the same shape. Nothing when the element is not that kind.
//
// A list's choice comes back as the text its builder takes (" LOOP=3",
// " ALIGN=Left", " BEHAVIOR=Slide"), with the page's value. Values the
// builders write unquoted (sizes, spaces, the loop, the marquee's colour)
// end at the first blank, and a quoted value ends at its first double quote,
// so such values do not come back whole; nor does a parameter's value with a
// blank when its name is empty, as the two then read as one unquoted value.
// A builder writes " LOOP=" (or " NAME=", " VALUE=") for a box left empty,
// so a bare value that begins with one of the tag's attribute names and "="
// reads as an empty value and that attribute.
namespace orr::tags {

struct BgSoundElement {
    BgSoundFields fields;
    QString loop;  // the loop text, or empty
};
// <BGSOUND SRC="file" LOOP=count>
std::optional<BgSoundElement> readBgSound(const QString& element);

// <EMBED SRC="file" WIDTH=w HEIGHT=h>
std::optional<EmbedFields> readEmbed(const QString& element);

struct AppletElement {
    AppletFields fields;
    QString align;                        // the alignment text, or empty
    std::vector<ParamFields> parameters;  // the PARAM tags inside, in order
};
// <APPLET CODE="class" ...>, its PARAM lines, </APPLET>
std::optional<AppletElement> readApplet(const QString& element);

// <PARAM NAME="name" VALUE="value">, also as written with either field
// empty: <PARAM NAME= VALUE=>.
std::optional<ParamFields> readParam(const QString& element);

// <MARQUEE DIRECTION=Left ...>text</MARQUEE>
std::optional<MarqueeFields> readMarquee(const QString& element);

}  // namespace orr::tags
