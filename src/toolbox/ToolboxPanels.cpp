// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolbox/ToolboxPanels.h"

namespace orr::toolbox {

namespace {

// Holds the fixed contents of the toolbox as constant tables: one array of buttons for each
// built-in panel, and a category table that ties every array to its panel. Each button row carries
// a number, a caption, a descriptive text and an action name. Callers reach all of it through
// toolboxCategories, which hands out a view of the category table, and each category in turn views
// its own button array. Nothing is built or changed at run time, so a new button is simply a new
// row in its array.
constexpr PanelButton kStructure[] = {
    {0, "Banner", "Indicates a stationary display on the browser screen", "mnuBanner"},
    {1, "Base", "Indicates the full URL of the document", "BASE"},
    {2, "Body", "Indicates the body (the main text) of the HTML document", "BODY"},
    {3, "Head", "Indicates the head of the HTML document", "head"},
    {4, "HTML", "Indicates to the browser that the document is written in HTML", "HTML"},
    {5, "IsIndex", "Indicates the document is a gateway script allowing searches", "ISINDEX"},
    {6, "Link", "Indicates the relationship between this document and another", "LINK"},
    {7, "NextID", "Indicates the 'next' document to this one (as if in a series)", "NEXTID"},
    {8, "Title", "Indicates the title of the document", "TITLE"},
};

// The leading number is not the position in the array: the horizontal rule stands fifth but
// carries 7, and the three rows after it carry 4 to 6. Code that needs the number must read it
// from the row, and sorting the rows by it would move the rule to the end.
constexpr PanelButton kParagraph[] = {
    {0, "<ADDRESS>  -  Address", "Indicates address or other information about the author", "Address"},
    {1, "<BLOCKQUOTE> - Blockquote", "Indicates that text is part of a quotation", "Blockquote"},
    {2, "<BR>  -  Line Break", "Indicates a line break in text (like a carriage return)", "mnuBR"},
    {3, "<!-- -->  Comment", "Indicates that text is a comment (invisible on the Web page)", "Comment"},
    {7, "<HR>  -  Horizontal Rule", "Inserts a horizontal rule", "HR"},
    {4, "<LISTING>  -  Listing", "Indicates that text appears as an example computer listing", "Listing"},
    {5, "<P>  -  Paragraph", "Indicates the beginning and end of a paragraph", "P"},
    {6, "<PRE>  -  Preformatted Text", "Indicates that text appears as it is preformatted by the author", "Pre"},
};

// Rows follow the wording after the tag, not the tag itself, which is why <Q>, "Inline Quote",
// comes before <INS>, "Inserted Text". Here number and position agree.
constexpr PanelButton kLogical[] = {
    {0, "<CODE>  -  Code", "Indicates that text appears like a sample of code", "mnuCode"},
    {1, "<EM>  -  Emphasis", "Indicates that text is to be emphasized (bold)", "mnuEmphasis"},
    {2, "<FN>  -  Footnote ", "Indicates that text is to appear like a footnote", "mnuFootNote"},
    {3, "<Q>  -  Inline Quote", "Text appears like a short quotation w/in a paragraph", "mnuInlineQuote"},
    {4, "<INS>  -  Inserted Text", "Indicates that text is to appear as inserted text", "mnuInsertText"},
    {5, "<KBD>  -  Keyboard", "Indicates that text appears to be input by a user", "mnuKBD"},
    {6, "<SAMP>  -  Sample", "Indicates that text appears like sample text", "SAMP"},
    {7, "<STRONG>  -  Strong Emphasis", "Indicates that text is to be strongly emphasized", "mnuStrong"},
    {8, "<VAR>  -  Variable", "Indicates that text is to represent the name of a variable", "VAR"},
};

// Action names come in two styles, with the "mnu" prefix and without it, so they cannot be worked
// out from the caption: <B> has "Bold" but <S> has "mnuStrikethru".
constexpr PanelButton kPhysical[] = {
    {0, "<B>  -  Bold", "Indicates that text appears bolded", "Bold"},
    {1, "<I>  -  Italic", "Indicates that text appears italicized", "Italic"},
    {2, "<S>  -  Strikethrough", "Indicates that text is to appear as strikethrough text", "mnuStrikethru"},
    {3, "<SUB>  -  Subscript", "Indicates that text is a subscript", "mnuSUB"},
    {4, "<SUP>  -  Superscript", "Indicates that text is a superscript", "mnuSUP"},
    {5, "<TT> -  Typewriter Text", "Indicates that text is in monospaced typewriter font", "TT"},
    {6, "<U>  -  Underline", "Indicates that text appears underlined", "Underline"},
};

// The two captions ending in "..." are described as opening a dialog; the other four show the tag
// itself. The rule here has the action "mnuNSHR", distinct from the "HR" of the Paragraph panel,
// so the two rows are not interchangeable.
constexpr PanelButton kNetscape[] = {
    {0, "<BLINK>  -  Blink", "Indicates that text blinks", "mnuBlink"},
    {1, "<CENTER>  -  Center", "Indicates that text is centered", "mnuCenter"},
    {2, "<HR>...", "Opens Netscape horizontal rule dialog box", "mnuNSHR"},
    {3, "Mailto...", "Opens Netscape Mailto dialog box", "mnuMailto"},
    {4, "<NOBR>  -  No Break", "Indicates that text to be kept together on one line", "mnuNoBreak"},
    {5, "<WBR>  -  Word Break", "Indicates an appropriate breaking point in text", "mnuWordBreak"},
};

// Elements and attributes share this panel. Only the TD, TH and TR rows show a tag in the caption;
// the rest, such as "Column Span", carry a plain name.
constexpr PanelButton kTable[] = {
    {0, "Border", "Displays borders around the table and its cells", "mnuTableBorder"},
    {1, "Caption", "Assigns a caption to a table", "mnuTableCaption"},
    {2, "Cell Padding", "Sets the amount of space between cell edges and cell contents", "mnuTableCellPad"},
    {3, "Cell Spacing", "Sets the width of the shaded lines that separate table cells", "mnuTableCellSpacing"},
    {4, "Column Span", "Defines the number of columns that a cell spans", "mnuTableColspan"},
    {5, "<TD>  -  Table Data", "Defines a table cell containing data", "mnuTableData"},
    {6, "<TH>  -  Table Header", "Defines a table cell containing a heading", "mnuTableHeader"},
    {7, "Height", "Indicates the height of the entire table", "mnuTableHeight"},
    {8, "<TR>  -  Table Row", "Defines a table row", "mnuTableRow"},
    {9, "Row Span", "Defines the number of rows that a cell spans", "mnuTableRowspan"},
    {10, "Width", "Defines the width of the entire table", "mnuTableWidth"},
};

// Caption and action name can differ more than in spelling: "Option" goes with "mnuFormObject",
// and "Multiple" with "mnuMultiple", which lacks the "Form" part its neighbours have. Keep the
// pairs together when rows are moved.
constexpr PanelButton kForm[] = {
    {0, "Checked", "Indicates the initial value of a checkbox as being checked", "mnuFormChecked"},
    {1, "Columns", "Defines the number of columns in a textarea box", "mnuFormCols"},
    {2, "MaxLength", "Defines the maximum number of characters that can be input", "mnuFormMaxlength"},
    {3, "Multiple", "Indicates that more than one Option can be chosen", "mnuMultiple"},
    {4, "Name", "Defines the symbolic name of the form field", "mnuFormName"},
    {5, "Option", "Defines the choices in a Select form element", "mnuFormObject"},
    {6, "Rows", "Defines the number of rows in a textarea box", "mnuFormRows"},
    {7, "Selected", "Indicates that an Option is initially selected", "mnuFormSelected"},
    {8, "Size", "Specifies the amount of display space for a form element", "mnuFormSize"},
    {9, "Source", "Defines the source of an image in the Image form element", "mnuFormSrc"},
    {10, "Value", "Defines the initial value of a form field", "mnuFormValue"},
};

// Every row here is described as opening a settings dialog, and each caption ends in "..." to
// match.
constexpr PanelButton kMisc[] = {
    {0, "Background/BGColor...", "Opens Netscape background settings dialog box", "mnuBackBGcolor"},
    {1, "BGSound...", "Opens Internet Explorer background sound dialog box", "mnuBGSound"},
    {2, "Font...", "Opens Internet Explorer Font settings dialog box", "mnuIEFont"},
    {3, "Java Applet...", "Opens Java Applet settings dialog box", "mnuJavaApplet"},
    {4, "Java Parameter...", "Opens Java Parameter settings dialog box", "mnuJavaParam"},
    {5, "Marquee...", "Opens Internet Explorer Marquee settings dialog box", "mnuMarquee"},
};

// The category at position k, counted from 0, has "Command" and 5 + k as its first name. The panel
// names run from "Command14" to "Command20" for the first seven, but Custom uses kCustomPanelName
// instead, so Misc at position 8 continues with "Command21" and not 22. Custom also has an empty
// button list, as its captions and texts are user data. The lists are taken from whole arrays, so
// their lengths follow when rows are added.
constexpr ToolboxCategory kCategories[] = {
    {"Command5", "Structure", "Displays toolbox of HTML Structure tags", "Command14", kStructure},
    {"Command6", "Paragraph", "Displays toolbox of HTML Paragraph tags", "Command15", kParagraph},
    {"Command7", "Logical", "Displays toolbox of HTML Logical tags", "Command16", kLogical},
    {"Command8", "Physical", "Displays toolbox of HTML Physical tags", "Command17", kPhysical},
    {"Command9", "Netscape", "Displays toolbox of Netscape Extensions to HTML", "Command18", kNetscape},
    {"Command10", "Table", "Displays toolbox of HTML 3.0 Table tags", "Command19", kTable},
    {"Command11", "Form", "Displays toolbox of HTML Form tags", "Command20", kForm},
    {"Command12", "Custom", "Displays custom user-defined toolbox", kCustomPanelName, {}},
    {"Command13", "Misc", "Displays miscellaneous toolbox ", "Command21", kMisc},
};

}  // namespace

// The span points at a constant array with static storage, so it stays valid for the whole run and
// callers need not copy it. Its order is that of the table, and its length follows the number of
// categories.
std::span<const ToolboxCategory> toolboxCategories()
{
    return kCategories;
}

}  // namespace orr::toolbox
