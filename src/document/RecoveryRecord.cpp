// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/RecoveryRecord.h"

#include "document/RecoveryJournal.h"
#include "ui/PathName.h"

#include <QList>
#include <QUrl>

namespace orr::document {

namespace {

// A whole text after the header; a base and its journal.
const QByteArray kMagic = QByteArrayLiteral("ORRINTA RECOVERY 1");
// The first line alone tells decodeRecord whether a journal may follow the bytes.
const QByteArray kJournaledMagic = QByteArrayLiteral("ORRINTA RECOVERY 2");
// The largest qint64 has 19 digits, so every size fits the width.
constexpr int kBaseSizeDigits = 19;

// The lines both kinds of header share. The size line and the empty line that ends the header are
// left to the callers.
QByteArray headerFields(const QByteArray& magic, const RecoveryRecord& record)
{
    QByteArray out = magic + '\n';
    // Percent-encoded: a file name may hold a line break.
    out += "path=" + ui::encodePath(record.path).toPercentEncoding() + '\n';
    out += "untitled=" + QByteArray::number(record.untitled) + '\n';
    out += QByteArray("encoding=") + (record.encoding == ui::TextEncoding::Windows1252 ? "windows-1252" : "utf-8") +
           '\n';
    out += "changed=" + QByteArray::number(record.changed.toMSecsSinceEpoch()) + '\n';
    // Five numbers in a fixed order, split at the spaces by decodeRecord; without a stamp the
    // whole line is left out.
    if (const auto& disk = record.onDisk) {
        out += "disk=" + QByteArray::number(disk->exists ? 1 : 0) + ' ' + QByteArray::number(disk->size) + ' ' +
               QByteArray::number(disk->modifiedNs) + ' ' + QByteArray::number(disk->device) + ' ' +
               QByteArray::number(disk->inode) + '\n';
    }
    return out;
}

}  // namespace

QByteArray encodeRecord(const RecoveryRecord& record)
{
    return encodeRecordHeader(record) + record.bytes;
}

// No line before the end is empty, and the path's line breaks are encoded, so the first "\n\n" in
// a record is the end of its header.
QByteArray encodeRecordHeader(const RecoveryRecord& record)
{
    return headerFields(kMagic, record) + "size=" + QByteArray::number(record.bytes.size()) + "\n\n";
}

// A base of 1234 bytes is written as fifteen zeros and 1234. The other lines do vary in length, so
// writing the header again in place also needs the same path, number, time and stamp.
QByteArray encodeJournaledHeader(const RecoveryRecord& record, qint64 baseSize)
{
    return headerFields(kJournaledMagic, record) +
           "size=" + QByteArray::number(baseSize).rightJustified(kBaseSizeDigits, '0') + "\n\n";
}

// Strict: a line without '=' or a number that does not parse refuses the whole record. A key not
// known here is passed over, and a missing path, number, encoding or disk line leaves the default.
std::optional<RecoveryRecord> decodeRecord(const QByteArray& data)
{
    // The text may hold empty lines of its own; only the first one counts.
    const qsizetype headerEnd = data.indexOf("\n\n");
    if (headerEnd < 0)
        return std::nullopt;
    const QList<QByteArray> lines = data.left(headerEnd).split('\n');
    if (lines.isEmpty() || (lines.first() != kMagic && lines.first() != kJournaledMagic))
        return std::nullopt;
    const bool journaled = lines.first() == kJournaledMagic;
    RecoveryRecord record;
    // Stays -1 when there is no size line, which is refused below just as a negative size is.
    qint64 size = -1;
    bool haveChanged = false;
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype eq = line.indexOf('=');
        if (eq < 0)
            return std::nullopt;
        const QByteArray key = line.left(eq);
        const QByteArray value = line.mid(eq + 1);
        // Only the number conversions and the disk line can clear this, so an encoding value other
        // than "windows-1252" is read as UTF-8.
        bool ok = true;
        if (key == "path")
            record.path = ui::decodePath(QByteArray::fromPercentEncoding(value));
        else if (key == "untitled")
            record.untitled = value.toInt(&ok);
        else if (key == "encoding")
            record.encoding = value == "windows-1252" ? ui::TextEncoding::Windows1252 : ui::TextEncoding::Utf8;
        else if (key == "changed") {
            record.changed = QDateTime::fromMSecsSinceEpoch(value.toLongLong(&ok), Qt::UTC);
            haveChanged = true;
        } else if (key == "disk") {
            const QList<QByteArray> parts = value.split(' ');
            ok = parts.size() == 5;
            if (ok) {
                DiskStamp disk;
                // Each conversion sets its flag anew, so one shared flag would only tell about the
                // last number.
                bool each[5] = {};
                disk.exists = parts[0].toInt(&each[0]) != 0;
                disk.size = parts[1].toLongLong(&each[1]);
                disk.modifiedNs = parts[2].toLongLong(&each[2]);
                disk.device = parts[3].toULongLong(&each[3]);
                disk.inode = parts[4].toULongLong(&each[4]);
                ok = each[0] && each[1] && each[2] && each[3] && each[4];
                record.onDisk = disk;
            }
        } else if (key == "size")
            size = value.toLongLong(&ok);
        if (!ok)
            return std::nullopt;
    }
    // Past both line feeds.
    const qsizetype start = headerEnd + 2;
    // With the bytes starting at 102 and a size of 50, a plain record must be exactly 152 bytes
    // long; a journaled one may be longer, the rest being its journal.
    if (!haveChanged || size < 0 || data.size() - start < size || (!journaled && data.size() - start != size))
        return std::nullopt;
    if (!journaled) {
        record.bytes = data.mid(start);
        return record;
    }
    // The base is cut out as an array of its own, which the replay changes; the journal is read in
    // place from `data`.
    std::optional<Replayed> replayed = replayJournal(data.mid(start, size), data.constData() + start + size,
                                                     data.size() - start - size);
    if (!replayed)
        return std::nullopt;
    record.bytes = std::move(replayed->text);
    // With no entry replayed this is -1, and the time from the header stands.
    if (replayed->lastChangedMs >= 0)
        record.changed = QDateTime::fromMSecsSinceEpoch(replayed->lastChangedMs, Qt::UTC);
    return record;
}

// Forgiving where decodeRecord is strict: whatever does not parse is skipped and keeps its
// default. An unknown first line gives an empty record.
RecoveryRecord readableHeader(const QByteArray& data)
{
    RecoveryRecord record;
    const qsizetype headerEnd = data.indexOf("\n\n");
    // Without an empty line the header itself was cut short, so all of the data is searched for
    // its lines.
    const QList<QByteArray> lines = data.left(headerEnd < 0 ? data.size() : headerEnd).split('\n');
    if (lines.isEmpty() || (lines.first() != kMagic && lines.first() != kJournaledMagic))
        return record;
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype eq = line.indexOf('=');
        const QByteArray key = line.left(eq);
        const QByteArray value = line.mid(eq + 1);
        bool ok = false;
        if (eq < 0)
            continue;
        if (key == "path") {
            record.path = ui::decodePath(QByteArray::fromPercentEncoding(value));
        } else if (key == "untitled") {
            // Converted apart from the record, since a failed conversion returns 0 and would
            // overwrite the default.
            const int n = value.toInt(&ok);
            if (ok)
                record.untitled = n;
        } else if (key == "changed") {
            // Stored unchecked, a failed conversion would give the start of 1970 instead of
            // leaving the time unset.
            const qint64 ms = value.toLongLong(&ok);
            if (ok)
                record.changed = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
        }
    }
    return record;
}

}  // namespace orr::document
