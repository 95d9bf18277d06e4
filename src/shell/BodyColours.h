// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orr::tags {
struct EditedElement;
}

namespace orr::shell {

class App;

// The body colours dialog from the document menu: its attributes go into
// the active document's BODY tag.
void bodyColoursCommand(App& app);
// The same dialog opened on the BODY tag of the active document to edit it.
void editBodyColours(App& app, const tags::EditedElement& body);
// The body colours dialog while a new document's skeleton is made: OK leaves
// the attributes in BodyAttributes for it, Cancel leaves them as they were.
void askBodyForNewDocument(App& app);

}  // namespace orr::shell
