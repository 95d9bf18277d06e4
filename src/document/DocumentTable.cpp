// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/DocumentTable.h"

#include "document/DocumentWindow.h"

namespace orr::document {

// Keeps entry states and window pointers in two parallel vectors indexed by entry number. Both
// start with one element, which fills entry 0 and makes upperBound() 0, and each growth appends to
// both so that an index valid in one is valid in the other.
DocumentTable::DocumentTable() : DocumentStates(1), DocumentWindows(1) {}

int DocumentTable::FindFreeEntry()
{
    for (int n = 1; n <= upperBound(); ++n) {
        if (DocumentStates[n].Free) {
            DocumentStates[n].Free = false;
            return n;
        }
    }
    DocumentStates.emplace_back();
    DocumentWindows.emplace_back();
    // The new last index is the new entry: with entries 1 and 2 taken, it is 3.
    return upperBound();
}

bool DocumentTable::AnyDocumentOpen() const
{
    for (int n = 1; n <= upperBound(); ++n) {
        if (!DocumentStates[n].Free)
            return true;
    }
    return false;
}

DocumentWindow* DocumentTable::window(int n) const
{
    // A QPointer turns null when its window is deleted, so this can return null; an index outside
    // the table throws.
    return DocumentWindows.at(n);
}

void DocumentTable::setWindow(int n, DocumentWindow* window)
{
    DocumentWindows.at(n) = window;
}

void DocumentTable::ensureEntry(int n)
{
    while (upperBound() < n) {
        DocumentStates.emplace_back();
        DocumentWindows.emplace_back();
    }
}

}  // namespace orr::document
