// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <optional>
#include <vector>

// Reading the markup already on a page: the tag at a position and its
// attributes as written. Pure functions over the document's bytes; offsets
// are byte positions from 0. Every scan stops after a bound, so that a large
// page answers within a frame: what lies farther away is not seen.
namespace orr::document {

// How far a scan looks from where it starts, in bytes.
inline constexpr qint64 kTagScanBound = 1 << 20;

struct TagAttribute {
    QByteArray name;        // as written, any case
    QByteArray value;       // without its quotes; empty for a bare name
    char quote = 0;         // '"' or '\'' when quoted, 0 when unquoted or bare
    bool hasValue = false;  // false for a bare name such as ISMAP
    qint64 start = 0;       // the first byte of the name
    qint64 end = 0;         // one past the value's closing quote, the value or the name

    bool operator==(const TagAttribute&) const = default;
};

struct Tag {
    qint64 start = 0;          // the '<'
    qint64 end = 0;            // one past the '>'
    QByteArray name;           // as written, any case
    bool closing = false;      // an end tag, </NAME>
    bool selfClosing = false;  // written with "/>"
    std::vector<TagAttribute> attributes;

    // The first attribute of that name, compared without regard to case.
    const TagAttribute* attribute(QByteArrayView attributeName) const;
    bool isNamed(QByteArrayView tagName) const;

    bool operator==(const Tag&) const = default;
};

// ASCII names compared without regard to case.
bool sameName(QByteArrayView a, QByteArrayView b);

// The start or end tag whose '<' is at `start`, read up to its '>' (a '>'
// inside a quoted value does not end it). Nothing when no tag begins there
// ('<' followed by a letter, or "</" and a letter), or when its '>' is not
// within `bound` bytes.
std::optional<Tag> readTagAt(QByteArrayView text, qint64 start, qint64 bound = kTagScanBound);

// The tag that holds `position`: one with start <= position < end, or else
// one that ends right at `position` (the caret just after a '>'). A position
// inside a comment, a "<!...>" declaration, a "<?...>" instruction, or the
// text of a script, style or other element that holds only text (see
// TagWalker) is in no tag.
std::optional<Tag> tagAt(QByteArrayView text, qint64 position, qint64 bound = kTagScanBound);

// A forward walk over the tags from `from`, within `bound` bytes: comments,
// declarations and instructions are passed over, the text of a SCRIPT,
// STYLE, TEXTAREA, TITLE, XMP, IFRAME, NOEMBED or NOFRAMES element is stepped
// over up to its end tag, and a PLAINTEXT start tag ends the walk (the rest
// of the page is text), as a browser reads a page.
class TagWalker {
public:
    TagWalker(QByteArrayView text, qint64 from, qint64 bound = kTagScanBound);
    // The next tag, or nothing once the bound or the text's end is reached.
    std::optional<Tag> next();
    // Where the walk goes on from.
    qint64 position() const { return at_; }

private:
    QByteArrayView text_;
    qint64 at_;
    qint64 limit_;
    QByteArrayView opaque_;  // the element whose text comes next, if any
};

// Whether `position` lies inside a comment, a declaration or instruction, or
// the text of a script or style block, judged from the `bound` bytes before it.
bool inOpaqueText(QByteArrayView text, qint64 position, qint64 bound = kTagScanBound);

}  // namespace orr::document
