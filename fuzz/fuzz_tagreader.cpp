// SPDX-License-Identifier: GPL-3.0-or-later
// The tag reader on any bytes: a tag found at a position holds it (or ends
// right there), reads the same from its own '<', and lies within the text;
// the forward walk finds tags in order, each one readable where it starts;
// an element confirmed without an edit is written back as it was.
#include "FuzzSupport.h"

#include "document/TagReader.h"
#include "document/TagRewrite.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    using namespace orr::document;
    orr::fuzz::FieldSource fields(data, size);
    const qint64 bound = fields.number(0, 512);
    const QByteArray built = fields.bytes(256);
    const QByteArray text = fields.rest();

    for (qint64 position = 0; position <= text.size(); ++position) {
        const std::optional<Tag> tag = tagAt(text, position, bound);
        if (!tag)
            continue;
        FUZZ_CHECK(tag->start <= position && position <= tag->end && tag->end <= text.size());
        FUZZ_CHECK(readTagAt(text, tag->start, bound) == tag);
    }
    TagWalker walker(text, 0, bound);
    qint64 last = -1;
    while (const std::optional<Tag> tag = walker.next()) {
        FUZZ_CHECK(tag->start > last && tag->end <= text.size());
        FUZZ_CHECK(readTagAt(text, tag->start, tag->end - tag->start) == tag);
        last = tag->start;
    }
    // An element confirmed without an edit stays as the page has it.
    FUZZ_CHECK(mergeEdit(text, built, built) == text);
    FUZZ_CHECK(mergeEdit(text, text, text) == text);
    const ChangedSpan same = changedSpan(text, text);
    FUZZ_CHECK(same.commonStart == text.size() && same.commonEnd == 0);
    return 0;
}
