// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TextControl.h"

#include "ui/CaretColumn.h"
#include "ui/HtmlColouring.h"
#include "ui/ReplacedSpan.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QDragEnterEvent>
#include <QEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>
#include <QMouseEvent>

#include <algorithm>


namespace orr::ui {

TextControl::TextControl(QWidget* parent) : QsciScintilla(parent), caretColumn_(new CaretColumn(*this))
{
    setObjectName(QStringLiteral("Text1"));
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & (SC_UPDATE_SELECTION | SC_UPDATE_CONTENT))
            emit caretMoved();
    });
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char* text, int length, int linesAdded, int, int, int, int, int) {
                if (type & SC_MOD_INSERTTEXT)
                    emit bytesReplaced(position, 0, text, length);
                else if (type & SC_MOD_DELETETEXT)
                    emit bytesReplaced(position, length, nullptr, 0);
                if (type & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT))
                    emit textChangedFrom(position);
                if (linesAdded != 0)
                    updateLineNumberWidth();
            });
    connect(this, &QsciScintillaBase::SCN_CHARADDED, this, &TextControl::characterTyped);
    connect(this, qOverload<const char*, int>(&QsciScintillaBase::SCN_AUTOCSELECTION), this,
            &TextControl::completionChosen);
    setEolMode(QsciScintilla::EolWindows);
    setWrapMode(QsciScintilla::WrapWord);
    // QsciScintilla shows annotations by default; with wrapping on, Scintilla
    // then lays out every inserted line at once to size its annotations, so
    // opening a document wrapped it whole before the first paint. There are
    // no annotations here: hidden, wrapping happens for the visible lines
    // first and for the rest in the background.
    setAnnotationDisplay(QsciScintilla::AnnotationHidden);
    SendScintilla(SCI_SETHSCROLLBAR, 0UL);
    // The vertical bar is always there: one that appears once the text
    // outgrows the window narrows it, and every wrapped line wraps again
    // (a 100 MB line took another fifth of a second after it had opened).
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Layout is cached for the visible page only, so long documents cost
    // memory in proportion to the screen, not the text.
    SendScintilla(SCI_SETLAYOUTCACHE, static_cast<unsigned long>(SC_CACHE_PAGE));
    // Our own context menu and clipboard path replace Scintilla's.
    SendScintilla(SCI_USEPOPUP, 0UL);
    for (int margin = 0; margin < 5; ++margin)
        setMarginWidth(margin, 0);
    SendScintilla(SCI_SETMARGINTYPEN, 0UL, long(SC_MARGIN_NUMBER));
    // The matching tags: a light box under the text, which stays readable.
    SendScintilla(SCI_INDICSETSTYLE, static_cast<unsigned long>(kMatchingTagIndicator), long(INDIC_STRAIGHTBOX));
    SendScintilla(SCI_INDICSETUNDER, static_cast<unsigned long>(kMatchingTagIndicator), 1L);
    SendScintilla(SCI_INDICSETALPHA, static_cast<unsigned long>(kMatchingTagIndicator), 70L);
    SendScintilla(SCI_INDICSETOUTLINEALPHA, static_cast<unsigned long>(kMatchingTagIndicator), 200L);
    // Completion lists keep the order given (obsolete names last) and
    // show names holding spaces.
    SendScintilla(SCI_AUTOCSETSEPARATOR, static_cast<unsigned long>('\n'));
    SendScintilla(SCI_AUTOCSETORDER, static_cast<unsigned long>(SC_ORDER_CUSTOM));
    SendScintilla(SCI_AUTOCSETIGNORECASE, 1UL);
    SendScintilla(SCI_AUTOCSETCASEINSENSITIVEBEHAVIOUR,
                  static_cast<unsigned long>(SC_CASEINSENSITIVEBEHAVIOUR_RESPECTCASE));
    SendScintilla(SCI_AUTOCSETMAXHEIGHT, 12UL);
    setUtf8(true);
    font_ = QFont(QStringLiteral("MS Sans Serif"));
    font_.setPointSizeF(9.75);
    applyFont();
    followPalette();
}

void TextControl::followPalette()
{
    const QPalette& colours = palette();
    setPaper(colours.color(QPalette::Active, QPalette::Base));
    setColor(colours.color(QPalette::Active, QPalette::Text));
    setCaretForegroundColor(colours.color(QPalette::Active, QPalette::Text));
    setSelectionBackgroundColor(colours.color(QPalette::Active, QPalette::Highlight));
    setSelectionForegroundColor(colours.color(QPalette::Active, QPalette::HighlightedText));
    if (colourShown_)
        applyHtmlColouring(*this, font_);
    applyPaletteColours();
}

