// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace orr::ui {

// A caption names its field for a screen reader only when the two are
// siblings (the toolkit's label relation). A field inside a compound piece
// (a file name box beside its "Browse..." button, a colour box with its
// sample) is no sibling of the caption naming the piece: it takes the
// caption's text as its accessible name instead. Done each time `window`
// is shown, so captions made after the call count too.
void nameFieldsAfterCaptions(QWidget& window);

}  // namespace orr::ui
