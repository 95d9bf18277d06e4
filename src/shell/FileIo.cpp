// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FileIo.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace orr::shell {

// Reads files in pieces under a size limit and writes them so that the old content survives a
// failure. The whole-file reader is a thin layer that collects the pieces in a byte array. Before
// writing, the target is checked for being a folder or read-only; the data then goes to a
// temporary file that replaces the target on commit.
bool readFileInPieces(const QString& path, const std::function<void(qint64 size)>& start,
                      const PieceSink& take)
{
    constexpr qint64 kPiece = qint64(1) << 20;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A pipe has no size to ask for, so 0 is reported and the running total below enforces the
    // limit instead.
    const qint64 size = file.isSequential() ? 0 : file.size();
    if (size > kMaxDocumentBytes)
        return false;
    start(size);
    // One piece in memory at a time; a file that grows while it is read is
    // read on to its end, as long as it stays within the limit.
    QByteArray piece(kPiece, Qt::Uninitialized);
    qint64 done = 0;
    for (;;) {
        const qint64 got = file.read(piece.data(), kPiece);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        done += got;
        // The total is checked before the piece is handed on, so `take` never receives data beyond
        // the limit.
        if (done > kMaxDocumentBytes || !take(piece.constData(), got))
            return false;
    }
    return file.error() == QFileDevice::NoError;
}

bool readWholeFile(const QString& path, QByteArray& bytes)
{
    // Old content goes first. After a failure the array may hold the pieces read so far, so
    // callers must look at the result.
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
    // Both tests are needed: for root, isWritable() can be true on a file of mode 0444, but none
    // of its write bits is set.
    return info.isWritable() && (info.permissions() & anyWrite);
}

SaveResult writeFileAtomically(const QString& path, const char* data, qint64 size,
                               const QByteArray& suffix, QString* errorText)
{
    const QFileInfo info(path);
    // A path that does not exist yet skips the write check, so new files can be created.
    if (path.isEmpty() || info.isDir() || (info.exists() && !mayBeWritten(info)))
        return SaveResult::OpenFailed;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return SaveResult::OpenFailed;
    qint64 done = 0;
    while (done < size) {
        // A write may take fewer bytes than offered; the next round continues behind them, and
        // zero or an error ends the loop.
        const qint64 wrote = file.write(data + done, size - done);
        if (wrote <= 0)
            break;
        done += wrote;
    }
    if (done == size)
        file.write(suffix);
    // QSaveFile remembers a failed write and refuses the commit, so an error while writing the
    // suffix surfaces here too.
    if (done != size || !file.commit()) {
        // The message is fetched before the writing is cancelled. OpenFailed returns leave
        // errorText untouched.
        if (errorText)
            *errorText = file.errorString();
        file.cancelWriting();
        return SaveResult::WriteFailed;
    }
    return SaveResult::Saved;
}

}  // namespace orr::shell
