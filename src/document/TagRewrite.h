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
// ones keep the page's spelling of their name with the builder's value, and
// new ones follow the original's, in the builder's order. The original's
// ending (">", " >", "/>") stays.
QByteArray mergeTag(QByteArrayView originalText, const Tag& original, QByteArrayView builtText, const Tag& built,
                    const QList<QByteArray>& owned);

// A whole element as a builder wrote it (`built`) in place of the one on the
// page (`original`), changing only what the edit changed: the tags of the
// two are paired in order by name, each pair merged as mergeTag does (with
// the attribute names the builder writes in `owned`); the text between two
// paired tags stays the original's where the two differ only in white space.
// Tags the builder dropped go; tags it added are written as built.
QByteArray mergeElement(QByteArrayView original, QByteArrayView built, const QList<QByteArray>& owned);

// The smallest replacement that turns `before` into `after`: the length of
// their common start and of their common end (not overlapping it).
struct ChangedSpan {
    qint64 commonStart = 0;
    qint64 commonEnd = 0;
};
ChangedSpan changedSpan(QByteArrayView before, QByteArrayView after);

}  // namespace orr::document
