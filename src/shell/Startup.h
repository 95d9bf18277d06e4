// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace orr::shell {

class App;

// The start-up sequence: the program's windows and settings, then the files
// named on the command line (in place of the first document) or the start
// dialog, then what a program that did not end normally left unsaved.
void startUp(App& app, const QStringList& files = {});

}  // namespace orr::shell
