// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DialogRegistry.h"

#include "document/DocumentWindow.h"
#include "shell/AboutDialog.h"
#include "shell/App.h"
#include "shell/AppTools.h"
#include "shell/BodyColours.h"
#include "shell/FindCommands.h"
#include "shell/MainWindow.h"
#include "shell/SettingsDialogs.h"
#include "shell/StartDialog.h"
#include "shell/TitleDialog.h"
#include "shell/ToolboxHost.h"
#include "shell/WebWizard.h"
#include "tags/DialogContext.h"
#include "tags/FontRuleDialogs.h"
#include "tags/ImageMapDialog.h"
#include "tags/MultimediaDialogs.h"
#include "tags/ImageDialogs.h"
#include "tags/LinkDialogs.h"
#include "makers/DescriptiveListDialog.h"
#include "entities/EntityPickerDialog.h"
#include "settings/FavouriteUrlsDialog.h"
#include "makers/FormElementDialog.h"
#include "makers/ItemListDialog.h"
#include "makers/TableDialog.h"
#include "makers/TableSizeDialog.h"
#include "ui/TextControl.h"

#include <QFileInfo>
#include <QtGlobal>

#include <utility>

namespace orr::shell {

// Maps form names to a title, a help page and a way of opening the dialog. An opener is one of
// three kinds, depending on what it needs: the active document's tag context, a context of program
// services, or the whole App. openDialog and openDialogOn both go through openOn, which finds the
// row, builds what its kind requires and calls it. helpTopics reads the same rows, so a dialog
// added to the table gets its help topic as well.
DialogOpener onDocument(std::function<void(tags::DialogContext&)> open)
{
    return {DialogOpener::Kind::OnDocument, std::move(open), {}, {}};
}

// For dialogs that need no document: openOn builds a ProgramDialogContext whether or not a
// document is open.
DialogOpener onContext(std::function<void(ProgramDialogContext&)> open)
{
    return {DialogOpener::Kind::OnContext, {}, std::move(open), {}};
}

// For openers that need more of the program than a context carries. onElement stays empty, so a
// row made this way does nothing when asked to edit an existing element.
DialogOpener onProgram(std::function<void(App&)> open)
{
    return {DialogOpener::Kind::OnProgram, {}, {}, std::move(open)};
}

namespace {

// Windows that are no dialogs but have a help topic of their own.
struct WindowTopic {
    // Used as a key beside the form names of the registry, so it should differ from all of them.
    const char* objectName;
    // A page name, in the same form as a row's help page; a row may also add a section after "#".
    const char* page;
};
constexpr WindowTopic kWindowTopics[] = {
    {"HTMLMDI", "main-window.html"},
    {"MDICHILD", "document-window.html"},
    {"CheckDock", "page-check.html"},
    {"LivePreview", "live-preview.html"},
};

// QT_TRANSLATE_NOOP only marks a title for the translation tools and leaves it as it is. The
// titles kept here are therefore the source strings, and whoever shows one has to translate it in
// the "Dialogs" context.
std::vector<DialogRow> buildRegistry()
{
    // A dialog without a page of its own points to the page or section that
    // describes it. A tag or toolbox dialog opens with onDocument(its opener
    // taking the tags::DialogContext&).
    // clang-format off
    return {
        // The shell: start-up, page wizard, about box
        {"START", QT_TRANSLATE_NOOP("Dialogs", "Starting your document"), "start-dialog.html",
         onContext([](ProgramDialogContext& context) {
             showStartDialog(context.platform, context.shell.BodyForNewDocument, context.parent);
         })},
        {"TITLE", QT_TRANSLATE_NOOP("Dialogs", "Title of HTML Document"), "title-dialog.html",
         onContext([](ProgramDialogContext& context) {
             showTitleDialog(context.platform, context.shell.NewDocumentTitle, context.parent);
         })},
        {"WEBWIZ", QT_TRANSLATE_NOOP("Dialogs", "Web Wizard"), "web-wizard.html", onDocument(showWebWizard)},
        {"ABOUT", QT_TRANSLATE_NOOP("Dialogs", "About Orrinta..."), "about.html",
         onContext([](ProgramDialogContext& context) { showAbout(context.platform, context.parent); })},
        // Document windows: the modeless search dialogs
        {"FIND", QT_TRANSLATE_NOOP("Dialogs", "Find"), "find.html", onProgram([](App& app) {
             // The active document may be nullptr here, unlike in the Find command of the command
             // table, which runs only with a document.
             findCommand(searchTools(app), app.findDialog(), app.ActiveDocument());
         })},
        {"REPLACE", QT_TRANSLATE_NOOP("Dialogs", "Replace"), "replace.html", onProgram([](App& app) {
             replaceCommand(searchTools(app), app.replaceDialog(), app.ActiveDocument());
         })},
        // Tag dialogs
        {"LINKTEXT", QT_TRANSLATE_NOOP("Dialogs", "Insert HyperText"), "links.html#hypertext",
         onDocument(tags::showDialog<tags::LinkTextDialog>)},
        {"ANCHOR1", QT_TRANSLATE_NOOP("Dialogs", "Anchor"), "links.html#anchor",
         onDocument(tags::showDialog<tags::AnchorDialog>)},
        {"MAILTO", QT_TRANSLATE_NOOP("Dialogs", "MailTo:"), "links.html#mailto",
         onDocument(tags::showDialog<tags::MailtoDialog>)},
        {"LINKGRPH", QT_TRANSLATE_NOOP("Dialogs", "Insert Inline Image"), "image.html#image",
         onDocument(tags::showDialog<tags::ImageDialog>)},
        {"VIDEO", QT_TRANSLATE_NOOP("Dialogs", "Video"), "image.html#video",
         onDocument(tags::showDialog<tags::VideoDialog>)},
        {"USEMAP", QT_TRANSLATE_NOOP("Dialogs", "UseMap - Client Side ImageMap"), "image-map.html",
         onDocument(tags::showDialog<tags::ImageMapDialog>)},
        {"BGCOLOR", QT_TRANSLATE_NOOP("Dialogs", "Background/BGColor"), "body-colours.html",
         {.kind = DialogOpener::Kind::OnProgram,
          .onDocument = {},
          .onContext = {},
          .onProgram = [](App& app) { bodyColoursCommand(bodyDialogTools(app), app.ActiveDocument()); },
          .onElement =
              [](App& app, const tags::EditedElement& body) {
                  // This row fills two functions, hence the named initialisers: onProgram opens
                  // the dialog for the active document, onElement opens it on an existing BODY
                  // tag. It takes the App because the body dialog also uses the search state and
                  // the shell's values, which a tags::DialogContext is not given.
                  editBodyColours(bodyDialogTools(app), app.ActiveDocument(), body);
              }}},
        {"BGSOUND", QT_TRANSLATE_NOOP("Dialogs", "Background Sound"), "multimedia.html#bgsound",
         onDocument(tags::showDialog<tags::BgSoundDialog>)},
        {"EMBED", QT_TRANSLATE_NOOP("Dialogs", "Insert Embedded Item"), "multimedia.html#embed",
         onDocument(tags::showDialog<tags::EmbedDialog>)},
        {"APPLET", QT_TRANSLATE_NOOP("Dialogs", "Java Applet"), "multimedia.html#applet",
         onDocument(tags::showDialog<tags::AppletDialog>)},
        {"PARAMETR", QT_TRANSLATE_NOOP("Dialogs", "Applet Parameter"), "multimedia.html#parameter",
         onDocument(tags::showDialog<tags::ParamDialog>)},
        {"MARQUEE", QT_TRANSLATE_NOOP("Dialogs", "Marquee"), "multimedia.html#marquee",
         onDocument(tags::showDialog<tags::MarqueeDialog>)},
        {"FONT", QT_TRANSLATE_NOOP("Dialogs", "Font"), "font-and-rule.html#font",
         onDocument(tags::showDialog<tags::FontDialog>)},
        {"HR", QT_TRANSLATE_NOOP("Dialogs", "<HR> - Netscape"), "font-and-rule.html#rule",
         onDocument(tags::showDialog<tags::RuleDialog>)},
        // Toolbox and structure dialogs
        // The toolbox is no dialog but a palette inside the document window: its opener switches it.
        {"TOOLBOX", QT_TRANSLATE_NOOP("Dialogs", "ToolBox"), "menus-options.html#toolbox", onProgram([](App& app) {
             // Without an open document there is no window to hold the palette, so nothing
             // happens.
             if (document::DocumentWindow* doc = app.ActiveDocument())
                 app.toolbox().toggle(*doc);
         })},
        {"TOOLOPTI", QT_TRANSLATE_NOOP("Dialogs", "Toolbox Options"), "menus-options.html#toolbox-settings",
         onProgram([](App& app) {
             // Uses onProgram because the toolbox is not among the services in a
             // ProgramDialogContext.
             showToolboxOptions(app.platform(), app.settingsStore(), app.toolbox(), &app.mainWindow());
         })},
        {"TABLESIZ", QT_TRANSLATE_NOOP("Dialogs", "Table Size"), "table-maker.html",
         onDocument(toolbox::showTableSize)},
        {"TABLE", QT_TRANSLATE_NOOP("Dialogs", "Table Maker"), "table-maker.html",
         onDocument(tags::showDialog<toolbox::TableDialog>)},
        {"FORMELEM", QT_TRANSLATE_NOOP("Dialogs", "Form Maker"), "form-maker.html",
         onDocument(tags::showDialog<toolbox::FormElementDialog>)},
        {"NUMBERED", QT_TRANSLATE_NOOP("Dialogs", "Numbered (Ordered) List"), "lists.html#numbered",
         onDocument(toolbox::showNumberedList)},
        {"BULLETED", QT_TRANSLATE_NOOP("Dialogs", "Bulleted (Unordered) List"), "lists.html#bulleted",
         onDocument(toolbox::showBulletedList)},
        {"DESCRIPT", QT_TRANSLATE_NOOP("Dialogs", "Descriptive List"), "lists.html#descriptive",
         onDocument(tags::showDialog<toolbox::DescriptiveListDialog>)},
        {"DIRECTRY", QT_TRANSLATE_NOOP("Dialogs", "Directory List"), "lists.html#directory",
         onDocument(toolbox::showDirectoryList)},
        {"INTERACT", QT_TRANSLATE_NOOP("Dialogs", "Interactive Menu"), "lists.html#directory",
         onDocument(toolbox::showInteractiveMenu)},
        {"OPTIONS", QT_TRANSLATE_NOOP("Dialogs", "Options"), "menus-options.html#preferences",
         onProgram([](App& app) {
             // The settings reader is likewise missing from ProgramDialogContext, so this row
             // takes the App.
             showPreferences(app.platform(), app.settingsStore(), app.settingsReader(), app.mainWindow());
         })},
        {"DIRFORM", QT_TRANSLATE_NOOP("Dialogs", "Choose Directory"), "menus-options.html#choose-directory",
         onContext(showDirectoryChooser)},
        {"FAVURLS", QT_TRANSLATE_NOOP("Dialogs", "Favorite URL Settings"), "favorite-urls.html",
         onContext([](ProgramDialogContext& context) {
             toolbox::showFavouriteUrls(context.platform, context.settings, context.settingsStore.path(),
                                        context.parent, context.settingsStore.writeFailure());
         })},
        {"VOWELS", QT_TRANSLATE_NOOP("Dialogs", "Vowels"), "special-characters.html#vowels",
         onDocument(toolbox::showVowels)},
        {"VARIOUSC", QT_TRANSLATE_NOOP("Dialogs", "Various Characters"), "special-characters.html#various",
         onDocument(toolbox::showVariousChars)},
        {"MATHCHAR", QT_TRANSLATE_NOOP("Dialogs", "Math Symbols"), "special-characters.html#math",
         onDocument(toolbox::showMathChars)},
    };
    // clang-format on
}

}  // namespace

// Hands on just the two settings the tag dialogs are given. It runs again for each opening, so a
// changed image folder or URL list reaches the next dialog opened.
tags::DialogSettings dialogSettings(const ui::Settings& programSettings)
{
    tags::DialogSettings settings;
    settings.imageDir = programSettings.ImageDir;
    settings.favouriteUrls = programSettings.FavouriteURLs;
    return settings;
}

const std::vector<DialogRow>& dialogRegistry()
{
    // Built once, on first use, and never changed, so row pointers from findDialog stay valid for
    // the rest of the run.
    static const std::vector<DialogRow> rows = buildRegistry();
    return rows;
}

// Form names must match exactly, and the first match wins; the result is nullptr for an unknown
// name, which callers must test.
const DialogRow* findDialog(const QString& form)
{
    for (const DialogRow& row : dialogRegistry()) {
        if (row.form == form)
            return &row;
    }
    return nullptr;
}

namespace {

// A null element means the dialog is opened afresh; otherwise it is opened to edit that element.
// What happens with an element depends on the kind of row.
void openOn(App& app, const QString& form, const tags::EditedElement* element)
{
    const DialogRow* row = findDialog(form);
    // An unknown form is passed over silently, so a mistyped name shows up only as a dialog that
    // does not open.
    if (!row)
        return;
    const DialogOpener& opener = row->opener;
    switch (opener.kind) {
    case DialogOpener::Kind::OnContext: {
        // The context is a local that ends with this block, so an opener must not keep a reference
        // to it after returning. The element is not passed on to this kind.
        ProgramDialogContext context{app.platform(), app.shell(), app.settings(), app.settingsStore(),
                                     &app.mainWindow()};
        opener.onContext(context);
        break;
    }
    case DialogOpener::Kind::OnProgram:
        // With an element, only a row that has onElement reacts: BGCOLOR opens its editor, while
        // FIND does nothing instead of opening as if no element had been given. Without an
        // element, onProgram runs.
        if (element && opener.onElement)
            opener.onElement(app, *element);
        else if (!element)
            opener.onProgram(app);
        break;
    case DialogOpener::Kind::OnDocument: {
        // These dialogs work on a text, so without an active document none is opened.
        document::DocumentWindow* doc = app.ActiveDocument();
        if (!doc)
            break;
        // Kept in a named variable declared before the context, so it is still alive while the
        // dialog uses the context.
        const tags::DialogSettings settings = dialogSettings(app.settings());
        // The element goes in as it came: nullptr for a new tag, or the one to edit.
        tags::DialogContext context{app.platform(), *doc->text(),      app.tagState(),
                                    settings,       &app.mainWindow(), element};
        // A document at /site/pages/index.html gives /site/pages. An unnamed document has no
        // folder yet, so the value stays empty.
        context.documentFolder = doc->path().isEmpty() ? QString() : QFileInfo(doc->path()).absolutePath();
        opener.onDocument(context);
        break;
    }
    }
}

}  // namespace

void openDialog(App& app, const QString& form)
{
    openOn(app, form, nullptr);
}

// The element is passed on by address, not copied, so it must stay alive until this call returns.
void openDialogOn(App& app, const QString& form, const tags::EditedElement& element)
{
    openOn(app, form, &element);
}

// Collects the help page of each window and dialog under its name. Rows may share a page: DIRECTRY
// and INTERACT both lead to lists.html#directory.
ui::HelpTopics helpTopics()
{
    ui::HelpTopics topics;
    for (const WindowTopic& window : kWindowTopics)
        topics.add(QString::fromLatin1(window.objectName), QString::fromLatin1(window.page));
    // Walks every row of the registry, building it if no dialog has been looked up yet.
    for (const DialogRow& row : dialogRegistry())
        topics.add(row.form, row.helpPage);
    return topics;
}

}  // namespace orr::shell
