// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/HelpTopics.h"

#include <QString>
#include <functional>
#include <vector>

namespace orr::tags {
struct DialogContext;
struct DialogSettings;
struct EditedElement;
}

class QWidget;

namespace orr::ui {
class Platform;
struct Settings;
}

namespace orr::shell {

class App;
class SettingsStore;
struct ShellState;

// What the program's own dialogs that write into no document use.
struct ProgramDialogContext {
    ui::Platform& platform;
    ShellState& shell;
    ui::Settings& settings;
    SettingsStore& settingsStore;
    QWidget* parent;
};

// How a dialog opens. Tag and toolbox dialogs take only what the context
// hands them; the few that need more of the program get it through a lambda
// written here in the shell.
struct DialogOpener {
    enum class Kind {
        OnDocument,  // writes into the active document, so it needs one
        OnContext,   // reads or writes only what a ProgramDialogContext holds
        OnProgram,   // reads or writes program state beyond one document
    };
    Kind kind = Kind::OnDocument;
    std::function<void(tags::DialogContext&)> onDocument;
    std::function<void(ProgramDialogContext&)> onContext;
    std::function<void(App&)> onProgram;
    // Set for a program dialog that can also open on an element of the
    // active document to edit it; a document dialog gets the element in its context.
    std::function<void(App&, const tags::EditedElement&)> onElement{};
};

DialogOpener onDocument(std::function<void(tags::DialogContext&)> open);
DialogOpener onContext(std::function<void(ProgramDialogContext&)> open);
DialogOpener onProgram(std::function<void(App&)> open);

// One dialog form of the program.
struct DialogRow {
    QString form;      // the dialog's objectName, also its F1 topic
    QString caption;   // its title bar text
    QString helpPage;  // a page under qrc:/help/, optionally with "#anchor"
    DialogOpener opener;

    bool needsDocument() const { return opener.kind == DialogOpener::Kind::OnDocument; }
};

// Every dialog form, in the order of the program's subsystems.
const std::vector<DialogRow>& dialogRegistry();

// nullptr for a name that is no dialog form.
const DialogRow* findDialog(const QString& form);

// Opens the dialog. Does nothing for a name that is no dialog form, or for
// a dialog that needs a document while none is open.
void openDialog(App& app, const QString& form);
// The same, the dialog opened on an element of the active document to edit it.
void openDialogOn(App& app, const QString& form, const tags::EditedElement& element);

// The settings values the dialogs show, as they stand now.
tags::DialogSettings dialogSettings(const ui::Settings& settings);

// The help pages of every dialog and window of the program, for the platform.
ui::HelpTopics helpTopics();

}  // namespace orr::shell
