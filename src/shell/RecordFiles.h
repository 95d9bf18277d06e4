// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>

namespace orr::shell {

// The files of one document's recovery record, touched by the writer thread
// only: the record (its header, its base, then the journal appended to it)
// and the next base while it is being written beside it, under a name no
// start-up takes for a record. The new base replaces the record in one
// rename, so a crash leaves the old record or the new one, whole. Each call
// returns what went wrong, or nothing.
class RecordFiles {
public:
    explicit RecordFiles(QString recordPath);
    ~RecordFiles();
    RecordFiles(const RecordFiles&) = delete;
    RecordFiles& operator=(const RecordFiles&) = delete;

    // A base written beside the record; one begun before is dropped.
    QString startBase(const QByteArray& header);
    QString addToBase(const char* data, qint64 size);
    // The header written again (its length unchanged), the changes made
    // while the base was written after it, synced, and the record replaced.
    QString finishBase(const QByteArray& header, const QByteArray& journal);
    // Appended to the record and synced. After a failed append nothing more
    // is appended (entries after a gap would be replayed in the wrong
    // place) until a new base replaces the record.
    QString append(const QByteArray& entries);
    // The record and the base being written go, both.
    void remove();

    // A write failed: nothing is appended until a new base is whole.
    bool stuck() const { return stuck_.load(std::memory_order_relaxed); }

    static QString partialPath(const QString& recordPath);
    // Whether a file of the recovery folder is such a base, never finished.
    static bool isPartialPath(const QString& path);

private:
    void dropPartial();

    QString recordPath_;
    int record_ = -1;   // the record, open for appending
    int partial_ = -1;  // the next base
    qint64 recordSize_ = 0;
    qint64 baseWritten_ = 0;  // bytes in the next base's file
    std::atomic<bool> stuck_ = false;
};

}  // namespace orr::shell
