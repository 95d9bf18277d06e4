// SPDX-License-Identifier: GPL-3.0-or-later
// Recovery records on any bytes: a record read from arbitrary bytes neither
// crashes nor yields more bytes than it holds; a journal of random changes
// replays to the text the changes made, and cut inside an entry (a kill in
// the middle of a write) to the text of the whole entries before the cut.
#include "FuzzSupport.h"

#include "document/RecoveryJournal.h"
#include "document/RecoveryRecord.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    using namespace orr::document;
    orr::fuzz::FieldSource fields(data, size);
    const bool asRecord = fields.flag();
    if (asRecord) {
        const QByteArray bytes = fields.rest();
        if (const std::optional<RecoveryRecord> record = decodeRecord(bytes))
            FUZZ_CHECK(record->bytes.size() <= bytes.size());
        readableHeader(bytes);
        return 0;
    }

    const QByteArray base = fields.bytes(512);
    QByteArray text = base;
    QByteArray journal;
    // The text after each whole entry, and where each entry ends.
    std::vector<QByteArray> texts{text};
    std::vector<qint64> ends{0};
    while (!fields.empty() && texts.size() < 64) {
        const qint64 position = fields.number(0, static_cast<int>(text.size()));
        const qint64 removed = fields.number(0, static_cast<int>(text.size() - position));
        const QByteArray inserted = fields.bytes(64);
        appendJournalEntry(journal, position, removed, inserted.constData(), inserted.size(), 1000 + ends.size());
        FUZZ_CHECK(journal.size() - ends.back() == journalEntrySize(inserted.size()));
        text.replace(position, removed, inserted);
        texts.push_back(text);
        ends.push_back(journal.size());
    }
    const std::optional<Replayed> whole = replayJournal(base, journal.constData(), journal.size());
    FUZZ_CHECK(whole && whole->text == text);
    for (std::size_t entry = 0; entry + 1 < ends.size(); ++entry) {
        // A cut inside the entry after `entry` whole ones.
        const qint64 cut = ends[entry] + (ends[entry + 1] - ends[entry]) / 2;
        const std::optional<Replayed> torn = replayJournal(base, journal.constData(), cut);
        FUZZ_CHECK(torn && torn->text == texts[entry]);
    }
    return 0;
}
