// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolbox/ToolboxPanels.h"

#include <QCoreApplication>

namespace orr::toolbox {

namespace {

// Captions and descriptions are English; the toolbox translates them where shown.
constexpr PanelButton kStructure[] = {
    {0, QT_TRANSLATE_NOOP("ToolboxPanels", "Banner"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates a stationary display on the browser screen"), "mnuBanner"},
    {1, QT_TRANSLATE_NOOP("ToolboxPanels", "Base"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates the full URL of the document"), "BASE"},
    {2, QT_TRANSLATE_NOOP("ToolboxPanels", "Body"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates the body (the main text) of the HTML document"), "BODY"},
    {3, QT_TRANSLATE_NOOP("ToolboxPanels", "Head"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates the head of the HTML document"), "head"},
    {4, QT_TRANSLATE_NOOP("ToolboxPanels", "HTML"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates to the browser that the document is written in HTML"), "HTML"},
    {5, QT_TRANSLATE_NOOP("ToolboxPanels", "IsIndex"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates the document is a gateway script allowing searches"), "ISINDEX"},
    {6, QT_TRANSLATE_NOOP("ToolboxPanels", "Link"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates the relationship between this document and another"), "LINK"},
    {7, QT_TRANSLATE_NOOP("ToolboxPanels", "NextID"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates the 'next' document to this one (as if in a series)"), "NEXTID"},
    {8, QT_TRANSLATE_NOOP("ToolboxPanels", "Title"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates the title of the document"), "TITLE"},
};

// The array order sets the order of the buttons from top to bottom, because ToolboxWindow adds
// them to its layout in one pass; `index` only goes into the object name. The two differ here: the
// horizontal rule comes fifth but has index 7, so it stands between the comment and listing
// buttons as "Command15_7", followed by "Command15_4". Sorting the rows by index would move it to
// the bottom of the panel, and renumbering them would change the object names.
constexpr PanelButton kParagraph[] = {
    {0, QT_TRANSLATE_NOOP("ToolboxPanels", "<ADDRESS>  -  Address"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates address or other information about the author"), "Address"},
    {1, QT_TRANSLATE_NOOP("ToolboxPanels", "<BLOCKQUOTE> - Blockquote"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates that text is part of a quotation"), "Blockquote"},
    {2, QT_TRANSLATE_NOOP("ToolboxPanels", "<BR>  -  Line Break"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates a line break in text (like a carriage return)"), "mnuBR"},
    {3, QT_TRANSLATE_NOOP("ToolboxPanels", "<!-- -->  Comment"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates that text is a comment (invisible on the Web page)"), "Comment"},
    {7, QT_TRANSLATE_NOOP("ToolboxPanels", "<HR>  -  Horizontal Rule"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Inserts a horizontal rule"), "HR"},
    {4, QT_TRANSLATE_NOOP("ToolboxPanels", "<LISTING>  -  Listing"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates that text appears as an example computer listing"), "Listing"},
    {5, QT_TRANSLATE_NOOP("ToolboxPanels", "<P>  -  Paragraph"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates the beginning and end of a paragraph"), "P"},
    {6, QT_TRANSLATE_NOOP("ToolboxPanels", "<PRE>  -  Preformatted Text"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates that text appears as it is preformatted by the author"), "Pre"},
};

// Captions and descriptions serve both as text and as translation keys: QT_TRANSLATE_NOOP leaves
// the literal as it is and marks it for Qt's extraction tool, and panelText later looks up the
// same characters in the context "ToolboxPanels". Blanks count in this lookup, so the double
// blanks around the dashes and the one after "Footnote" belong to the key. If one is changed, an
// existing translation no longer matches and the English text is shown until the translation
// follows.
constexpr PanelButton kLogical[] = {
    {0, QT_TRANSLATE_NOOP("ToolboxPanels", "<CODE>  -  Code"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates that text appears like a sample of code"), "mnuCode"},
    {1, QT_TRANSLATE_NOOP("ToolboxPanels", "<EM>  -  Emphasis"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates that text is to be emphasized (bold)"), "mnuEmphasis"},
    {2, QT_TRANSLATE_NOOP("ToolboxPanels", "<FN>  -  Footnote "),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates that text is to appear like a footnote"), "mnuFootNote"},
    {3, QT_TRANSLATE_NOOP("ToolboxPanels", "<Q>  -  Inline Quote"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Text appears like a short quotation w/in a paragraph"), "mnuInlineQuote"},
    {4, QT_TRANSLATE_NOOP("ToolboxPanels", "<INS>  -  Inserted Text"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates that text is to appear as inserted text"), "mnuInsertText"},
    {5, QT_TRANSLATE_NOOP("ToolboxPanels", "<KBD>  -  Keyboard"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates that text appears to be input by a user"), "mnuKBD"},
    {6, QT_TRANSLATE_NOOP("ToolboxPanels", "<SAMP>  -  Sample"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates that text appears like sample text"), "SAMP"},
    {7, QT_TRANSLATE_NOOP("ToolboxPanels", "<STRONG>  -  Strong Emphasis"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates that text is to be strongly emphasized"), "mnuStrong"},
    {8, QT_TRANSLATE_NOOP("ToolboxPanels", "<VAR>  -  Variable"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates that text is to represent the name of a variable"), "VAR"},
};

// One row traced: index 5 with the panel name "Command17" makes the object name "Command17_5", the
// caption becomes the button's text, the description is emitted by `described` when the pointer
// enters the button, and a click emits commandRequested("TT"). The click itself writes nothing
// into the document; that is left to the receiver of the signal. The tags in the captions appear
// as typed, since a QPushButton shows plain text, not rich text.
constexpr PanelButton kPhysical[] = {
    {0, QT_TRANSLATE_NOOP("ToolboxPanels", "<B>  -  Bold"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates that text appears bolded"), "Bold"},
    {1, QT_TRANSLATE_NOOP("ToolboxPanels", "<I>  -  Italic"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates that text appears italicized"), "Italic"},
    {2, QT_TRANSLATE_NOOP("ToolboxPanels", "<S>  -  Strikethrough"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates that text is to appear as strikethrough text"), "mnuStrikethru"},
    {3, QT_TRANSLATE_NOOP("ToolboxPanels", "<SUB>  -  Subscript"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates that text is a subscript"), "mnuSUB"},
    {4, QT_TRANSLATE_NOOP("ToolboxPanels", "<SUP>  -  Superscript"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates that text is a superscript"), "mnuSUP"},
    {5, QT_TRANSLATE_NOOP("ToolboxPanels", "<TT> -  Typewriter Text"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates that text is in monospaced typewriter font"), "TT"},
    {6, QT_TRANSLATE_NOOP("ToolboxPanels", "<U>  -  Underline"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates that text appears underlined"), "Underline"},
};

// The "<HR>..." row does not duplicate the horizontal rule in kParagraph: this one requests
// "mnuNSHR" and is described as opening a dialog box, the other requests "HR". The Custom panel
// has a third button marked "<HR>", which requests nothing and inserts the tag straight into the
// target. The command names must stay distinct, since the name is all that the signal carries: a
// receiver cannot tell from it which panel was used.
constexpr PanelButton kNetscape[] = {
    {0, QT_TRANSLATE_NOOP("ToolboxPanels", "<BLINK>  -  Blink"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates that text blinks"), "mnuBlink"},
    {1, QT_TRANSLATE_NOOP("ToolboxPanels", "<CENTER>  -  Center"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates that text is centered"), "mnuCenter"},
    {2, QT_TRANSLATE_NOOP("ToolboxPanels", "<HR>..."),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Opens Netscape horizontal rule dialog box"), "mnuNSHR"},
    {3, QT_TRANSLATE_NOOP("ToolboxPanels", "Mailto..."),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Opens Netscape Mailto dialog box"), "mnuMailto"},
    {4, QT_TRANSLATE_NOOP("ToolboxPanels", "<NOBR>  -  No Break"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates that text to be kept together on one line"), "mnuNoBreak"},
    {5, QT_TRANSLATE_NOOP("ToolboxPanels", "<WBR>  -  Word Break"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates an appropriate breaking point in text"), "mnuWordBreak"},
};

// Indexes are written without padding, so the last row becomes "Command19_10", which sorts as text
// between "Command19_1" and "Command19_2". An index must not occur twice in one array: the object
// name is made of just the panel name and the index, and a search by name for a single child would
// then find only one of the two buttons. Nothing checks this when building.
constexpr PanelButton kTable[] = {
    {0, QT_TRANSLATE_NOOP("ToolboxPanels", "Border"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Displays borders around the table and its cells"), "mnuTableBorder"},
    {1, QT_TRANSLATE_NOOP("ToolboxPanels", "Caption"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Assigns a caption to a table"), "mnuTableCaption"},
    {2, QT_TRANSLATE_NOOP("ToolboxPanels", "Cell Padding"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Sets the amount of space between cell edges and cell contents"),
     "mnuTableCellPad"},
    {3, QT_TRANSLATE_NOOP("ToolboxPanels", "Cell Spacing"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Sets the width of the shaded lines that separate table cells"),
     "mnuTableCellSpacing"},
    {4, QT_TRANSLATE_NOOP("ToolboxPanels", "Column Span"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Defines the number of columns that a cell spans"), "mnuTableColspan"},
    {5, QT_TRANSLATE_NOOP("ToolboxPanels", "<TD>  -  Table Data"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Defines a table cell containing data"), "mnuTableData"},
    {6, QT_TRANSLATE_NOOP("ToolboxPanels", "<TH>  -  Table Header"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Defines a table cell containing a heading"), "mnuTableHeader"},
    {7, QT_TRANSLATE_NOOP("ToolboxPanels", "Height"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates the height of the entire table"), "mnuTableHeight"},
    {8, QT_TRANSLATE_NOOP("ToolboxPanels", "<TR>  -  Table Row"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Defines a table row"), "mnuTableRow"},
    {9, QT_TRANSLATE_NOOP("ToolboxPanels", "Row Span"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Defines the number of rows that a cell spans"), "mnuTableRowspan"},
    {10, QT_TRANSLATE_NOOP("ToolboxPanels", "Width"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Defines the width of the entire table"), "mnuTableWidth"},
};

// The command cannot be worked out from the caption: "Option" requests "mnuFormObject", "Columns"
// requests "mnuFormCols", and "Multiple" requests "mnuMultiple", without the "Form" that the other
// rows have. These strings are passed on unchanged as the argument of commandRequested, so a
// misspelt one still compiles and shows up only when the button is clicked. They are read as
// Latin-1, which plain ASCII names satisfy.
constexpr PanelButton kForm[] = {
    {0, QT_TRANSLATE_NOOP("ToolboxPanels", "Checked"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates the initial value of a checkbox as being checked"),
     "mnuFormChecked"},
    {1, QT_TRANSLATE_NOOP("ToolboxPanels", "Columns"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Defines the number of columns in a textarea box"), "mnuFormCols"},
    {2, QT_TRANSLATE_NOOP("ToolboxPanels", "MaxLength"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Defines the maximum number of characters that can be input"),
     "mnuFormMaxlength"},
    {3, QT_TRANSLATE_NOOP("ToolboxPanels", "Multiple"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates that more than one Option can be chosen"), "mnuMultiple"},
    {4, QT_TRANSLATE_NOOP("ToolboxPanels", "Name"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Defines the symbolic name of the form field"), "mnuFormName"},
    {5, QT_TRANSLATE_NOOP("ToolboxPanels", "Option"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Defines the choices in a Select form element"), "mnuFormObject"},
    {6, QT_TRANSLATE_NOOP("ToolboxPanels", "Rows"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Defines the number of rows in a textarea box"), "mnuFormRows"},
    {7, QT_TRANSLATE_NOOP("ToolboxPanels", "Selected"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Indicates that an Option is initially selected"), "mnuFormSelected"},
    {8, QT_TRANSLATE_NOOP("ToolboxPanels", "Size"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Specifies the amount of display space for a form element"), "mnuFormSize"},
    {9, QT_TRANSLATE_NOOP("ToolboxPanels", "Source"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Defines the source of an image in the Image form element"), "mnuFormSrc"},
    {10, QT_TRANSLATE_NOOP("ToolboxPanels", "Value"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Defines the initial value of a form field"), "mnuFormValue"},
};

// The captions end in three dots, in line with descriptions that announce a dialog box. The
// toolbox opens none of these itself: the row with index 3 emits "mnuJavaApplet" and is done. A
// new row needs no count changed anywhere, because the span in kCategories takes the length from
// the array; with index 6 it would become "Command21_6" and stand last in the panel.
constexpr PanelButton kMisc[] = {
    {0, QT_TRANSLATE_NOOP("ToolboxPanels", "Background/BGColor..."),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Opens Netscape background settings dialog box"), "mnuBackBGcolor"},
    {1, QT_TRANSLATE_NOOP("ToolboxPanels", "BGSound..."),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Opens Internet Explorer background sound dialog box"), "mnuBGSound"},
    {2, QT_TRANSLATE_NOOP("ToolboxPanels", "Font..."),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Opens Internet Explorer Font settings dialog box"), "mnuIEFont"},
    {3, QT_TRANSLATE_NOOP("ToolboxPanels", "Java Applet..."),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Opens Java Applet settings dialog box"), "mnuJavaApplet"},
    {4, QT_TRANSLATE_NOOP("ToolboxPanels", "Java Parameter..."),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Opens Java Parameter settings dialog box"), "mnuJavaParam"},
    {5, QT_TRANSLATE_NOOP("ToolboxPanels", "Marquee..."),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Opens Internet Explorer Marquee settings dialog box"), "mnuMarquee"},
};

// The place in this array fixes the cell in the three-column grid: Table is at place 5, counted
// from zero, and so gets row 1, column 2. `panelName` is the key under which the window files the
// buttons, so two categories sharing one would show their buttons together. It cannot be computed
// from `buttonName`: "Command5" leads to "Command14", but "Command12" to "Command4" and
// "Command13" to "Command21". The Custom row has an empty span because ToolboxWindow makes that
// panel's eight buttons itself, under the same kCustomPanelName.
constexpr ToolboxCategory kCategories[] = {
    {"Command5", QT_TRANSLATE_NOOP("ToolboxPanels", "Structure"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Displays toolbox of HTML Structure tags"), "Command14", kStructure},
    {"Command6", QT_TRANSLATE_NOOP("ToolboxPanels", "Paragraph"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Displays toolbox of HTML Paragraph tags"), "Command15", kParagraph},
    {"Command7", QT_TRANSLATE_NOOP("ToolboxPanels", "Logical"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Displays toolbox of HTML Logical tags"), "Command16", kLogical},
    {"Command8", QT_TRANSLATE_NOOP("ToolboxPanels", "Physical"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Displays toolbox of HTML Physical tags"), "Command17", kPhysical},
    {"Command9", QT_TRANSLATE_NOOP("ToolboxPanels", "Netscape"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Displays toolbox of Netscape Extensions to HTML"), "Command18", kNetscape},
    {"Command10", QT_TRANSLATE_NOOP("ToolboxPanels", "Table"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Displays toolbox of HTML 3.0 Table tags"), "Command19", kTable},
    {"Command11", QT_TRANSLATE_NOOP("ToolboxPanels", "Form"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Displays toolbox of HTML Form tags"), "Command20", kForm},
    {"Command12",
     QT_TRANSLATE_NOOP("ToolboxPanels", "Custom"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Displays custom user-defined toolbox"),
     kCustomPanelName,
     {}},
    {"Command13", QT_TRANSLATE_NOOP("ToolboxPanels", "Misc"),
     QT_TRANSLATE_NOOP("ToolboxPanels", "Displays miscellaneous toolbox "), "Command21", kMisc},
};

}  // namespace

// ToolboxWindow's constructor walks this table twice, first for the category buttons and then for
// the buttons of their panels. The result owns nothing: it and the spans inside it point at
// constant arrays that last as long as the program, so a caller may keep them or the strings they
// lead to.
std::span<const ToolboxCategory> toolboxCategories()
{
    // The array converts to a span that takes its length, nine, from the array's type, so a
    // further category needs no change here. In the window's grid a tenth one would begin a fourth
    // row.
    return kCategories;
}

}  // namespace orr::toolbox
