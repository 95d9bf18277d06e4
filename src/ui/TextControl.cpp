// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TextControl.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QMimeData>
#include <QUrl>
#include <QMouseEvent>

#include <cstddef>

#ifdef ORRINTA_QSCINTILLA_FROM_SOURCE
// Scintilla's own loader interface (SCI_CREATELOADER), from the source tree
// the editor is built from: the object it returns is one of its documents.
#include <ILoader.h>
#endif

namespace orr::ui {

TextControl::TextControl(QWidget* parent)
    : QsciScintilla(parent)
{
    setObjectName(QStringLiteral("Text1"));
    setEolMode(QsciScintilla::EolWindows);
    setWrapMode(QsciScintilla::WrapWord);
    // QsciScintilla shows annotations by default; with wrapping on, Scintilla
    // then lays out every inserted line at once to size its annotations, so
    // opening a document wrapped it whole before the first paint. There are
    // no annotations here: hidden, wrapping happens for the visible lines
    // first and for the rest in the background.
    setAnnotationDisplay(QsciScintilla::AnnotationHidden);
    SendScintilla(SCI_SETHSCROLLBAR, 0UL);
    // Layout is cached for the visible page only, so long documents cost
    // memory in proportion to the screen, not the text.
    SendScintilla(SCI_SETLAYOUTCACHE, static_cast<unsigned long>(SC_CACHE_PAGE));
    // Our own context menu and clipboard path replace Scintilla's.
    SendScintilla(SCI_USEPOPUP, 0UL);
    for (int margin = 0; margin < 5; ++margin)
        setMarginWidth(margin, 0);
    setUtf8(true);
    font_ = QFont(QStringLiteral("MS Sans Serif"));
    font_.setPointSizeF(9.75);
    applyFont();
}

void TextControl::setAllBytes(const QByteArray& bytes)
{
    setAllBytes(bytes.constData(), bytes.size());
}

void TextControl::setAllBytes(const char* data, qint64 size)
{
    // The text goes into a new document through Scintilla's loader: one copy,
    // no undo record and no change notification (QScintilla copies every
    // inserted text for its signal), so a large file costs its size once. No
    // lexer colours the text, so the document keeps no style bytes, which
    // halves its memory. Room beyond the text: a buffer only just as large as what goes in is
    // doubled before the insertion, and with no gap left the first keystroke
    // would copy the whole text into a larger one.
    const qint64 room = size + size / 8 + 1;
#ifdef ORRINTA_QSCINTILLA_FROM_SOURCE
    auto* loader = reinterpret_cast<ILoader*>(SendScintilla(SCI_CREATELOADER, static_cast<unsigned long>(room),
                                                            static_cast<long>(SC_DOCUMENTOPTION_STYLES_NONE)));
    if (loader && size > 0 && loader->AddData(data, size) != SC_STATUS_OK) {
        loader->Release();
        loader = nullptr;
    }
    if (loader) {
        void* document = loader->ConvertToDocument();
        SendScintilla(SCI_SETDOCPOINTER, 0UL, document);
        // The control holds its own reference now.
        SendScintilla(SCI_RELEASEDOCUMENT, 0UL, document);
        // These belong to the document, and a new one starts from Scintilla's defaults.
        SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
        setEolMode(QsciScintilla::EolWindows);
        setUtf8(encoding_ == TextEncoding::Utf8);
    } else
#endif
    {
        // Without the loader's interface (a system QScintilla): the slower way.
        SendScintilla(SCI_CLEARALL);
        if (size > 0) {
            SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(room));
            SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(size), data);
        }
    }
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_GOTOPOS, 0UL);
    // A new document sends no change notification: the handlers see it here.
    emit textChanged();
}

QByteArray TextControl::allBytes() const
{
    return QByteArray(characterPointer(), byteLength());
}

const char* TextControl::characterPointer() const
{
    return reinterpret_cast<const char*>(
        const_cast<TextControl*>(this)->SendScintilla(SCI_GETCHARACTERPOINTER));
}

qint64 TextControl::byteLength() const
{
    return SendScintilla(SCI_GETLENGTH);
}

void TextControl::setEncoding(TextEncoding encoding)
{
    encoding_ = encoding;
    setUtf8(encoding == TextEncoding::Utf8);
}

QByteArray TextControl::selectedBytes() const
{
    const qint64 start = SendScintilla(SCI_GETSELECTIONSTART);
    const qint64 end = SendScintilla(SCI_GETSELECTIONEND);
    if (end <= start)
        return {};
    auto* self = const_cast<TextControl*>(this);
    const auto* range = reinterpret_cast<const char*>(self->SendScintilla(
        SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), static_cast<long>(end - start)));
    return QByteArray(range, end - start);
}

