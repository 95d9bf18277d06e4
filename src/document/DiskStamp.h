// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

namespace orr::document {

// What a document remembers of its file as it was read or saved: enough to
// tell that another program changed, replaced or deleted it since.
struct DiskStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;  // last modification, nanoseconds since the epoch
    quint64 device = 0;
    quint64 inode = 0;  // a file renamed over the old one has another

    bool operator==(const DiskStamp&) const = default;
};

// A document's file as it was read or saved, and as it was when the program
// last noticed a change (so that each change is asked about once, while Save
// still warns about every change since the file was read or saved).
struct FileOnDisk {
    DiskStamp asReadOrSaved;
    DiskStamp lastNoticed;
};

// The file as it is now, through a symbolic link; a missing one does not exist.
DiskStamp readDiskStamp(const QString& path);

enum class DiskChange { None, Changed, Deleted };

// What happened to a file between two looks at it. A file that reappears
// counts as changed.
DiskChange diskChange(const DiskStamp& known, const DiskStamp& now);

}  // namespace orr::document
