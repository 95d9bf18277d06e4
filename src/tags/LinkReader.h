// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/LinkBuilder.h"

#include <optional>

// The hypertext dialogs' fields read back from an element on the page: what
// the matching builder writes, and hand-written markup of the same shape.
// Nothing when the element is not that dialog's kind. A value holding a
// double quote does not come back whole, as the builders write values as
// typed.
namespace orr::tags {

// <A HREF="url">text</A>
std::optional<TextLinkFields> readTextLink(const QString& element);
// <A NAME="target">source</A>, <A HREF="target">source</A> or
// <A HREF="target"><IMG SRC="source"></A>
std::optional<AnchorFields> readAnchor(const QString& element);
// <ADDRESS>lead <A HREF="mailto:email">email</A></ADDRESS>
std::optional<MailtoFields> readMailto(const QString& element);

}  // namespace orr::tags
