// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CommandTable.h"

#include "document/DocumentWindow.h"
#include "document/Insertion.h"
#include "document/TextAids.h"
#include "shell/App.h"
#include "shell/AppTools.h"
#include "shell/DialogRegistry.h"
#include "shell/DocumentCommands.h"
#include "shell/EditTagCommand.h"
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

// Ties command names to the functions that carry them out. Small helpers wrap functions of
// different signatures into the two forms a Command can hold, one for the program and one for a
// document; buildCommands lists them all in a table made once. runCommand finds an entry by name,
// picks the document if one is needed, and calls it. The entries receive the App on each call and
// keep no reference to one, so several App objects can share the table.
Command programCommand(const char* name, ProgramCommand run)
{
    return {name, std::move(run), {}};
}

// Leaves onProgram empty. runCommand tells the two kinds apart by which function is set, so each
// helper fills exactly one.
Command documentCommand(const char* name, DocumentCommand run)
{
    return {name, {}, std::move(run)};
}

// Commands take what they use; these hand it to them from the program that
// the routing holds.
Command windowCommand(const char* name, std::function<void(DocumentWindow&)> run)
{
    // Drops the App argument for commands that need nothing but the document. The function is
    // moved into the lambda, so the table entry owns it.
    return documentCommand(name, [run = std::move(run)](App&, DocumentWindow& doc) { run(doc); });
}

// Takes a plain function pointer, so cutCommand and its like can be named directly in the table;
// the platform is fetched when the command runs.
Command clipboardCommand(const char* name, void (*run)(ui::Platform&, DocumentWindow&))
{
    return documentCommand(name, [run](App& app, DocumentWindow& doc) { run(app.platform(), doc); });
}

Command mainWindowCommand(const char* name, std::function<void(MainWindow&)> run)
{
    // The main window is looked up at each run, not when the table is built, as the table belongs
    // to no particular App.
    return programCommand(name, [run = std::move(run)](App& app) { run(app.mainWindow()); });
}

// The switches that keep their state in the settings file.
Command settingCommand(const char* name, void (*run)(ui::Settings&, SettingsStore&, MainWindow&))
{
    return programCommand(name, [run](App& app) { run(app.settings(), app.settingsStore(), app.mainWindow()); });
}

// The request is captured by value because the argument is a temporary that is gone once the table
// is built.
Command helpCommand(const char* name, ui::HelpRequest request)
{
    return programCommand(name, [request](App& app) { app.platform().showHelp(request); });
}

// Only the pointer to the form name is kept, as with the command name itself, so both must be
// string literals or live as long as the table. A form name missing from the dialog registry opens
// nothing.
Command dialogCommand(const char* name, const char* form)
{
    return programCommand(name, [form](App& app) { openDialog(app, QString::fromLatin1(form)); });
}

// The toolbar's heading buttons wrap without backing off, unlike the menus'.
Command wrapHeading(const char* name, int level)
{
    return windowCommand(name, [level](DocumentWindow& doc) {
        // Level 2 gives the tag H2, so the selection is wrapped in <H2> and </H2>.
        const QByteArray tag = "H" + QByteArray::number(level);
        document::WrapSelection(*doc.text(), "<" + tag + ">", "</" + tag + ">");
    });
}

