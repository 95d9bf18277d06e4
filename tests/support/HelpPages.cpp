// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpPages.h"

#include <QDir>
#include <QFile>

namespace orr::test {

// Looks a help reference up among the Qt resources and returns the first problem it meets, or an
// empty string.
QString checkHelpReference(const QString& reference)
{
    const QString file = reference.section(QLatin1Char('#'), 0, 0);
    const QString anchor = reference.section(QLatin1Char('#'), 1);
    if (file.isEmpty())
        return QStringLiteral("no file: ") + reference;
    // cleanPath() resolves "..", so "a/../b.html" opens ":/help/b.html".
    QFile resource(QStringLiteral(":") + QDir::cleanPath(QStringLiteral("/help/") + file));
    if (!resource.open(QIODevice::ReadOnly))
        return QStringLiteral("missing: ") + reference;
    const QString text = QString::fromUtf8(resource.readAll());
    // The search is case-sensitive and wants the double quotes, with either attribute enough.
    if (!anchor.isEmpty() && !text.contains(QStringLiteral("name=\"%1\"").arg(anchor)) &&
        !text.contains(QStringLiteral("id=\"%1\"").arg(anchor)))
        return QStringLiteral("missing anchor: ") + reference;
    return {};
}

}  // namespace orr::test
