// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/CaretColumn.h"
#include "ui/Encoding.h"
#include "ui/HtmlColouring.h"
#include "ui/TextLoad.h"
#include "ui/TextSelection.h"

#include <Qsci/qsciscintilla.h>

#include <QKeySequence>
#include <QList>

#include <functional>
#include <optional>
#include <vector>

namespace orr::ui {

// One entry of a completion list: what the list shows, what choosing it
// writes in place of the word typed so far, and how far before the end of
// that the caret stays (between the quotes of an attribute's value).
struct CompletionItem {
    QByteArray shown;
    QByteArray inserted;
    int caretBack = 0;
};

// What typing one character writes: `atCaret` (the character and what
// follows it up to the caret) and `afterCaret`.
struct TypedText {
    QByteArray atCaret;
    QByteArray afterCaret;
};

// A document's text box. It holds the document's bytes exactly (NUL bytes,
// lone CR and LF, invalid UTF-8): whole texts move through Scintilla's
// length-taking calls only, never through a QString.
class TextControl : public QsciScintilla, public TextSelection {
    Q_OBJECT
public:
    explicit TextControl(QWidget* parent = nullptr);

    // Replaces the whole text; the caret goes to the start, undo starts afresh.
    void setAllBytes(const QByteArray& bytes);
    void setAllBytes(const char* data, qint64 size);
    // The same with a text loaded in pieces, kept in the current encoding;
    // false (and nothing changed) when the load failed.
    bool setLoadedText(TextLoad& load);
    QByteArray allBytes() const;
    // The control's own buffer, valid until the next change.
    const char* characterPointer() const;
    // Copies [from, to) to `out`, which has room for one byte more (a NUL
    // follows), without moving the rest of the text about.
    void copyBytes(qint64 from, qint64 to, char* out) const;
    qint64 byteLength() const;

    TextEncoding encoding() const { return encoding_; }
    void setEncoding(TextEncoding encoding);
    QByteArray encodeText(const QString& text) const { return encode(text, encoding_); }
    QString decodeText(const QByteArray& bytes) const { return decode(bytes, encoding_); }

    // TextSelection
    QByteArray selectedBytes() const override;
    bool hasSelection() const override;
    void replaceSelection(const QByteArray& bytes) override;
    void surroundSelection(const QByteArray& before, const QByteArray& after) override;
    qint64 caretPosition() const override;
    void setCaretPosition(qint64 position) override;
    void giveFocus() override;

    qint64 selectionLength() const;
    // Selects `length` bytes from the caret position.
    void setSelectionLength(qint64 length);
    void selectRange(qint64 start, qint64 end);
    // Replaces [start, end) without touching the selection.
    void replaceRange(qint64 start, qint64 end, const QByteArray& bytes);
    // The same for a range that may span the whole document: the editor's
    // per-change notifications (which copy the changed text) are held back
    // and one text change is reported instead.
    void replaceLargeRange(qint64 start, qint64 end, const QByteArray& bytes);
    // The same for a range whose new text is `matches` replaced: where the
    // colouring of the old text shows what the new one's is, it is carried
    // over instead of lexed again, so a replacement over the whole page costs
    // the lexer only what it cannot know.
    void replaceLargeRange(qint64 start, qint64 end, const QByteArray& bytes, const ReplacedMatches& matches);
    // Replaces each of `matches` by its replacement, as one undo step, with
    // no copy of the range they span (it goes in pieces of about
    // `pieceBytes`); colours carry over as above.
    void replaceMatches(const ReplacedMatches& matches, qint64 pieceBytes = kReplacePieceBytes);
    static constexpr qint64 kReplacePieceBytes = 4 * 1024 * 1024;

    QString fontName() const { return font_.family(); }
    double fontSize() const { return font_.pointSizeF(); }
    bool fontBold() const { return font_.bold(); }
    bool fontItalic() const { return font_.italic(); }
    void setFontName(const QString& name);
    void setFontSize(double points);
    void setFontBold(bool bold);
    void setFontItalic(bool italic);

    // Drops the editor's own bindings of these keys, so menu shortcuts reach the menus.
    void releaseKeys(const QList<QKeySequence>& keys);

