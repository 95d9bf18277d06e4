// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: whatever the file held before, a value written is read
// back as written (blanks around it trimmed, cut to the reader's length), and
// every other entry reads as it did. A write the reader could not give back
// must be refused.
#include "FuzzSupport.h"

#include "ui/Profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using orr::ui::ProfileFile;

QString expectedReadBack(const QString& value)
{
    qsizetype start = 0;
    qsizetype end = value.size();
    auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(value[start]))
        ++start;
    while (end > start && blank(value[end - 1]))
        --end;
    QString kept = value.mid(start, end - start);
    if (kept.size() > 254)
        kept.truncate(kept[253].isHighSurrogate() ? 253 : 254);
    return kept;
}

// Names match with ASCII letters folded only, byte for byte otherwise.
bool sameName(const QString& a, const QString& b)
{
    const QByteArray x = a.toUtf8();
    const QByteArray y = b.toUtf8();
    if (x.size() != y.size())
        return false;
    for (qsizetype i = 0; i < x.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
        if (lower(x[i]) != lower(y[i]))
            return false;
    }
    return true;
}

const QString& profilePath()
{
    // In memory where there is such a folder: every write is synced to disk.
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isDir()
                                 ? QStringLiteral("/dev/shm/orrinta-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/orrinta-fuzz-XXXXXX"));
    static const QString path = dir.filePath(QStringLiteral("orrint.ini"));
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    orr::fuzz::FieldSource fields(data, size);
    const QString& path = profilePath();
    const bool fileExists = fields.flag();
    const QByteArray before = fields.bytes(2048);
    QFile::remove(path);
    if (fileExists) {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly));
        FUZZ_CHECK(file.write(before) == before.size());
    }

    ProfileFile profile(path);
    const QString fallback = QStringLiteral("\x01missing");
    for (int round = 0; round < 4 && !fields.empty(); ++round) {
        const QString section = fields.text(24);
        const QString key = fields.text(24);
        const QString value = fields.text(300);
        const QString otherSection = fields.flag() ? section : fields.text(24);
        const QString otherKey = fields.text(24);
        const QString otherBefore = profile.readString(otherSection, otherKey, fallback);
        QFile file(path);
        const bool existedBefore = file.exists();
        const QByteArray bytesBefore = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        file.close();

        if (profile.writeString(section, key, value)) {
            FUZZ_CHECK(profile.readString(section, key, fallback) == expectedReadBack(value));
            if (!(sameName(section, otherSection) && sameName(key, otherKey)))
                FUZZ_CHECK(profile.readString(otherSection, otherKey, fallback) == otherBefore);
        } else {
            // A refused write leaves the file as it was.
            FUZZ_CHECK(file.exists() == existedBefore);
            if (existedBefore) {
                FUZZ_CHECK(file.open(QIODevice::ReadOnly));
                FUZZ_CHECK(file.readAll() == bytesBefore);
            }
        }
    }
    return 0;
}
