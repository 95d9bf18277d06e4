// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TextLoad.h"

#include "ui/HtmlColouring.h"

#include <Qsci/qsciscintillabase.h>

#include <cstddef>
#include <new>

#ifdef ORRINTA_QSCINTILLA_FROM_SOURCE
// Scintilla's own loader interface (SCI_CREATELOADER), from the source tree
// the editor is built from: the object it returns is one of its documents.
#include <ILoader.h>
#endif

namespace orr::ui {

namespace {

#ifdef ORRINTA_QSCINTILLA_FROM_SOURCE
ILoader* asLoader(void* loader)
{
    return static_cast<ILoader*>(loader);
}
#endif

}  // namespace

TextLoad::TextLoad(qint64 expectedSize, QsciScintillaBase* creator, bool coloured)
{
    // Room beyond the text: a buffer only just as large as what goes in is
    // doubled before the insertion, and with no gap left the first keystroke
    // would copy the whole text into a larger one.
    const qint64 room = expectedSize + expectedSize / 8 + 1;
#ifdef ORRINTA_QSCINTILLA_FROM_SOURCE
    if (!creator) {
        // The loader makes a document of its own, not tied to the editor
        // asked for it: any editor will do.
        host_ = std::make_unique<QsciScintillaBase>();
        creator = host_.get();
    }
    // A document that is coloured keeps a style byte per byte; one opened
    // plain has none unless small, which halves its memory.
    keepsStyleBytes_ = ui::keepsStyleBytes(expectedSize, coloured);
    loader_ = reinterpret_cast<ILoader*>(creator->SendScintilla(
        QsciScintillaBase::SCI_CREATELOADER, static_cast<unsigned long>(room),
        static_cast<long>(keepsStyleBytes_ ? QsciScintillaBase::SC_DOCUMENTOPTION_DEFAULT
                                           : QsciScintillaBase::SC_DOCUMENTOPTION_STYLES_NONE)));
    failed_ = loader_ == nullptr;
#else
    Q_UNUSED(creator);
    Q_UNUSED(coloured);
    try {
        gathered_.reserve(room);
    } catch (const std::bad_alloc&) {
        failed_ = true;
    }
#endif
}

TextLoad::~TextLoad()
{
#ifdef ORRINTA_QSCINTILLA_FROM_SOURCE
    if (loader_)
        asLoader(loader_)->Release();
#endif
}

bool TextLoad::add(const char* data, qint64 size)
{
    if (failed_)
        return false;
    if (size <= 0)
        return true;
#ifdef ORRINTA_QSCINTILLA_FROM_SOURCE
    if (asLoader(loader_)->AddData(data, size) != QsciScintillaBase::SC_STATUS_OK) {
        asLoader(loader_)->Release();
        loader_ = nullptr;
        failed_ = true;
        return false;
    }
#else
    try {
        gathered_.append(data, size);
    } catch (const std::bad_alloc&) {
        gathered_ = QByteArray();
        failed_ = true;
        return false;
    }
#endif
    utf8_.add(data, static_cast<std::size_t>(size));
    size_ += size;
    return true;
}

void* TextLoad::takeDocument()
{
#ifdef ORRINTA_QSCINTILLA_FROM_SOURCE
    if (!loader_)
        return nullptr;
    void* document = asLoader(loader_)->ConvertToDocument();
    loader_ = nullptr;
    return document;
#else
    return nullptr;
#endif
}

}  // namespace orr::ui
