// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/EditTagTable.h"

namespace orr::document {
class DocumentWindow;
}
namespace orr::ui {
class TextControl;
}

namespace orr::shell {

class App;

// The element at the caret that a dialog can edit, read from the bytes
// within the tag reader's bound around the caret only.
std::optional<EditTarget> editTargetAtCaret(const ui::TextControl& text);

// "Edit Tag...": the dialog of the element at the caret, opened on it.
void editTagCommand(App& app, document::DocumentWindow& doc);

// Keeps the window's "Edit Tag..." item enabled only while the caret is in a
// tag a dialog can edit, its status text naming that dialog. Decided once
// the caret has rested, never while keys are being typed.
void watchEditTag(document::DocumentWindow& doc);

// The selection's characters to entities, and entities back to characters
// the document's encoding can hold.
void selectionToEntitiesCommand(document::DocumentWindow& doc);
void entitiesToCharactersCommand(document::DocumentWindow& doc);

}  // namespace orr::shell
