// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FileIo.h"

#include "ui/PathName.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

namespace orr::ui {

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now, so that a late write error (a full disk over NFS) is seen.
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray native(const QString& path)
{
    return encodePath(path);
}

bool readSome(int fd, char* data, qint64 size, qint64& got)
{
    for (;;) {
        const ssize_t n = ::read(fd, data, static_cast<size_t>(size));
        if (n >= 0) {
            got = n;
            return true;
        }
        if (errno != EINTR)
            return false;
    }
}

}  // namespace

bool writeAt(int fd, const char* data, qint64 size, qint64 offset)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, data + done, static_cast<size_t>(size - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

namespace {

// Copies all of `from` (read from its start) over `to` from its start and
// cuts `to` to that length.
bool copyContents(int from, int to)
{
    constexpr qint64 chunk = 1 << 20;
    QByteArray buffer(chunk, Qt::Uninitialized);
    qint64 offset = 0;
    for (;;) {
        const ssize_t n = ::pread(from, buffer.data(), chunk, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        if (!writeAt(to, buffer.constData(), n, offset))
            return false;
        offset += n;
    }
    return ::ftruncate(to, offset) == 0 && ::fsync(to) == 0;
}

// Writes the text and cuts the file to it; `*shortBy` learns how many bytes
// the file lacks afterwards (some special files take every write and keep nothing).
bool writeText(int fd, const char* data, qint64 size, const QByteArray& suffix, qint64* shortBy)
{
    const qint64 total = size + suffix.size();
    if (!writeAt(fd, data, size, 0) || !writeAt(fd, suffix.constData(), suffix.size(), size) ||
        ::ftruncate(fd, total) != 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    *shortBy = total - st.st_size;
    return true;
}

QString shortWriteText(qint64 shortBy, qint64 total)
{
    return QCoreApplication::translate("FileIo", "The file holds %1 bytes after writing %2")
        .arg(total - shortBy)
        .arg(total);
}

// The names of a file's extended attributes (its access control list among
// them), of an open file or else of the one a path names; an empty list
// where the file system keeps none.
bool attributeNames(int fd, const QByteArray& path, std::vector<QByteArray>& names)
{
    names.clear();
    auto list = [&](char* buffer, size_t size) {
        return fd >= 0 ? ::flistxattr(fd, buffer, size) : ::listxattr(path.constData(), buffer, size);
    };
    QByteArray all;
    for (;;) {
        const ssize_t size = list(nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP;
        all.resize(size);
        const ssize_t got = list(all.data(), all.size());
        if (got >= 0) {
            all.resize(got);
            break;
        }
        if (errno != ERANGE)
            return false;
    }
    for (const QByteArray& name : all.split('\0'))
        if (!name.isEmpty())
            names.push_back(name);
    return true;
}

// Gives `to` exactly the extended attributes of the file `from` names, so
// that a file replaced by a new one keeps its access control list and
// attributes, and the new one loses what the folder's default list gave it.
// False when that cannot be done: the file is then written in place instead.
bool copyAttributes(const QByteArray& from, int to)
{
    std::vector<QByteArray> wanted;
    std::vector<QByteArray> present;
    if (!attributeNames(-1, from, wanted) || !attributeNames(to, {}, present))
        return false;
    for (const QByteArray& name : present) {
        if (std::find(wanted.begin(), wanted.end(), name) != wanted.end())
            continue;
        // A label the system gives every new file may stay; access rights may not.
        if (::fremovexattr(to, name.constData()) != 0 && errno != ENODATA && !name.startsWith("security."))
            return false;
    }
    QByteArray value;
    for (const QByteArray& name : wanted) {
        ssize_t size = 0;
        for (;;) {
            size = ::getxattr(from.constData(), name.constData(), nullptr, 0);
            if (size < 0)
                return false;
            value.resize(size);
            size = ::getxattr(from.constData(), name.constData(), value.data(), value.size());
            if (size >= 0 || errno != ERANGE)
                break;
        }
        if (size < 0)
            return false;
        // A security label or capability the saver may not set leaves the
        // new file with the label its folder gives and no more rights.
        if (::fsetxattr(to, name.constData(), value.constData(), size, 0) != 0 && !name.startsWith("security."))
            return false;
    }
    return true;
}

// The longest name the folder takes.
qint64 nameLimit(const QByteArray& folder)
{
    const long limit = ::pathconf(folder.constData(), _PC_NAME_MAX);
    return limit > 0 ? limit : NAME_MAX;
}

// A name of the program's own beside `fileName`, in `folder`: prefix, name and
// suffix, the name cut at a character's start where the whole would be longer
// than the folder takes, so that every name the folder takes can be saved.
QByteArray besideName(const QByteArray& folder, const QByteArray& fileName, const char* prefix, const char* suffix)
{
    const qint64 room = nameLimit(folder) - qint64(std::strlen(prefix)) - qint64(std::strlen(suffix));
    qint64 keep = std::min<qint64>(fileName.size(), std::max<qint64>(room, 0));
    while (keep > 0 && keep < fileName.size() && (static_cast<unsigned char>(fileName[keep]) & 0xC0) == 0x80)
        --keep;
    return folder + '/' + prefix + fileName.left(keep) + suffix;
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

QByteArray fileNameOf(const QByteArray& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

}  // namespace

// A rename or a removal is on disk only once its folder is.
void syncFolder(const QString& folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

namespace {

bool mayWriteFolder(const QString& folder)
{
    return ::faccessat(AT_FDCWD, native(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

// The file a path names, through any symbolic links (also a dangling one,
// whose target is then created).
QString resolveTarget(const QString& path)
{
    QByteArray current = native(path);
    if (!current.startsWith('/')) {
        char* here = ::getcwd(nullptr, 0);
        current = QByteArray(here ? here : "") + '/' + current;
        std::free(here);
    }
    struct stat st {};
    for (int hops = 0; hops < 40 && ::lstat(current.constData(), &st) == 0 && S_ISLNK(st.st_mode); ++hops) {
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(current.constData(), target.data(), target.size());
        if (length <= 0)
            break;
        target.resize(length);
        current = target.startsWith('/') ? target : folderOf(current) + '/' + target;
    }
    return decodePath(current);
}

enum class RenameResult { Done, IdentityLost, Failed };

// Writes a temporary file beside the target and renames it over it; with
// `old` the temporary file takes the old file's owner, group, extended
// attributes (its access control list) and mode, or it is dropped
// (IdentityLost) and the old file stays.
RenameResult writeByRename(const QString& target, const struct stat* old, const char* data, qint64 size,
                           const QByteArray& suffix, int& error, QString& why)
{
    const QByteArray name = native(target);
    const QByteArray folder = folderOf(name);
    QByteArray temporary = besideName(folder, fileNameOf(name), ".", ".orrinta-XXXXXX");
    FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!fd.valid()) {
        error = errno;
        return RenameResult::Failed;
    }
    auto discard = [&](RenameResult result) {
        error = errno;
        ::unlink(temporary.constData());
        return result;
    };
    if (old) {
        struct stat made {};
        if (::fstat(fd.get(), &made) != 0)
            return discard(RenameResult::Failed);
        if ((made.st_uid != old->st_uid || made.st_gid != old->st_gid) &&
            ::fchown(fd.get(), old->st_uid, old->st_gid) != 0)
            return discard(RenameResult::IdentityLost);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd.get(), 0666 & ~mask);
    }
    qint64 shortBy = 0;
    if (!writeText(fd.get(), data, size, suffix, &shortBy))
        return discard(RenameResult::Failed);
    if (shortBy != 0) {
        why = shortWriteText(shortBy, size + suffix.size());
        return discard(RenameResult::Failed);
    }
    if (old) {
        if (!copyAttributes(name, fd.get()))
            return discard(RenameResult::IdentityLost);
        // After the owner and the last write: each of them clears the set-uid
        // and set-gid bits. After the access list too, whose mask the mode's
        // group bits are.
        if (::fchmod(fd.get(), old->st_mode & 07777) != 0)
            return discard(RenameResult::IdentityLost);
    }
    if (::fsync(fd.get()) != 0 || !fd.close())
        return discard(RenameResult::Failed);
    if (::rename(temporary.constData(), name.constData()) != 0)
        return discard(RenameResult::Failed);
    syncFolder(decodePath(folder));
    return RenameResult::Done;
}

// Overwrites the file itself, so that every hard link, its owner and its mode
// stay. A copy of the old text is on disk before the first byte changes and
// goes only once the new text is; a failed write puts the old text back.
SaveResult writeInPlace(const QString& target, const struct stat& old, const char* data, qint64 size,
                        const QByteArray& suffix, const QString& backupFolder, QString* errorText)
{
    auto fail = [&](const QString& why) {
        if (errorText)
            *errorText = why;
        return SaveResult::Failed;
    };
    if (backupFolder.isEmpty() || !mayWriteFolder(backupFolder))
        return fail(QCoreApplication::translate("FileIo", "There is no folder for a safety copy of the old text."));
    FileDescriptor in(::open(native(target).constData(), O_RDONLY | O_CLOEXEC));
    if (!in.valid())
        return fail(systemError(errno));
    QByteArray backupName = besideName(native(backupFolder), fileNameOf(native(target)), "",
                                       ".orrinta-backup-XXXXXX");
    FileDescriptor backup(::mkostemp(backupName.data(), O_CLOEXEC));
    if (!backup.valid())
        return fail(systemError(errno));
    const QString backupFile = displayPath(decodePath(backupName));
    auto dropBackup = [&] {
        ::unlink(backupName.constData());
        syncFolder(backupFolder);
    };
    if (!copyContents(in.get(), backup.get())) {
        const int error = errno;
        dropBackup();
        return fail(systemError(error));
    }
    syncFolder(backupFolder);

    FileDescriptor out(::open(native(target).constData(), O_WRONLY | O_CLOEXEC));
    if (!out.valid()) {
        const int error = errno;
        dropBackup();
        if (error == EACCES || error == EPERM || error == EROFS)
            return SaveResult::ReadOnly;
        return fail(systemError(error));
    }
    qint64 shortBy = 0;
    bool written = writeText(out.get(), data, size, suffix, &shortBy);
    QString why = written ? shortWriteText(shortBy, size + suffix.size()) : systemError(errno);
    written = written && shortBy == 0;
    // The kernel clears set-uid and set-gid on a write: the owner (or root) puts them back.
    if (written && (old.st_mode & (S_ISUID | S_ISGID)))
        ::fchmod(out.get(), old.st_mode & 07777);
    if (written && (::fsync(out.get()) != 0 || !out.close())) {
        why = systemError(errno);
        written = false;
    }
    if (!written) {
        FileDescriptor again(::open(native(target).constData(), O_WRONLY | O_CLOEXEC));
        if (again.valid() && copyContents(backup.get(), again.get()) && again.close()) {
            dropBackup();
            return fail(why);
        }
        return fail(QCoreApplication::translate("FileIo", "%1. The old text is kept in %2").arg(why, backupFile));
    }
    dropBackup();
    return SaveResult::Saved;
}

}  // namespace

ReadResult readFileInPieces(const QString& path, const std::function<void(qint64 size)>& start,
                            const PieceSink& take)
{
    const QByteArray name = native(path);
    struct stat st {};
    // Looked at before opening: opening a device can have effects of its own.
    if (::stat(name.constData(), &st) != 0)
        return ReadResult::Failed;
    if (!S_ISREG(st.st_mode))
        return ReadResult::NotOrdinary;
    // Non-blocking: should the name become a pipe meanwhile, opening it does not wait for a writer.
    FileDescriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0)
        return ReadResult::Failed;
    if (!S_ISREG(st.st_mode))
        return ReadResult::NotOrdinary;
    if (st.st_size > kMaxDocumentBytes)
        return ReadResult::TooLarge;
    start(st.st_size);
    // One piece in memory at a time. A file that grew while we read is read
    // on to its end, as long as it stays within the limit.
    constexpr qint64 kPiece = qint64(1) << 20;
    QByteArray piece(kPiece, Qt::Uninitialized);
    qint64 done = 0;
    for (;;) {
        qint64 got = 0;
        if (!readSome(fd.get(), piece.data(), kPiece, got))
            return ReadResult::Failed;
        if (got == 0)
            break;
        if (done + got > kMaxDocumentBytes)
            return ReadResult::TooLarge;
        if (!take(piece.constData(), got))
            return ReadResult::Failed;
        done += got;
    }
    return ReadResult::Read;
}

ReadResult readWholeFile(const QString& path, QByteArray& bytes)
{
    bytes.clear();
    return readFileInPieces(
        path, [&bytes](qint64 size) { bytes.reserve(size); },
        [&bytes](const char* data, qint64 size) {
            bytes.append(data, size);
            return true;
        });
}

bool mayBeWritten(const QFileInfo& info)
{
    constexpr auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.isWritable() && (info.permissions() & anyWrite);
}

SaveResult writeFileSafely(const QString& path, const char* data, qint64 size, const QByteArray& suffix,
                           QString* errorText, const QString& backupDir)
{
    auto fail = [&](const QString& why) {
        if (errorText)
            *errorText = why;
        return SaveResult::Failed;
    };
    if (path.isEmpty())
        return fail(systemError(ENOENT));
    const QString target = resolveTarget(path);
    const QByteArray name = native(target);
    int error = 0;
    QString why;
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        if (errno != ENOENT)
            return fail(systemError(errno));
        if (writeByRename(target, nullptr, data, size, suffix, error, why) != RenameResult::Done)
            return fail(why.isEmpty() ? systemError(error) : why);
        return SaveResult::Saved;
    }
    if (S_ISDIR(st.st_mode))
        return fail(systemError(EISDIR));
    if (!S_ISREG(st.st_mode))
        return fail(
            QCoreApplication::translate("FileIo", "It is not an ordinary file but a device, a pipe or a socket."));
    // Granting writing to no one counts as read-only, also for root.
    if (!(st.st_mode & 0222) || ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0)
        return SaveResult::ReadOnly;

    const QString folder = decodePath(folderOf(name));
    const bool folderWritable = mayWriteFolder(folder);
    // A rename keeps the file's identity only when it has no other names and
    // its owner can be given to the new file.
    if (st.st_nlink == 1 && folderWritable) {
        switch (writeByRename(target, &st, data, size, suffix, error, why)) {
        case RenameResult::Done:
            return SaveResult::Saved;
        case RenameResult::Failed:
            return fail(why.isEmpty() ? systemError(error) : why);
        case RenameResult::IdentityLost:
            break;
        }
    }
    return writeInPlace(target, st, data, size, suffix, folderWritable ? folder : backupDir, errorText);
}

}  // namespace orr::ui
