// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace orr::document {
class DocumentWindow;
struct SearchState;
}  // namespace orr::document
namespace orr::tags {
struct EditedElement;
struct TagState;
}  // namespace orr::tags
namespace orr::ui {
class Platform;
struct Settings;
}  // namespace orr::ui

namespace orr::shell {

struct ShellState;

// What the body colours dialog uses: the platform, the settings values it
// shows, the tag dialogs' shared state, the search state its colour lookups
// keep, the shell's values (where a new document's attributes are left) and
// the window it opens over.
struct BodyDialogTools {
    ui::Platform& platform;
    const ui::Settings& settings;
    tags::TagState& tagState;
    document::SearchState& search;
    ShellState& shell;
    QWidget* parent;
};

// The body colours dialog from the document menu: its attributes go into
// the BODY tag of `active`; nothing opens without a document.
void bodyColoursCommand(const BodyDialogTools& tools, document::DocumentWindow* active);
// The same dialog opened on the BODY tag of `active` to edit it.
void editBodyColours(const BodyDialogTools& tools, document::DocumentWindow* active,
                     const tags::EditedElement& body);
// The body colours dialog while a new document's skeleton is made: OK leaves
// the attributes in BodyAttributes for it, Cancel leaves them as they were.
void askBodyForNewDocument(const BodyDialogTools& tools);

}  // namespace orr::shell
