// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/ImageSize.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <QCoreApplication>

namespace orr::tags {

namespace {

// The note beside the size fields.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(orr::tags::ImageSize)
};

}  // namespace

QStringList imageFileCandidates(const ImageFileName& name)
{
    QStringList out;
    // A name of blanks alone gives no candidates, which readImageSize() then reports as no image
    // found.
    const QString file = name.fileName.trimmed();
    if (file.isEmpty())
        return out;
    // Paths are cleaned before comparing, so "a/../b.png" and "b.png" count as one. The earlier
    // place is kept, as the order is the order of trial.
    const auto add = [&out](const QString& path) {
        const QString clean = QDir::cleanPath(path);
        if (!out.contains(clean))
            out << clean;
    };
    // The last picked file counts only while the field still holds its bare name. Once another
    // name or a folder is typed, the pick no longer applies.
    if (!name.pickedPath.isEmpty() && QFileInfo(name.pickedPath).fileName() == QFileInfo(file).fileName() &&
        !file.contains(QLatin1Char('/')))
        add(name.pickedPath);
    if (QDir::isAbsolutePath(file)) {
        add(file);
        return out;
    }
    if (!name.documentFolder.isEmpty()) {
        // With page folder "/site", directory "img" and file "a.png" this adds "/site/img/a.png",
        // and the next step "/site/a.png".
        if (!name.directory.isEmpty())
            add(QDir(QDir(name.documentFolder).filePath(name.directory)).filePath(file));
        add(QDir(name.documentFolder).filePath(file));
    }
    if (!name.imageDir.isEmpty())
        add(QDir(name.imageDir).filePath(file));
    return out;
}

ImageSizeReading readImageSize(const QStringList& candidates, const QString& shownName)
{
    for (const QString& path : candidates) {
        if (!QFileInfo(path).isFile())
            continue;
        QImageReader reader(path);
        const QSize size = reader.size();
        // A size of 0 by 0 is valid to Qt, so emptiness is tested as well.
        if (size.isValid() && !size.isEmpty())
            return {size, QString()};
        // The first existing file settles the answer: an unreadable one ends the search with a
        // note instead of passing on to a later candidate.
        return {std::nullopt, Texts::tr("The size of %1 cannot be read.").arg(shownName)};
    }
    return {std::nullopt, Texts::tr("No image %1 was found.").arg(shownName)};
}

}  // namespace orr::tags
