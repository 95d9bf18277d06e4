// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace orr::ui {

// A copy a save that did not finish (the program was killed, the machine
// went down) left behind: the temporary file holding the new text, or the
// safety copy of the old text made before a file is overwritten in place.
struct SaveLeftover {
    enum class Kind { NewText, OldText };
    QString path;
    Kind kind = Kind::NewText;
    QString file;  // the file it is a copy for, where it is there
    // It holds exactly what that file holds now, so nothing is lost without it.
    bool duplicate = false;
};

// The program's own leftovers beside `knownFiles` (in their folders) and in
// `stateDir` (safety copies of files in folders that could not take them).
// Copies changed after `settledBefore` are left out: another running
// program may be saving right now.
QList<SaveLeftover> findSaveLeftovers(const QStringList& knownFiles, const QString& stateDir,
                                      const QDateTime& settledBefore);

}  // namespace orr::ui
