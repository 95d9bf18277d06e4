// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <optional>

namespace orr::ui {

// A document is bytes. They are shown as UTF-8 when they are valid UTF-8,
// otherwise as Windows-1252; text typed into dialogs is encoded the same way.
enum class TextEncoding { Utf8, Windows1252 };

bool isValidUtf8(const char* data, std::size_t size);
TextEncoding detectEncoding(const char* data, std::size_t size);

// The same check over a text that arrives in pieces: a character may be split
// between two pieces.
class Utf8Check {
public:
    void add(const char* data, std::size_t size);
    // Whether everything added so far, taken as a whole text, is valid UTF-8.
    bool valid() const { return valid_ && pending_ == 0; }

private:
    bool valid_ = true;
    // The start of a character whose remaining bytes have not come yet.
    unsigned char partial_[4] = {};
    std::size_t pending_ = 0;
};

QString decodeWindows1252(const QByteArray& bytes);
// Text written into a Windows-1252 document: a character it cannot hold
// becomes an HTML numeric character reference ("&#8594;").
QByteArray encodeWindows1252(const QString& text);

QString decode(const QByteArray& bytes, TextEncoding encoding);
// Every writer into a document encodes through here: typing, paste, Replace,
// inserted tags.
QByteArray encode(const QString& text, TextEncoding encoding);
// The bytes that stand for exactly this text in a document of the encoding,
// or nothing when the document cannot hold it (a search text then finds
// nothing rather than its references or a stand-in).
std::optional<QByteArray> encodeExactly(const QString& text, TextEncoding encoding);
// Whether a Windows-1252 document can hold the text as it is.
bool fitsWindows1252(const QString& text);

}  // namespace orr::ui
