// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <string_view>
#include <vector>

namespace orr::document {

// One piece of markup in a text: a tag, a comment or a declaration.
struct TagToken {
    enum class Kind { Start, End, Comment, Other };
    Kind kind = Kind::Other;
    qint64 start = 0;          // at its "<"
    qint64 end = 0;            // after its ">" (the end of the text for an unfinished one)
    std::string_view name;     // as written; empty for comments and declarations
    bool selfClosing = false;  // "<name ... />"
    bool finished = false;     // its ">" is there
};

// The markup that starts at text[at] == '<', or false when the "<" starts
// none (a "<" in the text, "< b"). A quoted value may hold ">".
bool scanTagAt(const char* text, qint64 length, qint64 at, TagToken& tag);

// The tags of [from, to) in order, passing over comments and the content of
// SCRIPT, STYLE and the other elements whose content is text. A tag that
// starts before `to` is taken whole when it ends by `limit`.
std::vector<TagToken> scanTags(const char* text, qint64 from, qint64 to, qint64 limit);

// Where the content of a raw-text element that starts at `from` ends: at
// its "</name", or `limit` when there is none before it.
qint64 rawTextEnd(const char* text, qint64 from, qint64 limit, std::string_view name);

// A start tag still being written at `position`: its "<" within `reach`
// bytes before, no ">" since, and `position` outside its quoted values.
struct OpenStartTag {
    qint64 start = -1;
    std::string_view name;
    char lastByte = 0;  // the last byte before `position` that is no space
};
bool openStartTagAt(const char* text, qint64 position, qint64 reach, OpenStartTag& tag);

// Letter case aside.
bool sameTagName(std::string_view a, std::string_view b);

}  // namespace orr::document
