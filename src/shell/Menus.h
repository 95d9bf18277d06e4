// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QMenu;

namespace orr::document {
class DocumentWindow;
}

namespace orr::shell {

class App;
class MainWindow;

// The main window's menus, shown while no document is open.
QList<QMenu*> buildMainMenu(App& app, MainWindow& window);

// The eight menus of a document window, left to right; their commands work
// on that window.
QList<QMenu*> buildDocumentMenus(App& app, document::DocumentWindow& window);

}  // namespace orr::shell
