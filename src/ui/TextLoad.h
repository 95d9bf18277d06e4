// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Encoding.h"

#include <QByteArray>
#include <QtGlobal>

#include <memory>

class QsciScintillaBase;

namespace orr::ui {

// A document's text taken in pieces straight into a new editor document,
// before any window shows it: the bytes are copied once, into the editor's
// own buffer, and checked for UTF-8 on the way. A load that is never handed
// to a text control (TextControl::setLoadedText) is dropped with its text.
class TextLoad {
public:
    // `expectedSize` reserves the room (0 when unknown: the buffer grows).
    // `creator` makes the document; without one the load brings its own,
    // never shown.
    // `coloured`: whether the document is to be coloured as it opens.
    explicit TextLoad(qint64 expectedSize, QsciScintillaBase* creator = nullptr, bool coloured = true);
    ~TextLoad();
    TextLoad(const TextLoad&) = delete;
    TextLoad& operator=(const TextLoad&) = delete;

    // False when the editor could not take the piece (out of memory).
    bool add(const char* data, qint64 size);
    bool failed() const { return failed_; }
    // Whether the document made keeps style bytes, which colouring needs.
    bool keepsStyleBytes() const { return keepsStyleBytes_; }
    qint64 size() const { return size_; }
    TextEncoding encoding() const { return utf8_.valid() ? TextEncoding::Utf8 : TextEncoding::Windows1252; }

    // The finished document (one reference, now the caller's); null when
    // the load failed, was taken already, or had no loader to make one.
    void* takeDocument();
    // Without Scintilla's loader interface (a system QScintilla) the text
    // gathers here instead, to be inserted the ordinary way.
    const QByteArray& gathered() const { return gathered_; }

private:
    std::unique_ptr<QsciScintillaBase> host_;
    void* loader_ = nullptr;
    QByteArray gathered_;
    Utf8Check utf8_;
    qint64 size_ = 0;
    bool failed_ = false;
    bool keepsStyleBytes_ = true;
};

}  // namespace orr::ui
