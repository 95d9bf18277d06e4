// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/BodyColours.h"
#include "shell/DocumentTools.h"
#include "shell/FindCommands.h"
#include "shell/Launchers.h"
#include "shell/LivePreview.h"
#include "shell/RecentFiles.h"

namespace orr::shell {

class App;

// Where the program hands its services to the commands: each bundle holds
// what one kind of command uses, taken from the program when it runs. Only
// the wiring (command table, menus, dialog registry, start-up) calls these.
DocumentTools documentTools(App& app);
RecentFileTools recentFileTools(App& app);
SearchTools searchTools(App& app);
LaunchTools launchTools(App& app);
BodyDialogTools bodyDialogTools(App& app);
#ifdef ORRINTA_PREVIEW
PreviewTools previewTools(App& app);
#endif

}  // namespace orr::shell
