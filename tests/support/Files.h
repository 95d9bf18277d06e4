// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace orr::test {

// The file's bytes; empty when it cannot be read.
QByteArray readFile(const QString& path);
// Replaces the file's contents; the test fails when that does not work.
void writeFile(const QString& path, const QByteArray& bytes);

}  // namespace orr::test
