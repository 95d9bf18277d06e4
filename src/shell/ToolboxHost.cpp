// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ToolboxHost.h"

#include "document/DocumentWindow.h"
#include "shell/AppState.h"
#include "shell/MainWindow.h"
#include "shell/SettingsStore.h"
#include "toolbox/ToolboxPanels.h"
#include "toolbox/ToolboxWindow.h"
#include "ui/Platform.h"
#include "ui/Profile.h"
#include "ui/Settings.h"
#include "ui/TextControl.h"
#include "ui/Twips.h"

#include <QCoreApplication>
#include <QAction>
#include <QFile>

namespace orr::shell {

// Keeps one toolbox window and moves it between document windows, with the main window as its
// parent in between. The state lies in the shared ToolboxOn mark, in placed_, which tells whether
// the toolbox has been put into a document, and in the settings, which hold its last place.
// toggle() and documentActivated() put it into a document through showIn(); when the document
// holding it closes, unload() saves the place and takes it back.
ToolboxHost::ToolboxHost(ui::Platform& platform, MainWindow& main, ShellState& shell, ui::Settings& settings,
                         SettingsStore& store)
    : platform_(platform), main_(main), shell_(shell), settings_(settings), store_(store)
{
    window();
}

ToolboxHost::~ToolboxHost() = default;

toolbox::ToolboxWindow& ToolboxHost::window()
{
    // window_ is a QPointer and turns null if its parent destroys the toolbox; the next call then
    // makes a new one and gives it the buttons kept in buttons_.
    if (!window_) {
        // A child of the main window while no document holds it, so it goes with the program.
        window_ = new toolbox::ToolboxWindow(&main_);
        window_->hide();
        window_->setCustomButtons(buttons_);
        placed_ = false;
        MainWindow* main = &main_;
        QObject::connect(window_, &toolbox::ToolboxWindow::described, main, &MainWindow::showStatusText);
        QObject::connect(window_, &toolbox::ToolboxWindow::commandRequested, main,
                         [this](const QString& actionName) { runReferenceCommand(actionName); });
    }
    return *window_;
}

bool ToolboxHost::isShown() const
{
    return window_ && placed_ && window_->isVisible();
}

void ToolboxHost::setToolboxOn(int on)
{
    shell_.ToolboxOn = on;
    // Every document window's item carries the same mark.
    for (document::DocumentWindow* doc : main_.documentWindows()) {
        if (QAction* item = doc->action(QStringLiteral("mnuToolbox")))
            item->setChecked(on != 0);
    }
}

void ToolboxHost::showIn(document::DocumentWindow& doc)
{
    toolbox::ToolboxWindow& box = window();
    QPoint place = box.place();
    // Once placed, it keeps its spot when it changes windows; otherwise it starts from the
    // settings. 1440 twips make an inch, so a left setting of 1440 is 96 pixels at 96 dpi.
    if (!placed_) {
        const double dpi = main_.dpi();
        place = QPoint(ui::twipsToPixels(settings_.ToolboxLeftSetting, dpi),
                       ui::twipsToPixels(settings_.ToolboxTopSetting, dpi));
    }
    box.placeIn(&doc, place);
    box.setTarget(doc.text());
    placed_ = true;
}

void ToolboxHost::toggle(document::DocumentWindow& doc)
{
    if (shell_.ToolboxOn == 0) {
        showIn(doc);
        loadButtons(true);
        window().show();
        window().raise();
        setToolboxOn(1);
    } else {
        window().hide();
        setToolboxOn(0);
    }
}

void ToolboxHost::documentActivated(document::DocumentWindow& doc)
{
    if (shell_.ToolboxOn != 1)
        return;
    showIn(doc);
    window().show();
    window().raise();
    setToolboxOn(1);
}

void ToolboxHost::documentCloseRequested(document::DocumentWindow& doc)
{
    // Only the window holding the toolbox takes it along; the others leave
    // it where the user works.
    if (!window_ || window_->parentWidget() != &doc)
        return;
    // unload() clears the mark, so it is kept here and put back. With it still 1, the next
    // documentActivated() shows the toolbox again, at the place unload() has just stored.
    const int wasOn = shell_.ToolboxOn;
    unload();
    setToolboxOn(wasOn);
}

void ToolboxHost::lastDocumentClosed()
{
    // Clears the mark that documentCloseRequested() may have put back.
    setToolboxOn(0);
}

void ToolboxHost::unload()
{
    if (window_ && placed_) {
        // The place must be read before placeIn() changes the parent, since x() and y() count from
        // the parent's corner.
        writePosition();
        window_->hide();
        window_->setTarget(nullptr);
        window_->placeIn(&main_, window_->pos());
        // Loaded afresh, it opens on the Custom panel.
        window_->selectCategory(QString::fromLatin1(toolbox::kCustomPanelName));
        placed_ = false;
    }
    setToolboxOn(0);
}

void ToolboxHost::writePosition()
{
    const double dpi = main_.dpi();
    const int left = ui::pixelsToTwips(window_->x(), dpi);
    const int top = ui::pixelsToTwips(window_->y(), dpi);
    const ui::ToolboxSettings position{left, top};
    store_.ensureFolder();
    ui::WriteToolboxSettings(store_.path(), position, store_.writeFailure());
    // The next showing in this run starts there too.
    static_cast<ui::ToolboxSettings&>(settings_) = position;
}

void ToolboxHost::reloadButtons()
{
    loadButtons(false);
}

void ToolboxHost::loadButtons(bool reportMissingFile)
{
    QFile file(store_.path());
    // On failure the buttons already in buttons_ stay as they are. toggle() asks for the message,
    // reloadButtons() stays silent.
    if (!file.open(QIODevice::ReadOnly)) {
        if (reportMissingFile)
            platform_.message(QCoreApplication::translate("Launchers", "INI file not found."),
                              QStringLiteral("Orrinta"), ui::Buttons::Ok);
        return;
    }
    toolbox::loadToolboxButtons(file.readAll(), buttons_);
    window().setCustomButtons(buttons_);
}

void ToolboxHost::runReferenceCommand(const QString& actionName)
{
    document::DocumentWindow* doc = main_.activeDocument();
    if (!doc)
        return;
    QAction* item = doc->action(actionName);
    // An unknown or disabled action is passed over, so the toolbox does not run what the
    // document's own menu has switched off.
    if (item && item->isEnabled())
        item->trigger();
}

}  // namespace orr::shell
