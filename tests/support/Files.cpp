// SPDX-License-Identifier: GPL-3.0-or-later
#include "Files.h"

#include <QFile>
#include <QtTest>

namespace orr::test {

// Reads and writes whole files as raw bytes; a file that can't be opened reads as empty.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failure leaves only this helper, and the calling test runs on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace orr::test
