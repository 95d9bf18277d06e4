// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Encoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>

// Text search over a document's own bytes. Positions are byte offsets from 0;
// nothing here copies or folds the whole document.
namespace orr::document {

// The upper-case form of every byte, as "ignore case" compares both texts in
// upper case. In UTF-8 this is the ASCII part: multi-byte characters fold by
// Unicode's simple case mapping where their upper-case form has as many bytes.
const std::array<unsigned char, 256>& upperCaseTable(ui::TextEncoding enc);

// Folds size bytes to upper case: each byte by upperCaseTable(enc), and in
// UTF-8 each whole multi-byte character by its simple upper-case mapping;
// dst may be src.
void foldToUpper(const char* src, qint64 size, char* dst, ui::TextEncoding enc);

// A needle prepared once for many searches; keeps its scratch buffer between
// calls. An empty needle is never found.
class TextFinder {
public:
    TextFinder(QByteArrayView needle, bool matchCase, ui::TextEncoding enc);
    ~TextFinder();
    TextFinder(TextFinder&&) noexcept;
    TextFinder& operator=(TextFinder&&) noexcept;

    qint64 needleSize() const { return m_needle.size(); }

    // Lowest q >= from where the needle occurs (overlaps allowed), or -1.
    qint64 forward(const char* text, qint64 length, qint64 from);
    // The same, for a walk along one text that stays unchanged between the
    // calls: when case is ignored a byte at a time, the window folded last
    // time is searched again before any new one is folded.
    qint64 walkForward(const char* text, qint64 length, qint64 from);
    // Highest q <= lastStart with q + needleSize() <= length where the needle
    // occurs, or -1.
    qint64 backward(const char* text, qint64 length, qint64 lastStart);

private:
    char* scratch(qint64 size);
    qint64 scanForward(const char* text, qint64 length, qint64 from, bool reuseWindow);

    QByteArray m_needle;    // folded when ignoring case
    QByteArray m_reversed;  // m_needle back to front, for backward scans
    bool m_matchCase;
    ui::TextEncoding m_enc;
    // An ASCII needle ignoring case in UTF-8 text: folding a character beyond
    // ASCII never gives an ASCII byte, so folding ASCII alone finds the same.
    bool m_asciiFold = false;
    std::unique_ptr<char[]> m_buffer;
    qint64 m_bufferSize = 0;
    // The folded window now in m_buffer: the text and length it came from
    // (none when the buffer holds something else), where it starts, its
    // size, and the size of the window that would follow it.
    const char* m_windowText = nullptr;
    qint64 m_windowLength = 0;
    qint64 m_windowStart = 0;
    qint64 m_windowSize = 0;
    qint64 m_nextChunk = 0;
};

qint64 findForward(const char* text, qint64 length, QByteArrayView needle, qint64 from, bool matchCase,
                   ui::TextEncoding enc);
qint64 findBackward(const char* text, qint64 length, QByteArrayView needle, qint64 lastStart, bool matchCase,
                    ui::TextEncoding enc);

enum class Direction { Up, Down };

// The search globals shared by Find, Find Next, Replace and Replace All.
struct SearchState {
    QString findString;   // FindText as typed: encoded afresh for each document searched
    QByteArray findText;  // FindText, in the searched document's encoding
    bool findMatchCase = false;
    Direction findDirection = Direction::Up;
    bool findFirstTime = false;
    qint64 findLastPos = 0;
    int findEnded = 0;
    int replaceCount = 0;
    QString replaceReport;
};

struct FindOutcome {
    bool found;
    qint64 matchStart;  // -1 when not found
};

// One run of FindNextMatch on the text with caret (selection start) `caret`.
// Resets findEnded, searches, and updates findLastPos and findFirstTime as if
// the caller then selected the match (caret at matchStart) or, when nothing
// was found, left the caret where it was. The caller selects the match, or
// shows endOfSearchMessage() and sets findEnded = 1 unless
// silentWhenNotFound() says so.
FindOutcome findNext(const char* text, qint64 length, qint64 caret, SearchState& state, ui::TextEncoding enc);

// The body-attributes command looks for "<BODY" this way: a miss says nothing.
bool silentWhenNotFound(const SearchState& state);

// What the search shows when it finds nothing: the Replace All report while
// one is running, else the plain end message.
QString endOfSearchMessage(const SearchState& state);

}  // namespace orr::document
