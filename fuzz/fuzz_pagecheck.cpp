// SPDX-License-Identifier: GPL-3.0-or-later
// The page check on any bytes in either encoding, saved or never saved: it
// ends, its results come in text order with spans inside the page, their
// lines and columns are those of their starts, and the start tags it reads
// begin with "<" and follow one another.
#include "FuzzSupport.h"

#include "document/PageCheck.h"
#include "document/TagScanner.h"
#include "document/TextPlaces.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    orr::fuzz::FieldSource fields(data, size);
    const bool windows1252 = fields.flag();
    const bool saved = fields.flag();
    const QByteArray page = fields.rest();

    qint64 after = 0;
    for (const orr::document::ScannedTag& tag : orr::document::scanStartTags(page)) {
        FUZZ_CHECK(tag.start >= after && tag.start < tag.end && tag.end <= page.size());
        FUZZ_CHECK(page.at(tag.start) == '<');
        after = tag.end;
    }

    // No file exists: every local link is reported, none is looked for on disk.
    const QString folder = saved ? QStringLiteral("/nonexistent-site") : QString();
    const orr::document::CheckReport report = orr::document::checkPage({page, windows1252, folder},
                                                                       [](const QString&) { return false; });
    FUZZ_CHECK(report.filesSkipped == !saved);
    FUZZ_CHECK(report.results.size() <= std::size_t(orr::document::kMaxCheckResults));
    const orr::document::TextPlaces places(page, windows1252);
    qint64 previous = 0;
    for (const orr::document::CheckResult& r : report.results) {
        FUZZ_CHECK(r.start >= previous);
        FUZZ_CHECK(r.start <= r.end && r.end <= page.size());
        FUZZ_CHECK(r.start < r.end || page.isEmpty() || r.start == page.size());
        FUZZ_CHECK(r.line == places.lineOf(r.start));
        FUZZ_CHECK(r.column == places.columnOf(r.start));
        FUZZ_CHECK(!r.message.isEmpty());
        previous = r.start;
    }
    return 0;
}
