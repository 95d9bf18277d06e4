// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace orr::bench {

// The plain ways of doing each job, timed next to the program's own.
// Each returns something derived from its work, so none of it is optimised
// away, and -1 on failure.

// Reads the whole file into a new buffer.
qint64 readFileIntoMemory(const QString& path);
// memmem from the start; the offset of the first hit.
qint64 memmemOffset(const char* text, qint64 length, const QByteArray& needle);
// One pass that builds the replaced text in a new buffer; the new length.
qint64 replaceIntoNewBuffer(const char* text, qint64 length, const QByteArray& find, const QByteArray& replacement);
// sed -E 's/<[^>]*>//g' on the file, into `outPath`; its exit status.
int runSedStrip(const QString& path, const QString& outPath);
// One write() of all the bytes to a new file and an fsync; bytes written.
qint64 writeAndSync(const QString& path, const char* data, qint64 size);

}  // namespace orr::bench
