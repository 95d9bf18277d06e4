// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AppTools.h"

#include "shell/App.h"
#include "shell/DialogRegistry.h"
#include "shell/MainWindow.h"

namespace orr::shell {

// Gathers from App the services that each kind of command takes, so the commands need not know
// App. Bundles that include mainWindow() can be made only after createWindows has run.
DocumentTools documentTools(App& app)
{
    return {app.platform(), app.settings(), app.documents(), app.mainWindow()};
}

RecentFileTools recentFileTools(App& app)
{
    return {app.recentFiles(), app.settingsStore(), app.mainWindow(), app.documents()};
}

SearchTools searchTools(App& app)
{
    return {app.search(), app.platform(), app.mainWindow()};
}

LaunchTools launchTools(App& app)
{
    // The lambda lets a launcher open the OPTIONS dialog without knowing the dialog registry; it
    // refers to app, which must outlive the bundle.
    return {app.platform(), app.settingsStore(), app.shell(),
            app.stateDir(), app.previewFiles(),  [&app] { openDialog(app, QStringLiteral("OPTIONS")); }};
}

BodyDialogTools bodyDialogTools(App& app)
{
    return {app.platform(), app.settings(), app.tagState(), app.search(), app.shell(), &app.mainWindow()};
}

#ifdef ORRINTA_PREVIEW
PreviewTools previewTools(App& app)
{
    // Passing a function puts off making the engine until somebody calls it.
    return {app.platform(), [&app]() -> preview::PreviewEngine& { return app.previewEngine(); }};
}
#endif

}  // namespace orr::shell