    // HTML colouring, for documents up to the colouring limit; a larger one
    // is loaded without style bytes and stays plain.
    static constexpr qint64 kColouringLimit = ui::kColouringLimit;
    void setSyntaxColouring(bool on);
    bool syntaxColouringWanted() const { return colouringWanted_; }
    bool syntaxColouringShown() const;
    // How far past the part coloured in order a jump colours only about
    // its target (tests shorten it to see that on small pages).
    void setStyleAheadBytes(qint64 bytes)
    {
        styleAheadBytes_ = bytes;
        showColouring();
    }

    // The caret's line and column from 1, in characters.
    CaretColumn::Place caretPlace();

    // Line numbers in the first margin, as wide as the largest number needs.
    void setLineNumbers(bool on);
    bool lineNumbersShown() const { return lineNumbers_; }
    // Folding of elements that span lines, with its margin; only while the
    // colouring is shown (the lexer finds the elements).
    void setFoldingWanted(bool on);
    bool foldingWanted() const { return foldingWanted_; }
    bool foldingShown() const { return foldShown_; }

    // Marks the matching tags; the ranges marked before are cleared. An
    // empty list clears only.
    void markMatchingTags(const QList<QPair<qint64, qint64>>& ranges);
    QList<QPair<qint64, qint64>> matchingTagMarks() const;

    // [start, start + length) in one piece, valid until the next change;
    // only the text's gap moves, when the range holds it.
    const char* rangePointer(qint64 start, qint64 length) const;

    // Asked before a typed character goes in (no selection, no command key):
    // what it writes instead, in one undo step with the typing; nothing
    // leaves the typing alone.
    using TypingAid = std::function<std::optional<TypedText>(char typed)>;
    void setTypingAid(TypingAid aid) { typingAid_ = std::move(aid); }

    // A completion list for the word from `from` to the caret.
    void showCompletion(qint64 from, std::vector<CompletionItem> items);
    bool completionShown() const;

    // The indicator that marks matching tags.
    static constexpr int kMatchingTagIndicator = 8;

signals:
    // The caret moved, or the text at it changed.
    void caretMoved();
    // Any change of the text, with the first byte position it touched.
    void textChangedFrom(qint64 position);
    // Each change the editor reports, as it is made: `removed` bytes at
    // `position` went, or `insertedLength` bytes (valid during the call)
    // came there. Changes it does not report come as untrackedChangeFrom.
    void bytesReplaced(qint64 position, qint64 removed, const char* inserted, qint64 insertedLength);
    // A change the editor's per-edit notifications did not report (a whole
    // text loaded, a large range replaced): what was known of positions from
    // `position` on no longer holds.
    void untrackedChangeFrom(qint64 position);
    // Colouring is wanted, but the document just loaded is too large for it.
    void colouringHeldBack();
    void focusGained();
    void mouseMoved();
    // A character was typed into the text (after it went in).
    void characterTyped(int character);
    // Ctrl+Space: completion asked for.
    void completionWanted();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyFont();
    // Background, text, caret and selection from the palette, light or dark.
    void followPalette();
    void insertWholeText(const char* data, qint64 size);
    // The styles of [start, end), which must be styled.
    QByteArray styleBytes(qint64 start, qint64 end);
    // One range of replaceLargeRange; `styled` when the old text's colours
    // are known all through it, and no "<%" or "<?" starts before
    // `scanFrom`. Whether the colours of all of it were carried over.
    bool replaceCarryingColours(qint64 start, qint64 end, const QByteArray& bytes, const ReplacedMatches& matches,
                                bool styled, qint64 scanFrom);
    void showColouring();
    // What every way of replacing the whole text ends with.
    void wholeTextReplaced();
    void updateLineNumberWidth();
    void showFolding();
    // Margins and marks in the palette's colours, light or dark.
    void applyPaletteColours();
    bool typeWithAid(const QString& typed);
    void completionChosen(const char* shown, int from);

    TextEncoding encoding_ = TextEncoding::Utf8;
    QFont font_;
    bool colouringWanted_ = false;
    bool hasStyleBytes_ = true;
    bool colourShown_ = false;
    qint64 styleAheadBytes_ = kStyleAheadBytes;
    // The patched Scintilla's message that sets the distance and state.
    static constexpr unsigned int kSetStyleAhead = 2992;
    CaretColumn* caretColumn_;
    bool lineNumbers_ = false;
    int lineNumberDigits_ = 0;
    bool foldingWanted_ = false;
    bool foldShown_ = false;
    QList<QPair<qint64, qint64>> matchMarks_;
    TypingAid typingAid_;
    std::vector<CompletionItem> completion_;
};

}  // namespace orr::ui
