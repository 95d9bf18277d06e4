// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MenuTable.h"

namespace orr::shell {

namespace {

using K = MenuRowKind;

}  // namespace

// Holds the menus of the main window and of the document windows as one table, so that a menu
// entry is changed in a single place. The builder in Menus.cpp walks the rows once from top to
// bottom and takes those that have a name for the window at hand. It hangs each row under the menu
// whose key stands in the parent column, so a parent's row must come first. For example, "Save"
// has no main window name and appears in document windows alone, while "Open" appears in both. Tag
// menu rows carry only a name, since their contents are built elsewhere.
const std::vector<MenuRow>& menuTable()
{
    // kind, parent, key, main window's name, document window's name, caption,
    // document window's caption, shortcuts, command
    static const std::vector<MenuRow> rows = {
        {K::Menu, nullptr, "File", "mnuFile", "FileMenu", "&File", nullptr, nullptr, nullptr},
        {K::Submenu, "File", "New", "mnuNewFile", "mnuNewFile", "&New", nullptr, nullptr, nullptr},
        {K::Item, "New", "Clean", "mnuClean", "mnuClean", "&Blank Sheet", nullptr, nullptr, "NewBlankDocument"},
        {K::Item, "New", "Template", "mnuTemplate", "mnuTemplate", "Starter &Template", nullptr, nullptr,
         "StarterTemplate"},
        {K::Item, "File", "Open", "FileOpen", "FileOpen", "&Open...", nullptr, nullptr, "Open"},
        {K::Item, "File", "Insert", nullptr, "FileInsert", "&Insert File...", nullptr, nullptr, "InsertFile"},
        {K::Item, "File", "Save", nullptr, "FileSave", "&Save", nullptr, nullptr, "Save"},
        {K::Item, "File", "SaveAs", nullptr, "FileSaveAs", "Save &As...", nullptr, nullptr, "SaveAs"},
        {K::Item, "File", "Close", nullptr, "FileClose", "&Close", nullptr, nullptr, "Close"},
        {K::Item, "File", "Print", nullptr, "FilePrint", "&Print", nullptr, nullptr, "Print"},
        // The main window's Exit stands above the recent files, the document window's below them.
        {K::Item, "File", "MainExit", "mnuFileExit", nullptr, "E&xit", nullptr, nullptr, "Exit"},
        {K::RecentFiles, "File", "Recent", "mnuRecentFile", "mnuRecentFile", nullptr, nullptr, nullptr, nullptr},
        {K::Separator, "File", "ExitSeparator", nullptr, "sep3", nullptr, nullptr, nullptr, nullptr},
        {K::Item, "File", "DocumentExit", nullptr, "FileExit", "E&xit", nullptr, nullptr, "Exit"},

        {K::Menu, nullptr, "Edit", nullptr, "EditMenu", "&Edit", nullptr, nullptr, nullptr},
        {K::Item, "Edit", "Undo", nullptr, "mnuUndo", "&Undo", nullptr, "Ctrl+Z", "Undo"},
        {K::Item, "Edit", "Redo", nullptr, "mnuRedo", "Red&o", nullptr, "Ctrl+Y", "Redo"},
        {K::Separator, "Edit", "UndoSeparator", nullptr, "sepUndo", nullptr, nullptr, nullptr, nullptr},
        {K::Item, "Edit", "Cut", nullptr, "cut", "Cu&t", nullptr, "Ctrl+X;Shift+Del", "Cut"},
        {K::Item, "Edit", "Copy", nullptr, "copy", "&Copy", nullptr, "Ctrl+C;Ctrl+Ins", "Copy"},
        {K::Item, "Edit", "Paste", nullptr, "paste", "&Paste", nullptr, "Ctrl+V;Shift+Ins", "Paste"},
        {K::Item, "Edit", "Delete", nullptr, "mnuDelete", "&Delete", nullptr, "Ctrl+D", "Delete"},
        {K::Separator, "Edit", "FindSeparator", nullptr, "sep1", nullptr, nullptr, nullptr, nullptr},
        {K::Item, "Edit", "Find", nullptr, "mnuSFind", "&Find...", nullptr, nullptr, "Find"},
        {K::Item, "Edit", "FindNext", nullptr, "mnuSFindNext", "Find &Next", nullptr, "F3", "FindNext"},
        {K::Item, "Edit", "Replace", nullptr, "mnuReplace", "&Replace...", nullptr, nullptr, "Replace"},

        {K::TagMenu, nullptr, "Insert", nullptr, "InsertMenu", nullptr, nullptr, nullptr, nullptr},

        {K::Menu, nullptr, "Options", "OptionsMenu", "OptionsMenu", "&Options", nullptr, nullptr, nullptr},
        {K::Submenu, "Options", "Settings", "mnuOptions", "Options", "&Options", nullptr, nullptr, nullptr},
        {K::Item, "Settings", "Preferences", "mnuPrefs", "mnuPrefs", "&Preferences...", nullptr, nullptr,
         "Preferences"},
        {K::Item, "Settings", "ToolboxSettings", "mnuToolboxSettings", "mnuToolboxSettings", "&Toolbox settings",
         "&Toolbox settings...", nullptr, "ToolboxSettings"},
        {K::Item, "Settings", "FavouriteUrls", "mnuFavUrls", "mnuFavURLs", "&Favorite URLs...", nullptr, nullptr,
         "FavouriteUrls"},
        {K::Item, "Options", "Font", nullptr, "mnuFont", "&Fonts...", nullptr, nullptr, "Font"},
        {K::Submenu, "Options", "FontSize", nullptr, "fontsize", "Screen Font&Size", nullptr, nullptr, nullptr},
        {K::Item, "FontSize", "Enlarge", nullptr, "EnlargeFont", "&Enlarge Font", nullptr, "Ctrl+N",
         "EnlargeFont"},
        {K::Item, "FontSize", "Reduce", nullptr, "ReduceFont", "&Reduce Font", nullptr, "Ctrl+R", "ReduceFont"},
        {K::Item, "Options", "Toolbox", nullptr, "mnuToolbox", "&ToolBox", nullptr, nullptr, "ToggleToolbox"},
        {K::Item, "Options", "SyntaxColouring", nullptr, "mnuSyntaxColouring", "Syntax &Colouring", nullptr, nullptr,
         "ToggleSyntaxColouring"},
        {K::Item, "Options", "ViewIni", "mnuViewINI", "mnuViewINI", "&View INI File", nullptr, nullptr,
         "ViewIniFile"},
        {K::Separator, "Options", "AidsSeparator", nullptr, "sepOptionsAids", nullptr, nullptr, nullptr, nullptr},
        {K::Item, "Options", "CheckAsYouType", nullptr, "mnuCheckAsYouType", "Chec&k as You Type", nullptr, nullptr,
         "ToggleCheckAsYouType"},
#ifdef ORRINTA_PREVIEW
        {K::Item, "Options", "LivePreview", nullptr, "mnuLivePreview", "Live &Preview", nullptr, nullptr,
         "ToggleLivePreview"},
#endif

        {K::TagMenu, nullptr, "Extensions", nullptr, "NetscapeMenu", nullptr, nullptr, nullptr, nullptr},

        {K::Menu, nullptr, "Functions", nullptr, "FunctionsMenu", "F&unctions", nullptr, nullptr, nullptr},
        {K::Item, "Functions", "Browse", nullptr, "BrowseLink", "&Link to Browser", nullptr, "F5", "Browse"},
        {K::Item, "Functions", "Strip", nullptr, "HTMLStrip", "HTML &Stripper", nullptr, "F6", "Strip"},
        {K::Item, "Functions", "ImageMapper", nullptr, "mnuimagemap", "Open &Image Mapper", nullptr, "F7",
         "ImageMapper"},
        {K::Item, "Functions", "FtpClient", nullptr, "mnuFTP", "Open &FTP Client", nullptr, "F8", "FtpClient"},
        {K::Separator, "Functions", "CheckSeparator", nullptr, "sepFunctionsCheck", nullptr, nullptr, nullptr, nullptr},
        {K::Item, "Functions", "CheckPage", nullptr, "mnuCheckPage", "&Check Page", nullptr, "F9", "CheckPage"},

        {K::Menu, nullptr, "Window", nullptr, "Windowmenu", "&Window", nullptr, nullptr, nullptr},
        {K::Item, "Window", "Cascade", nullptr, "cascademnu", "&Cascade", nullptr, nullptr, "Cascade"},
        {K::Item, "Window", "TileHorizontally", nullptr, "TileHoriz", "Tile &Horizontally", nullptr, nullptr,
         "TileHorizontally"},
        {K::Item, "Window", "TileVertically", nullptr, "TileVert", "Tile &Vertically", nullptr, nullptr,
         "TileVertically"},
        {K::Item, "Window", "ArrangeIcons", nullptr, "ArrangeIcon", "&Arrange Icons", nullptr, nullptr,
         "ArrangeIcons"},
        {K::Separator, "Window", "CloseAllSeparator", nullptr, "sep17", nullptr, nullptr, nullptr, nullptr},
        {K::Item, "Window", "CloseAll", nullptr, "mnuCloseAll", "Cl&ose All", nullptr, nullptr, "CloseAll"},

        {K::Menu, nullptr, "Help", "HelpMenu", "HelpMenu", "&Help", nullptr, nullptr, nullptr},
        {K::Item, "Help", "Contents", "Help", "Help", "&Contents...", nullptr, nullptr, "HelpContents"},
        {K::Separator, "Help", "WizardSeparator", "sep10", "sep9", nullptr, nullptr, nullptr, nullptr},
        {K::Item, "Help", "WebWizard", "mnuWebWiz", "mnuWebWiz", "&Web Wizard...", nullptr, nullptr, "WebWizard"},
        {K::Item, "Help", "Tutorial", "mnuTutorial", "mnuTutorial", "&Tutorial...", nullptr, nullptr,
         "HelpTutorial"},
        {K::Separator, "Help", "AboutSeparator", "sep5", "sep5", nullptr, nullptr, nullptr, nullptr},
        {K::Item, "Help", "About", "About", "About", "&About...", nullptr, nullptr, "About"},
    };
    // The vector is filled on the first call and lives until the program ends, so later calls
    // return the same rows. Fields are given by position and nearly all are plain strings: a
    // column left out or swapped still compiles but shifts the meaning of the rest. A row named
    // for a window needs a parent named for that window too, or the builder finds no menu to hold
    // it. Parents are matched by key, not by object name: "Preferences" names "Settings", whose
    // object name in a document window is "Options". A repeated menu key would redirect the rows
    // that follow.
    return rows;
}

}  // namespace orr::shell
