// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/TextAids.h"

#include "document/TypingAids.h"
#include "ui/TextControl.h"

#include <algorithm>

namespace orr::document {

namespace {

// The matcher reads this much about the caret: the bound either way, and a
// long tag beyond it.
constexpr qint64 kWindow = kTagMatchBound + 16384;

// The text about `caret` in one piece, from `origin`.
struct Window {
    // Byte 0 here is byte `origin` of the document: take `origin` off a document position before
    // using it as an index, and add it to whatever is found.
    const char* text;
    qint64 origin;
    qint64 length;
};

// Near either end of the document the window is cut short, so the caret is not always in its
// middle; its index is caret - origin.
Window windowAbout(const ui::TextControl& control, qint64 caret)
{
    const qint64 size = control.byteLength();
    const qint64 from = std::max<qint64>(0, caret - kWindow);
    const qint64 to = std::min(size, caret + kWindow);
    return {control.rangePointer(from, to - from), from, to - from};
}

// An invalid range is passed on unshifted, so that a missing partner or element stays missing.
TextRange moved(TextRange range, qint64 by)
{
    if (range.isValid()) {
        range.start += by;
        range.end += by;
    }
    return range;
}

}  // namespace

// The control is the QObject parent and so deletes this object with itself, which keeps the
// reference `text_` good for as long as this lives.
TextAids::TextAids(ui::TextControl& text) : QObject(&text), text_(text)
{
    // Marking waits until the caret settles: a keystroke never waits for it.
    idle_.setSingleShot(true);
    // An interval of 0 fires once the event loop has dealt with what is waiting. Each caret move
    // restarts the timer, so a burst of moves ends in one marking.
    idle_.setInterval(0);
    connect(&idle_, &QTimer::timeout, this, &TextAids::markMatchingTags);
    connect(&text_, &ui::TextControl::caretMoved, this, [this] {
        if (marking_)
            idle_.start();
    });
    connect(&text_, &ui::TextControl::characterTyped, this, &TextAids::characterTyped);
    connect(&text_, &ui::TextControl::completionWanted, this, &TextAids::complete);
}

void TextAids::setAutoCloseTags(bool on)
{
    autoClose_ = on;
    if (!on) {
        text_.setTypingAid({});
        return;
    }
    text_.setTypingAid([this](char typed) -> std::optional<ui::TypedText> {
        if (typed != '>' && typed != '/')
            return std::nullopt;
        // Only what comes before the caret counts: the text's gap, which is
        // at the caret while typing, stays where it is.
        const qint64 caret = text_.caretPosition();
        // The text handed over ends at the caret, which is why the same number serves below as
        // both its length and the caret.
        const qint64 from = std::max<qint64>(0, caret - kWindow);
        return closingTagFor(text_.rangePointer(from, caret - from), caret - from, caret - from, typed);
    });
}

// Switching off also stops a pass already waiting, which would otherwise bring the marks back.
// Switching on marks nothing until the caret next moves.
void TextAids::setMarkingTags(bool on)
{
    marking_ = on;
    if (!on) {
        idle_.stop();
        text_.markMatchingTags({});
    }
}

TagMatch TextAids::matchAtCaret() const
{
    const qint64 caret = text_.caretPosition();
    const Window w = windowAbout(text_, caret);
    TagMatch match = matchTagAt(w.text, w.length, caret - w.origin);
    // The matcher counts from the window's start; callers want document positions.
    match.tag = moved(match.tag, w.origin);
    match.partner = moved(match.partner, w.origin);
    match.element = moved(match.element, w.origin);
    return match;
}

void TextAids::markMatchingTags()
{
    // A direct call does the work of a waiting pass, so that one is dropped.
    idle_.stop();
    if (text_.hasSelection()) {
        text_.markMatchingTags({});
        return;
    }
    const TagMatch match = matchAtCaret();
    if (!match.partner.isValid()) {
        text_.markMatchingTags({});
        return;
    }
    // Passed in text order, whichever of the two the caret is on: a tag at [40, 44) with its
    // partner at [10, 13) gives {10, 13}, {40, 44}.
    text_.markMatchingTags(
        {{std::min(match.tag.start, match.partner.start), std::min(match.tag.end, match.partner.end)},
         {std::max(match.tag.start, match.partner.start), std::max(match.tag.end, match.partner.end)}});
}

bool TextAids::goToMatchingTag()
{
    const TagMatch match = matchAtCaret();
    // With no partner tag, the element's end is the target, unless the element is no more than the
    // tag itself and there is nowhere to go.
    if (match.partner.isValid())
        text_.setCaretPosition(match.partner.start);
    else if (match.element.isValid() && match.element != match.tag)
        text_.setCaretPosition(match.element.end);
    else
        return false;
    // The partner may be folded away.
    text_.ensureLineVisible(int(text_.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                                    static_cast<unsigned long>(text_.caretPosition()))));
    return true;
}

bool TextAids::selectElement()
{
    const TagMatch match = matchAtCaret();
    if (!match.element.isValid())
        return false;
    text_.selectRange(match.element.start, match.element.end);
    return true;
}

bool TextAids::complete()
{
    const qint64 caret = text_.caretPosition();
    // Only text before the caret is read: with the caret at 20000, the piece starts at 3616.
    const qint64 from = std::max<qint64>(0, caret - 16384);
    const char* text = text_.rangePointer(from, caret - from);
    CompletionPlace place = completionPlaceAt(text, caret - from, caret - from);
    if (place.kind == CompletionPlace::Kind::None)
        return false;
    // `typed` points into the control's own text, so the items are built from it before the list
    // is shown.
    const QByteArrayView typed(text + place.from, caret - from - place.from);
    std::vector<ui::CompletionItem> items = completionItems(place, typed, text_.encoding());
    // place.from counts from the start of the piece, so `from` is added to get the document
    // position.
    text_.showCompletion(from + place.from, std::move(items));
    return true;
}

// A space in running text opens nothing, because complete() finds no open start tag there and
// returns false.
void TextAids::characterTyped(int character)
{
    // The lists open by themselves where a name begins.
    if (character == '<' || character == '&' || character == ' ')
        complete();
}

}  // namespace orr::document
