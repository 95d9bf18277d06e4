// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

namespace orr::document {

// The changes made to a text after its recovery record's base was written,
// one entry each, appended as they happen: where, how many bytes went, the
// bytes that came, when (ms since the epoch), and a checksum of it all, so
// that an entry a crash cut short is known and ignored.
void appendJournalEntry(QByteArray& journal, qint64 position, qint64 removed, const char* inserted,
                        qint64 insertedLength, qint64 changedMs);
// The bytes an entry of `insertedLength` inserted bytes takes.
qint64 journalEntrySize(qint64 insertedLength);

struct Replayed {
    QByteArray text;
    qint64 lastChangedMs = -1;  // of the last entry replayed; none: -1
};

// `base` with the journal's entries applied in order, up to the first entry
// cut short or whose checksum fails (a write the crash interrupted: what
// follows it is not trusted either). None when a whole entry does not fit
// the text it applies to: the record is damaged.
std::optional<Replayed> replayJournal(QByteArray base, const char* journal, qint64 size);

}  // namespace orr::document
