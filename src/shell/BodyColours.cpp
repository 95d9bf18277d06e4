// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/BodyColours.h"

#include "document/DocumentWindow.h"
#include "shell/AppState.h"
#include "shell/DialogRegistry.h"
#include "tags/BodyDialog.h"
#include "tags/DialogContext.h"
#include "ui/TextControl.h"

namespace orr::shell {

namespace {

void runBodyDialog(const BodyDialogTools& tools, ui::TextControl& text, const tags::EditedElement* body = nullptr)
{
    const tags::DialogSettings settings = dialogSettings(tools.settings);
    const tags::DialogContext context{tools.platform, text, tools.tagState, settings, tools.parent, body};
    if (const std::optional<QString> attributes = tags::showBodyDialog(context, tools.search,
                                                                       tools.shell.BodyForNewDocument))
        tools.shell.BodyAttributes = *attributes;
}

}  // namespace

void bodyColoursCommand(const BodyDialogTools& tools, document::DocumentWindow* active)
{
    if (active)
        runBodyDialog(tools, *active->text());
}

void editBodyColours(const BodyDialogTools& tools, document::DocumentWindow* active, const tags::EditedElement& body)
{
    if (active)
        runBodyDialog(tools, *active->text(), &body);
}

void askBodyForNewDocument(const BodyDialogTools& tools)
{
    // At start-up the dialog comes before the first window exists. For a new
    // document it never touches a text, so an unseen one stands in.
    ui::TextControl unseen;
    runBodyDialog(tools, unseen);
}

}  // namespace orr::shell
