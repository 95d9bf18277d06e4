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
// without the one blank the builder writes before it, the line break and
// indent after it, or an </LI> closing it. An item that ends in blanks or a
// line break of its own therefore loses them, and one that starts with a
// blank loses that blank; a "<" in an item that opens no tag of its own runs
// on to the next ">" as the page reads it.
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

struct DescriptiveEntry {
    QString topic;
    QString text;
    bool operator==(const DescriptiveEntry&) const = default;
};
// <DL> with its DT topics and DD texts, and </DL>; a topic without its text
// or a text without its topic gives an entry with the other one empty.
std::optional<std::vector<DescriptiveEntry>> readDescriptiveList(const QString& element);

}  // namespace orr::toolbox
