// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Recovery.h"

#include "document/DiskStamp.h"
#include "document/DocumentWindow.h"
#include "document/RecoveryRecord.h"
#include "shell/App.h"
#include "shell/MainWindow.h"
#include "ui/TextControl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstring>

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
void writeRecordFile(const QString& path, const RecoveryRecord& record)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    const QByteArray header = document::encodeRecordHeader(record);
    if (file.write(header) != header.size() || file.write(record.bytes) != record.bytes.size()) {
        file.cancelWriting();
        return;
    }
    if (file.commit())
        syncFolder(QFileInfo(path).absolutePath());
}

QString describe(const RecoveryRecord& record)
{
    const QString name = record.path.isEmpty() ? QStringLiteral("Untitled:") + QString::number(record.untitled)
                                               : record.path;
    return name + QStringLiteral(", last changed ") +
        record.changed.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// A folder a program keeps its records in, with the lock that says it runs.
struct LeftBehind {
    QString folder;
    std::unique_ptr<QLockFile> lock;
    QList<RecoveryRecord> records;
};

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
    if (!lock_->tryLock(0) || !QDir().mkpath(runFolder_))
        runFolder_.clear();  // nothing is recorded rather than records another program could take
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
    return app_.programDir() + QStringLiteral("/recovery");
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
    connect(&window, &document::DocumentWindow::modifiedChanged, this, [this, entry](bool modified) {
        if (!modified)
            remove(entry);
    });
    connect(&window, &document::DocumentWindow::closing, this, [this, entry] { remove(entry); });
}

void Recovery::edited(document::DocumentWindow& window)
{
    if (runFolder_.isEmpty() || !window.isModified())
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
    if (runFolder_.isEmpty() || !window.isModified())
        return nullptr;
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
    if (!window->isUnnamed())
        record.path = window->caption();
    record.untitled = entry;
    record.encoding = text.encoding();
    record.changed = app_.platform().now().toUTC();
    record.bytes = pending.buffer;
    writer_.start([path = recordPath(entry), record = std::move(record)] {
        writeRecordFile(path, record);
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
    const QFileInfoList runs = QDir(folder()).entryInfoList({QStringLiteral("run-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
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
        const QFileInfoList files = QDir(left.folder).entryInfoList({u'*' + kRecordSuffix}, QDir::Files, QDir::Name);
        for (const QFileInfo& file : files) {
            QFile in(file.absoluteFilePath());
            if (!in.open(QIODevice::ReadOnly))
                continue;
            if (auto record = document::decodeRecord(in.readAll()))
                left.records.append(std::move(*record));
        }
        found.push_back(std::move(left));
    }
    QStringList lines;
    for (const LeftBehind& left : found)
        for (const RecoveryRecord& record : left.records)
            lines << describe(record);
    if (!lines.isEmpty()) {
        const ui::Answer answer = app_.platform().message(
            QStringLiteral("Orrinta ended without saving these documents. Their last changes can be recovered:\n\n") +
                lines.join(u'\n') + QStringLiteral("\n\nRecover opens them with those changes; Discard drops them."),
            QStringLiteral("Orrinta"), ui::Buttons::RecoverDiscard, ui::Icon::Exclamation);
        if (answer == ui::Answer::Yes) {
            for (const LeftBehind& left : found)
                for (const RecoveryRecord& record : left.records)
                    recover(record);
            // Recorded again as this program's own before the old records go.
            flush();
        }
    }
    for (LeftBehind& left : found) {
        QDir(left.folder).removeRecursively();
        left.lock->unlock();
    }
}

void Recovery::recover(const RecoveryRecord& record)
{
    if (!app_.documents().AnyDocumentOpen())
        app_.mainWindow().EnableDocumentButtons();
    const int n = app_.documents().FindFreeEntry();
    document::DocumentWindow* doc = app_.mainWindow().createDocumentWindow(n);
    if (!record.path.isEmpty()) {
        doc->setCaption(record.path);
        // The file may have changed since: Save asks before overwriting it.
        doc->fileOnDisk() = {document::DiskStamp{}, document::readDiskStamp(record.path)};
    }
    doc->text()->setEncoding(record.encoding);
    doc->text()->setAllBytes(record.bytes);
    doc->setModified(true);
    write(*doc);
}

}  // namespace orr::shell
