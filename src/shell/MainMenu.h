// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QMenu;

namespace orr::shell {

class App;
class MainWindow;

// The menus shown while no document window is open.
QList<QMenu*> buildMainMenu(App& app, MainWindow& window);

}  // namespace orr::shell
