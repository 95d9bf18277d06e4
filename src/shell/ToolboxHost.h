// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolbox/ToolboxButtons.h"

#include <QPointer>

namespace orr::document {
class DocumentWindow;
}

namespace orr::toolbox {
class ToolboxWindow;
}

namespace orr::ui {
class Platform;
struct Settings;
}

namespace orr::shell {

class MainWindow;
class SettingsStore;
struct ShellState;

// The program's one toolbox: switched on and off, shown inside the active
// document window and following it, unloaded (its place written to the
// settings file) when its window closes or the program ends.
class ToolboxHost {
public:
    // Made once the main window exists; the palette starts as its child.
    ToolboxHost(ui::Platform& platform, MainWindow& main, ShellState& shell, ui::Settings& settings,
                SettingsStore& store);
    ~ToolboxHost();
    ToolboxHost(const ToolboxHost&) = delete;
    ToolboxHost& operator=(const ToolboxHost&) = delete;

    // The palette, loaded hidden when the program starts.
    toolbox::ToolboxWindow& window();
    // Shown and inside a document window.
    bool isShown() const;

    // The menu item and toolbar button: on, with the custom buttons read
    // afresh, or off.
    void toggle(document::DocumentWindow& doc);
    // While it is on, the toolbox moves into the newly active window.
    void documentActivated(document::DocumentWindow& doc);
    // A document window starts to close: the toolbox leaves it first.
    void documentCloseRequested(document::DocumentWindow& doc);
    // The last document window has closed.
    void lastDocumentClosed();
    // Writes where it stood, hides it and switches it off. Nothing is
    // written for a toolbox not shown since it was last loaded.
    void unload();
    // Reads the custom buttons from the settings file into the toolbox.
    void reloadButtons();

private:
    void setToolboxOn(int on);
    void showIn(document::DocumentWindow& doc);
    void loadButtons(bool reportMissingFile);
    void writePosition();
    void runReferenceCommand(const QString& actionName);

    ui::Platform& platform_;
    MainWindow& main_;
    ShellState& shell_;
    ui::Settings& settings_;
    SettingsStore& store_;
    QPointer<toolbox::ToolboxWindow> window_;
    // The custom buttons' captions and texts outlive an unloaded palette.
    toolbox::CustomButtons buttons_;
    // Placed in a document window since it was last loaded.
    bool placed_ = false;
};

}  // namespace orr::shell