void TextControl::changeEvent(QEvent* event)
{
    QsciScintilla::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        followPalette();
}

void TextControl::setAllBytes(const QByteArray& bytes)
{
    setAllBytes(bytes.constData(), bytes.size());
}

void TextControl::setAllBytes(const char* data, qint64 size)
{
#ifdef ORRINTA_QSCINTILLA_FROM_SOURCE
    // Through Scintilla's loader: one copy, no undo record and no change
    // notification (QScintilla copies every inserted text for its signal), so
    // a large text costs its size once.
    TextLoad load(size, this, colouringWanted_);
    if (load.add(data, size) && setLoadedText(load))
        return;
#endif
    insertWholeText(data, size);
}

bool TextControl::setLoadedText(TextLoad& load)
{
    if (load.failed())
        return false;
    void* document = load.takeDocument();
    if (!document) {
        // Without the loader's interface (a system QScintilla).
        insertWholeText(load.gathered().constData(), load.gathered().size());
        return true;
    }
    SendScintilla(SCI_SETDOCPOINTER, 0UL, document);
    // The control holds its own reference now.
    SendScintilla(SCI_RELEASEDOCUMENT, 0UL, document);
    // These belong to the document, and a new one starts from Scintilla's defaults.
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    setEolMode(QsciScintilla::EolWindows);
    setUtf8(encoding_ == TextEncoding::Utf8);
    hasStyleBytes_ = load.keepsStyleBytes();
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    // Colouring on or off before the caret goes to the start: going there
    // wraps the lines about it, and switching the colouring off afterwards
    // would make them wrap again (a line of many megabytes, twice).
    showColouring();
    SendScintilla(SCI_GOTOPOS, 0UL);
    wholeTextReplaced();
    return true;
}

void TextControl::wholeTextReplaced()
{
    caretColumn_->forget();
    // A new document holds no marks and may need wider line numbers.
    matchMarks_.clear();
    lineNumberDigits_ = 0;
    updateLineNumberWidth();
    showColouring();
    if (colouringWanted_ && !hasStyleBytes_)
        emit colouringHeldBack();
    emit caretMoved();
    // A new document sends no change notification: the handlers see it here.
    emit untrackedChangeFrom(0);
    emit textChangedFrom(0);
    emit textChanged();
}

void TextControl::insertWholeText(const char* data, qint64 size)
{
    // The slower way: an insertion into the current document.
    SendScintilla(SCI_CLEARALL);
    if (size > 0) {
        SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(size + size / 8 + 1));
        SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(size), data);
    }
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    // The document keeps or lacks its style bytes as it was made.
    showColouring();
    SendScintilla(SCI_GOTOPOS, 0UL);
    wholeTextReplaced();
}

CaretColumn::Place TextControl::caretPlace()
{
    return caretColumn_->place();
}

void TextControl::setSyntaxColouring(bool on)
{
    if (colouringWanted_ == on)
        return;
    colouringWanted_ = on;
    showColouring();
    if (on && !hasStyleBytes_)
        emit colouringHeldBack();
}

bool TextControl::syntaxColouringShown() const
{
    return colouringWanted_ && hasStyleBytes_;
}

void TextControl::showColouring()
{
    const bool shown = syntaxColouringShown();
    if (shown) {
        applyHtmlColouring(*this, font_);
        // The HTML lexer's state at the start of a document: JavaScript as
        // the language of scripts, client side and server side.
#ifdef ORRINTA_QSCINTILLA_FROM_SOURCE
        constexpr long kLexerStartState = (1 << 8) | (1 << 4);
        SendScintilla(kSetStyleAhead, static_cast<unsigned long>(styleAheadBytes_), kLexerStartState);
#endif
    } else if (colourShown_) {
        // Folded lines must not stay hidden once nothing can unfold them.
        if (foldShown_)
            SendScintilla(SCI_FOLDALL, static_cast<unsigned long>(SC_FOLDACTION_EXPAND));
        removeHtmlColouring(*this);
    }
    colourShown_ = shown;
    showFolding();
}

