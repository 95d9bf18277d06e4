// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <utility>

namespace orr::shell {
class App;
}
namespace orr::document {
class DocumentWindow;
}
namespace orr::ui {
class TextControl;
}

namespace orr::bench {

// Seconds taken by `work`.
template <typename Work>
double secondsOf(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    std::forward<Work>(work)();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The user's steps, each through the program's own code path and timed
// until the screen shows the result; -1 when the screen did not update.

// Seconds from the start of `work` to the end of the text control's next paint.
double secondsUntilShown(ui::TextControl& text, const std::function<void()>& work);
// File > Open of `path`; `opened` is the new window, or nullptr.
double openAndShow(shell::App& app, const QString& path, document::DocumentWindow*& opened);
// One typed character at the caret, key press and release.
double typeCharacter(ui::TextControl& text);
// Ctrl+End: the caret to the end of the text by the keyboard.
double pressCtrlEnd(ui::TextControl& text);

// Puts the caret at the end of the text and lets the screen catch up.
void caretToEnd(ui::TextControl& text);
// Closes the window (answering No to saving) and deletes it.
void closeDocument(document::DocumentWindow* window);

}  // namespace orr::bench
