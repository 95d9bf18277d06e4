// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/BuildResult.h"

#include <QString>

namespace orr::tags {

// Background sound: the file and the loop text left by the loop box.
struct BgSoundFields {
    QString fileName{};  // Text1
};
BuildResult buildBgSoundTag(const BgSoundFields& fields, const QString& soundLoop);

// Embedded item.
struct EmbedFields {
    QString fileName{};  // Text1
    QString width{};     // Text2
    QString height{};    // Text3
};
BuildResult buildEmbedTag(const EmbedFields& fields);

// Java applet, with the alignment text left by its alignment list.
struct AppletFields {
    QString code{};      // Text1
    QString height{};    // Text2
    QString width{};     // Text3
    QString alt{};       // Text4
    QString codebase{};  // Text5
    QString vspace{};    // Text6
    QString hspace{};    // Text7
};
BuildResult buildAppletTag(const AppletFields& fields, const QString& appletAlign);

// One applet parameter line; never refused.
struct ParamFields {
    QString name{};   // Text1
    QString value{};  // Text2
};
BuildResult buildParamTag(const ParamFields& fields);

// Marquee. The three list texts are those the dialog's lists left while it
// was open.
struct MarqueeFields {
    QString text{};              // Text1
    bool directionLeft = false;  // Option3D1; otherwise (also with neither) Right
    QString height{};            // Text2
    QString width{};             // Text3
    QString background{};        // Text4
    QString vspace{};            // Text6
    QString hspace{};            // Text7
    QString scrollAmount{};      // Text8
    QString scrollDelay{};       // Text9
    QString behaviorText{};      // MarqueeBehavior
    QString alignText{};         // MarqueeAlign
    QString loopText{};          // MarqueeLoop
};
BuildResult buildMarqueeTag(const MarqueeFields& fields);

// The behaviour list: "Scroll(Default)" gives " BEHAVIOR=Scroll", any other
// entry " BEHAVIOR=" and the entry.
QString marqueeBehaviorAttribute(const QString& entry);

}  // namespace orr::tags
