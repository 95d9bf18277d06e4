// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CommandTable.h"

#include "document/DocumentWindow.h"
#include "document/Insertion.h"
#include "shell/App.h"
#include "shell/DialogRegistry.h"
#include "shell/DocumentCommands.h"
#include "shell/FileCommands.h"
#include "shell/FindCommands.h"
#include "shell/Launchers.h"
#include "shell/LivePreview.h"
#include "shell/MainCommands.h"
#include "shell/MainWindow.h"
#include "shell/NewDocument.h"
#include "shell/StripperCommand.h"
#include "shell/ToolboxHost.h"
#include "ui/TextControl.h"

#include <QMdiSubWindow>
#include <vector>

namespace orr::shell {

using document::DocumentWindow;

namespace {

using ProgramCommand = std::function<void(App&)>;
using DocumentCommand = std::function<void(App&, DocumentWindow&)>;

Command programCommand(const char* name, ProgramCommand run)
{
    return {name, std::move(run), {}};
}

Command documentCommand(const char* name, DocumentCommand run)
{
    return {name, {}, std::move(run)};
}

// The toolbar's heading buttons wrap without backing off, unlike the menus'.
Command wrapHeading(const char* name, int level)
{
    return documentCommand(name, [level](App&, DocumentWindow& doc) {
        const QByteArray tag = "H" + QByteArray::number(level);
        document::WrapSelection(*doc.text(), "<" + tag + ">", "</" + tag + ">");
    });
}

std::vector<Command> buildCommands()
{
    return {
        // File
        programCommand("NewBlankDocument", [](App& app) { NewBlankDocument(app); }),
        programCommand("StarterTemplate", StarterTemplate),
        programCommand("Open", OpenCommand),
        documentCommand("InsertFile", InsertFileCommand),
        documentCommand("Save", SaveCommand),
        documentCommand("SaveAs", SaveAsCommand),
        documentCommand("Close",
                   [](App&, DocumentWindow& doc) {
                       if (QMdiSubWindow* sub = doc.subWindow())
                           sub->close();
                   }),
        documentCommand("Print", [](App& app, DocumentWindow&) { LaunchPrinterProgram(app); }),
        programCommand("Exit", ExitCommand),
        // Edit
        documentCommand("Undo", [](App&, DocumentWindow& doc) { doc.text()->undo(); }),
        documentCommand("Redo", [](App&, DocumentWindow& doc) { doc.text()->redo(); }),
        documentCommand("Cut", [](App& app, DocumentWindow& doc) { cutCommand(app.platform(), doc); }),
        documentCommand("Copy", [](App& app, DocumentWindow& doc) { copyCommand(app.platform(), doc); }),
        documentCommand("Paste", [](App& app, DocumentWindow& doc) { pasteCommand(app.platform(), doc); }),
        documentCommand("Delete", [](App&, DocumentWindow& doc) { deleteCommand(doc); }),
        documentCommand("Find", [](App& app, DocumentWindow&) { findCommand(app); }),
        documentCommand("FindNext", [](App& app, DocumentWindow&) { findNextCommand(app); }),
        documentCommand("Replace", [](App& app, DocumentWindow&) { replaceCommand(app); }),
        // Options
        programCommand("Preferences", [](App& app) { openDialog(app, QStringLiteral("OPTIONS")); }),
        programCommand("ToolboxSettings", [](App& app) { openDialog(app, QStringLiteral("TOOLOPTI")); }),
        programCommand("FavouriteUrls", [](App& app) { openDialog(app, QStringLiteral("FAVURLS")); }),
        documentCommand("Font", [](App&, DocumentWindow& doc) { doc.chooseFont(); }),
        documentCommand("EnlargeFont", [](App&, DocumentWindow& doc) { doc.enlargeFont(); }),
        documentCommand("ReduceFont", [](App&, DocumentWindow& doc) { doc.reduceFont(); }),
        documentCommand("ToggleToolbox", [](App& app, DocumentWindow& doc) { app.toolbox().toggle(doc); }),
        programCommand("ViewIniFile", ViewIniFile),
        programCommand("ToggleSyntaxColouring", ToggleSyntaxColouring),
        programCommand("ToggleCheckAsYouType", ToggleCheckAsYouType),
#ifdef ORRINTA_PREVIEW
        programCommand("ToggleLivePreview", ToggleLivePreview),
#endif
        // Functions
        documentCommand("Browse", [](App& app, DocumentWindow&) { LaunchBrowser(app); }),
        documentCommand("Strip",
                   [](App& app, DocumentWindow& doc) {
                       if (const auto stripped = HtmlStripperCommand(doc, app.platform()))
                           OpenDocumentFile(app, *stripped);
                   }),
        programCommand("ImageMapper", LaunchImageMapper),
        programCommand("FtpClient", LaunchFtpClient),
        documentCommand("CheckPage", [](App& app, DocumentWindow& doc) { app.mainWindow().checkPage(doc); }),
        // Window
        programCommand("Cascade", [](App& app) { app.mainWindow().cascade(); }),
        programCommand("TileHorizontally", [](App& app) { app.mainWindow().tileHorizontally(); }),
        programCommand("TileVertically", [](App& app) { app.mainWindow().tileVertically(); }),
        programCommand("ArrangeIcons", [](App& app) { app.mainWindow().arrangeIcons(); }),
        programCommand("CloseAll", CloseAllDocuments),
        // Help
        programCommand("HelpContents",
                [](App& app) { app.platform().showHelp({ui::HelpRequest::Kind::Contents, 0, QString()}); }),
        // The page wizard writes into a new empty document of its own.
        programCommand("WebWizard",
                       [](App& app) {
                           NewBlankDocument(app);
                           openDialog(app, QStringLiteral("WEBWIZ"));
                       }),
        programCommand("HelpTutorial",
                [](App& app) {
                    app.platform().showHelp({ui::HelpRequest::Kind::Context, ui::kTutorialHelpContext, QString()});
                }),
        programCommand("About", [](App& app) { openDialog(app, QStringLiteral("ABOUT")); }),
        // Toolbar only
        wrapHeading("WrapH1", 1),
        wrapHeading("WrapH2", 2),
        wrapHeading("WrapH3", 3),
        wrapHeading("WrapH4", 4),
        wrapHeading("WrapH5", 5),
        wrapHeading("WrapH6", 6),
    };
}

const std::vector<Command>& commands()
{
    static const std::vector<Command> table = buildCommands();
    return table;
}

}  // namespace

const Command* commandNamed(const QString& name)
{
    for (const Command& command : commands()) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

void runCommand(App& app, const QString& name, DocumentWindow* target)
{
    const Command* command = commandNamed(name);
    if (!command)
        return;
    if (command->onDocument) {
        DocumentWindow* doc = target ? target : app.ActiveDocument();
        if (doc)
            command->onDocument(app, *doc);
    } else if (command->onProgram) {
        command->onProgram(app);
    }
}

}  // namespace orr::shell
