// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/BuildResult.h"

#include <QString>
#include <QStringList>

// The inline image dialog and the video dialog on top of it.
namespace orr::tags {

struct ImageFields {
    bool figure = false;  // Option3D2: FIG instead of IMG
    QString fileName;     // GraphText
    QString alt;          // Alt
    QString directory;    // Text6
    QString width;        // Text1
    QString height;       // Text2
    QString border;       // Text3
    QString vspace;       // Text4
    QString hspace;       // Text5
    bool link = false;    // Check3D1
    QString linkTarget;   // XimageLink
    QString align;        // Combo1's ALIGN text, from the last choice in the list
    QString video;        // what the video dialog handed back, or empty
    QString map;          // ISMAP or USEMAP, from the image-map check boxes
};

// The image tag, wrapped in a link when asked.
BuildResult buildImageTag(const ImageFields& fields);
// Only the attributes, for a tag already in the document: SRC (when a file is
// named) without prefix, then ALT, the alignment, the sizes and the map.
BuildResult buildImageAttributes(const ImageFields& fields);

// " ISMAP", " USEMAP=\"name\"" or empty, from the two image-map check boxes.
QString imageMapAttribute(bool ismap, bool usemap, const QString& mapName);

// The alignment list, in its order, and the ALIGN text of one of its entries.
QStringList imageAlignEntries();
QString imageAlignAttribute(const QString& entry);

// What the alignment preview shows for a list entry. The boxes stand for an
// existing image (red) and the new one (blue), placed relative to a line of
// neighbouring text.
struct AlignPreview {
    enum class NewBox { None, AfterText, LeftEdge, RightEdge };
    // How the new box and the sample text stand against each other and the
    // red box, vertically.
    enum class Placement {
        None,
        TopsWithRed,    // text low, new box's top = red box's top
        BottomOnText,   // text's top = red's top, new box's bottom = text's bottom
        CentreOnText,   // text's top = red's top, new box's centre = text's centre
        TopOnText,      // text low, new box's top = text's top
        BottomWithRed,  // text's top = red's top, new box's bottom = red's bottom
        CentreWithRed,  // text's top = red's top, new box's centre = red's centre
        Wrapped,        // no red box; longer text beside the new box
    };
    bool shown = false;  // anything at all (legends, text)
    bool redBox = false;
    NewBox newBox = NewBox::None;
    Placement placement = Placement::None;
    int textTopTwips = -1;  // fixed top of the sample text, or -1 (= red box's top)
    QString sampleText;
    QString description;  // Label12; empty: hidden
};
AlignPreview alignPreview(const QString& entry);

struct VideoFields {
    QString fileName;    // Text1
    QString directory;   // Text2
    QString controls{};  // Check3D1's attribute text
    QString start{};     // Combo1's, from the last choice in the list
    QString loop{};      // Combo2's, likewise
};
// " DYNSRC=\"prefix+file\"" followed by the controls, start and loop texts.
BuildResult buildVideoAttributes(const VideoFields& fields);

QStringList videoLoopEntries();
QStringList videoStartEntries();
inline QString videoControlsAttribute(bool checked)
{
    return checked ? QStringLiteral(" CONTROLS") : QString();
}
QString videoStartAttribute(const QString& entry);
QString videoLoopAttribute(const QString& entry);

}  // namespace orr::tags
