// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// An image's width and height from its file, for the image boxes.
namespace orr::tags {

struct ImageFileName {
    QString fileName;        // as typed or chosen, perhaps with a folder
    QString directory;       // the folder the page names it under, or empty
    QString documentFolder;  // the page's own folder; empty for an unsaved page
    QString pickedPath;      // the full path of the file last chosen, or empty
    QString imageDir;        // the folder the Browse dialog starts in
};

// The files the name may stand for, the likeliest first: the file just
// chosen when it has that name, an absolute name itself, the name as the
// page will use it (its folder and name) and the bare name beside the page,
// then the bare name in the image folder.
QStringList imageFileCandidates(const ImageFileName& name);

struct ImageSizeReading {
    std::optional<QSize> size;
    QString note;  // why there is no size, for the dialog to show; empty with one
};

// The size of the first of the files that exists, from its header alone.
ImageSizeReading readImageSize(const QStringList& candidates, const QString& shownName);

}  // namespace orr::tags
