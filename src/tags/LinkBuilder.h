// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/BuildResult.h"

#include <QString>

// The hypertext dialogs: a text link, an anchor or a link to one, and a mail
// address block.
namespace orr::tags {

struct TextLinkFields {
    QString linkText;  // Ltext1
    QString url;       // httpsite
};
// <A HREF="url">text</A>
BuildResult buildTextLink(const TextLinkFields& fields);

enum class AnchorMode { None, Source, Destination };

struct AnchorFields {
    AnchorMode mode = AnchorMode::None;
    bool graphic = false;  // Check3D1: the link shows an image named by `source`
    QString source;        // Source: link text or image file name
    QString target;        // Target: link target, or the anchor's name
};
// Source mode: <A HREF="target">source</A>, or with a graphic
// <A HREF="target"><IMG SRC="source"></A>; destination mode: <A NAME="target"></A>.
BuildResult buildAnchor(const AnchorFields& fields);

struct MailtoFields {
    QString email;     // Email
    QString leadText;  // MailToText
};
// <ADDRESS>lead <A HREF="mailto:email">email</A></ADDRESS>
BuildResult buildMailto(const MailtoFields& fields);

}  // namespace orr::tags
