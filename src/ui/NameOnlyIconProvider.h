// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileIconProvider>
#include <QMimeDatabase>

namespace orr::ui {

// Icons and type names for the entries of a folder list, guessed from the
// names alone. The toolkit's own provider reads each file's first bytes to
// guess its type, on the thread that lists the folder: reading a device or
// a file such as /proc/kmsg there blocks for good.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    NameOnlyIconProvider();
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

private:
    QMimeType mimeTypeOf(const QFileInfo& info) const;

    QMimeDatabase mimeTypes_;
};

}  // namespace orr::ui
