// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orr::ui {
struct RecentFiles;
}

namespace orr::shell {

struct DocumentTools;

// At start-up: the copies a save that did not finish left beside the files
// the program knows (recent files, open documents). A copy that holds just
// what its file holds goes; any other is listed and offered for opening,
// and stays on disk: it may hold the only copy of a text. The folders are
// looked at on a thread of their own; the offer comes once they were.
// `stateDir` holds the safety copies of files overwritten in place.
void OfferSaveLeftovers(const DocumentTools& tools, const ui::RecentFiles& recent, const QString& stateDir);

}  // namespace orr::shell
