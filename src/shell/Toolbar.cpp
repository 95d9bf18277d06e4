// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Toolbar.h"

#include "document/TagMenuTable.h"
#include "shell/App.h"
#include "shell/CommandTable.h"
#include "shell/DialogRegistry.h"
#include "shell/TagHooks.h"

#include <QtGlobal>

#include <array>

namespace orr::shell {

// Holds the toolbar's buttons as one fixed table and answers what a button runs, whether that is
// ready, whether it needs a document and what its tip says. A button leads either to a row of the
// tag menus or to a command; targetOf() looks both kinds up once and keeps the results by table
// position. Callers therefore pass an element of the table, as findToolbarButton() returns it, and
// not a copy. A click goes through runToolbarButton(), which gives a tag row its hooks for the
// active document or passes the command on.
const std::vector<ToolbarButton>& toolbarButtons()
{
    // Every row sets exactly one of tagRow and command; the code tests tagRow first, so a row with
    // both would ignore its command. Tip numbers run from 1 to 31 in table order and pick the
    // entry in toolTipText(), so a new button needs a new tip there too.
    static const std::vector<ToolbarButton> buttons = {
        // Upper row
        {"Command3D22", 120, true, 1, ":/icons/new.svg", "New", nullptr, "StarterTemplate"},
        {"Command3D23", 480, true, 2, ":/icons/open.svg", "Open", nullptr, "Open"},
        {"Command3D25", 840, true, 3, ":/icons/save.svg", "Save", nullptr, "Save"},
        {"Command3D24", 1200, true, 4, ":/icons/print.svg", "Print", nullptr, "Print"},
        {"Command3D13", 1680, true, 5, ":/icons/cut.svg", "Cut", nullptr, "Cut"},
        {"Command3D12", 2040, true, 6, ":/icons/copy.svg", "Copy", nullptr, "Copy"},
        {"Command3D14", 2400, true, 7, ":/icons/paste.svg", "Paste", nullptr, "Paste"},
        {"Command3D20", 2865, true, 8, ":/icons/list-bulleted.svg", "UL", "BulletList", nullptr},
        {"Command3D29", 3240, true, 9, ":/icons/list-numbered.svg", "OL", "NumList", nullptr},
        {"Command3D30", 3600, true, 10, ":/icons/list-descriptive.svg", "DL", "DescriptList", nullptr},
        {"Command3D9", 4080, true, 11, ":/icons/bold.svg", "B", "Bold", nullptr},
        {"Command3D10", 4440, true, 12, ":/icons/italic.svg", "I", "Italic", nullptr},
        {"Command3D11", 4800, true, 13, ":/icons/underline.svg", "U", "Underline", nullptr},
        {"Command3D28", 5280, true, 14, nullptr, "<P>", "P", nullptr},
        {"Command3D27", 5760, true, 15, nullptr, "<BR>", "mnuBR", nullptr},
        {"Command3D1", 6360, true, 16, ":/icons/h1.svg", "H1", nullptr, "WrapH1"},
        {"Command3D2", 6720, true, 17, ":/icons/h2.svg", "H2", nullptr, "WrapH2"},
        {"Command3D3", 7080, true, 18, ":/icons/h3.svg", "H3", nullptr, "WrapH3"},
        {"Command3D4", 7440, true, 19, ":/icons/h4.svg", "H4", nullptr, "WrapH4"},
        {"Command3D5", 7800, true, 20, ":/icons/h5.svg", "H5", nullptr, "WrapH5"},
        {"Command3D6", 8160, true, 21, ":/icons/h6.svg", "H6", nullptr, "WrapH6"},
        // Lower row
        {"Command3D16", 120, false, 22, ":/icons/hypertext.svg", QT_TRANSLATE_NOOP("Toolbar", "Link"), "Hypertext",
         nullptr},
        {"Command3D17", 840, false, 23, ":/icons/image.svg", QT_TRANSLATE_NOOP("Toolbar", "Image"), "Graphics",
         nullptr},
        {"Command3D18", 1560, false, 24, nullptr, QT_TRANSLATE_NOOP("Toolbar", "Anchor"), "Anchor", nullptr},
        {"Command3D8", 2280, false, 25, nullptr, QT_TRANSLATE_NOOP("Toolbar", "Table"), "mnuTableMaker", nullptr},
        {"Command3D15", 3000, false, 26, nullptr, QT_TRANSLATE_NOOP("Toolbar", "Form"), "mnuFormMaker", nullptr},
        {"Command3D26", 3720, false, 27, nullptr, QT_TRANSLATE_NOOP("Toolbar", "Toolbox"), nullptr, "ToggleToolbox"},
        {"Command3D21", 4440, false, 28, nullptr, QT_TRANSLATE_NOOP("Toolbar", "View"), nullptr, "Browse"},
        {"Command3D7", 5160, false, 29, nullptr, "FTP", nullptr, "FtpClient"},
        {"Command3D19", 5880, false, 30, nullptr, QT_TRANSLATE_NOOP("Toolbar", "Mapper"), nullptr, "ImageMapper"},
        // After the buttons of old
        {"CheckPageButton", 6600, false, 31, nullptr, QT_TRANSLATE_NOOP("Toolbar", "Check"), nullptr, "CheckPage"},
    };
    return buttons;
}

const ToolbarButton* findToolbarButton(const QString& name)
{
    // Hands out the element itself, because targetOf() works out the button's position from its
    // address.
    for (const ToolbarButton& button : toolbarButtons()) {
        if (name == QLatin1String(button.name))
            return &button;
    }
    return nullptr;
}

namespace {

// What a button runs, found once for every button: a row of the tag menus,
// or a command of the command table.
struct ButtonTarget {
    // At most one of the two is set. Both stay nullptr when the lookup finds nothing, and the
    // callers test for that.
    const document::TagMenuRow* tagRow = nullptr;
    const Command* command = nullptr;
};

const ButtonTarget& targetOf(const ToolbarButton& button)
{
    // Filled at the first call and kept from then on, in the order of the button table, so
    // position n here belongs to button n there. Rows and commands are held by pointer, so their
    // tables must stay in place.
    static const std::vector<ButtonTarget> targets = [] {
        std::vector<ButtonTarget> found;
        for (const ToolbarButton& each : toolbarButtons()) {
            ButtonTarget target;
            if (each.tagRow)
                target.tagRow = document::findTagMenuRow(QString::fromLatin1(each.tagRow));
            else
                target.command = commandNamed(QString::fromLatin1(each.command));
            found.push_back(target);
        }
        return found;
    }();
    // The address gives the position: Command3D9 is the eleventh entry, so it reads
    // targets.at(10). A copy of a button lies outside the table, and the subtraction then has no
    // meaning.
    return targets.at(std::size_t(&button - toolbarButtons().data()));
}

}  // namespace

bool isToolbarButtonBuilt(const ToolbarButton& button)
{
    const ButtonTarget& target = targetOf(button);
    if (button.tagRow) {
        const document::TagMenuRow* row = target.tagRow;
        // A row that opens a dialog also needs that dialog in the registry; a row of another form
        // is ready as soon as it is found.
        return row && (row->action.form != document::TagForm::Dialog || findDialog(row->action.dialog) != nullptr);
    }
    return target.command && target.command->built();
}

bool toolbarButtonNeedsDocument(const ToolbarButton& button)
{
    // Tag rows work on a document's text, so the answer does not depend on the lookup.
    if (button.tagRow)
        return true;
    const Command* command = targetOf(button).command;
    // A command that comes with later work counts as needing one: the
    // buttons of the toolbox and the dialogs all work on a document.
    return !command || !command->built() || command->needsDocument();
}

void runToolbarButton(App& app, const ToolbarButton& button)
{
    // May be nullptr. A tag row then does nothing, while a command is still run and is handed the
    // nullptr.
    document::DocumentWindow* doc = app.ActiveDocument();
    const ButtonTarget& target = targetOf(button);
    if (button.tagRow) {
        if (target.tagRow && doc)
            document::runTagRow(*target.tagRow,
                                tagMenuHooks(
                                    app.platform(), [&app](const QString& form) { openDialog(app, form); }, *doc));
        return;
    }
    if (target.command)
        runCommand(app, *target.command, doc);
}

ToolTipText toolTipText(int tip)
{
    // Each width is set by hand, so a changed text needs its width looked at. QT_TRANSLATE_NOOP
    // only marks the text, which leaves translating it in the "Toolbar" context to the caller. The
    // spaces in "New " and " Cut" are part of the translation key.
    static constexpr std::array<ToolTipText, 31> tips = {{
        {QT_TRANSLATE_NOOP("Toolbar", "New "), 450},
        {QT_TRANSLATE_NOOP("Toolbar", "Open"), 450},
        {QT_TRANSLATE_NOOP("Toolbar", "Save"), 450},
        {QT_TRANSLATE_NOOP("Toolbar", "Print"), 450},
        {QT_TRANSLATE_NOOP("Toolbar", " Cut"), 440},
        {QT_TRANSLATE_NOOP("Toolbar", "Copy"), 450},
        {QT_TRANSLATE_NOOP("Toolbar", "Paste"), 460},
        {QT_TRANSLATE_NOOP("Toolbar", "Bulleted List"), 1000},
        {QT_TRANSLATE_NOOP("Toolbar", "Numbered List"), 1100},
        {QT_TRANSLATE_NOOP("Toolbar", "Descriptive List"), 1200},
        {QT_TRANSLATE_NOOP("Toolbar", "Bold"), 450},
        {QT_TRANSLATE_NOOP("Toolbar", "Italic"), 450},
        {QT_TRANSLATE_NOOP("Toolbar", "Underline"), 745},
        {QT_TRANSLATE_NOOP("Toolbar", "Paragraph"), 810},
        {QT_TRANSLATE_NOOP("Toolbar", "Line Break"), 820},
        {QT_TRANSLATE_NOOP("Toolbar", "Heading 1 - Large Font"), 1750},
        {QT_TRANSLATE_NOOP("Toolbar", "Heading 2"), 820},
        {QT_TRANSLATE_NOOP("Toolbar", "Heading 3"), 820},
        {QT_TRANSLATE_NOOP("Toolbar", "Heading 4"), 820},
        {QT_TRANSLATE_NOOP("Toolbar", "Heading 5"), 820},
        {QT_TRANSLATE_NOOP("Toolbar", "Heading 6 - Small Font"), 1750},
        {QT_TRANSLATE_NOOP("Toolbar", "Insert Hypertext"), 1200},
        {QT_TRANSLATE_NOOP("Toolbar", "Insert Inline Image"), 1400},
        {QT_TRANSLATE_NOOP("Toolbar", "Insert Source and Destination Anchors"), 2800},
        {QT_TRANSLATE_NOOP("Toolbar", "Opens Table Maker"), 1500},
        {QT_TRANSLATE_NOOP("Toolbar", "Opens Form Maker"), 1500},
        {QT_TRANSLATE_NOOP("Toolbar", "Opens Toolbox"), 1200},
        {QT_TRANSLATE_NOOP("Toolbar", "Opens Browser to view document"), 2500},
        {QT_TRANSLATE_NOOP("Toolbar", "Opens FTP Client software"), 2000},
        {QT_TRANSLATE_NOOP("Toolbar", "Opens Image Mapping software"), 2350},
        {QT_TRANSLATE_NOOP("Toolbar", "Checks the page for mistakes"), 2350},
    }};
    // Tip 1 is entry 0 and tip 31 is entry 30. Tip 0 turns into a huge unsigned index, so at()
    // throws std::out_of_range for it just as it does for 32.
    return tips.at(tip - 1);
}

}  // namespace orr::shell
