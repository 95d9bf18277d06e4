// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/TagReader.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// Writing a tag back onto the page after a dialog edited it.
namespace orr::document {

// The tag `built` (as a builder wrote it, read back from `builtText`) in
// place of `original` (read from `originalText`), changing only what the
// builder changed: the original's spelling of the name and of each attribute
// whose value is the same is kept, with the white space between them;
// attributes the builder does not write (not named in `owned`) stay as they
// were, where they were; owned attributes the builder left out go, changed
// ones are written as built, and new ones follow the original's, in the
// builder's order. The original's ending (">", " >", "/>") stays.
QByteArray mergeTag(QByteArrayView originalText, const Tag& original, QByteArrayView builtText, const Tag& built,
                    const QList<QByteArray>& owned);

}  // namespace orr::document
