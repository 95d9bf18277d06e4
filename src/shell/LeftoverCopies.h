// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orr::shell {

class App;

// At start-up: the copies a save that did not finish left beside the files
// the program knows (recent files, open documents). A copy that holds just
// what its file holds goes; any other is listed and offered for opening,
// and stays on disk: it may hold the only copy of a text. The folders are
// looked at on a thread of their own; the offer comes once they were.
void OfferSaveLeftovers(App& app);

}  // namespace orr::shell
