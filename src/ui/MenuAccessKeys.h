// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>

class QMenu;

namespace orr::ui {

// The access letter of a caption (the character after a single "&"), in
// lower case, or a null character when it has none.
QChar accessLetter(const QString& caption);

// Inside the menu, a letter that several of its items share as access letter
// only moves the highlight to the next of them (Return or Right then opens
// or triggers it), where the toolkit would open that item's submenu at once.
// A letter only one item has acts at once, as usual.
void stepThroughSharedAccessLetters(QMenu* menu);

}  // namespace orr::ui
