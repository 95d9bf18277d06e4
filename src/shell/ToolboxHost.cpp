// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ToolboxHost.h"

#include "document/DocumentWindow.h"
#include "shell/App.h"
#include "shell/MainWindow.h"
#include "toolbox/ToolboxPanels.h"
#include "toolbox/ToolboxWindow.h"
#include "ui/Platform.h"
#include "ui/Profile.h"
#include "ui/Settings.h"
#include "ui/TextControl.h"
#include "ui/Twips.h"

#include <QAction>
#include <QFile>

namespace orr::shell {

ToolboxHost::ToolboxHost(App& app)
    : app_(app)
{
    window();
}

ToolboxHost::~ToolboxHost() = default;

toolbox::ToolboxWindow& ToolboxHost::window()
{
    if (!window_) {
        // A child of the main window while no document holds it, so it goes with the program.
        window_ = new toolbox::ToolboxWindow(&app_.mainWindow());
        window_->hide();
        window_->setCustomButtons(buttons_);
        placed_ = false;
        MainWindow* main = &app_.mainWindow();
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
    app_.shell().ToolboxOn = on;
    // Every document window's item carries the same mark.
    for (document::DocumentWindow* doc : app_.mainWindow().documentWindows()) {
        if (QAction* item = doc->action(QStringLiteral("mnuToolbox")))
            item->setChecked(on != 0);
    }
}

void ToolboxHost::showIn(document::DocumentWindow& doc)
{
    toolbox::ToolboxWindow& box = window();
    QPoint place = box.place();
    if (!placed_) {
        const double dpi = app_.mainWindow().dpi();
        place = QPoint(ui::twipsToPixels(app_.settings().ToolboxLeftSetting, dpi),
                       ui::twipsToPixels(app_.settings().ToolboxTopSetting, dpi));
    }
    box.placeIn(&doc, place);
    box.setTarget(doc.text());
    placed_ = true;
}

void ToolboxHost::toggle(document::DocumentWindow& doc)
{
    if (app_.shell().ToolboxOn == 0) {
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
    if (app_.shell().ToolboxOn != 1)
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
    const int wasOn = app_.shell().ToolboxOn;
    unload();
    setToolboxOn(wasOn);
}

void ToolboxHost::lastDocumentClosed()
{
    setToolboxOn(0);
}

void ToolboxHost::unload()
{
    if (window_ && placed_) {
        writePosition();
        window_->hide();
        window_->setTarget(nullptr);
        window_->placeIn(&app_.mainWindow(), window_->pos());
        // Loaded afresh, it opens on the Custom panel.
        window_->selectCategory(QString::fromLatin1(toolbox::kCustomPanelName));
        placed_ = false;
    }
    setToolboxOn(0);
}

void ToolboxHost::writePosition()
{
    const double dpi = app_.mainWindow().dpi();
    const int left = ui::pixelsToTwips(window_->x(), dpi);
    const int top = ui::pixelsToTwips(window_->y(), dpi);
    const ui::ToolboxSettings position{left, top};
    app_.ensureProgramDir();
    ui::WriteToolboxSettings(app_.iniPath(), position, app_.settingsWriteFailure());
    // The next showing in this run starts there too.
    static_cast<ui::ToolboxSettings&>(app_.settings()) = position;
}

void ToolboxHost::reloadButtons()
{
    loadButtons(false);
}

void ToolboxHost::loadButtons(bool reportMissingFile)
{
    QFile file(app_.iniPath());
    if (!file.open(QIODevice::ReadOnly)) {
        if (reportMissingFile)
            app_.platform().message(QStringLiteral("INI file not found."), QStringLiteral("Orrinta"),
                                    ui::Buttons::Ok);
        return;
    }
    toolbox::loadToolboxButtons(file.readAll(), buttons_);
    window().setCustomButtons(buttons_);
}

void ToolboxHost::runReferenceCommand(const QString& actionName)
{
    document::DocumentWindow* doc = app_.ActiveDocument();
    if (!doc)
        return;
    QAction* item = doc->action(actionName);
    if (item && item->isEnabled())
        item->trigger();
}

}  // namespace orr::shell
