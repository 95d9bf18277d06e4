// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include <functional>

namespace orr::ui {

// The largest document the program opens: its text box needs about twice the
// file's size in memory.
constexpr qint64 kMaxDocumentBytes = qint64(1) << 30;

enum class ReadResult { Read, NotOrdinary, TooLarge, Failed };

// Reads a whole ordinary file (or one a symbolic link names) in pieces of a
// megabyte: `start` learns the file's size as it opens, then `take` gets every
// piece in order (false from it fails the read). Folders, devices and pipes
// are refused without reading from them, and a file over kMaxDocumentBytes by
// its size before reading (or as it grows while being read).
using PieceSink = std::function<bool(const char* data, qint64 size)>;
ReadResult readFileInPieces(const QString& path, const std::function<void(qint64 size)>& start,
                            const PieceSink& take);

// The same into one buffer.
ReadResult readWholeFile(const QString& path, QByteArray& bytes);

// All of `data` written at `offset`, again where a signal interrupted it;
// false with errno set (ENOSPC where the disk took nothing).
bool writeAt(int fd, const char* data, qint64 size, qint64 offset);
// A rename or a removal is on disk only once its folder is.
void syncFolder(const QString& folder);

// Whether a file or folder may be written. One that grants writing to no one
// counts as read-only, also for a user (such as root) whom the system would
// let write anyway.
bool mayBeWritten(const QFileInfo& info);

enum class SaveResult { Saved, ReadOnly, Failed };

// Writes `size` bytes followed by `suffix` to `path`, through a symbolic link,
// keeping the file's identity: its owner, group, mode bits (set-uid and
// set-gid too) and hard links. Where that allows, a temporary file in the same
// folder is renamed over the target; otherwise the file is overwritten in
// place after a copy of the old text is made beside it (or in `backupDir`
// when its folder may not be written), and the copy goes once the new text is
// on disk. Only ordinary files are written. ReadOnly: the target may not be
// written; Failed: `errorText` says why. On failure the old text stays.
SaveResult writeFileSafely(const QString& path, const char* data, qint64 size, const QByteArray& suffix,
                           QString* errorText, const QString& backupDir = {});

}  // namespace orr::ui
