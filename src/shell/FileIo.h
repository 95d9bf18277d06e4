// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include <functional>

namespace orr::shell {

// The largest document the program opens: its text box needs about twice the
// file's size in memory.
constexpr qint64 kMaxDocumentBytes = qint64(1) << 30;

// Reads the whole file in pieces of a megabyte: `start` learns the size the
// file has when it opens (0 when it cannot tell, as for a pipe), then `take`
// gets every piece in order. False when the file cannot be read whole, is
// larger than kMaxDocumentBytes, or `take` refused a piece.
using PieceSink = std::function<bool(const char* data, qint64 size)>;
bool readFileInPieces(const QString& path, const std::function<void(qint64 size)>& start,
                      const PieceSink& take);

// Reads the whole file into `bytes`; false when it cannot be read whole.
bool readWholeFile(const QString& path, QByteArray& bytes);

// Whether a file or folder may be written. One that grants writing to no one
// counts as read-only, also for a user (such as root) whom the system would
// let write anyway.
bool mayBeWritten(const QFileInfo& info);

enum class SaveResult { Saved, OpenFailed, WriteFailed };

// Writes `size` bytes followed by `suffix` to `path` atomically: a temporary
// file in the same folder renamed over the target, keeping its permissions and
// writing through a symbolic link. On any failure the old file stays whole.
// A target that exists but may not be written counts as OpenFailed.
SaveResult writeFileAtomically(const QString& path, const char* data, qint64 size,
                               const QByteArray& suffix, QString* errorText);

}  // namespace orr::shell