void TextControl::setLineNumbers(bool on)
{
    if (lineNumbers_ == on)
        return;
    lineNumbers_ = on;
    lineNumberDigits_ = 0;
    updateLineNumberWidth();
}

void TextControl::updateLineNumberWidth()
{
    if (!lineNumbers_) {
        setMarginWidth(0, 0);
        return;
    }
    int digits = 1;
    for (qint64 lines = SendScintilla(SCI_GETLINECOUNT); lines >= 10; lines /= 10)
        ++digits;
    // At least two, so the margin does not grow at the tenth line.
    digits = std::max(digits, 2);
    if (digits == lineNumberDigits_)
        return;
    lineNumberDigits_ = digits;
    const QByteArray widest(digits, '9');
    const long width = SendScintilla(SCI_TEXTWIDTH, static_cast<unsigned long>(STYLE_LINENUMBER),
                                     widest.constData());
    SendScintilla(SCI_SETMARGINWIDTHN, 0UL, width + 8);
}

void TextControl::setFoldingWanted(bool on)
{
    if (foldingWanted_ == on)
        return;
    foldingWanted_ = on;
    showFolding();
}

void TextControl::showFolding()
{
    // The lexer finds the elements: it takes its fold settings anew each
    // time it is set, and folds only while colouring.
    const bool shown = foldingWanted_ && colourShown_;
    if (colourShown_) {
        SendScintilla(SCI_SETPROPERTY, "fold", shown ? "1" : "0");
        SendScintilla(SCI_SETPROPERTY, "fold.html", "1");
        SendScintilla(SCI_SETPROPERTY, "fold.compact", "0");
    }
    if (shown == foldShown_)
        return;
    if (shown) {
        setFolding(QsciScintilla::BoxedTreeFoldStyle, 2);
        SendScintilla(SCI_SETMARGINWIDTHN, 2UL, 14L);
    } else {
        if (colourShown_)
            SendScintilla(SCI_FOLDALL, static_cast<unsigned long>(SC_FOLDACTION_EXPAND));
        setFolding(QsciScintilla::NoFoldStyle, 2);
    }
    foldShown_ = shown;
    applyPaletteColours();
}

namespace {

// `share` of `a`, the rest of `b`.
QColor mixed(const QColor& a, const QColor& b, double share)
{
    return QColor::fromRgbF(float(a.redF() * share + b.redF() * (1 - share)),
                            float(a.greenF() * share + b.greenF() * (1 - share)),
                            float(a.blueF() * share + b.blueF() * (1 - share)));
}

}  // namespace

void TextControl::applyPaletteColours()
{
    // The margins recede: their numbers and fold marks a step towards the
    // background, on light and dark palettes alike.
    const QPalette colours = palette();
    const QColor margin = colours.color(QPalette::Active, QPalette::Window);
    setMarginsBackgroundColor(margin);
    setMarginsForegroundColor(mixed(colours.color(QPalette::Active, QPalette::WindowText), margin, 0.75));
    setFoldMarginColors(margin, margin);
    const QColor base = colours.color(QPalette::Active, QPalette::Base);
    const QColor lines = mixed(colours.color(QPalette::Active, QPalette::Text), base, 0.6);
    for (int marker = int(SC_MARKNUM_FOLDEREND); marker <= int(SC_MARKNUM_FOLDEROPEN); ++marker) {
        SendScintilla(SCI_MARKERSETFORE, static_cast<unsigned long>(marker), base);
        SendScintilla(SCI_MARKERSETBACK, static_cast<unsigned long>(marker), lines);
    }
    SendScintilla(SCI_INDICSETFORE, static_cast<unsigned long>(kMatchingTagIndicator),
                  colours.color(QPalette::Active, QPalette::Highlight));
}

void TextControl::markMatchingTags(const QList<QPair<qint64, qint64>>& ranges)
{
    if (matchMarks_ == ranges)
        return;
    SendScintilla(SCI_SETINDICATORCURRENT, static_cast<unsigned long>(kMatchingTagIndicator));
    // The old marks moved with any edit since: all of them go, which costs
    // only the few runs there are.
    if (!matchMarks_.isEmpty())
        SendScintilla(SCI_INDICATORCLEARRANGE, 0UL, static_cast<long>(byteLength()));
    const qint64 length = byteLength();
    for (const auto& [start, end] : ranges) {
        if (start >= 0 && start < end && end <= length)
            SendScintilla(SCI_INDICATORFILLRANGE, static_cast<unsigned long>(start), static_cast<long>(end - start));
    }
    matchMarks_ = ranges;
}

