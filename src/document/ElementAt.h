// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/TagReader.h"

#include <optional>

// From a tag on the page to the element it belongs to: a start tag finds
// its end tag, an end tag its start tag, same-named elements nested between
// them counted. Bounded like the tag reader: what lies farther away is not
// seen, and then there is no match.
namespace orr::document {

// One past the '>' of the end tag that closes `open`, searched from its end.
std::optional<qint64> matchingEndTag(QByteArrayView text, const Tag& open, qint64 bound = kTagScanBound);

// The start tag that `closing` closes, searched back from its start.
std::optional<Tag> matchingStartTag(QByteArrayView text, const Tag& closing, qint64 bound = kTagScanBound);

}  // namespace orr::document
