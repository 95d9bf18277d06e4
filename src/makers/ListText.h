// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/BuildResult.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace orr::toolbox {

// The four lists written one item box at a time.
enum class ListKind { Numbered, Bulleted, Directory, Menu };

struct ListTexts {
    QString itemPrefix;  // five blanks, "<LI>", one blank
    QString endTag;
    QString emptyItemMessage;
};
ListTexts listTexts(ListKind kind);

// The numbered list's type options in order ("Capital Letters" ... "Numbers(default)")
// and the bulleted list's ("Disc", "Circle", "Square"); -1 is none chosen.
QString numberedType(int option);
QString bulletedType(int option);

// The numbered list's start tag, and the message shown when "Start=" is below 1
// (the list is still written then, without START).
struct ListStart {
    QString tag;
    QString message;
};
ListStart numberedStart(int typeOption, const QString& startText);
QString bulletedStart(int typeOption);
// "<DIR>" and "<MENU>".
QString plainStart(ListKind kind);

// The leading number of a text as a number box reads it: blanks skipped, then
// an optional sign, digits and a decimal part; 0 when there is none.
double leadingNumber(const QString& text);

// "Insert 1st List Item": CR LF, start tag, CR LF and the item line.
tags::BuildResult firstListItem(ListKind kind, const QString& startTag, const QString& item);
// "Add a List Item": the item line.
tags::BuildResult nextListItem(ListKind kind, const QString& item);
// "Add Last List Item": the end tag and CR LF for an empty box, else the item
// line and the end tag without a line break.
QString lastListItem(ListKind kind, const QString& item);

// One entry of a descriptive list.
struct DescriptiveEntry {
    QString topic;
    QString text;
    bool operator==(const DescriptiveEntry&) const = default;
};

// The descriptive list: "     <DT> topic" CR LF "          <DD> text" CR LF.
QString descriptiveEntry(const QString& topic, const QString& text);
// The first entry with "<DL>" before it, or the refusal naming the box to focus.
tags::BuildResult firstDescriptiveEntry(const QString& topic, const QString& text);
tags::BuildResult nextDescriptiveEntry(const QString& topic, const QString& text);
// The last entry and "</DL>" CR LF; only "</DL>" CR LF when either box is empty.
QString lastDescriptiveEntry(const QString& topic, const QString& text);
// A whole list as the entries above write it, from "<DL>" to "</DL>": an
// entry's empty topic writes no DT line and its empty text no DD line, so
// an entry with both empty is left out.
QString descriptiveList(const std::vector<DescriptiveEntry>& entries);

}  // namespace orr::toolbox
