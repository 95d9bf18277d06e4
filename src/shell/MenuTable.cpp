// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MenuTable.h"

namespace orr::shell {

namespace {

using K = MenuRowKind;

}  // namespace

const std::vector<MenuRow>& menuTable()
{
    static const std::vector<MenuRow> rows = {
        {.kind = K::Menu, .key = "File", .mainName = "mnuFile", .documentName = "FileMenu", .caption = "&File"},
        {.kind = K::Submenu, .parent = "File", .key = "New", .mainName = "mnuNewFile", .documentName = "mnuNewFile",
         .caption = "&New"},
        {.kind = K::Item, .parent = "New", .key = "Clean", .mainName = "mnuClean", .documentName = "mnuClean",
         .caption = "&Blank Sheet", .command = "NewBlankDocument"},
        {.kind = K::Item, .parent = "New", .key = "Template", .mainName = "mnuTemplate", .documentName = "mnuTemplate",
         .caption = "Starter &Template", .command = "StarterTemplate"},
        {.kind = K::Item, .parent = "File", .key = "Open", .mainName = "FileOpen", .documentName = "FileOpen",
         .caption = "&Open...", .command = "Open"},
        {.kind = K::Item, .parent = "File", .key = "Insert", .documentName = "FileInsert", .caption = "&Insert File...",
         .command = "InsertFile"},
        {.kind = K::Item, .parent = "File", .key = "Save", .documentName = "FileSave", .caption = "&Save",
         .command = "Save"},
        {.kind = K::Item, .parent = "File", .key = "SaveAs", .documentName = "FileSaveAs", .caption = "Save &As...",
         .command = "SaveAs"},
        {.kind = K::Item, .parent = "File", .key = "Close", .documentName = "FileClose", .caption = "&Close",
         .command = "Close"},
        {.kind = K::Item, .parent = "File", .key = "Print", .documentName = "FilePrint", .caption = "&Print",
         .command = "Print"},
        // The main window's Exit stands above the recent files, the document window's below them.
        {.kind = K::Item, .parent = "File", .key = "MainExit", .mainName = "mnuFileExit", .caption = "E&xit",
         .command = "Exit"},
        {.kind = K::RecentFiles, .parent = "File", .key = "Recent", .mainName = "mnuRecentFile",
         .documentName = "mnuRecentFile"},
        {.kind = K::Separator, .parent = "File", .key = "ExitSeparator", .documentName = "sep3"},
        {.kind = K::Item, .parent = "File", .key = "DocumentExit", .documentName = "FileExit", .caption = "E&xit",
         .command = "Exit"},

        {.kind = K::Menu, .key = "Edit", .documentName = "EditMenu", .caption = "&Edit"},
        {.kind = K::Item, .parent = "Edit", .key = "Undo", .documentName = "mnuUndo", .caption = "&Undo",
         .shortcuts = "Ctrl+Z", .command = "Undo"},
        {.kind = K::Item, .parent = "Edit", .key = "Redo", .documentName = "mnuRedo", .caption = "Red&o",
         .shortcuts = "Ctrl+Y", .command = "Redo"},
        {.kind = K::Separator, .parent = "Edit", .key = "UndoSeparator", .documentName = "sepUndo"},
        {.kind = K::Item, .parent = "Edit", .key = "Cut", .documentName = "cut", .caption = "Cu&t",
         .shortcuts = "Ctrl+X;Shift+Del", .command = "Cut"},
        {.kind = K::Item, .parent = "Edit", .key = "Copy", .documentName = "copy", .caption = "&Copy",
         .shortcuts = "Ctrl+C;Ctrl+Ins", .command = "Copy"},
        {.kind = K::Item, .parent = "Edit", .key = "Paste", .documentName = "paste", .caption = "&Paste",
         .shortcuts = "Ctrl+V;Shift+Ins", .command = "Paste"},
        {.kind = K::Item, .parent = "Edit", .key = "Delete", .documentName = "mnuDelete", .caption = "&Delete",
         .shortcuts = "Ctrl+D", .command = "Delete"},
        {.kind = K::Separator, .parent = "Edit", .key = "FindSeparator", .documentName = "sep1"},
        {.kind = K::Item, .parent = "Edit", .key = "Find", .documentName = "mnuSFind", .caption = "&Find...",
         .command = "Find"},
        {.kind = K::Item, .parent = "Edit", .key = "FindNext", .documentName = "mnuSFindNext", .caption = "Find &Next",
         .shortcuts = "F3", .command = "FindNext"},
        {.kind = K::Item, .parent = "Edit", .key = "Replace", .documentName = "mnuReplace", .caption = "&Replace...",
         .command = "Replace"},

        {.kind = K::TagMenu, .key = "Insert", .documentName = "InsertMenu"},

        {.kind = K::Menu, .key = "Options", .mainName = "OptionsMenu", .documentName = "OptionsMenu",
         .caption = "&Options"},
        {.kind = K::Submenu, .parent = "Options", .key = "Settings", .mainName = "mnuOptions",
         .documentName = "Options", .caption = "&Options"},
        {.kind = K::Item, .parent = "Settings", .key = "Preferences", .mainName = "mnuPrefs",
         .documentName = "mnuPrefs", .caption = "&Preferences...", .command = "Preferences"},
        {.kind = K::Item, .parent = "Settings", .key = "ToolboxSettings", .mainName = "mnuToolboxSettings",
         .documentName = "mnuToolboxSettings", .caption = "&Toolbox settings",
         .documentCaption = "&Toolbox settings...", .command = "ToolboxSettings"},
        {.kind = K::Item, .parent = "Settings", .key = "FavouriteUrls", .mainName = "mnuFavUrls",
         .documentName = "mnuFavURLs", .caption = "&Favorite URLs...", .command = "FavouriteUrls"},
        {.kind = K::Item, .parent = "Options", .key = "Font", .documentName = "mnuFont", .caption = "&Fonts...",
         .command = "Font"},
        {.kind = K::Submenu, .parent = "Options", .key = "FontSize", .documentName = "fontsize",
         .caption = "Screen Font&Size"},
        {.kind = K::Item, .parent = "FontSize", .key = "Enlarge", .documentName = "EnlargeFont",
         .caption = "&Enlarge Font", .shortcuts = "Ctrl+N", .command = "EnlargeFont"},
        {.kind = K::Item, .parent = "FontSize", .key = "Reduce", .documentName = "ReduceFont",
         .caption = "&Reduce Font", .shortcuts = "Ctrl+R", .command = "ReduceFont"},
        {.kind = K::Item, .parent = "Options", .key = "Toolbox", .documentName = "mnuToolbox", .caption = "&ToolBox",
         .command = "ToggleToolbox"},
        {.kind = K::Item, .parent = "Options", .key = "SyntaxColouring", .documentName = "mnuSyntaxColouring",
         .caption = "Syntax &Colouring", .command = "ToggleSyntaxColouring"},
        {.kind = K::Item, .parent = "Options", .key = "ViewIni", .mainName = "mnuViewINI", .documentName = "mnuViewINI",
         .caption = "&View INI File", .command = "ViewIniFile"},
        {.kind = K::Separator, .parent = "Options", .key = "AidsSeparator", .documentName = "sepOptionsAids"},
        {.kind = K::Item, .parent = "Options", .key = "CheckAsYouType", .documentName = "mnuCheckAsYouType",
         .caption = "Chec&k as You Type", .command = "ToggleCheckAsYouType"},
#ifdef ORRINTA_PREVIEW
        {.kind = K::Item, .parent = "Options", .key = "LivePreview", .documentName = "mnuLivePreview",
         .caption = "Live &Preview", .command = "ToggleLivePreview"},
#endif

        {.kind = K::TagMenu, .key = "Extensions", .documentName = "NetscapeMenu"},

        {.kind = K::Menu, .key = "Functions", .documentName = "FunctionsMenu", .caption = "F&unctions"},
        {.kind = K::Item, .parent = "Functions", .key = "Browse", .documentName = "BrowseLink",
         .caption = "&Link to Browser", .shortcuts = "F5", .command = "Browse"},
        {.kind = K::Item, .parent = "Functions", .key = "Strip", .documentName = "HTMLStrip",
         .caption = "HTML &Stripper", .shortcuts = "F6", .command = "Strip"},
        {.kind = K::Item, .parent = "Functions", .key = "ImageMapper", .documentName = "mnuimagemap",
         .caption = "Open &Image Mapper", .shortcuts = "F7", .command = "ImageMapper"},
        {.kind = K::Item, .parent = "Functions", .key = "FtpClient", .documentName = "mnuFTP",
         .caption = "Open &FTP Client", .shortcuts = "F8", .command = "FtpClient"},
        {.kind = K::Separator, .parent = "Functions", .key = "CheckSeparator", .documentName = "sepFunctionsCheck"},
        {.kind = K::Item, .parent = "Functions", .key = "CheckPage", .documentName = "mnuCheckPage",
         .caption = "&Check Page", .shortcuts = "F9", .command = "CheckPage"},

        {.kind = K::Menu, .key = "Window", .documentName = "Windowmenu", .caption = "&Window"},
        {.kind = K::Item, .parent = "Window", .key = "Cascade", .documentName = "cascademnu", .caption = "&Cascade",
         .command = "Cascade"},
        {.kind = K::Item, .parent = "Window", .key = "TileHorizontally", .documentName = "TileHoriz",
         .caption = "Tile &Horizontally", .command = "TileHorizontally"},
        {.kind = K::Item, .parent = "Window", .key = "TileVertically", .documentName = "TileVert",
         .caption = "Tile &Vertically", .command = "TileVertically"},
        {.kind = K::Item, .parent = "Window", .key = "ArrangeIcons", .documentName = "ArrangeIcon",
         .caption = "&Arrange Icons", .command = "ArrangeIcons"},
        {.kind = K::Separator, .parent = "Window", .key = "CloseAllSeparator", .documentName = "sep17"},
        {.kind = K::Item, .parent = "Window", .key = "CloseAll", .documentName = "mnuCloseAll", .caption = "Cl&ose All",
         .command = "CloseAll"},

        {.kind = K::Menu, .key = "Help", .mainName = "HelpMenu", .documentName = "HelpMenu", .caption = "&Help"},
        {.kind = K::Item, .parent = "Help", .key = "Contents", .mainName = "Help", .documentName = "Help",
         .caption = "&Contents...", .command = "HelpContents"},
        {.kind = K::Separator, .parent = "Help", .key = "WizardSeparator", .mainName = "sep10", .documentName = "sep9"},
        {.kind = K::Item, .parent = "Help", .key = "WebWizard", .mainName = "mnuWebWiz", .documentName = "mnuWebWiz",
         .caption = "&Web Wizard...", .command = "WebWizard"},
        {.kind = K::Item, .parent = "Help", .key = "Tutorial", .mainName = "mnuTutorial", .documentName = "mnuTutorial",
         .caption = "&Tutorial...", .command = "HelpTutorial"},
        {.kind = K::Separator, .parent = "Help", .key = "AboutSeparator", .mainName = "sep5", .documentName = "sep5"},
        {.kind = K::Item, .parent = "Help", .key = "About", .mainName = "About", .documentName = "About",
         .caption = "&About...", .command = "About"},
    };
    return rows;
}

}  // namespace orr::shell
