// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TextLoad.h"

#include <Qsci/qsciscintillabase.h>

#include <cstddef>

namespace orr::ui {

// Scintilla's document loader (SCI_CREATELOADER), an interface QScintilla
// does not install a header for: the methods in their declared order. Not in
// an anonymous namespace: the compiler would see that nothing here implements
// it and turn the calls into pure virtual calls.
class SciLoader {
public:
    virtual int Release() = 0;
    virtual int AddData(const char* data, std::ptrdiff_t length) = 0;
    virtual void* ConvertToDocument() = 0;

protected:
    ~SciLoader() = default;
};

TextLoad::TextLoad(qint64 expectedSize, QsciScintillaBase* creator)
{
    if (!creator) {
        // The loader makes a document of its own, not tied to the editor
        // asked for it: any editor will do.
        host_ = std::make_unique<QsciScintillaBase>();
        creator = host_.get();
    }
    // Room beyond the text: a buffer only just as large as what goes in is
    // doubled before the insertion, and with no gap left the first keystroke
    // would copy the whole text into a larger one. No lexer colours the text,
    // so the document keeps no style bytes, which halves its memory.
    const qint64 room = expectedSize + expectedSize / 8 + 1;
    loader_ = reinterpret_cast<SciLoader*>(
        creator->SendScintilla(QsciScintillaBase::SCI_CREATELOADER, static_cast<unsigned long>(room),
                               static_cast<long>(QsciScintillaBase::SC_DOCUMENTOPTION_STYLES_NONE)));
}

TextLoad::~TextLoad()
{
    if (loader_)
        loader_->Release();
}

bool TextLoad::add(const char* data, qint64 size)
{
    if (!loader_)
        return false;
    if (size <= 0)
        return true;
    if (loader_->AddData(data, size) != QsciScintillaBase::SC_STATUS_OK) {
        loader_->Release();
        loader_ = nullptr;
        return false;
    }
    utf8_.add(data, static_cast<std::size_t>(size));
    size_ += size;
    return true;
}

void* TextLoad::takeDocument()
{
    if (!loader_)
        return nullptr;
    void* document = loader_->ConvertToDocument();
    loader_ = nullptr;
    return document;
}

}  // namespace orr::ui