bool TextControl::hasSelection() const
{
    return SendScintilla(SCI_GETSELECTIONEND) > SendScintilla(SCI_GETSELECTIONSTART);
}

void TextControl::replaceSelection(const QByteArray& bytes)
{
    const qint64 start = SendScintilla(SCI_GETSELECTIONSTART);
    const qint64 end = SendScintilla(SCI_GETSELECTIONEND);
    replaceRange(start, end, bytes);
    SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(start + bytes.size()));
}

void TextControl::surroundSelection(const QByteArray& before, const QByteArray& after)
{
    const qint64 start = SendScintilla(SCI_GETSELECTIONSTART);
    const qint64 end = SendScintilla(SCI_GETSELECTIONEND);
    SendScintilla(SCI_BEGINUNDOACTION);
    replaceRange(end, end, after);
    replaceRange(start, start, before);
    SendScintilla(SCI_ENDUNDOACTION);
    SendScintilla(SCI_GOTOPOS,
                  static_cast<unsigned long>(end + before.size() + after.size()));
}

void TextControl::replaceRange(qint64 start, qint64 end, const QByteArray& bytes)
{
    SendScintilla(SCI_SETTARGETSTART, static_cast<unsigned long>(start));
    SendScintilla(SCI_SETTARGETEND, static_cast<unsigned long>(end));
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(bytes.size()), bytes.constData());
}

void TextControl::replaceLargeRange(qint64 start, qint64 end, const QByteArray& bytes)
{
    const long mask = SendScintilla(SCI_GETMODEVENTMASK);
    SendScintilla(SCI_SETMODEVENTMASK, 0UL);
    replaceRange(start, end, bytes);
    SendScintilla(SCI_SETMODEVENTMASK, static_cast<unsigned long>(mask));
    emit textChanged();
}

qint64 TextControl::caretPosition() const
{
    return SendScintilla(SCI_GETSELECTIONSTART);
}

void TextControl::setCaretPosition(qint64 position)
{
    position = qBound<qint64>(0, position, byteLength());
    SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(position));
}

void TextControl::giveFocus()
{
    setFocus(Qt::OtherFocusReason);
}

qint64 TextControl::selectionLength() const
{
    return SendScintilla(SCI_GETSELECTIONEND) - SendScintilla(SCI_GETSELECTIONSTART);
}

void TextControl::setSelectionLength(qint64 length)
{
    const qint64 start = caretPosition();
    selectRange(start, start + length);
}

void TextControl::selectRange(qint64 start, qint64 end)
{
    const qint64 size = byteLength();
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(qBound<qint64>(0, start, size)),
                  static_cast<long>(qBound<qint64>(0, end, size)));
}

void TextControl::setFontName(const QString& name)
{
    font_.setFamily(name);
    applyFont();
}

void TextControl::setFontSize(double points)
{
    if (points > 0) {
        font_.setPointSizeF(points);
        applyFont();
    }
}

void TextControl::setFontBold(bool bold)
{
    font_.setBold(bold);
    applyFont();
}

void TextControl::setFontItalic(bool italic)
{
    font_.setItalic(italic);
    applyFont();
}

void TextControl::applyFont()
{
    setFont(font_);
}

void TextControl::releaseKeys(const QList<QKeySequence>& keys)
{
    QsciCommandSet* commands = standardCommands();
    for (const QKeySequence& sequence : keys) {
        if (sequence.isEmpty())
            continue;
        const int key = sequence[0].toCombined();
        for (QsciCommand* command : commands->commands()) {
            if (command->key() == key)
                command->setKey(0);
            if (command->alternateKey() == key)
                command->setAlternateKey(0);
        }
    }
}

void TextControl::focusInEvent(QFocusEvent* event)
{
    QsciScintilla::focusInEvent(event);
    emit focusGained();
}

namespace {

// Dropped files open as documents (the main window takes them); only
// dropped text goes into the text.
bool carriesFiles(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls())
        return false;
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile())
            return true;
    }
    return false;
}

}  // namespace

void TextControl::dragEnterEvent(QDragEnterEvent* event)
{
    if (carriesFiles(event->mimeData())) {
        event->ignore();
        return;
    }
    QsciScintilla::dragEnterEvent(event);
}

void TextControl::dragMoveEvent(QDragMoveEvent* event)
{
    if (carriesFiles(event->mimeData())) {
        event->ignore();
        return;
    }
    QsciScintilla::dragMoveEvent(event);
}

void TextControl::dropEvent(QDropEvent* event)
{
    if (carriesFiles(event->mimeData())) {
        event->ignore();
        return;
    }
    QsciScintilla::dropEvent(event);
}

void TextControl::mouseMoveEvent(QMouseEvent* event)
{
    QsciScintilla::mouseMoveEvent(event);
    emit mouseMoved();
}

}  // namespace orr::ui
