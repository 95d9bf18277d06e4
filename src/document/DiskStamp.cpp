// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/DiskStamp.h"

#include "ui/PathName.h"

#include <sys/stat.h>

namespace orr::document {

// Takes a snapshot of a file through stat() and compares two such snapshots. An empty path or a
// failed stat() gives the default stamp, whose exists is false.
DiskStamp readDiskStamp(const QString& path)
{
    struct stat info {};
    if (path.isEmpty() || ::stat(ui::encodePath(path).constData(), &info) != 0)
        return {};
    DiskStamp stamp;
    stamp.exists = true;
    stamp.size = info.st_size;
    // Whole seconds are scaled before the fraction is added: 2 s and 5 ns give 2000000005.
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    return stamp;
}

DiskChange diskChange(const DiskStamp& known, const DiskStamp& now)
{
    // Two stamps of a missing file are equal, so a file that stays away counts as unchanged.
    if (known == now)
        return DiskChange::None;
    return now.exists ? DiskChange::Changed : DiskChange::Deleted;
}

}  // namespace orr::document
