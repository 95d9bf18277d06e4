// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QMenu;

namespace orr::document {
class DocumentWindow;
}

namespace orr::shell {

class App;

// The eight menus of a document window, left to right.
QList<QMenu*> buildDocumentMenus(App& app, document::DocumentWindow& window);

}  // namespace orr::shell
