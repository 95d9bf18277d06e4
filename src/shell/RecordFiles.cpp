// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/RecordFiles.h"

#include "ui/FileIo.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orr::shell {

namespace {

constexpr QLatin1String kPartialSuffix(".partial");

QString failure(const QString& path)
{
    return path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace

QString RecordFiles::partialPath(const QString& recordPath)
{
    return recordPath + kPartialSuffix;
}

bool RecordFiles::isPartialPath(const QString& path)
{
    return path.endsWith(kPartialSuffix);
}

RecordFiles::RecordFiles(QString recordPath) : recordPath_(std::move(recordPath)) {}

RecordFiles::~RecordFiles()
{
    if (record_ >= 0)
        ::close(record_);
    if (partial_ >= 0)
        ::close(partial_);
}

void RecordFiles::dropPartial()
{
    if (partial_ < 0)
        return;
    ::close(partial_);
    partial_ = -1;
    ::unlink(QFile::encodeName(partialPath(recordPath_)).constData());
}

QString RecordFiles::startBase(const QByteArray& header)
{
    dropPartial();
    const QString path = partialPath(recordPath_);
    partial_ = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (partial_ < 0)
        return failure(path);
    baseWritten_ = header.size();
    if (!ui::writeAt(partial_, header.constData(), header.size(), 0)) {
        const QString why = failure(path);
        dropPartial();
        return why;
    }
    return {};
}

QString RecordFiles::addToBase(const char* data, qint64 size)
{
    if (partial_ < 0)
        return {};  // its start failed, and was told
    if (ui::writeAt(partial_, data, size, baseWritten_)) {
        // Written back as it goes, so that the sync at its end finds little left.
        ::sync_file_range(partial_, baseWritten_, size, SYNC_FILE_RANGE_WRITE);
        baseWritten_ += size;
        return {};
    }
    const QString why = failure(partialPath(recordPath_));
    dropPartial();
    return why;
}

QString RecordFiles::finishBase(const QByteArray& header, const QByteArray& journal)
{
    if (partial_ < 0) {
        // Its start or a slice failed, and was told; what follows the base
        // cannot go to the old record.
        stuck_ = true;
        return {};
    }
    const QString path = partialPath(recordPath_);
    if (!ui::writeAt(partial_, header.constData(), header.size(), 0) ||
        !ui::writeAt(partial_, journal.constData(), journal.size(), baseWritten_) || ::fdatasync(partial_) != 0 ||
        ::rename(QFile::encodeName(path).constData(), QFile::encodeName(recordPath_).constData()) != 0) {
        const QString why = failure(path);
        dropPartial();
        stuck_ = true;
        return why;
    }
    ui::syncFolder(QFileInfo(recordPath_).absolutePath());
    if (record_ >= 0)
        ::close(record_);
    record_ = partial_;
    partial_ = -1;
    struct stat st {};
    recordSize_ = ::fstat(record_, &st) == 0 ? st.st_size : 0;
    stuck_ = false;
    return {};
}

QString RecordFiles::append(const QByteArray& entries)
{
    if (record_ < 0 || stuck_ || entries.isEmpty())
        return {};
    if (ui::writeAt(record_, entries.constData(), entries.size(), recordSize_) && ::fdatasync(record_) == 0) {
        recordSize_ += entries.size();
        return {};
    }
    const QString why = failure(recordPath_);
    // What part of the entries went is unknown: the record ends where it
    // ended before, whole.
    if (::ftruncate(record_, recordSize_) != 0) {
        // Then the torn entry at its end is ignored when it is read.
    }
    stuck_ = true;
    return why;
}

void RecordFiles::remove()
{
    dropPartial();
    if (record_ >= 0) {
        ::close(record_);
        record_ = -1;
    }
    if (QFile::remove(recordPath_))
        ui::syncFolder(QFileInfo(recordPath_).absolutePath());
}

}  // namespace orr::shell
