// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MainCommands.h"

#include "document/DocumentCommands.h"
#include "document/DocumentWindow.h"
#include "document/FindCommands.h"
#include "document/StripperCommand.h"
#include "document/Insertion.h"
#include "shell/App.h"
#include "shell/FileCommands.h"
#include "shell/DialogRegistry.h"
#include "shell/Launchers.h"
#include "shell/MainWindow.h"
#include "shell/NewDocument.h"
#include "shell/TagHooks.h"
#include "shell/Toolbar.h"
#include "toolbox/FavouriteUrlsDialog.h"
#include "ui/TextControl.h"

namespace orr::shell {

namespace {

void wrapTag(App& app, const char* tag)
{
    document::DocumentWindow* doc = app.ActiveDocument();
    if (!doc)
        return;
    const QByteArray name(tag);
    document::WrapSelection(*doc->Text1(), "<" + name + ">", "</" + name + ">");
}

}  // namespace

void runToolbarCommand(App& app, const QString& name)
{
    if (const ToolbarButton* button = findToolbarButton(name)) {
        if (button->tagRow) {
            const document::TagMenuRow* row = document::findTagMenuRow(QString::fromLatin1(button->tagRow));
            document::DocumentWindow* doc = app.ActiveDocument();
            if (row && doc)
                document::runTagRow(*row, tagMenuHooks(app, *doc));
            return;
        }
        if (button->dialog) {
            openDialog(app, QString::fromLatin1(button->dialog));
            return;
        }
    }
    struct Wrap {
        const char* button;
        const char* tag;
    };
    // Unlike the heading items of the menus, these wrap without backing off.
    static constexpr Wrap kWraps[] = {
        {"Command3D1", "H1"}, {"Command3D2", "H2"}, {"Command3D3", "H3"},
        {"Command3D4", "H4"}, {"Command3D5", "H5"}, {"Command3D6", "H6"},
    };
    for (const Wrap& wrap : kWraps) {
        if (name == QLatin1String(wrap.button)) {
            wrapTag(app, wrap.tag);
            return;
        }
    }
    document::DocumentWindow* doc = app.ActiveDocument();
    if (name == QLatin1String("Command3D22")) {
        StarterTemplate(app);
    } else if (name == QLatin1String("Command3D23")) {
        OpenCommand(app);
    } else if (name == QLatin1String("Command3D25")) {
        SaveCommand(app);
    } else if (name == QLatin1String("Command3D7") || name == QLatin1String("Command3D19")) {
        launcherHandler(app, name.toLatin1().constData())();
    } else if (!doc) {
        return;
    } else if (name == QLatin1String("Command3D13")) {
        document::cutCommand(app, *doc);
    } else if (name == QLatin1String("Command3D12")) {
        document::copyCommand(app, *doc);
    } else if (name == QLatin1String("Command3D14")) {
        document::pasteCommand(app, *doc);
    } else if (name == QLatin1String("Command3D21") || name == QLatin1String("Command3D24")) {
        launcherHandler(app, name.toLatin1().constData())();
    }
}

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

std::function<void()> favouriteUrlsHandler(App& app)
{
    return [&app] { toolbox::showFavouriteUrls(app); };
}

std::function<void()> helpContentsHandler(App& app)
{
    return [&app] { app.platform().showHelp({ui::HelpRequest::Kind::Contents, 0, QString()}); };
}

std::function<void()> helpTutorialHandler(App& app)
{
    return [&app] { app.platform().showHelp({ui::HelpRequest::Kind::Context, 10, QString()}); };
}

std::function<void()> findHandler(App& app)
{
    return [&app] { document::findCommand(app); };
}

std::function<void()> findNextHandler(App& app)
{
    return [&app] { document::findNextCommand(app); };
}

std::function<void()> replaceHandler(App& app)
{
    return [&app] { document::replaceCommand(app); };
}

std::function<void()> stripperHandler(App& app)
{
    return [&app] { document::HtmlStripperCommand(app); };
}

std::function<void()> launcherHandler(App& app, const char* name)
{
    const QString item = QString::fromLatin1(name);
    if (item == QLatin1String("BrowseLink") || item == QLatin1String("Command3D21"))
        return [&app] { LaunchBrowser(app); };
    if (item == QLatin1String("mnuFTP") || item == QLatin1String("Command3D7"))
        return [&app] { LaunchFtpClient(app); };
    if (item == QLatin1String("mnuimagemap") || item == QLatin1String("Command3D19"))
        return [&app] { LaunchImageMapper(app); };
    if (item == QLatin1String("FilePrint") || item == QLatin1String("Command3D24"))
        return [&app] { LaunchPrinterProgram(app); };
    return {};
}

}  // namespace orr::shell
