// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/BodyColours.h"

#include "document/DocumentWindow.h"
#include "shell/App.h"
#include "shell/DialogRegistry.h"
#include "shell/MainWindow.h"
#include "tags/BodyDialog.h"
#include "tags/DialogContext.h"
#include "ui/TextControl.h"

namespace orr::shell {

namespace {

void runBodyDialog(App& app, ui::TextControl& text, const tags::EditedElement* body = nullptr)
{
    const tags::DialogSettings settings = dialogSettings(app.settings());
    const tags::DialogContext context{app.platform(), text, app.tagState(), settings, &app.mainWindow(), body};
    if (const std::optional<QString> attributes =
            tags::showBodyDialog(context, app.search(), app.shell().BodyForNewDocument))
        app.shell().BodyAttributes = *attributes;
}

}  // namespace

void bodyColoursCommand(App& app)
{
    if (document::DocumentWindow* doc = app.ActiveDocument())
        runBodyDialog(app, *doc->text());
}

void editBodyColours(App& app, const tags::EditedElement& body)
{
    if (document::DocumentWindow* doc = app.ActiveDocument())
        runBodyDialog(app, *doc->text(), &body);
}

void askBodyForNewDocument(App& app)
{
    // At start-up the dialog comes before the first window exists. For a new
    // document it never touches a text, so an unseen one stands in.
    ui::TextControl unseen;
    runBodyDialog(app, unseen);
}

}  // namespace orr::shell
