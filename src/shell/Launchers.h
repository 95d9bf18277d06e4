// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orr::shell {

class App;

// Each starts the program named in the settings file, asking for it the first
// time. The browser is given the active document's file.
void LaunchBrowser(App& app);
void LaunchFtpClient(App& app);
void LaunchImageMapper(App& app);
void LaunchPrinterProgram(App& app);

}  // namespace orr::shell
