// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/RecoveryJournal.h"

#include <QtEndian>

#include <array>
#include <cstring>

namespace orr::document {

namespace {

// position, removed, inserted length, time; then the bytes; then the checksum.
constexpr qint64 kFieldsBytes = 4 * 8;
constexpr qint64 kChecksumBytes = 4;

// Each entry is what eight single-bit steps make of that byte value, so crc32 can take a whole
// byte with one lookup.
constexpr std::array<quint32, 256> crcTable()
{
    std::array<quint32, 256> table{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<quint32, 256> kCrcTable = crcTable();

// Starting from all ones makes leading zero bytes count. With `size` 0 the result is 0.
quint32 crc32(const char* data, qint64 size)
{
    quint32 c = 0xFFFFFFFFu;
    for (qint64 i = 0; i < size; ++i)
        c = kCrcTable[(c ^ static_cast<unsigned char>(data[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// The text being rebuilt, with a gap where the last change was: typing
// goes on about one place, so replaying it moves little (a plain array moved
// its whole tail for every entry).
class GapText {
public:
    // `bytes_` is declared before `before_`, so the size read here is that of the text just moved
    // in: the gap starts out empty, at the end.
    explicit GapText(QByteArray text) : bytes_(std::move(text)), before_(bytes_.size()) {}
    qint64 size() const { return bytes_.size() - gap_; }
    // Needs 0 <= position and position + removed <= size(), which replayJournal checks first;
    // nothing is checked here.
    void replace(qint64 position, qint64 removed, const char* inserted, qint64 length)
    {
        // With the gap at `position`, the bytes to remove lie right behind it, so widening it
        // deletes them without a move.
        moveGapTo(position);
        gap_ += removed;  // the removed bytes join the gap
        // With 8000 bytes of text, no gap and 10 bytes to insert, the array grows by 10 + 1000 +
        // 4096 = 5106 bytes, and 5096 of them are left as gap.
        if (length > gap_) {
            // Room for the insertion and as much again, so that growth stays geometric.
            const qint64 grow = length - gap_ + size() / 8 + 4096;
            // Counted before the resize, while the array still ends with the text's tail.
            const qint64 after = bytes_.size() - before_ - gap_;
            bytes_.resize(bytes_.size() + grow);
            char* data = bytes_.data();
            std::memmove(data + bytes_.size() - after, data + before_ + gap_, after);
            gap_ += grow;
        }
        std::memcpy(bytes_.data() + before_, inserted, length);
        before_ += length;
        gap_ -= length;
    }
    QByteArray take()
    {
        moveGapTo(size());
        bytes_.resize(before_);
        return std::move(bytes_);
    }

private:
    // Only the bytes between the old place and the new one move. With 10 bytes before a gap of 5,
    // going to position 7 moves bytes 7 to 9 to 12 to 14.
    void moveGapTo(qint64 position)
    {
        char* data = bytes_.data();
        if (position < before_)
            std::memmove(data + position + gap_, data + position, before_ - position);
        else if (position > before_)
            std::memmove(data + before_, data + before_ + gap_, position - before_);
        before_ = position;
    }

    QByteArray bytes_;
    qint64 before_;  // bytes before the gap
    qint64 gap_ = 0;
};

}  // namespace

qint64 journalEntrySize(qint64 insertedLength)
{
    return kFieldsBytes + insertedLength + kChecksumBytes;
}

void appendJournalEntry(QByteArray& journal, qint64 position, qint64 removed, const char* inserted,
                        qint64 insertedLength, qint64 changedMs)
{
    const qsizetype start = journal.size();
    journal.resize(start + journalEntrySize(insertedLength));
    // Taken after the resize, which may move the array.
    char* out = journal.data() + start;
    qToLittleEndian<qint64>(position, out);
    qToLittleEndian<qint64>(removed, out + 8);
    qToLittleEndian<qint64>(insertedLength, out + 16);
    qToLittleEndian<qint64>(changedMs, out + 24);
    // memcpy does not allow a null pointer even for zero bytes, so a pure removal skips it.
    if (insertedLength > 0)
        std::memcpy(out + kFieldsBytes, inserted, insertedLength);
    qToLittleEndian<quint32>(crc32(out, kFieldsBytes + insertedLength), out + kFieldsBytes + insertedLength);
}

std::optional<Replayed> replayJournal(QByteArray base, const char* journal, qint64 size)
{
    Replayed replayed;
    GapText text(std::move(base));
    qint64 at = 0;
    // The smallest entry, one that inserts nothing, takes 32 + 4 = 36 bytes; a shorter rest ends
    // the replay.
    while (size - at >= kFieldsBytes + kChecksumBytes) {
        const char* entry = journal + at;
        const auto position = qFromLittleEndian<qint64>(entry);
        const auto removed = qFromLittleEndian<qint64>(entry + 8);
        const auto length = qFromLittleEndian<qint64>(entry + 16);
        const auto changedMs = qFromLittleEndian<qint64>(entry + 24);
        // Must come before the checksum, which reads `length` bytes. Subtracting from what is
        // left, rather than adding to `length`, keeps a huge value from overflowing.
        if (length < 0 || length > size - at - kFieldsBytes - kChecksumBytes)
            break;  // cut short
        if (qFromLittleEndian<quint32>(entry + kFieldsBytes + length) != crc32(entry, kFieldsBytes + length))
            break;
        // The checksum matched, so the entry is whole but belongs to another text. In a text of
        // 100 bytes, removing 11 at position 90 is refused, as only 10 follow.
        if (position < 0 || removed < 0 || position > text.size() || removed > text.size() - position)
            return std::nullopt;
        text.replace(position, removed, entry + kFieldsBytes, length);
        replayed.lastChangedMs = changedMs;
        at += journalEntrySize(length);
    }
    replayed.text = text.take();
    return replayed;
}

}  // namespace orr::document