QList<QPair<qint64, qint64>> TextControl::matchingTagMarks() const
{
    QList<QPair<qint64, qint64>> marks;
    const qint64 length = byteLength();
    const auto indicator = static_cast<unsigned long>(kMatchingTagIndicator);
    for (qint64 at = 0; at < length;) {
        const qint64 end = SendScintilla(SCI_INDICATOREND, indicator, static_cast<long>(at));
        if (SendScintilla(SCI_INDICATORVALUEAT, indicator, static_cast<long>(at)) != 0)
            marks.append({at, end});
        if (end <= at)
            break;
        at = end;
    }
    return marks;
}

const char* TextControl::rangePointer(qint64 start, qint64 length) const
{
    return reinterpret_cast<const char*>(const_cast<TextControl*>(this)->SendScintilla(
        SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), static_cast<long>(length)));
}

void TextControl::showCompletion(qint64 from, std::vector<CompletionItem> items)
{
    completion_ = std::move(items);
    if (completion_.empty()) {
        SendScintilla(SCI_AUTOCCANCEL);
        return;
    }
    QByteArray list;
    for (const CompletionItem& item : completion_) {
        if (!list.isEmpty())
            list.append('\n');
        list.append(item.shown);
    }
    const qint64 typed = std::max<qint64>(0, caretPosition() - from);
    SendScintilla(SCI_AUTOCSHOW, static_cast<unsigned long>(typed), list.constData());
}

bool TextControl::completionShown() const
{
    return SendScintilla(SCI_AUTOCACTIVE) != 0;
}

void TextControl::completionChosen(const char* shown, int from)
{
    const auto item = std::find_if(completion_.cbegin(), completion_.cend(),
                                   [shown](const CompletionItem& i) { return i.shown == shown; });
    if (item == completion_.cend())
        return;
    // Ours to write: the list would write what it shows.
    SendScintilla(SCI_AUTOCCANCEL);
    const qint64 caret = caretPosition();
    SendScintilla(SCI_BEGINUNDOACTION);
    replaceRange(from, std::max<qint64>(from, caret), item->inserted);
    SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(from + item->inserted.size() - item->caretBack));
    SendScintilla(SCI_ENDUNDOACTION);
}

bool TextControl::typeWithAid(const QString& typed)
{
    if (!typingAid_ || typed.size() != 1 || typed.at(0).unicode() < 0x20 || typed.at(0).unicode() >= 0x7F ||
        hasSelection() || isReadOnly())
        return false;
    const std::optional<TypedText> text = typingAid_(char(typed.at(0).unicode()));
    if (!text)
        return false;
    if (completionShown())
        SendScintilla(SCI_AUTOCCANCEL);
    const qint64 caret = caretPosition();
    SendScintilla(SCI_BEGINUNDOACTION);
    replaceRange(caret, caret, text->atCaret + text->afterCaret);
    SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(caret + text->atCaret.size()));
    SendScintilla(SCI_ENDUNDOACTION);
    return true;
}

QByteArray TextControl::allBytes() const
{
    return QByteArray(characterPointer(), byteLength());
}

const char* TextControl::characterPointer() const
{
    return reinterpret_cast<const char*>(const_cast<TextControl*>(this)->SendScintilla(SCI_GETCHARACTERPOINTER));
}

void TextControl::copyBytes(qint64 from, qint64 to, char* out) const
{
    SendScintilla(SCI_GETTEXTRANGE, static_cast<long>(from), static_cast<long>(to), out);
}

qint64 TextControl::byteLength() const
{
    return SendScintilla(SCI_GETLENGTH);
}

void TextControl::setEncoding(TextEncoding encoding)
{
    encoding_ = encoding;
    setUtf8(encoding == TextEncoding::Utf8);
    caretColumn_->forget();
    emit caretMoved();
}

QByteArray TextControl::selectedBytes() const
{
    const qint64 start = SendScintilla(SCI_GETSELECTIONSTART);
    const qint64 end = SendScintilla(SCI_GETSELECTIONEND);
    if (end <= start)
        return {};
    auto* self = const_cast<TextControl*>(this);
    const auto* range = reinterpret_cast<const char*>(
        self->SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), static_cast<long>(end - start)));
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
    SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(end + before.size() + after.size()));
}

