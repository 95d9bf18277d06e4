// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/DiskStamp.h"
#include "ui/Encoding.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace orr::document {

// What is kept of a document with unsaved changes so that its exact bytes
// can be rebuilt after a crash.
struct RecoveryRecord {
    QString path;      // the document's file; empty for an untitled document
    int untitled = 0;  // the untitled document's number
    ui::TextEncoding encoding = ui::TextEncoding::Utf8;
    QDateTime changed;  // the last change the record holds
    QByteArray bytes;
    // The file as the document last read or saved it, which a Save compares
    // with the disk; none in records of earlier versions.
    std::optional<DiskStamp> onDisk;

    bool operator==(const RecoveryRecord&) const = default;
};

// A header of "key=value" lines, an empty line, then the bytes; the header
// gives their count, so a record cut short is refused.
QByteArray encodeRecord(const RecoveryRecord& record);
// The header alone: the bytes follow it (written apart, so they are not copied).
QByteArray encodeRecordHeader(const RecoveryRecord& record);
// The header of a record whose bytes are a base of `baseSize` bytes followed
// by a journal of the changes since (document/RecoveryJournal.h). Its length
// does not depend on `baseSize`, so that it can be written again in place
// once the base is whole.
QByteArray encodeJournaledHeader(const RecoveryRecord& record, qint64 baseSize);
// Either kind of record, its journal replayed: `bytes` is the text as the
// last whole entry left it, and `changed` that entry's time.
std::optional<RecoveryRecord> decodeRecord(const QByteArray& data);
// What the header of a damaged record still tells (its file, its untitled
// number, its last change), as far as it can be read; no bytes.
RecoveryRecord readableHeader(const QByteArray& data);

}  // namespace orr::document
