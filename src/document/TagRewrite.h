// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

// Writing an element back onto the page after a dialog edited it.
namespace orr::document {

// The element on the page (`original`) after an edit made through a
// builder: `before` is what the builder writes for the fields as they were
// read from the element, `after` what it writes for the fields as edited.
// Whatever the edit did not change stays as the page has it. The tags found
// in all three (paired in order by name) anchor the texts: between two
// anchors, a stretch the builder wrote the same before and after is the
// page's stretch, any other the edited one (but where the page holds, once,
// the text the builder wrote inside its own white space, only that text is
// replaced and the page's white space about it stays); of each anchor tag the page's
// spelling stays (its name, the white space, its ending, attributes the
// builder does not write, and each attribute the edit left alone), an
// attribute the edit removed goes, one it changed keeps the page's spelling
// of its name, and one it added follows the page's. When `before` and
// `after` are the same, the result is `original`.
QByteArray mergeEdit(QByteArrayView original, QByteArrayView before, QByteArrayView after);

// The smallest replacement that turns `before` into `after`: the length of
// their common start and of their common end (not overlapping it).
struct ChangedSpan {
    qint64 commonStart = 0;
    qint64 commonEnd = 0;
};
ChangedSpan changedSpan(QByteArrayView before, QByteArrayView after);

}  // namespace orr::document
