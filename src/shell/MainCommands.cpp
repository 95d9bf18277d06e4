// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MainCommands.h"

#include "document/DocumentWindow.h"
#include "document/PageChecker.h"
#include "document/TextAids.h"
#include "shell/DocumentTools.h"
#include "shell/FileCommands.h"
#include "shell/MainWindow.h"
#include "shell/SettingsStore.h"
#include "ui/SettingKeys.h"
#include "ui/Settings.h"
#include "ui/TextControl.h"

#include <QAction>

namespace orr::shell {

// Menu commands that act on the main window or flip a switch of the settings. A toggle inverts the
// setting in memory, calls ensureFolder, writes the new value to the settings file, then pushes it
// into every open document window and sets the tick of that window's menu item. The commands for
// line numbers, folding and closing tags share one helper, to which they hand a member pointer, a
// key, an item name and a small function.
void ExitCommand(MainWindow& main)
{
    // The main window's closeEvent unloads the toolbox once more, so unload has to bear a second
    // call.
    main.unloadToolbox();
    main.close();
}

void ViewIniFile(const DocumentTools& tools, const QString& iniPath)
{
    OpenDocumentFile(tools, iniPath);
    // Null when no document window is active, in which case there is no text to focus.
    if (document::DocumentWindow* doc = tools.main.activeDocument())
        doc->text()->giveFocus();
}

void ToggleSyntaxColouring(ui::Settings& settings, SettingsStore& store, MainWindow& main)
{
    const bool on = !settings.SyntaxColouring;
    settings.SyntaxColouring = on;
    store.ensureFolder();
    ui::WriteSyntaxColouring(store.path(), on);
    for (document::DocumentWindow* doc : main.documentWindows()) {
        doc->text()->setSyntaxColouring(on);
        // A window whose menus lack the item is passed over; its text has taken the new value by
        // then.
        if (QAction* item = doc->action(QStringLiteral("mnuSyntaxColouring")))
            item->setChecked(on);
    }
}

void ToggleCheckAsYouType(ui::Settings& settings, SettingsStore& store, MainWindow& main)
{
    const bool on = !settings.CheckAsYouType;
    settings.CheckAsYouType = on;
    store.ensureFolder();
    ui::WriteCheckAsYouType(store.path(), on, store.writeFailure());
    for (document::DocumentWindow* doc : main.documentWindows()) {
        doc->checker().setCheckAsYouType(on);
        if (QAction* item = doc->action(QStringLiteral("mnuCheckAsYouType")))
            item->setChecked(on);
    }
}

}  // namespace orr::shell

namespace orr::shell {

namespace {

// Flips one switch of the settings, stores it and shows it in every document.
void toggleAid(ui::Settings& settings, SettingsStore& store, MainWindow& main, bool ui::Settings::*setting,
               const ui::SettingKey& key, const char* item, void (*apply)(document::DocumentWindow&, bool))
{
    // The member pointer picks the bool to flip. With &ui::Settings::Folding and a current value
    // of true, `on` is false, and that false goes to memory, the file, the documents and their
    // ticks.
    const bool on = !(settings.*setting);
    settings.*setting = on;
    store.ensureFolder();
    ui::WriteSwitch(store.path(), key, on);
    for (document::DocumentWindow* doc : main.documentWindows()) {
        // `apply` is a plain function pointer, so the lambdas passed in may capture nothing and
        // get the document as an argument.
        apply(*doc, on);
        if (QAction* action = doc->action(QString::fromLatin1(item)))
            action->setChecked(on);
    }
}

}  // namespace

void ToggleLineNumbers(ui::Settings& settings, SettingsStore& store, MainWindow& main)
{
    toggleAid(settings, store, main, &ui::Settings::LineNumbers, ui::settingKeys::LineNumbers, "mnuLineNumbers",
              [](document::DocumentWindow& doc, bool on) { doc.text()->setLineNumbers(on); });
}

void ToggleFolding(ui::Settings& settings, SettingsStore& store, MainWindow& main)
{
    toggleAid(settings, store, main, &ui::Settings::Folding, ui::settingKeys::Folding, "mnuFolding",
              [](document::DocumentWindow& doc, bool on) { doc.text()->setFoldingWanted(on); });
}

void ToggleAutoCloseTags(ui::Settings& settings, SettingsStore& store, MainWindow& main)
{
    toggleAid(settings, store, main, &ui::Settings::AutoCloseTags, ui::settingKeys::AutoCloseTags,
              "mnuAutoCloseTags", [](document::DocumentWindow& doc, bool on) { doc.aids().setAutoCloseTags(on); });
}

}  // namespace orr::shell
