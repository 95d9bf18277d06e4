// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Recovery.h"

#include "document/DiskStamp.h"
#include "document/DocumentWindow.h"
#include "document/RecoveryJournal.h"
#include "document/RecoveryRecord.h"
#include "shell/App.h"
#include "shell/MainWindow.h"
#include "shell/RecordFiles.h"
#include "ui/PathName.h"
#include "ui/TextControl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QSemaphore>

#include <algorithm>
#include <optional>

namespace orr::shell {

namespace {

using document::RecoveryRecord;

// A change is handed to the writer within this, which syncs it at once.
constexpr int kHandOverMs = 200;
// A base is copied at most this much at a time (a 16th of a larger text), for at
// most this long a turn of the event loop; as many slices as the writer has
// not yet written are held.
constexpr qint64 kSliceBytes = 1 << 20;
constexpr qint64 kSmallestSliceBytes = 256 << 10;
constexpr qint64 kSliceNs = 1'000'000;
// An insertion larger than this starts a new base rather than copying its
// bytes into the journal.
constexpr qint64 kLargestEntry = 1 << 20;
// A journal is compacted into a new base once it is larger than the base
// (or this, for a small one), or replaying it would move the text about
// much more than the base's size.
constexpr qint64 kJournalAllowance = 4 << 20;
constexpr qint64 kTravelPerBaseByte = 16;
constexpr qint64 kTravelAllowance = qint64(256) << 20;

const QString kRecordSuffix = QStringLiteral(".record");

// A record's document as the lists name it: its file as shown in titles,
// or the untitled number.
QString documentName(const QString& path, int untitled)
{
    return path.isEmpty() ? QCoreApplication::translate("orr::document::DocumentWindow", "Untitled:%1").arg(untitled)
                          : ui::displayPath(path);
}

QString withLastChange(const QString& name, const QDateTime& changed)
{
    return QCoreApplication::translate("Recovery", "%1, last changed %2")
        .arg(name, changed.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

QString describe(const RecoveryRecord& record)
{
    return withLastChange(documentName(record.path, record.untitled), record.changed);
}

// A folder a program keeps its records in, with the lock that says it runs.
struct LeftBehind {
    QString folder;
    std::unique_ptr<QLockFile> lock;
    QList<RecoveryRecord> records;
    QStringList recordFiles;  // of `records`, in order
    QStringList damaged;      // files that are no record that can be read
    QStringList damagedLines;
};

// What can be read of a damaged record: the document it was of, if its header says.
QString describeDamaged(const QString& file, const QByteArray& data)
{
    const RecoveryRecord partial = document::readableHeader(data);
    const QString name = !partial.path.isEmpty() || partial.untitled > 0
                             ? documentName(partial.path, partial.untitled)
                             : QCoreApplication::translate("Recovery", "an unknown document");
    const QString line = partial.changed.isValid() ? withLastChange(name, partial.changed) : name;
    return QCoreApplication::translate("Recovery", "%1 (%2, %3 bytes)")
        .arg(line, QFileInfo(file).fileName(), QString::number(data.size()));
}

}  // namespace

Recovery::Recovery(App& app) : app_(app)
{
    writer_.setMaxThreadCount(1);
    writer_.setExpiryTimeout(-1);
    clock_.start();
    QDir().mkpath(folder());
    const QString name =
        QStringLiteral("run-%1-%2").arg(QCoreApplication::applicationPid()).arg(QDateTime::currentMSecsSinceEpoch());
    runFolder_ = folder() + u'/' + name;
    lock_ = std::make_unique<QLockFile>(runFolder_ + QStringLiteral(".lock"));
    lock_->setStaleLockTime(0);
    // Nothing is recorded rather than records another program could take.
    if (!QFileInfo(folder()).isDir()) {
        unprotected_ = QCoreApplication::translate("Recovery", "%1 is not a folder and cannot be made one")
                           .arg(folder());
        runFolder_.clear();
    } else if (!lock_->tryLock(0) || !QDir().mkpath(runFolder_)) {
        unprotected_ = QCoreApplication::translate("Recovery", "%1 cannot be written").arg(folder());
        runFolder_.clear();
    }
}

Recovery::~Recovery()
{
    pending_.clear();
    writer_.waitForDone();
    // Ending normally: nothing is left to recover.
    if (!runFolder_.isEmpty())
        QDir(runFolder_).removeRecursively();
    lock_->unlock();
}

QString Recovery::folder() const
{
    return app_.stateDir() + QStringLiteral("/recovery");
}

QString Recovery::recordPath(int entry) const
{
    return runFolder_ + u'/' + QString::number(entry) + kRecordSuffix;
}

void Recovery::watch(document::DocumentWindow& window)
{
    const int entry = window.entry();
    connect(window.text(), &ui::TextControl::bytesReplaced, this,
            [this, entry](qint64 position, qint64 removed, const char* inserted, qint64 length) {
                changed(entry, position, removed, inserted, length);
            });
    connect(window.text(), &ui::TextControl::untrackedChangeFrom, this,
            [this, entry](qint64 position) { untracked(entry, position); });
    connect(&window, &document::DocumentWindow::textEdited, this, [this, w = &window] { edited(*w); });
    connect(&window, &document::DocumentWindow::modifiedChanged, this, [this, entry, w = &window](bool modified) {
        if (!modified)
            remove(entry);
        else
            // Also without a keystroke: the file differs from the text kept.
            edited(*w);
    });
    connect(&window, &document::DocumentWindow::closing, this, [this, entry] { remove(entry); });
}

void Recovery::unwatch(document::DocumentWindow& window)
{
    disconnect(window.text(), nullptr, this, nullptr);
    disconnect(&window, nullptr, this, nullptr);
    remove(window.entry());
}

void Recovery::tellUnprotected(const QString& why)
{
    if (toldUnprotected_)
        return;
    toldUnprotected_ = true;
    app_.platform().message(QCoreApplication::translate("Recovery",
                                                        "Unsaved changes are not being kept for recovery "
                                                        "after a crash: %1.\n\nSave your work often until "
                                                        "this is put right.")
                                .arg(why),
                            QStringLiteral("Orrinta"), ui::Buttons::Ok, ui::Icon::Exclamation);
}

void Recovery::onWriter(std::function<QString()> job)
{
    writer_.start([this, job = std::move(job)] {
        const QString why = job();
        // Told on the program's own thread; dropped should the program be ending.
        if (!why.isEmpty())
            QMetaObject::invokeMethod(
                this, [this, why] { tellUnprotected(why); }, Qt::QueuedConnection);
    });
}

Recovery::Stamp Recovery::stampOf(document::DocumentWindow& window) const
{
    Stamp stamp;
    if (!window.isUnnamed()) {
        stamp.path = window.path();
        stamp.onDisk = window.fileOnDisk().asReadOrSaved;
    }
    stamp.encoding = window.text()->encoding();
    return stamp;
}

bool Recovery::overgrown(const Pending& pending) const
{
    return pending.journalBytes > journalBound_.value_or(std::max(pending.baseBytes, kJournalAllowance)) ||
           pending.travel > kTravelPerBaseByte * pending.baseBytes + kTravelAllowance;
}

void Recovery::edited(document::DocumentWindow& window)
{
    record(window);
}

Recovery::Pending* Recovery::record(document::DocumentWindow& window)
{
    if (!window.isModified())
        return nullptr;
    if (runFolder_.isEmpty()) {
        // Told from the next turn on, should the changes still be unsaved
        // then (a document being opened is modified for a moment).
        if (!toldUnprotected_)
            QTimer::singleShot(0, this, [this, w = QPointer(&window)] {
                if (w && w->isModified())
                    tellUnprotected(unprotected_);
            });
        return nullptr;
    }
    const int entry = window.entry();
    Pending& pending = pending_[entry];
    if (!pending.files) {
        pending.window = &window;
        pending.files = std::make_shared<RecordFiles>(recordPath(entry));
    }
    if (!pending.copying && (!pending.onDisk || pending.behind || pending.files->stuck() || overgrown(pending) ||
                             pending.stamp != stampOf(window)))
        startBase(entry, pending);
    return &pending;
}

void Recovery::startBase(int entry, Pending& pending)
{
    pending.copying = true;
    pending.copied = 0;
    pending.written = 0;
    pending.caughtUp.clear();
    pending.stamp = stampOf(*pending.window);
    pending.startedMs = app_.platform().now().toMSecsSinceEpoch();
    pending.startedAt = clock_.elapsed();
    onWriter([files = pending.files, header = baseHeader(entry, pending)] { return files->startBase(header); });
    if (!pending.step) {
        pending.step = std::make_unique<QTimer>();
        pending.step->setSingleShot(true);
        connect(pending.step.get(), &QTimer::timeout, this, [this, entry] { copySlices(entry, kSliceNs); });
    }
    // Copied from the next turn on: the change that asked for the base is
    // reported after this, and is in the text the copy reads.
    pending.step->start(0);
}

QByteArray Recovery::baseHeader(int entry, const Pending& pending) const
{
    RecoveryRecord record;
    record.path = pending.stamp.path;
    record.onDisk = pending.stamp.onDisk;
    record.untitled = entry;
    record.encoding = pending.stamp.encoding;
    record.changed = QDateTime::fromMSecsSinceEpoch(pending.startedMs, Qt::UTC);
    return document::encodeJournaledHeader(record, pending.written);
}

Recovery::Slice* Recovery::freeSlice()
{
    for (Slice& slice : slices_) {
        if (!slice.busy.load(std::memory_order_acquire))
            return &slice;
    }
    return nullptr;
}

bool Recovery::copying() const
{
    for (const auto& [entry, pending] : pending_) {
        if (pending.copying)
            return true;
    }
    return false;
}

void Recovery::copySlices(int entry, qint64 mostNs)
{
    auto it = pending_.find(entry);
    if (it == pending_.end() || !it->second.copying || !it->second.window)
        return;
    Pending& pending = it->second;
    ui::TextControl& text = *pending.window->text();
    QElapsedTimer spent;
    spent.start();
    for (;;) {
        if (pending.copied >= text.byteLength()) {
            finishBase(entry, pending);
            return;
        }
        if (mostNs >= 0 && spent.nsecsElapsed() >= mostNs)
            break;
        Slice* slice = freeSlice();
        if (!slice) {
            if (mostNs >= 0)
                break;
            waitForDisk();
            continue;
        }
        // A text of a slice or less goes whole; a larger one in smaller
        // slices the smaller it is, whose memory they would add to.
        const qint64 most = text.byteLength() <= kSliceBytes
                                ? kSliceBytes
                                : std::clamp(text.byteLength() / 16, kSmallestSliceBytes, kSliceBytes);
        const qint64 to = std::min(text.byteLength(), pending.copied + most);
        const qint64 size = to - pending.copied;
        if (slice->bytes.size() < size + 1)
            slice->bytes.resize(size + 1);
        text.copyBytes(pending.copied, to, slice->bytes.data());
        slice->busy.store(true, std::memory_order_relaxed);
        onWriter([files = pending.files, slice, size] {
            const QString why = files->addToBase(slice->bytes.constData(), size);
            slice->busy.store(false, std::memory_order_release);
            return why;
        });
        pending.copied = to;
        pending.written += size;
    }
    // Waiting for the writer to free a slice does not spin.
    pending.step->start(freeSlice() ? 0 : 1);
}

void Recovery::finishBase(int entry, Pending& pending)
{
    if (pending.step)
        pending.step->stop();
    onWriter([files = pending.files, header = baseHeader(entry, pending), journal = pending.caughtUp] {
        return files->finishBase(header, journal);
    });
    pending.copying = false;
    pending.onDisk = true;
    pending.behind = false;
    // What was not handed to the old record is in the new one.
    pending.entries.clear();
    if (pending.handOver)
        pending.handOver->stop();
    pending.baseBytes = pending.written;
    pending.journalBytes = pending.caughtUp.size();
    pending.travel = 0;
    pending.lastEnd = pending.copied;
    pending.caughtUp.clear();
}

void Recovery::handOver(Pending& pending)
{
    if (pending.handOver)
        pending.handOver->stop();
    if (pending.entries.isEmpty())
        return;
    onWriter([files = pending.files, entries = std::exchange(pending.entries, QByteArray())] {
        return files->append(entries);
    });
}

// Each change goes into the journal of the record on disk and, when a base
// is being copied, into the one that comes with it where the copy has
// passed already (what lies beyond is copied as it stands).
void Recovery::changed(int entry, qint64 position, qint64 removed, const char* inserted, qint64 length)
{
    auto it = pending_.find(entry);
    if (it == pending_.end())
        return;
    Pending& pending = it->second;
    // The clock read when the base began, and the interval since.
    const qint64 now = pending.startedMs + clock_.elapsed() - pending.startedAt;
    if (pending.onDisk && !pending.behind) {
        if (length > kLargestEntry) {
            pending.behind = true;
        } else {
            document::appendJournalEntry(pending.entries, position, removed, inserted, length, now);
            pending.journalBytes += document::journalEntrySize(length);
            pending.travel += std::abs(position - pending.lastEnd);
            pending.lastEnd = position + length;
            if (!pending.handOver) {
                pending.handOver = std::make_unique<QTimer>();
                pending.handOver->setSingleShot(true);
                pending.handOver->setInterval(kHandOverMs);
                connect(pending.handOver.get(), &QTimer::timeout, this, [this, entry] {
                    auto found = pending_.find(entry);
                    if (found != pending_.end())
                        handOver(found->second);
                });
            }
            if (!pending.handOver->isActive())
                pending.handOver->start();
        }
    }
    if (pending.copying && position < pending.copied) {
        if (length > kLargestEntry) {
            startBase(entry, pending);
        } else {
            // A removal reaching past the copied part takes the rest from the copy to come.
            const qint64 cut = std::min(removed, pending.copied - position);
            document::appendJournalEntry(pending.caughtUp, position, cut, inserted, length, now);
            pending.copied += length - cut;
        }
    }
    if (!pending.copying && pending.window && (pending.behind || overgrown(pending)))
        startBase(entry, pending);
}

// A change the editor did not report in pieces: the journal cannot follow
// it, and the base starts again if its copy had passed where it began.
void Recovery::untracked(int entry, qint64 position)
{
    auto it = pending_.find(entry);
    if (it == pending_.end())
        return;
    Pending& pending = it->second;
    if (pending.onDisk)
        pending.behind = true;
    if (!pending.window)
        return;
    if (pending.copying ? position < pending.copied : pending.behind)
        startBase(entry, pending);
}

void Recovery::remove(int entry)
{
    std::shared_ptr<RecordFiles> files;
    if (auto it = pending_.find(entry); it != pending_.end())
        files = it->second.files;
    pending_.erase(entry);
    if (runFolder_.isEmpty())
        return;
    if (!files)
        files = std::make_shared<RecordFiles>(recordPath(entry));
    onWriter([files] {
        files->remove();
        return QString();
    });
}

void Recovery::writePending()
{
    for (auto& [entry, pending] : pending_) {
        if (pending.copying)
            copySlices(entry, -1);
        handOver(pending);
    }
}

void Recovery::writeSoon(document::DocumentWindow& window)
{
    Pending* pending = record(window);
    if (!pending)
        return;
    // A small base goes at once; a large one takes its turns.
    if (pending->copying)
        copySlices(window.entry(), kSliceNs);
    if (auto it = pending_.find(window.entry()); it != pending_.end())
        handOver(it->second);
}

void Recovery::waitForDisk()
{
    // A last job of its own rather than waitForDone, which ends the thread
    // (the next job would wait for a new one to start).
    QSemaphore done;
    writer_.start([&done] { done.release(); });
    done.acquire();
}

void Recovery::flush()
{
    writePending();
    waitForDisk();
}

void Recovery::offerRecovery()
{
    std::vector<LeftBehind> found;
    // Records an earlier version kept beside the settings are offered too.
    QFileInfoList runs = QDir(folder()).entryInfoList({QStringLiteral("run-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    const QString besideSettings = app_.programDir() + QStringLiteral("/recovery");
    if (QDir::cleanPath(besideSettings) != QDir::cleanPath(folder()))
        runs += QDir(besideSettings).entryInfoList({QStringLiteral("run-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& run : runs) {
        if (run.absoluteFilePath() == runFolder_)
            continue;
        LeftBehind left;
        left.folder = run.absoluteFilePath();
        left.lock = std::make_unique<QLockFile>(left.folder + QStringLiteral(".lock"));
        left.lock->setStaleLockTime(0);
        // Its program still runs: its records are its own.
        if (!left.lock->tryLock(0))
            continue;
        // Every file but a record read whole is damaged: a record cut short, a
        // write the crash interrupted. None of them is removed unread.
        const QFileInfoList files = QDir(left.folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
        for (const QFileInfo& file : files) {
            // A base never finished: the record it was to replace, if any,
            // holds all that was known.
            if (RecordFiles::isPartialPath(file.fileName())) {
                QFile::remove(file.absoluteFilePath());
                continue;
            }
            QFile in(file.absoluteFilePath());
            const QByteArray data = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
            std::optional<RecoveryRecord> record;
            if (file.fileName().endsWith(kRecordSuffix))
                record = document::decodeRecord(data);
            if (record) {
                left.records.append(std::move(*record));
                left.recordFiles << file.absoluteFilePath();
            } else {
                left.damaged << file.absoluteFilePath();
                left.damagedLines << describeDamaged(file.absoluteFilePath(), data);
            }
        }
        found.push_back(std::move(left));
    }
    QStringList lines;
    QStringList damagedLines;
    for (const LeftBehind& left : found) {
        for (const RecoveryRecord& record : left.records)
            lines << describe(record);
        damagedLines += left.damagedLines;
    }
    // Damaged records are kept aside, where the user is told.
    const QString keptIn = folder() + QStringLiteral("/damaged");
    QString damagedText;
    if (!damagedLines.isEmpty())
        damagedText = QCoreApplication::translate("Recovery",
                                                  "These recovery records are damaged and could not be "
                                                  "read; they are kept in %1:\n\n%2")
                          .arg(keptIn, damagedLines.join(u'\n'));
    if (!lines.isEmpty()) {
        QString text = QCoreApplication::translate("Recovery",
                                                   "Orrinta ended without saving these documents. Their last "
                                                   "changes can be recovered:\n\n%1\n\nRecover opens them with "
                                                   "those changes; Discard drops them.")
                           .arg(lines.join(u'\n'));
        if (!damagedText.isEmpty())
            text += QStringLiteral("\n\n") + damagedText;
        const ui::Answer answer = app_.platform().message(text, QStringLiteral("Orrinta"),
                                                          ui::Buttons::RecoverDiscard, ui::Icon::Exclamation);
        if (answer == ui::Answer::Yes) {
            for (const LeftBehind& left : found)
                for (const RecoveryRecord& record : left.records)
                    recover(record);
            // Recorded again as this program's own before the old records go.
            flush();
        }
    } else if (!damagedText.isEmpty()) {
        app_.platform().message(
            QCoreApplication::translate("Recovery", "Orrinta ended without saving. %1").arg(damagedText),
            QStringLiteral("Orrinta"), ui::Buttons::Ok, ui::Icon::Exclamation);
    }
    for (LeftBehind& left : found) {
        // Recovered or discarded: those records go.
        for (const QString& file : left.recordFiles)
            QFile::remove(file);
        if (!left.damaged.isEmpty())
            QDir().mkpath(keptIn);
        for (const QString& file : left.damaged)
            QFile::rename(file,
                          keptIn + u'/' + QFileInfo(left.folder).fileName() + u'-' + QFileInfo(file).fileName());
        // Only an empty folder goes: what could not be moved stays where it was.
        QDir().rmdir(left.folder);
        left.lock->unlock();
    }
}

// The window a recovered untitled document takes its old number from: the
// fresh, untouched one that start-up made under that number.
document::DocumentWindow* Recovery::untouchedWindow(const RecoveryRecord& record) const
{
    const int n = record.untitled;
    if (!record.path.isEmpty() || n < 1 || n > app_.documents().upperBound() || app_.documents().state(n).Free)
        return nullptr;
    document::DocumentWindow* window = app_.documents().window(n);
    return window && window->isUnnamed() && !window->isModified() ? window : nullptr;
}

// An untitled document's old number where it is free; else the lowest free one.
int Recovery::entryFor(const RecoveryRecord& record)
{
    const int n = record.untitled;
    if (record.path.isEmpty() && n >= 1) {
        if (n <= app_.documents().upperBound() && app_.documents().state(n).Free) {
            app_.documents().state(n).Free = false;
            return n;
        }
        // The table grows one entry at a time.
        if (n == app_.documents().upperBound() + 1) {
            app_.documents().ensureEntry(n);
            return n;
        }
    }
    return app_.documents().FindFreeEntry();
}

void Recovery::recover(const RecoveryRecord& record)
{
    if (!app_.documents().AnyDocumentOpen())
        app_.mainWindow().EnableDocumentButtons();
    document::DocumentWindow* doc = untouchedWindow(record);
    if (!doc)
        doc = app_.mainWindow().createDocumentWindow(entryFor(record));
    if (!record.path.isEmpty()) {
        doc->setPath(record.path);
        // Save asks before overwriting only when the file changed since the
        // document last read or saved it (unknown to records of earlier versions).
        const document::DiskStamp now = document::readDiskStamp(record.path);
        doc->fileOnDisk() = {record.onDisk.value_or(now), now};
    }
    doc->text()->setEncoding(record.encoding);
    doc->text()->setAllBytes(record.bytes);
    doc->setModified(true);
}

}  // namespace orr::shell
