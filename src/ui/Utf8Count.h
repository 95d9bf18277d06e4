// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace orr::ui {

// The characters in `size` bytes of UTF-8 as the editor steps through them:
// a valid sequence is one character, and every byte of an invalid one (an
// overlong form, a surrogate, a noncharacter, a stray trail byte, a sequence
// cut short) is one character of its own. The bytes after the last are taken
// to be no trail bytes, as when the next byte starts a character or the text ends.
qint64 countUtf8Characters(const char* bytes, qint64 size);

}  // namespace orr::ui
