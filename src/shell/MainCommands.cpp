// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MainCommands.h"

#include "document/DocumentWindow.h"
#include "shell/App.h"
#include "shell/FileCommands.h"
#include "shell/MainWindow.h"
#include "ui/TextControl.h"

namespace orr::shell {

void ExitCommand(App& app)
{
    app.mainWindow().unloadToolbox();
    app.mainWindow().close();
}

void ViewIniFile(App& app)
{
    OpenDocumentFile(app, app.iniPath());
    if (document::DocumentWindow* doc = app.ActiveDocument())
        doc->Text1()->giveFocus();
}

}  // namespace orr::shell