// Entries may stand in any order, but a name must occur only once, since commandNamed stops at the
// first match. The lambdas build their tool bundles when they run, so they see the program as it
// is at that moment.
std::vector<Command> buildCommands()
{
    // clang-format off
    return {
        // File
        programCommand("NewBlankDocument", [](App& app) { NewBlankDocument(app.documents(), app.mainWindow()); }),
        programCommand("StarterTemplate",
                       [](App& app) { StarterTemplate(bodyDialogTools(app), app.documents(), app.mainWindow()); }),
        programCommand("Open",
                       [](App& app) { OpenCommand(documentTools(app), app.shell(), recentFileTools(app)); }),
        documentCommand("InsertFile",
                        [](App& app, DocumentWindow& doc) { InsertFileCommand(app.platform(), app.shell(), doc); }),
        documentCommand("Save",
                        [](App& app, DocumentWindow& doc) {
                            SaveCommand(app.platform(), app.shell(), app.stateDir(), doc);
                        }),
        documentCommand("SaveAs",
                        [](App& app, DocumentWindow& doc) {
                            SaveAsCommand(app.platform(), app.shell(), app.stateDir(), recentFileTools(app), doc);
                        }),
        windowCommand("Close",
                      [](DocumentWindow& doc) {
                          // A document may have no subwindow, hence the test. close() sends a
                          // close event that can be refused, so the document can still be open
                          // afterwards.
                          if (QMdiSubWindow* sub = doc.subWindow())
                              sub->close();
                      }),
        documentCommand("Print", [](App& app, DocumentWindow& doc) { LaunchPrinterProgram(launchTools(app), doc); }),
        mainWindowCommand("Exit", ExitCommand),
        // Edit
        windowCommand("Undo", [](DocumentWindow& doc) { doc.text()->undo(); }),
        windowCommand("Redo", [](DocumentWindow& doc) { doc.text()->redo(); }),
        clipboardCommand("Cut", cutCommand),
        clipboardCommand("Copy", copyCommand),
        clipboardCommand("Paste", pasteCommand),
        windowCommand("Delete", deleteCommand),
        documentCommand("Find",
                        [](App& app, DocumentWindow& doc) { findCommand(searchTools(app), app.findDialog(), &doc); }),
        documentCommand("FindNext", [](App& app, DocumentWindow& doc) {
            findNextCommand(searchTools(app), app.findDialog(), doc);
        }),
        documentCommand("Replace", [](App& app, DocumentWindow& doc) {
            // The document is certain to exist here, though replaceCommand takes a pointer: the
            // REPLACE row of the dialog registry may pass nullptr.
            replaceCommand(searchTools(app), app.replaceDialog(), &doc);
        }),
        windowCommand("GoToMatchingTag", [](DocumentWindow& doc) { doc.aids().goToMatchingTag(); }),
        windowCommand("SelectElement", [](DocumentWindow& doc) { doc.aids().selectElement(); }),
        documentCommand("EditTag", editTagCommand),
        windowCommand("SelectionToEntities", selectionToEntitiesCommand),
        windowCommand("EntitiesToCharacters", entitiesToCharactersCommand),
        // Options
        dialogCommand("Preferences", "OPTIONS"),
        dialogCommand("ToolboxSettings", "TOOLOPTI"),
        dialogCommand("FavouriteUrls", "FAVURLS"),
        windowCommand("Font", [](DocumentWindow& doc) { doc.chooseFont(); }),
        windowCommand("EnlargeFont", [](DocumentWindow& doc) { doc.enlargeFont(); }),
        windowCommand("ReduceFont", [](DocumentWindow& doc) { doc.reduceFont(); }),
        documentCommand("ToggleToolbox", [](App& app, DocumentWindow& doc) { app.toolbox().toggle(doc); }),
        programCommand("ViewIniFile", [](App& app) { ViewIniFile(documentTools(app), app.iniPath()); }),
        settingCommand("ToggleSyntaxColouring", ToggleSyntaxColouring),
        settingCommand("ToggleLineNumbers", ToggleLineNumbers),
        settingCommand("ToggleFolding", ToggleFolding),
        settingCommand("ToggleAutoCloseTags", ToggleAutoCloseTags),
        settingCommand("ToggleCheckAsYouType", ToggleCheckAsYouType),
#ifdef ORRINTA_PREVIEW
        programCommand("ToggleLivePreview",
                       [](App& app) {
                           // Making the bundle creates no preview engine; that happens only when
                           // the function inside it is called.
                           ToggleLivePreview(app.settings(), app.settingsStore(), app.mainWindow(), previewTools(app));
                       }),
#endif
        // Functions
        documentCommand("Browse", [](App& app, DocumentWindow& doc) { LaunchBrowser(launchTools(app), doc); }),
        documentCommand("Strip",
                   [](App& app, DocumentWindow& doc) {
                       // An empty result means there is nothing to open; otherwise the result is
                       // opened as a document.
                       if (const auto stripped = HtmlStripperCommand(doc, app.platform()))
                           OpenDocumentFile(documentTools(app), *stripped);
                   }),
        programCommand("ImageMapper", [](App& app) { LaunchImageMapper(launchTools(app), app.ActiveDocument()); }),
        programCommand("FtpClient", [](App& app) { LaunchFtpClient(launchTools(app), app.ActiveDocument()); }),
        documentCommand("CheckPage", [](App& app, DocumentWindow& doc) { app.mainWindow().checkPage(doc); }),
        // Window
        mainWindowCommand("Cascade", [](MainWindow& main) { main.cascade(); }),
        mainWindowCommand("TileHorizontally", [](MainWindow& main) { main.tileHorizontally(); }),
        mainWindowCommand("TileVertically", [](MainWindow& main) { main.tileVertically(); }),
        mainWindowCommand("ArrangeIcons", [](MainWindow& main) { main.arrangeIcons(); }),
        mainWindowCommand("CloseAll", CloseAllDocuments),
        // Help
        helpCommand("HelpContents", {ui::HelpRequest::Kind::Contents, 0, QString()}),
        // The page wizard writes into a new empty document of its own.
        programCommand("WebWizard",
                       [](App& app) {
                           // The order matters: WEBWIZ is a dialog that works on the active
                           // document, and openDialog does nothing if there is none.
                           NewBlankDocument(app.documents(), app.mainWindow());
                           openDialog(app, QStringLiteral("WEBWIZ"));
                       }),
        helpCommand("HelpTutorial", {ui::HelpRequest::Kind::Context, ui::kTutorialHelpContext, QString()}),
        dialogCommand("About", "ABOUT"),
        // Toolbar only
        wrapHeading("WrapH1", 1),
        wrapHeading("WrapH2", 2),
        wrapHeading("WrapH3", 3),
        wrapHeading("WrapH4", 4),
        wrapHeading("WrapH5", 5),
        wrapHeading("WrapH6", 6),
    };
    // clang-format on
}

const std::vector<Command>& commands()
{
    // Built on the first call and constant from then on, so the pointers commandNamed hands out
    // stay valid until the program ends.
    static const std::vector<Command> table = buildCommands();
    return table;
}

}  // namespace

const Command* commandNamed(const QString& name)
{
    // A plain search from the top, with case counting: "Save" is found, "save" is not.
    for (const Command& command : commands()) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

// An unknown name is ignored without a message.
void runCommand(App& app, const QString& name, DocumentWindow* target)
{
    if (const Command* command = commandNamed(name))
        runCommand(app, *command, target);
}

void runCommand(App& app, const Command& command, DocumentWindow* target)
{
    // A target matters only for document commands; a program command ignores it. A command with
    // neither function set does nothing.
    if (command.onDocument) {
        // With window A active, a command from the menu of window B passes B as target and works
        // on B; without a target it works on A.
        DocumentWindow* doc = target ? target : app.ActiveDocument();
        if (doc)
            command.onDocument(app, *doc);
    } else if (command.onProgram) {
        command.onProgram(app);
    }
}

}  // namespace orr::shell
