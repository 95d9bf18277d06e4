// SPDX-License-Identifier: GPL-3.0-or-later
// The tag matcher and the closing tags on any bytes, at any position and
// bound: every range it gives lies in the text and starts and ends a tag
// where it says so, and what typing writes names an element.
#include "FuzzSupport.h"

#include "document/TagMatcher.h"
#include "document/TypingAids.h"

namespace {

bool isTag(const QByteArray& text, const orr::document::TextRange& range)
{
    return range.start >= 0 && range.start < range.end && range.end <= text.size() && text[range.start] == '<' &&
           text[range.end - 1] == '>';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    using namespace orr::document;
    orr::fuzz::FieldSource fields(data, size);
    const int bound = fields.number(1, 1 << 12);
    const int at = fields.number(0, 1 << 12);
    // Exactly its bytes, with nothing after them, so a read past the end shows.
    const QByteArray rest = fields.rest();
    std::vector<char> bytes(rest.cbegin(), rest.cend());
    const qint64 length = qint64(bytes.size());
    const char* text = bytes.data();
    const qint64 position = length == 0 ? 0 : at % (length + 1);

    const TagMatch match = matchTagAt(text, length, position, bound);
    if (match.tag.isValid()) {
        FUZZ_CHECK(isTag(rest, match.tag));
        FUZZ_CHECK(match.tag.start <= position && position <= match.tag.end);
    }
    if (match.partner.isValid()) {
        FUZZ_CHECK(match.tag.isValid() && isTag(rest, match.partner));
        FUZZ_CHECK(match.partner.end <= match.tag.start || match.tag.end <= match.partner.start);
    }
    if (match.element.isValid())
        FUZZ_CHECK(match.element.start <= match.tag.start && match.tag.end <= match.element.end &&
                   match.element.end <= length);

    const std::string_view open = innermostOpenElement(text, length, position, bound);
    FUZZ_CHECK(open.empty() || (open.data() >= text && open.data() + open.size() <= text + position));

    for (const char typed : {'>', '/'}) {
        if (const auto written = closingTagFor(text, position, position, typed)) {
            FUZZ_CHECK(written->atCaret.startsWith(typed));
            FUZZ_CHECK(written->afterCaret.isEmpty() || written->afterCaret.startsWith("</"));
        }
    }
    return 0;
}
