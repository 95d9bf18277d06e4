// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/EditTagTable.h"

#include "document/ElementAt.h"
#include "document/TagReader.h"
#include "tags/FontRuleReaders.h"
#include "tags/ImageMapReader.h"
#include "tags/ImageReader.h"
#include "tags/LinkReader.h"
#include "tags/MultimediaReaders.h"
#include "makers/FormElementReader.h"
#include "makers/ListReader.h"
#include "makers/TableReader.h"

#include <tuple>

namespace orr::shell {

namespace {

// Turns a reader into a plain function the table can point to. The readers return different types,
// and the table needs only to know whether the element was accepted; what was read is dropped
// here.
template <auto reader>
bool reads(const QString& element)
{
    return reader(element).has_value();
}

// One reader serves the four list kinds in the table, so acceptance alone is not enough: the kind
// it found must also be the one the row's dialog edits.
template <toolbox::ListKind kind>
bool readsList(const QString& element)
{
    const std::optional<toolbox::ListElement> list = toolbox::readList(element);
    return list && list->kind == kind;
}

// The start and the end of the nearest `name` element around `inner`: its
// end tag found ahead, same-named elements nested on the way counted, then
// the start tag it closes.
std::optional<std::pair<qint64, qint64>> enclosingElement(QByteArrayView text, const document::Tag& inner,
                                                          QByteArrayView name)
{
    using namespace document;
    // Walks on from the end of the inner tag, so the inner tag itself is never counted.
    TagWalker walker(text, inner.end);
    int depth = 0;
    while (const std::optional<Tag> tag = walker.next()) {
        // Other elements and self-closing tags open no level and close none.
        if (!tag->isNamed(name) || tag->selfClosing)
            continue;
        if (!tag->closing) {
            ++depth;
        } else if (depth > 0) {
            // Closes a list that was opened after the inner tag. For a DT followed by DL, /DL, /DL
            // the depth goes 1, 0, and the second end tag is the one that belongs to the enclosing
            // DL.
            --depth;
        } else {
            // The start tag is sought backwards from the end tag. One that stands after the inner
            // tag would make a pair that does not hold it, so there is no result then.
            const std::optional<Tag> open = matchingStartTag(text, *tag);
            if (!open || open->start > inner.start)
                return std::nullopt;
            return std::pair{open->start, tag->end};
        }
    }
    // The end tag lies beyond the given text or does not exist; either way the element cannot be
    // taken whole.
    return std::nullopt;
}

}  // namespace

// Built on the first call and kept until the program ends, so the row pointers handed out in
// EditTarget stay valid. The order of rows for the same element matters, because the first one to
// accept it is used.
const std::vector<EditTagRow>& editTagTable()
{
    static const std::vector<EditTagRow> rows = {
        // A link around an image is the image's; a link with text, the
        // hypertext dialog's; a named anchor, the anchor dialog's.
        {"A", true, "LINKGRPH", reads<tags::readImage>},
        {"A", true, "LINKTEXT", reads<tags::readTextLink>},
        {"A", true, "ANCHOR1", reads<tags::readAnchor>},
        {"IMG", false, "LINKGRPH", reads<tags::readImage>},
        {"FIG", false, "LINKGRPH", reads<tags::readImage>},
        {"ADDRESS", true, "MAILTO", reads<tags::readMailto>},
        {"FONT", true, "FONT", reads<tags::readFontTag>},
        {"HR", false, "HR", reads<tags::readRuleTag>},
        {"BODY", false, "BGCOLOR", reads<tags::readBodyAttributes>},
        {"BGSOUND", false, "BGSOUND", reads<tags::readBgSound>},
        {"EMBED", false, "EMBED", reads<tags::readEmbed>},
        {"MARQUEE", true, "MARQUEE", reads<tags::readMarquee>},
        {"APPLET", true, "APPLET", reads<tags::readApplet>},
        {"PARAM", false, "PARAMETR", reads<tags::readParam>},
        {"MAP", true, "USEMAP", reads<tags::readImageMap>},
        {"AREA", false, "USEMAP", reads<tags::readMapArea>},
        {"TABLE", true, "TABLE", reads<toolbox::readTable>},
        {"INPUT", false, "FORMELEM", reads<toolbox::readFormElement>},
        {"TEXTAREA", true, "FORMELEM", reads<toolbox::readFormElement>},
        {"SELECT", true, "FORMELEM", reads<toolbox::readFormElement>},
        {"OL", true, "NUMBERED", readsList<toolbox::ListKind::Numbered>},
        {"UL", true, "BULLETED", readsList<toolbox::ListKind::Bulleted>},
        {"DIR", true, "DIRECTRY", readsList<toolbox::ListKind::Directory>},
        {"MENU", true, "INTERACT", readsList<toolbox::ListKind::Menu>},
        // The descriptive list edits the entry at the caret; its own tags, the first.
        {"DL", true, "DESCRIPT", reads<toolbox::readDescriptiveList>},
        {"DT", false, "DESCRIPT", reads<toolbox::readDescriptiveList>, "DL"},
        {"DD", false, "DESCRIPT", reads<toolbox::readDescriptiveList>, "DL"},
    };
    return rows;
}

std::optional<EditTarget> editTargetAt(QByteArrayView window, qint64 windowStart, qint64 position,
                                       const std::function<QString(const QByteArray&)>& decode)
{
    using namespace document;
    // From here on offsets count from the start of the stretch: position 1040 with a stretch from
    // 1000 becomes 40. An offset equal to the size is allowed, as a caret can stand behind the
    // last byte.
    const qint64 at = position - windowStart;
    if (at < 0 || at > window.size())
        return std::nullopt;
    std::optional<Tag> tag = tagAt(window, at);
    if (!tag)
        return std::nullopt;
    // A caret in an end tag is led back to the start tag, so both ends of an element give the same
    // target.
    if (tag->closing) {
        tag = matchingStartTag(window, *tag);
        if (!tag)
            return std::nullopt;
    }
    std::optional<qint64> pairedEnd;  // looked for once, when a row needs it
    // Needed beside pairedEnd, which is empty both before the search and after one that found
    // nothing. The three rows for A thus share a single search, even a failed one.
    bool endSought = false;
    for (const EditTagRow& row : editTagTable()) {
        if (!sameName(tag->name, QByteArrayView(row.element)))
            continue;
        qint64 start = tag->start;
        qint64 end = tag->end;
        // The range grows from the entry's tag to the whole list: a DT at 40 in a DL from 10 to 90
        // gives 10 to 90.
        if (row.within) {
            const auto element = enclosingElement(window, *tag, QByteArrayView(row.within));
            if (!element)
                continue;
            std::tie(start, end) = *element;
        } else if (row.paired) {
            if (!endSought) {
                pairedEnd = matchingEndTag(window, *tag);
                endSought = true;
            }
            // Without an end tag in reach this row is passed over, but later rows for the element
            // still get their turn.
            if (!pairedEnd)
                continue;
            end = *pairedEnd;
        }
        // A copy of its own, because the result outlives the stretch: editTargetAtCaret passes a
        // local buffer that is gone when it returns.
        const QByteArray bytes = window.sliced(start, end - start).toByteArray();
        // The reader judges decoded text, while the target keeps the document's bytes. Its start
        // is turned back into a document position: 40 in a stretch from 1000 becomes 1040.
        if (row.reads(decode(bytes)))
            return EditTarget{&row, {windowStart + start, bytes}};
    }
    return std::nullopt;
}

}  // namespace orr::shell
