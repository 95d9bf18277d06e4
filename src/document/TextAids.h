// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/TagMatcher.h"

#include <QObject>
#include <QTimer>

namespace orr::ui {
class TextControl;
}

namespace orr::document {

// The aids of a document's text that know HTML: the matching tags marked
// while the program is idle after the caret moved, the jump to the partner
// and the selection of the element, closing tags written while typing, and
// completion lists of elements, attributes and entities.
class TextAids : public QObject {
    Q_OBJECT
public:
    explicit TextAids(ui::TextControl& text);

    void setAutoCloseTags(bool on);
    bool autoCloseTags() const { return autoClose_; }
    // Marking is always on for a user; the benchmark's baselines switch it off.
    void setMarkingTags(bool on);

    // The tag at the caret and its partner, within the bound.
    TagMatch matchAtCaret() const;
    // Marks the tags now, as the idle pass does.
    void markMatchingTags();
    // To the partner's "<" (or where an implied end is); false when there is none.
    bool goToMatchingTag();
    // The whole element of the tag at the caret; false when it is not known.
    bool selectElement();
    // Shows the list for the word before the caret; false when it is no name.
    bool complete();

private:
    void characterTyped(int character);

    ui::TextControl& text_;
    QTimer idle_;
    bool autoClose_ = false;
    bool marking_ = true;
};

}  // namespace orr::document
