// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SaveLeftovers.h"

#include "ui/PathName.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orr::ui {

namespace {

// The names the file writer gives its copies (see FileIo.cpp): ".NAME.orrinta-XXXXXX"
// and "NAME.orrinta-backup-XXXXXX", NAME cut short where the whole would be too long.
const QRegularExpression kNewText(QStringLiteral("^\\.(.*)\\.orrinta-[A-Za-z0-9]{6}$"));
// No name fits both patterns, since the six characters after ".orrinta-" cannot include the "-"
// that follows "backup".
const QRegularExpression kOldText(QStringLiteral("^(.*)\\.orrinta-backup-[A-Za-z0-9]{6}$"));

// A folder that cannot be opened gives an empty list, the same as one with nothing in it. Hidden
// names come too, which the new-text copies need because they begin with a dot.
QStringList namesIn(const QString& folder)
{
    QStringList names;
    DIR* listing = ::opendir(encodePath(folder).constData());
    if (!listing)
        return names;
    while (const dirent* entry = ::readdir(listing))
        names << decodePath(QByteArray(entry->d_name));
    ::closedir(listing);
    return names;
}

// Anything that keeps the two from being compared, such as a failed open or read, counts as
// different, so a copy is called a duplicate only after every byte has matched.
bool sameBytes(const QString& a, const QString& b)
{
    // O_NOFOLLOW makes the open fail if the copy's own name is a symbolic link; the known file may
    // be reached through one.
    const int one = ::open(encodePath(a).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    const int two = ::open(encodePath(b).constData(), O_RDONLY | O_CLOEXEC);
    bool same = one >= 0 && two >= 0;
    struct stat first {};
    struct stat second {};
    // Unequal sizes settle the answer before anything is read.
    same = same && ::fstat(one, &first) == 0 && ::fstat(two, &second) == 0 && S_ISREG(first.st_mode) &&
           S_ISREG(second.st_mode) && first.st_size == second.st_size;
    constexpr qsizetype kPiece = 1 << 20;
    QByteArray x(kPiece, Qt::Uninitialized);
    QByteArray y(kPiece, Qt::Uninitialized);
    while (same) {
        const ssize_t gotX = ::read(one, x.data(), kPiece);
        const ssize_t gotY = ::read(two, y.data(), kPiece);
        // Reads of unequal length end the comparison as different, because the buffers would no
        // longer line up. Two zero reads mean both files ended together.
        if (gotX < 0 || gotX != gotY) {
            same = false;
            break;
        }
        if (gotX == 0)
            break;
        same = std::memcmp(x.constData(), y.constData(), size_t(gotX)) == 0;
    }
    if (one >= 0)
        ::close(one);
    if (two >= 0)
        ::close(two);
    return same;
}

}  // namespace

QList<SaveLeftover> findSaveLeftovers(const QStringList& knownFiles, const QString& stateDir,
                                      const QDateTime& settledBefore)
{
    // The known files by folder; the state folder holds copies of any of them.
    QSet<QString> folders;
    // A set, so that a folder shared by several known files is listed once and its copies are not
    // reported twice.
    for (const QString& file : knownFiles)
        folders.insert(QFileInfo(file).absolutePath());
    if (!stateDir.isEmpty())
        folders.insert(stateDir);
    QList<SaveLeftover> found;
    for (const QString& folder : folders) {
        for (const QString& name : namesIn(folder)) {
            SaveLeftover leftover;
            QRegularExpressionMatch match = kOldText.match(name);
            if (match.hasMatch()) {
                leftover.kind = SaveLeftover::Kind::OldText;
            } else {
                match = kNewText.match(name);
                if (!match.hasMatch())
                    continue;
            }
            leftover.path = folder + u'/' + name;
            struct stat st {};
            // lstat looks at the entry itself, so a link bearing a matching name is passed over. A
            // copy stamped exactly at settledBefore is left out as well.
            if (::lstat(encodePath(leftover.path).constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
                QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec) >= settledBefore)
                continue;
            // The file it was made for: a known one of that name (or of a
            // name that begins so, where the name was cut short).
            const QString stem = match.captured(1);
            for (const QString& file : knownFiles) {
                const QFileInfo info(file);
                const bool here = folder == stateDir || info.absolutePath() == folder;
                // For ".page.htm.orrinta-a1B2c3" the stem is "page.htm". A cut stem such as "pag"
                // can fit several known files, so the search goes on past a match whose bytes
                // differ, and the last match is kept if none is identical.
                if (here && (info.fileName() == stem || info.fileName().startsWith(stem))) {
                    leftover.file = info.absoluteFilePath();
                    if (sameBytes(leftover.path, leftover.file)) {
                        leftover.duplicate = true;
                        // Stopping here keeps file and duplicate in step; a later match would
                        // otherwise replace the file that was found identical.
                        break;
                    }
                }
            }
            // A copy that fits no known file is still reported, with file empty and duplicate
            // false.
            found << leftover;
        }
    }
    return found;
}

}  // namespace orr::ui
