// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FileIo.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace orr::ui {

bool readWholeFile(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size > kMaxDocumentBytes)
        return false;
    if (!file.isSequential()) {
        bytes.resize(size);
        qint64 done = 0;
        while (done < size) {
            const qint64 got = file.read(bytes.data() + done, size - done);
            if (got <= 0)
                return false;
            done += got;
        }
        // A file that grew while we read is read on to its end.
        if (!file.atEnd()) {
            const QByteArray rest = file.readAll();
            if (bytes.size() + rest.size() > kMaxDocumentBytes)
                return false;
            bytes += rest;
        }
        return file.error() == QFileDevice::NoError;
    }
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError && bytes.size() <= kMaxDocumentBytes;
}

bool mayBeWritten(const QFileInfo& info)
{
    constexpr auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.isWritable() && (info.permissions() & anyWrite);
}

SaveResult writeFileAtomically(const QString& path, const char* data, qint64 size,
                               const QByteArray& suffix, QString* errorText)
{
    const QFileInfo info(path);
    if (path.isEmpty() || info.isDir() || (info.exists() && !mayBeWritten(info)))
        return SaveResult::OpenFailed;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return SaveResult::OpenFailed;
    qint64 done = 0;
    while (done < size) {
        const qint64 wrote = file.write(data + done, size - done);
        if (wrote <= 0)
            break;
        done += wrote;
    }
    if (done == size)
        file.write(suffix);
    if (done != size || !file.commit()) {
        if (errorText)
            *errorText = file.errorString();
        file.cancelWriting();
        return SaveResult::WriteFailed;
    }
    return SaveResult::Saved;
}

}  // namespace orr::ui
