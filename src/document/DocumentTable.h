// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <vector>

namespace orr::document {

class DocumentWindow;

// Whether an entry is free; whether its document changed is the window's own.
struct DocumentState {
    bool Free = false;
};

// The open document windows by entry number from 1; entry 0 exists and is
// never used. The table only ever grows, one entry at a time.
class DocumentTable {
public:
    DocumentTable();

    // The lowest free entry from 1 up, its Free flag cleared; the table grows
    // by one entry when none is free.
    int FindFreeEntry();
    bool AnyDocumentOpen() const;
    int upperBound() const { return static_cast<int>(DocumentStates.size()) - 1; }
    // Makes the table hold entries up to n (new entries with both flags clear).
    void ensureEntry(int n);

    DocumentState& state(int n) { return DocumentStates.at(n); }
    const DocumentState& state(int n) const { return DocumentStates.at(n); }
    DocumentWindow* window(int n) const;
    void setWindow(int n, DocumentWindow* window);

    int CurrentEntry = 0;

private:
    std::vector<DocumentState> DocumentStates;
    std::vector<QPointer<DocumentWindow>> DocumentWindows;
};

}  // namespace orr::document
