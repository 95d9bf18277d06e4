// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QMenu;

namespace orr::shell {
class App;
}

namespace orr::document {

class DocumentWindow;

// The eight menus of a document window, left to right.
QList<QMenu*> buildDocumentMenus(shell::App& app, DocumentWindow& window);

}  // namespace orr::document
