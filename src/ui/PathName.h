// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace orr::ui {

// File names are bytes to the system and need not be valid UTF-8. A path
// held as a QString keeps every byte: valid UTF-8 reads as its characters,
// and each byte of an invalid sequence as the lone surrogate U+DC00 + byte,
// which no valid text holds. encodePath gives the same bytes back.
QString decodePath(const QByteArray& bytes);
QByteArray encodePath(const QString& path);

// The path for the eye: each byte that was not UTF-8 as U+FFFD.
QString displayPath(const QString& path);

// The path of an existing file the toolkit has named, whose name lost bytes
// that were not UTF-8 (they became U+FFFD): found among its folder's names
// when exactly one matches; otherwise the path as given.
QString existingPath(const QString& path);

}  // namespace orr::ui