void TextControl::replaceRange(qint64 start, qint64 end, const QByteArray& bytes)
{
    SendScintilla(SCI_SETTARGETSTART, static_cast<unsigned long>(start));
    SendScintilla(SCI_SETTARGETEND, static_cast<unsigned long>(end));
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(bytes.size()), bytes.constData());
}

void TextControl::replaceLargeRange(qint64 start, qint64 end, const QByteArray& bytes)
{
    replaceLargeRange(start, end, bytes, ReplacedMatches());
}

void TextControl::replaceLargeRange(qint64 start, qint64 end, const QByteArray& bytes,
                                    const ReplacedMatches& matches)
{
    const long mask = SendScintilla(SCI_GETMODEVENTMASK);
    SendScintilla(SCI_SETMODEVENTMASK, 0UL);
    replaceCarryingColours(start, end, bytes, matches, SendScintilla(SCI_GETENDSTYLED) >= end, 0);
    SendScintilla(SCI_SETMODEVENTMASK, static_cast<unsigned long>(mask));
    caretColumn_->forget();
    emit untrackedChangeFrom(start);
    emit textChangedFrom(start);
    emit textChanged();
}

void TextControl::replaceMatches(const ReplacedMatches& matches, qint64 pieceBytes)
{
    if (matches.starts.isEmpty())
        return;
    // A piece at a time, front to back, as one undo step: the new bytes are
    // built piece by piece in one reused buffer instead of in a copy of the
    // whole range, and each piece is read where the gap of the text's
    // buffer already stands, so nothing moves but the piece.
    const long mask = SendScintilla(SCI_GETMODEVENTMASK);
    SendScintilla(SCI_SETMODEVENTMASK, 0UL);
    const qint64 styledUpTo = SendScintilla(SCI_GETENDSTYLED);
    bool styled = true;
    const qint64 growth = matches.replacement.size() - matches.findLength;
    SendScintilla(SCI_BEGINUNDOACTION);
    QByteArray piece;
    ReplacedMatches shifted;
    shifted.findLength = matches.findLength;
    shifted.replacement = matches.replacement;
    qint64 shift = 0;
    qint64 scanFrom = 0;
    for (qsizetype from = 0; from < matches.starts.size();) {
        const qsizetype to = pieceEnd(matches, from, pieceBytes);
        const qint64 start = matches.starts[from];
        const qint64 end = matches.starts[to - 1] + matches.findLength;
        const auto* span = reinterpret_cast<const char*>(SendScintilla(
            SCI_GETRANGEPOINTER, static_cast<unsigned long>(start + shift), static_cast<long>(end - start)));
        piece.clear();
        appendReplacedSpan(piece, span, matches, from, to);
        shifted.starts.resize(to - from);
        for (qsizetype k = from; k < to; ++k)
            shifted.starts[k - from] = matches.starts[k] + shift;
        // The styles of the text behind a piece stay where they were, and
        // hold as long as every piece before carried its colours.
        styled = replaceCarryingColours(start + shift, end + shift, piece, shifted, styled && styledUpTo >= end,
                                        scanFrom);
        // A piece carried whole holds no "<%" or "<?" up to its end.
        scanFrom = start + shift + piece.size();
        shift += growth * (to - from);
        from = to;
    }
    SendScintilla(SCI_ENDUNDOACTION);
    SendScintilla(SCI_SETMODEVENTMASK, static_cast<unsigned long>(mask));
    caretColumn_->forget();
    emit untrackedChangeFrom(matches.starts.front());
    emit textChangedFrom(matches.starts.front());
    emit textChanged();
}

