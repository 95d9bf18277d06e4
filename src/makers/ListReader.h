// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "makers/ListText.h"

#include <QStringList>

#include <optional>
#include <vector>

// The list dialogs' fields read back from a whole list on the page: what
// their builders write item by item, from the start tag to the end tag, and
// hand-written lists of the same shape. Nothing when the element is not
// that kind of list.
//
// An item is the text after its LI tag up to the next item or the end tag
// of its own list (a list nested in an item stays in that item's text),
// without the white space before it (the one blank the builder writes, or
// a line break and indent written by hand), the line break and indent after
// it, or an </LI> closing it. An item that ends in blanks or a line break of
// its own therefore loses them, and one that starts with white space loses
// it; a "<" in an item that opens no tag of its own runs on to the next ">"
// as the page reads it.
namespace orr::toolbox {

struct ListElement {
    ListKind kind = ListKind::Numbered;
    // The type option the start tag was written from (numberedType or
    // bulletedType), -1 for none or a TYPE no option writes.
    int typeOption = -1;
    // The numbered list's "Start=" box: "1", which writes no START, when
    // the tag has none.
    QString startText = QStringLiteral("1");
    QStringList items;
};
// <OL ...>, <UL ...>, <DIR> or <MENU> with its items and its end tag.
std::optional<ListElement> readList(const QString& element);

// <DL> with its DT topics and DD texts, and </DL>; a topic without its text
// or a text without its topic gives an entry with the other one empty. Their
// end tags may be left out: an entry runs to the next DT or DD of its own
// list or to the list's end, and a list nested in a text stays in it.
std::optional<std::vector<DescriptiveEntry>> readDescriptiveList(const QString& element);

// Which of those entries the byte at `offset` of the list's bytes belongs
// to: the one whose DT or DD tag of the list's own level comes last at or
// before it. On the list's own tags, before its first entry or on its end
// tag, the first entry: 0, as also for a list without entries.
std::size_t descriptiveEntryAt(QByteArrayView element, qint64 offset);

}  // namespace orr::toolbox
