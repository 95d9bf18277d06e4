// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>

namespace orr::ui {

// A document is bytes. They are shown as UTF-8 when they are valid UTF-8,
// otherwise as Windows-1252; text typed into dialogs is encoded the same way.
enum class TextEncoding { Utf8, Windows1252 };

bool isValidUtf8(const char* data, std::size_t size);
TextEncoding detectEncoding(const char* data, std::size_t size);

QString decodeWindows1252(const QByteArray& bytes);
// Characters Windows-1252 cannot hold become '?'.
QByteArray encodeWindows1252(const QString& text);

QString decode(const QByteArray& bytes, TextEncoding encoding);
QByteArray encode(const QString& text, TextEncoding encoding);
// Text written into a document: in a Windows-1252 document a character it
// cannot hold becomes a numeric character reference ("&#8594;").
QByteArray encodeForDocument(const QString& text, TextEncoding encoding);

}  // namespace orr::ui