bool TextControl::replaceCarryingColours(qint64 start, qint64 end, const QByteArray& bytes,
                                         const ReplacedMatches& matches, bool styled, qint64 scanFrom)
{
    // What the colouring of the old text tells about the new one, worked out
    // before the old text is gone. The matches hold no line ends, so the
    // lines keep their numbers; the edit loses the lexer's state at each
    // line end, which is kept aside and put back.
    QByteArray carried;
    QList<int> lineStates;
    qint64 firstLine = 0;
    if (colourShown_ && styled && !matches.starts.isEmpty() && matches.starts.front() == start &&
        matches.starts.back() + matches.findLength == end) {
        const qint64 stylesFrom = std::max<qint64>(0, start - 1);
        const QByteArray oldStyles = styleBytes(stylesFrom, end);
        // Only the window the carrying reads: asking for the whole text
        // would move the buffer's gap to its end for every piece.
        const qint64 windowFrom = std::max<qint64>(0, std::min(scanFrom, start - kCarryLookBehind));
        const qint64 windowTo = std::min(byteLength(), end + 1);
        const auto* window = reinterpret_cast<const char*>(SendScintilla(
            SCI_GETRANGEPOINTER, static_cast<unsigned long>(windowFrom), static_cast<long>(windowTo - windowFrom)));
        carried = carriedHtmlStyles(window, windowFrom, byteLength(), oldStyles.constData(), stylesFrom, matches,
                                    scanFrom);
        if (!carried.isEmpty()) {
            firstLine = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(start));
            const qint64 lastLine = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(end));
            lineStates.reserve(lastLine - firstLine + 1);
            for (qint64 line = firstLine; line <= lastLine; ++line)
                lineStates.append(int(SendScintilla(SCI_GETLINESTATE, static_cast<unsigned long>(line))));
        }
    }
    replaceRange(start, end, bytes);
    if (!carried.isEmpty()) {
        // Setting a line's state to what it holds already changes nothing.
        for (qsizetype k = 0; k < lineStates.size(); ++k)
            SendScintilla(SCI_SETLINESTATE, static_cast<unsigned long>(firstLine + k), long(lineStates[k]));
        SendScintilla(SCI_STARTSTYLING, static_cast<unsigned long>(start), 0L);
        SendScintilla(SCI_SETSTYLINGEX, static_cast<unsigned long>(carried.size()), carried.constData());
    }
    // Whole, or the lexer has to go on from where the carrying stopped.
    return !carried.isEmpty() && carried.size() == bytes.size();
}

QByteArray TextControl::styleBytes(qint64 start, qint64 end)
{
#ifdef ORRINTA_QSCINTILLA_FROM_SOURCE
    // The patched Scintilla lends its style bytes in one piece.
    constexpr unsigned int kGetStyleRangePointer = 2990;
    if (const auto* styles = reinterpret_cast<const char*>(
            SendScintilla(kGetStyleRangePointer, static_cast<unsigned long>(start), static_cast<long>(end - start))))
        return QByteArray(styles, end - start);
#endif
    // Scintilla hands out styles only interleaved with the text, through its
    // text range record (two longs and a pointer).
    struct {
        long cpMin;
        long cpMax;
        char* text;
    } range{static_cast<long>(start), static_cast<long>(end), nullptr};
    QByteArray both(2 * (end - start) + 2, Qt::Uninitialized);
    range.text = both.data();
    SendScintilla(SCI_GETSTYLEDTEXT, 0UL, &range);
    QByteArray styles(end - start, Qt::Uninitialized);
    for (qint64 k = 0; k < end - start; ++k)
        styles[k] = both[2 * k + 1];
    return styles;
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
    // Setting the font resets every style: the colours go on again in it.
    if (colourShown_) {
        applyHtmlColouring(*this, font_);
        showFolding();
    }
    applyPaletteColours();
    lineNumberDigits_ = 0;
    updateLineNumberWidth();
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

void TextControl::keyPressEvent(QKeyEvent* event)
{
    // Scintilla would write '?' for a character a single-byte document
    // cannot hold: it goes in through the document's own encoding instead.
    const QString typed = event->text();
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (event->key() == Qt::Key_Space && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
        emit completionWanted();
        event->accept();
        return;
    }
    if (!command && typeWithAid(typed)) {
        event->accept();
        return;
    }
    if (encoding_ == TextEncoding::Windows1252 && !command && !isReadOnly() && !typed.isEmpty() &&
        typed.at(0).unicode() >= 0x20 && typed.at(0).unicode() != 0x7F && !fitsWindows1252(typed)) {
        replaceSelection(encodeText(typed));
        ensureCursorVisible();
        event->accept();
        return;
    }
    QsciScintilla::keyPressEvent(event);
}

void TextControl::inputMethodEvent(QInputMethodEvent* event)
{
    const QString committed = event->commitString();
    if (encoding_ == TextEncoding::Windows1252 && !isReadOnly() && !committed.isEmpty() &&
        !fitsWindows1252(committed)) {
        QInputMethodEvent rest(event->preeditString(), event->attributes());
        QsciScintilla::inputMethodEvent(&rest);
        replaceSelection(encodeText(committed));
        ensureCursorVisible();
        event->accept();
        return;
    }
    QsciScintilla::inputMethodEvent(event);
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
