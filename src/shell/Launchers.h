// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace orr::document {
class DocumentWindow;
}
namespace orr::ui {
class Platform;
}

namespace orr::shell {

class PreviewFiles;
class SettingsStore;
struct ShellState;

// What starting another program uses: the platform, the settings file that
// names the program, and, for the browser to be handed a document, what
// saving it first takes (the last chosen file, the state folder), the files
// of unnamed documents, and the preferences to show when a start fails.
struct LaunchTools {
    ui::Platform& platform;
    SettingsStore& store;
    ShellState& shell;
    QString stateDir;
    PreviewFiles& previewFiles;
    std::function<void()> showPreferences;
};

// Each starts the program named in the settings file, asking for it the first
// time. The browser is given the file of the document it was handed; the
// text of that document (for the FTP client and the image mapper, the
// active one, if any) gets the focus back when a start fails.
void LaunchBrowser(const LaunchTools& tools, document::DocumentWindow& window);
void LaunchFtpClient(const LaunchTools& tools, document::DocumentWindow* active);
void LaunchImageMapper(const LaunchTools& tools, document::DocumentWindow* active);
void LaunchPrinterProgram(const LaunchTools& tools, document::DocumentWindow& window);

}  // namespace orr::shell
