// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orr::document {
class DocumentWindow;
}

namespace orr::shell {

class App;

// Each starts the program named in the settings file, asking for it the first
// time. The browser is given the file of the document it was handed; the
// text of that document gets the focus back when a start fails.
void LaunchBrowser(App& app, document::DocumentWindow& window);
void LaunchFtpClient(App& app);
void LaunchImageMapper(App& app);
void LaunchPrinterProgram(App& app, document::DocumentWindow& window);

}  // namespace orr::shell
