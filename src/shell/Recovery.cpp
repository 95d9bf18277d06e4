// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Recovery.h"

#include "document/DiskStamp.h"
#include "document/DocumentWindow.h"
#include "document/RecoveryRecord.h"
#include "shell/App.h"
#include "shell/MainWindow.h"
#include "ui/PathName.h"
#include "ui/TextControl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstring>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace orr::shell {

namespace {

using document::RecoveryRecord;

// A pause this long in typing writes the record.
constexpr int kPauseMs = 500;
// While typing goes on, the record is rewritten at least this often; a large
// document less often, as each write copies its whole text.
constexpr qint64 kSmallDocumentBytes = 8 << 20;
constexpr qint64 kTypingIntervalMs = 500;
constexpr qint64 kLargeTypingIntervalMs = 3000;
// A text larger than this is copied for its record a piece per turn of the
// event loop (each piece about a millisecond), not in one go.
constexpr qint64 kCopyAtOnceBytes = 8 << 20;
constexpr qint64 kPieceBytes = 8 << 20;
// After this many changes before the copied part, the rest is copied at once.
constexpr int kMostRestarts = 3;

const QString kRecordSuffix = QStringLiteral(".record");

void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Runs on the writer thread: the record replaces the old one whole, synced.
// What went wrong, or nothing.
QString writeRecordFile(const QString& path, const RecoveryRecord& record)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return path + QStringLiteral(": ") + file.errorString();
    const QByteArray header = document::encodeRecordHeader(record);
    if (file.write(header) != header.size() || file.write(record.bytes) != record.bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return path + QStringLiteral(": ") + why;
    }
    if (!file.commit())
        return path + QStringLiteral(": ") + file.errorString();
    syncFolder(QFileInfo(path).absolutePath());
    return {};
}

