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
// For text written into a document: characters Windows-1252 cannot hold
// become numeric character references ("&#8594;"), so the page still shows them.
QByteArray encodeWindows1252WithReferences(const QString& text);

QString decode(const QByteArray& bytes, TextEncoding encoding);
QByteArray encode(const QString& text, TextEncoding encoding);
// Text written into a document of that encoding (see above).
QByteArray encodeForDocument(const QString& text, TextEncoding encoding);

}  // namespace orr::ui
