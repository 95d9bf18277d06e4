// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orr::shell {

class App;
struct ProgramDialogContext;

// `OPTIONS`: shows the settings as ReadSettings finds them; "&OK" runs
// WriteSettings, then ReadSettings again, which gives the active document
// the configured font.
void showPreferences(App& app);

// `TOOLOPTI`: shows the stored custom buttons; "&OK" writes the filled rows
// to "ToolBox Buttons" and the toolbox reads them at once.
void showToolboxOptions(App& app);

// `DIRFORM` on its own, starting in the working directory; the choice is
// not kept.
void showDirectoryChooser(ProgramDialogContext& context);

}  // namespace orr::shell