QString describe(const RecoveryRecord& record)
{
    const QString name = record.path.isEmpty()
                             ? QCoreApplication::translate("orr::document::DocumentWindow", "Untitled:%1")
                                   .arg(record.untitled)
                             : record.path;
    return QCoreApplication::translate("Recovery", "%1, last changed %2")
        .arg(name, record.changed.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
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
    QString name = QCoreApplication::translate("Recovery", "an unknown document");
    if (!partial.path.isEmpty())
        name = ui::displayPath(partial.path);
    else if (partial.untitled > 0)
        name = QCoreApplication::translate("orr::document::DocumentWindow", "Untitled:%1").arg(partial.untitled);
    QString line = name;
    if (partial.changed.isValid())
        line = QCoreApplication::translate("Recovery", "%1, last changed %2")
                   .arg(line, partial.changed.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    return QCoreApplication::translate("Recovery", "%1 (%2, %3 bytes)")
        .arg(line, QFileInfo(file).fileName(), QString::number(data.size()));
}

}  // namespace

Recovery::Recovery(App& app)
    : app_(app)
{
    writer_.setMaxThreadCount(1);
    clock_.start();
    QDir().mkpath(folder());
    const QString name = QStringLiteral("run-%1-%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QDateTime::currentMSecsSinceEpoch());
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
    connect(window.text(), &ui::TextControl::textChangedFrom, this,
            [this, entry](qint64 position) { changedFrom(entry, position); });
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

void Recovery::edited(document::DocumentWindow& window)
{
    if (!window.isModified())
        return;
    Pending& pending = pending_[window.entry()];
    if (!pending.pause) {
        pending.pause = std::make_unique<QTimer>();
        pending.pause->setSingleShot(true);
        pending.pause->setInterval(kPauseMs);
        connect(pending.pause.get(), &QTimer::timeout, this, [this, entry = window.entry()] {
            auto it = pending_.find(entry);
            if (it != pending_.end() && it->second.window)
                writeSoon(*it->second.window);
        });
    }
    pending.window = &window;
    if (pending.firstUnwrittenMs < 0)
        pending.firstUnwrittenMs = clock_.elapsed();
    const qint64 interval =
        window.text()->byteLength() <= kSmallDocumentBytes ? kTypingIntervalMs : kLargeTypingIntervalMs;
    if (clock_.elapsed() - pending.firstUnwrittenMs >= interval)
        writeSoon(window);
    else
        pending.pause->start();
}

Recovery::Pending* Recovery::startRecord(document::DocumentWindow& window)
{
    auto it = pending_.find(window.entry());
    if (it != pending_.end()) {
        it->second.firstUnwrittenMs = -1;
        if (it->second.pause)
            it->second.pause->stop();
    }
    if (!window.isModified())
        return nullptr;
    if (runFolder_.isEmpty()) {
        tellUnprotected(unprotected_);
        return nullptr;
    }
    Pending& pending = pending_[window.entry()];
    pending.window = &window;
    if (!pending.copying) {
        pending.copying = true;
        pending.copied = 0;
        pending.restarts = 0;
        // The buffer of the last record is reused once the writer is done
        // with it: a fresh one costs more in page faults than the copy itself.
        if (!pending.buffer.isDetached())
            pending.buffer = QByteArray();
        const qint64 size = window.text()->byteLength();
        pending.buffer.reserve(size + size / 16 + 1);
        pending.buffer.resize(0);
    }
    return &pending;
}

void Recovery::write(document::DocumentWindow& window)
{
    if (startRecord(window))
        copyPiece(window.entry(), -1);
}

void Recovery::writeSoon(document::DocumentWindow& window)
{
    Pending* pending = startRecord(window);
    if (!pending)
        return;
    if (window.text()->byteLength() <= kCopyAtOnceBytes) {
        copyPiece(window.entry(), -1);
        return;
    }
    if (!pending->step) {
        pending->step = std::make_unique<QTimer>();
        pending->step->setSingleShot(true);
        pending->step->setInterval(0);
        connect(pending->step.get(), &QTimer::timeout, this, [this, entry = window.entry()] {
            copyPiece(entry, kPieceBytes);
        });
    }
    pending->step->start();
}

bool Recovery::copying() const
{
    for (const auto& [entry, pending] : pending_) {
        if (pending.copying)
            return true;
    }
    return false;
}

// Copies up to `most` bytes more of the record being taken (all that is left
// when `most` is negative); the last piece hands the record to the writer.
void Recovery::copyPiece(int entry, qint64 most)
{
    auto it = pending_.find(entry);
    if (it == pending_.end() || !it->second.copying)
        return;
    Pending& pending = it->second;
    document::DocumentWindow* window = pending.window;
    if (!window || !window->isModified()) {
        pending.copying = false;
        return;
    }
    ui::TextControl& text = *window->text();
    const qint64 size = text.byteLength();
    // Typing before the copied part again and again would never let it end.
    if (pending.restarts >= kMostRestarts)
        most = -1;
    const qint64 to = most < 0 ? size : std::min(size, pending.copied + most);
    pending.buffer.resize(to + 1);
    text.copyBytes(pending.copied, to, pending.buffer.data() + pending.copied);
    pending.buffer.resize(to);
    pending.copied = to;
    if (to < size) {
        pending.step->start();
        return;
    }
    if (pending.step)
        pending.step->stop();
    pending.copying = false;
    RecoveryRecord record;
    if (!window->isUnnamed()) {
        record.path = window->path();
        record.onDisk = window->fileOnDisk().asReadOrSaved;
    }
    record.untitled = entry;
    record.encoding = text.encoding();
    record.changed = app_.platform().now().toUTC();
    record.bytes = pending.buffer;
    writer_.start([this, path = recordPath(entry), record = std::move(record)] {
        const QString why = writeRecordFile(path, record);
        // Told on the program's own thread; dropped should the program be ending.
        if (!why.isEmpty())
            QMetaObject::invokeMethod(this, [this, why] { tellUnprotected(why); }, Qt::QueuedConnection);
    });
}

// A change in what was copied already starts the copy again; one after it is
// taken with the rest, so the record is the text as it is when the copy ends.
void Recovery::changedFrom(int entry, qint64 position)
{
    auto it = pending_.find(entry);
    if (it == pending_.end() || !it->second.copying || position >= it->second.copied)
        return;
    it->second.copied = 0;
    it->second.buffer.resize(0);
    ++it->second.restarts;
}

void Recovery::remove(int entry)
{
    pending_.erase(entry);
    if (runFolder_.isEmpty())
        return;
    writer_.start([path = recordPath(entry)] {
        if (QFile::remove(path))
            syncFolder(QFileInfo(path).absolutePath());
    });
}

void Recovery::writePending()
{
    for (auto& [entry, pending] : pending_) {
        if (pending.window && (pending.firstUnwrittenMs >= 0 || pending.copying))
            write(*pending.window);
    }
}

void Recovery::waitForDisk()
{
    writer_.waitForDone();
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
        const ui::Answer answer = app_.platform().message(text, QStringLiteral("Orrinta"), ui::Buttons::RecoverDiscard,
                                                          ui::Icon::Exclamation);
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
            QFile::rename(file, keptIn + u'/' + QFileInfo(left.folder).fileName() + u'-' + QFileInfo(file).fileName());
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
    write(*doc);
}

}  // namespace orr::shell
