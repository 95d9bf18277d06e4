// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/DiskStamp.h"
#include "ui/Encoding.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace orr::document {
class DocumentWindow;
struct RecoveryRecord;
}

namespace orr::shell {

class App;
class RecordFiles;

// Keeps a recovery record of every document with unsaved changes in the
// settings folder, so that the next start after a crash can give the text
// back. A record is a base, the text as it stood when the record began,
// and a journal of every change since, appended as typing goes on: a change
// costs what it types, and its entry is on disk within a second (handed to
// a thread of its own, which writes and syncs). The base is copied a slice
// per turn of the event loop and written by that thread, so typing never
// waits for it; the changes made meanwhile go into the journal that comes
// with it. A journal grown past its bound, or a change too large to journal
// (a whole text loaded, a Replace All), starts a new base the same way,
// which replaces the record whole when it is done. Records are removed when
// the document is saved or closed without saving. Each running program
// keeps its records in a folder of its own under a lock, so two programs
// never take each other's records.
class Recovery : public QObject {
public:
    explicit Recovery(App& app);
    ~Recovery() override;

    // Follows the window's changes from now on.
    void watch(document::DocumentWindow& window);
    // Follows them no more (its record goes, as it could not follow them).
    void unwatch(document::DocumentWindow& window);
    // At start-up: lists what programs that ended without closing their
    // documents left behind, and recovers or discards it as the user says.
    void offerRecovery();
    // Hands every pending change to the writer now, a base being copied
    // copied whole first, without waiting for the disk.
    void writePending();
    // The same, then waits until all are on disk.
    void flush();
    // Makes sure the window has a record, and hands its changes over now.
    void writeSoon(document::DocumentWindow& window);
    // A base is being copied.
    bool copying() const;
    // Waits until what the writer was handed is on disk.
    void waitForDisk();

    // Where the records of all runs live.
    QString folder() const;

    // How large a record's journal may grow before it is compacted into a
    // new base (by default about its base's size; tests make it small).
    void setJournalBound(qint64 bytes) { journalBound_ = bytes; }

private:
    // A slice of a base on its way to the disk; the writer frees it.
    struct Slice {
        QByteArray bytes;
        std::atomic<bool> busy = false;
    };
    // The header's fields as a base took them.
    struct Stamp {
        QString path;
        std::optional<document::DiskStamp> onDisk;
        ui::TextEncoding encoding = ui::TextEncoding::Utf8;
        bool operator==(const Stamp&) const = default;
    };
    struct Pending {
        QPointer<document::DocumentWindow> window;
        std::shared_ptr<RecordFiles> files;
        // A record is on disk, and its journal follows the text: unless
        // `behind`, a change the journal could not take is missing from it,
        // and only a new base brings it up to date.
        bool onDisk = false;
        bool behind = false;
        QByteArray entries;  // for the record, not yet handed to the writer
        qint64 baseBytes = 0;
        qint64 journalBytes = 0;
        // How far replaying the journal moves its gap, in bytes.
        qint64 travel = 0;
        qint64 lastEnd = 0;
        std::unique_ptr<QTimer> handOver;
        // A base being copied: the text before `copied` is in it (`written`
        // bytes, as they were when copied), with the changes made there
        // since in `caughtUp`.
        bool copying = false;
        qint64 copied = 0;
        qint64 written = 0;
        QByteArray caughtUp;
        Stamp stamp;
        qint64 startedMs = 0;  // the platform's clock
        qint64 startedAt = 0;  // `clock_`
        std::unique_ptr<QTimer> step;
    };

    void edited(document::DocumentWindow& window);
    void changed(int entry, qint64 position, qint64 removed, const char* inserted, qint64 length);
    void untracked(int entry, qint64 position);
    // Once per run: unsaved changes are not being protected, and why.
    void tellUnprotected(const QString& why);
    // Runs `job` on the writer thread; what went wrong is told here.
    void onWriter(std::function<QString()> job);
    // The window's record, begun or brought up to date as needed; none
    // while it has no unsaved changes, or when records cannot be written.
    Pending* record(document::DocumentWindow& window);
    bool overgrown(const Pending& pending) const;
    void startBase(int entry, Pending& pending);
    QByteArray baseHeader(int entry, const Pending& pending) const;
    // Copies slices of the base while `mostNs` is not spent (all of it
    // when negative); hands the base over when it is whole.
    void copySlices(int entry, qint64 mostNs);
    void finishBase(int entry, Pending& pending);
    void handOver(Pending& pending);
    Stamp stampOf(document::DocumentWindow& window) const;
    Slice* freeSlice();
    void remove(int entry);
    void recover(const document::RecoveryRecord& record);
    document::DocumentWindow* untouchedWindow(const document::RecoveryRecord& record) const;
    int entryFor(const document::RecoveryRecord& record);
    QString recordPath(int entry) const;

    App& app_;
    QString runFolder_;
    QString unprotected_;  // why there is no run folder
    bool toldUnprotected_ = false;
    std::unique_ptr<QLockFile> lock_;
    std::optional<qint64> journalBound_;
    std::array<Slice, 4> slices_;
    QThreadPool writer_;  // one thread: writes and removals keep their order
    std::map<int, Pending> pending_;
    QElapsedTimer clock_;  // measures intervals only
};

}  // namespace orr::shell
