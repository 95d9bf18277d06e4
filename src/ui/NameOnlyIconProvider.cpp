// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/NameOnlyIconProvider.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace orr::ui {

// Icons and type names are chosen by the kind of entry first, and only ordinary files go on to a
// MIME lookup by name. A root is also a folder, so it is tested before folders.
NameOnlyIconProvider::NameOnlyIconProvider()
{
    // The desktop's own folder icons can come from files inside each folder.
    setOptions(DontUseCustomDirectoryIcons);
}

QMimeType NameOnlyIconProvider::mimeTypeOf(const QFileInfo& info) const
{
    // Passing the bare name with MatchExtension keeps the database from opening the file to look
    // at its contents.
    return mimeTypes_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
}

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const
{
    if (info.isRoot())
        return icon(Drive);
    if (info.isDir())
        return icon(Folder);
    if (!info.isFile())
        return icon(File);
    const QMimeType type = mimeTypeOf(info);
    // Falls back from the type's own theme icon to its generic one, then to the plain file icon.
    return QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(), icon(File)));
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const
{
    if (info.isRoot())
        return QCoreApplication::translate("NameOnlyIconProvider", "Drive");
    if (info.isDir())
        return QCoreApplication::translate("NameOnlyIconProvider", "Folder");
    if (!info.isFile())
        return QCoreApplication::translate("NameOnlyIconProvider", "Special file");
    const QMimeType type = mimeTypeOf(info);
    return type.comment().isEmpty() ? type.name() : type.comment();
}

}  // namespace orr::ui
