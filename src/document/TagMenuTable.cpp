// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/TagMenuTable.h"

#include "document/ObsoleteMarkup.h"
#include "document/TagScanner.h"

#include <array>
#include <utility>

namespace orr::document {

namespace {

// clang-format off
// Action makers, named after the insertion forms they stand for.

TagAction insert(QByteArray t) { return {TagForm::Insert, std::move(t), {}, 0, {}, {}, {}}; }

TagAction insertAndFocus(QByteArray t)
{
    return {TagForm::InsertAndFocus, std::move(t), {}, 0, {}, {}, {}};
}

TagAction insertAndBackOff(qint64 k, QByteArray t)
{
    return {TagForm::InsertAndBackOff, std::move(t), {}, k, {}, {}, {}};
}

TagAction insertFocusAndBackOff(qint64 k, QByteArray t)
{
    return {TagForm::InsertFocusAndBackOff, std::move(t), {}, k, {}, {}, {}};
}

TagAction wrap(QByteArray s, QByteArray e)
{
    return {TagForm::Wrap, std::move(s), std::move(e), 0, {}, {}, {}};
}

TagAction wrapInline(QByteArray s, QByteArray e, qint64 k, QByteArray sOverSelection = {})
{
    return {TagForm::WrapInline, std::move(s), std::move(e), k, std::move(sOverSelection), {}, {}};
}

TagAction dateAndTime() { return {TagForm::DateAndTime, {}, {}, 0, {}, {}, {}}; }

TagAction dialog(const char* form, const char* notice = "")
{
    return {TagForm::Dialog, {}, {}, 0, {}, QString::fromLatin1(form), QString::fromLatin1(notice)};
}

TagAction disabled() { return {TagForm::Disabled, {}, {}, 0, {}, {}, {}}; }

QByteArray num(int n) { return QByteArray::number(n); }

QString element(const char* array, int n)
{
    return QString::fromLatin1(array) + QLatin1Char('_') + QString::number(n);
}
// clang-format on

// Appends rows in the order the menus show them.
class Rows {
public:
    void menu(const QString& parent, const QString& name, const QString& caption)
    {
        rows_.push_back({name, caption, {}, parent, TagMenuKind::Submenu, {}});
    }
    void sep(const QString& parent, const QString& name)
    {
        rows_.push_back({name, QStringLiteral("-"), {}, parent, TagMenuKind::Separator, {}});
    }
    void item(const QString& parent, const QString& name, const QString& caption,
              const QString& key, TagAction action)
    {
        rows_.push_back({name, caption, key, parent, TagMenuKind::Action, std::move(action)});
    }
    std::vector<TagMenuRow> take() { return std::move(rows_); }

private:
    std::vector<TagMenuRow> rows_;
};

constexpr const char* kTableMakerNotice =
    "Please set the initial size of the Table in Rows and Columns.  "
    "You may resize the table while using Table Maker if you wish.";

// clang-format off
void addInsertMenu(Rows& r)
{
    QString m = kInsertMenuName;
    r.menu({}, m, "&Insert HTML");
    r.menu(m, "HeadElements", "&Structure Tags");
    r.menu(m, "ParaTextElements", "&Paragraph/Text Element Tags");
    r.menu(m, "mnuLogicFont", "L&ogical Style Tags");
    r.menu(m, "Styles", "Physical &Style Tags");
    r.menu(m, "mnuAttribute", "Attri&butes");
    r.menu(m, "mnuMathTags", "&Math Tags");
    r.menu(m, "mnuChars", "Special &Characters");
    r.sep(m, "sep2");
    r.item(m, "Anchor",      "&Anchor...",        "", dialog("ANCHOR1"));
    r.item(m, "mnuEmbedded", "&Embedded Item...", "", dialog("EMBED"));
    r.menu(m, "mnuForm", "&Form");
    r.item(m, "Hypertext",   "H&ypertext...",     "", dialog("LINKTEXT"));
    r.item(m, "Graphics",    "&Inline Image...",  "", dialog("LINKGRPH"));
    r.menu(m, "List", "&Lists");
    r.menu(m, "mnuTable", "&Table");
    r.sep(m, "sep4");
    r.item(m, "mnuDate",     "&Date and Time",    "", dateAndTime());

    m = "HeadElements";
    r.item(m, "mnuBanner", "&Banner",  "", wrap("<BANNER>", "</BANNER>"));
    r.item(m, "BASE",      "B&ase",    "", insertAndFocus("<BASE>"));
    r.item(m, "BODY",      "Bo&dy",    "", wrap("<BODY>", "</BODY>"));
    r.item(m, "head",      "&Head",    "", wrap("<HEAD>", "</HEAD>"));
    r.item(m, "HTML",      "HT&ML",    "", wrap("<HTML>", "</HTML>"));
    r.item(m, "ISINDEX",   "&IsIndex", "", insertAndFocus("<ISINDEX>"));
    r.item(m, "LINK",      "&Link",    "", insertAndFocus("<LINK>"));
    r.item(m, "NEXTID",    "&Nextid",  "", insertAndFocus("<NEXTID>"));
    r.item(m, "TITLE",     "&Title",   "", wrap("<TITLE>", "</TITLE>"));

    m = "ParaTextElements";
    r.menu(m, "Headings", "Hea&dings");
    for (int n = 1; n <= 6; ++n)
        r.item("Headings", element("heading", n), "<H&" + QString::number(n) + ">",
               "Shift+F" + QString::number(n), wrapInline("<H" + num(n) + ">", "</H" + num(n) + ">", 5));
    r.item(m, "Address",    "&Address - <ADDRESS>",          "", wrap("<ADDRESS>", "</ADDRESS>"));
    r.menu(m, "mnuAlignP",  "Align&ed Paragraph - <P ALIGN=>");
    r.item("mnuAlignP", "mnuPCenter", "&Center", "", wrapInline("<P ALIGN=Center>", "</P>", 4));
    r.item("mnuAlignP", "mnuPLeft",   "&Left",   "", wrapInline("<P ALIGN=Left>", "</P>", 4));
    r.item("mnuAlignP", "mnuPRight",  "&Right",  "", wrapInline("<P ALIGN=Right>", "</P>", 4, "<P Align=Right>"));
    r.item(m, "Blockquote", "Block&quote - <BLOCKQUOTE>",    "", wrap("<BLOCKQUOTE>", "</BLOCKQUOTE>"));
    r.item(m, "mnuByline",  "B&yline - <BYLINE>",            "", wrap("<BYLINE>", "</BYLINE>"));
    r.item(m, "Comment",    "&Comment - <!-- -->",           "", wrap("<!--", "-->"));
    r.item(m, "HR",         "&Horizontal Rule - <HR>", "Ctrl+H", insert("<HR>"));
    r.item(m, "mnuBR",      "Line &Break - <BR>",      "Ctrl+K", insertAndFocus("<BR>"));
    r.item(m, "Listing",    "&Listing - <LISTING>",          "", wrap("<LISTING>", "</LISTING>"));
    r.item(m, "mnuLit",     "Li&teral - <LIT>",              "", wrap("<LIT>", "</LIT>"));
    r.item(m, "P",          "&Paragraph - <P>",        "Ctrl+P", wrap("<P>", "</P>"));
    r.item(m, "Plaintext",  "Plai&ntext - <PLAINTEXT>",      "", wrap("<PLAINTEXT>", "</PLAINTEXT>"));
    r.item(m, "Pre",        "P&reformatted Text - <PRE>",    "", wrap("<PRE>", "</PRE>"));
    r.menu(m, "mnuTab",     "T&ab - <TAB>");
    r.item("mnuTab", "mnuTabID", "&ID", "", insertAndBackOff(2, "<TAB ID=\"\">"));
    r.menu("mnuTab", "mnuTabIndent", "I&ndent");
    {
        static constexpr std::array<const char*, 10> kCaptions = {
            "&1", "&2", "&3", "&4", "&5", "&6", "&7", "&8", "&9", "1&0"};
        for (int n = 1; n <= 10; ++n)
            r.item("mnuTabIndent", element("mnuIndentnum", n), kCaptions[n - 1], "",
                   insertAndFocus("<TAB INDENT=" + num(n) + ">"));
    }
    r.item("mnuTab", "mnuIndentTo", "&To", "", insertAndBackOff(2, "<TAB TO=\"\">"));

    m = "mnuLogicFont";
    r.item(m, "mnuAbbrev",      "&Abbreviation - <ABBREV>",   "", wrap("<ABBREV>", "</ABBREV>"));
    r.item(m, "mnuAcronym",     "Acron&ym - <ACRONYM>",       "", wrap("<ACRONYM>", "</ACRONYM>"));
    r.item(m, "mnuArg",         "Ar&gument - <ARG>",          "", wrap("<ARG>", "</ARG>"));
    r.item(m, "mnuAuthor",      "A&uthor - <AU>",             "", wrap("<AU>", "</AU>"));
    r.item(m, "CITE",           "C&itation - <CITE>",         "", wrap("<CITE>", "</CITE>"));
    r.item(m, "mnuCode",        "&Code - <CODE>",             "", wrap("<CODE>", "</CODE>"));
    r.item(m, "mnuCredit",      "C&redit - <CREDIT>",         "", wrap("<CREDIT>", "</CREDIT>"));
    r.item(m, "DFN",            "D&efining Instance - <DFN>", "", wrap("<DFN>", "</DFN>"));
    r.item(m, "mnuDeleteText",  "&Deleted Text - <DEL>",      "", wrap("<DEL>", "</DEL>"));
    r.item(m, "mnuEmphasis",    "E&mphasis - <EM>",           "", wrap("<EM>", "</EM>"));
    r.item(m, "mnuFootNote",    "&Footnote - <FN>",           "", wrap("<FN>", "</FN>"));
    r.item(m, "mnuInlineQuote", "Inline &Quote - <Q>",        "", wrap("<Q>", "</Q>"));
    r.item(m, "mnuInsertText",  "&Inserted Text - <INS>",     "", wrap("<INS>", "</INS>"));
    r.item(m, "mnuKBD",         "&Keyboard - <KBD>",          "", wrap("<KBD>", "</KBD>"));
    r.menu(m, "mnuNote",        "&Note - <NOTE CLASS=>");
    {
        static constexpr std::array<std::pair<const char*, const char*>, 3> kClasses = {
            {{"&Caution", "CAUTION"}, {"&Note", "NOTE"}, {"&Warning", "WARNING"}}};
        for (int n = 1; n <= 3; ++n) {
            const auto& [caption, c] = kClasses[n - 1];
            r.item("mnuNote", element("mnuNoteClass", n), caption, "",
                   wrapInline(QByteArray("<NOTE CLASS=") + c + ">", "</NOTE>", 7));
        }
    }
    r.item(m, "mnuPerson",      "&Person - <PERSON>",          "", wrap("<PERSON>", "</PERSON>"));
    r.item(m, "SAMP",           "&Sample - <SAMP>",            "", wrap("<SAMP>", "</SAMP>"));
    r.item(m, "mnuStrong",      "Stron&g Emphasis - <STRONG>", "", wrap("<STRONG>", "</STRONG>"));
    r.item(m, "VAR",            "&Variable - <VAR>",           "", wrap("<VAR>", "</VAR>"));

    m = "Styles";
    r.item(m, "Bold",          "&Bold - <B>",             "Ctrl+B",        wrap("<B>", "</B>"));
    r.item(m, "Italic",        "&Italic - <I>",           "Ctrl+I",        wrap("<I>", "</I>"));
    r.item(m, "mnuStrikethru", "St&rikethrough - <S>",    "",              wrap("<S>", "</S>"));
    r.item(m, "mnuSUB",        "&Subscript - <SUB>",      "Ctrl+F1",       wrap("<SUB>", "</SUB>"));
    r.item(m, "mnuSUP",        "Su&perscript - <SUP>",    "Ctrl+Shift+F1", wrap("<SUP>", "</SUP>"));
    r.item(m, "TT",            "&Typewriter Text - <TT>", "",              wrap("<TT>", "</TT>"));
    r.item(m, "Underline",     "&Underline - <U>",        "Ctrl+U",        wrap("<U>", "</U>"));

    m = "mnuAttribute";
    r.menu(m, "mnuAlignAttrib", "&Align");
    {
        static constexpr std::array<std::pair<const char*, const char*>, 11> kAligns = {{
            {"&Absbottom", "Absbottom"}, {"Absmi&ddle", "Absmiddle"}, {"Ba&seline", "Baseline"},
            {"&Bottom", "Bottom"},       {"&Center", "Center"},       {"&Justify", "Justify"},
            {"&Left", "Left"},           {"&Middle", "Middle"},       {"&Right", "Right"},
            {"&TextTop", "TextTop"},     {"To&p", "Top"},
        }};
        for (int n = 1; n <= 11; ++n) {
            const auto& [caption, v] = kAligns[n - 1];
            r.item("mnuAlignAttrib", element("mnuAlignAttrib1", n), caption, "",
                   insertAndFocus(QByteArray("ALIGN=") + v));
        }
    }
    r.item(m, "mnuAltText",       "A&lternate Text", "", insertAndBackOff(1, "ALT=\"\""));
    r.item(m, "mnuBorderAttrib",  "&Border",         "", insert("BORDER="));
    r.item(m, "mnuAttribClass",   "Cla&ss",          "", insert("CLASS="));
    r.menu(m, "mnuClearAttrib",   "&Clear");
    r.item("mnuClearAttrib", "mnuClearLeft",  "&Left",  "", insert("CLEAR=Left"));
    r.item("mnuClearAttrib", "mnuClearRight", "&Right", "", insert("CLEAR=Right"));
    r.item("mnuClearAttrib", "mnuClearAll",   "&All",   "", insert("CLEAR=All"));
    r.menu(m, "mnuAttribDingbat", "&Dingbat");
    {
        static constexpr std::array<std::pair<const char*, const char*>, 9> kDingbats = {{
            {"&Audio", "Audio"}, {"&Disk", "Disk"}, {"D&rive", "Drive"},
            {"&Folder", "Folder"}, {"F&orm", "Form"}, {"&Home", "Home"},
            {"&Next", "Next"}, {"&Previous", "Previous"}, {"&Text", "Text"},
        }};
        for (int n = 0; n <= 8; ++n) {
            const auto& [caption, v] = kDingbats[n];
            r.item("mnuAttribDingbat", element("mnuDingbatImage", n), caption, "",
                   insertAndFocus(QByteArray("DINGBAT=\"") + v + "\""));
        }
    }
    r.item(m, "mnuHeightAttrib",  "&Height",   "", insert("HEIGHT="));
    r.item(m, "mnuID",            "&ID",       "", insertAndBackOff(1, "ID=\"\""));
    r.item(m, "mnuISMAPAttrib",   "Image&Map", "", insert("ISMAP"));
    r.item(m, "mnuAttribLang",    "&Lang",     "", insert("LANG="));
    r.item(m, "mnuNoShadeAttrib", "&NoShade",  "", insert("NOSHADE"));
    r.item(m, "mnuAttribNowrap",  "NoWra&p",   "", insert("NOWRAP"));
    r.item(m, "mnuSize",          "Si&ze",     "", insert("SIZE="));
    r.item(m, "mnuWidthAttrib",   "&Width",    "", insert("WIDTH="));

    m = "mnuMathTags";
    r.item(m, "mnuAbove",  "&Above - <ABOVE>",   "", wrap("<ABOVE>", "</ABOVE>"));
    r.item(m, "mnuArray",  "Arra&y - <ARRAY>",   "", wrap("<ARRAY>", "</ARRAY>"));
    r.item(m, "mnuAtop",   "A&top - <ATOP>",     "", insertAndFocus("<ATOP>"));
    r.item(m, "mnuBelow",  "&Below - <BELOW>",   "", wrap("<BELOW>", "</BELOW>"));
    r.item(m, "mnuBox",    "Bo&x - <BOX>",       "", wrap("<BOX>", "</BOX>"));
    r.item(m, "mnuChoose", "&Choose - <CHOOSE>", "", wrap("<CHOOSE>", "</CHOOSE>"));
    r.item(m, "mnuItem",   "&Item - <ITEM>",     "", insertAndFocus("<ITEM>"));
    r.item(m, "mnuMath",   "&Math - <MATH>",     "", wrap("<MATH>", "</MATH>"));
    r.item(m, "mnuOver",   "&Over- <OVER>",      "", insertAndFocus("<OVER>"));
    r.menu(m, "mnuRoot",   "&Root - <ROOT>#<OF>");
    for (int n = 2; n <= 10; ++n)
        r.item("mnuRoot", element("mnuRootnum", n), "&" + QString::number(n), "",
               wrapInline("<ROOT>" + num(n) + "<OF>", "</ROOT>", 7));
    r.item(m, "mnuArow",            "Ro&w - <ROW>",              "", insertAndFocus("<ROW>"));
    r.item(m, "mnuSquareRoot",      "S&quare Root - <SQRT>",     "", wrap("<SQRT>", "</SQRT>"));
    r.item(m, "mnuMathSubscript",   "&Subscript - _",            "", wrap("_", "_"));
    r.item(m, "mnuMathSuperscript", "Su&perscript - ^",          "", wrap("^", "^"));
    r.item(m, "mnuMathText",        "T&ext - <TEXT>",            "", wrap("<TEXT>", "</TEXT>"));
    r.item(m, "mnuUprightFont",     "&Upright Font - <T>",       "", wrap("<T>", "</T>"));
    r.item(m, "mnuUprightBoldFont", "Upright Bold &Font - <BT>", "", wrap("<BT>", "</BT>"));

    m = "mnuChars";
    r.item(m, "mnuVowels",       "&Vowels...",         "", dialog("VOWELS"));
    r.item(m, "mnuVariousChars", "V&arious...",        "", dialog("VARIOUSC"));
    r.item(m, "mnuMathVarChars", "&Math Variables...", "", dialog("MATHCHAR"));

    m = "mnuForm";
    r.item(m, "mnuFormMaker",     "&Form Maker...",             "", dialog("FORMELEM"));
    r.sep(m, "sep7");
    r.item(m, "mnuFormChecked",   "&Checked - <CHECKED>",       "", insert("CHECKED"));
    r.item(m, "mnuFormCols",      "C&olumns - <COLS=>",         "", insert("COLS="));
    r.item(m, "mnuFormMaxlength", "&Maxlength - <MAXLENGTH=>",  "", insert("MAXLENGTH="));
    r.item(m, "mnuMultiple",      "M&ultiple - <MULTIPLE>",     "", insert("MULTIPLE"));
    r.item(m, "mnuFormName",      "&Name - <NAME=>",            "", insert("NAME="));
    r.item(m, "mnuFormObject",    "O&ption - <OPTION>",         "", insert("<OPTION>"));
    r.item(m, "mnuFormRows",      "&Rows - <ROWS=>",            "", insert("ROWS="));
    r.item(m, "mnuFormSelected",  "Se&lected - <SELECTED>",     "", insert("SELECTED"));
    r.item(m, "mnuFormSize",      "Si&ze - <SIZE=>",            "", insert("SIZE="));
    r.item(m, "mnuFormSrc",       "&Source - <SRC=>",           "", insertAndBackOff(1, "SRC=\"\""));
    r.menu(m, "mnuFormType",      "&Type");
    {
        const QString t = "mnuFormType";
        r.item(t, "mnuTypeChecked",  "&Checked",  "", insert("<INPUT TYPE=CHECKED>"));
        r.item(t, "mnuTypeHidden",   "&Hidden",   "", insert("<INPUT TYPE=HIDDEN>"));
        r.item(t, "mnuTypeImage",    "&Image",    "", insert("<INPUT TYPE=IMAGE>"));
        r.item(t, "mnuTypePassword", "&Password", "", insert("<INPUT TYPE=PASSWORD>"));
        r.item(t, "mnuTypeRadio",    "&Radio",    "", insert("<INPUT TYPE=RADIO>"));
        r.item(t, "mnuTypeReset",    "R&eset",    "", insert("<INPUT TYPE=RESET>"));
        r.item(t, "mnuTypeSelect",   "&Select",   "", insertFocusAndBackOff(9, "<SELECT>\r\n</SELECT>"));
        r.item(t, "mnuTypeSubmit",   "S&ubmit",   "", insert("<INPUT TYPE=SUBMIT>"));
        r.item(t, "mnuTypeText",     "&Text",     "", insert("<INPUT TYPE=TEXT>"));
        r.item(t, "mnuTypeTextarea", "Text&area", "", insert("<TEXTAREA>\r\n</TEXTAREA>"));
    }
    r.item(m, "mnuFormValue",     "&Value - <VALUE=>",          "", insertAndBackOff(1, "VALUE=\"\""));

    m = "List";
    r.item(m, "BulletList",    "&Bulleted List...",    "", dialog("BULLETED"));
    r.item(m, "DescriptList",  "&Descriptive List...", "", dialog("DESCRIPT"));
    r.item(m, "DirectoryList", "Directory &List...",   "", dialog("DIRECTRY"));
    r.item(m, "InteractList",  "&Interactive Menu...", "", dialog("INTERACT"));
    r.item(m, "NumList",       "&Numbered List...",    "", dialog("NUMBERED"));
    r.sep(m, "sep8");
    r.item(m, "mnuListItem",   "Li&st Item - <LI>", "Ctrl+L", insertAndFocus("<LI>"));

    m = "mnuTable";
    r.item(m, "mnuTableMaker",       "&Table Maker...",                 "", dialog("TABLESIZ", kTableMakerNotice));
    r.sep(m, "sep6");
    r.item(m, "mnuTableBorder",      "&Border - <BORDER>",              "", insert("BORDER"));
    r.item(m, "mnuTableCaption",     "&Caption - <CAPTION>",            "", wrapInline("<CAPTION>", "</CAPTION>", 10));
    r.item(m, "mnuTableCellPad",     "Cell &Padding - <CELLPADDING=>",  "", insert("CELLPADDING="));
    r.item(m, "mnuTableCellSpacing", "Cell &Spacing - <CELLSPACING=>",  "", insert("CELLSPACING="));
    r.item(m, "mnuTableColspan",     "C&olumn Span - <COLSPAN=>",       "", insert("COLSPAN="));
    r.item(m, "mnuTableData",        "&Data - <TD>",                    "", wrapInline("<TD>", "</TD>", 5));
    r.item(m, "mnuTableHeader",      "&Header - <TH>",                  "", wrapInline("<TH>", "</TH>", 5));
    r.item(m, "mnuTableHeight",      "Hei&ght - <HEIGHT=\" \">",        "", insertAndBackOff(1, "HEIGHT=\"\""));
    r.item(m, "mnuTableRow",         "&Row - <TR>",                     "", wrapInline("<TR>", "</TR>", 5));
    r.item(m, "mnuTableRowspan",     "Ro&w Span - <ROWSPAN=>",          "", insert("ROWSPAN="));
    r.item(m, "mnuTableWidth",       "&Width - <WIDTH=\" \">",          "", insertAndBackOff(1, "WIDTH=\"\""));
}

void addNetscapeMenu(Rows& r)
{
    QString m = kNetscapeMenuName;
    r.menu({}, m, "&HTML Extensions");
    r.item(m, "mnuBackBGcolor", "Background/BGc&olor - <BODY BACKGR...", "", dialog("BGCOLOR"));
    r.menu(m, "mnuBaseFont",    "B&aseFont - <BASEFONT SIZE=>");
    r.item(m, "mnuBlink",       "B&link - <BLINK>",                "",       wrap("<BLINK>", "</BLINK>"));
    r.item(m, "mnuCenter",      "&Center - <CENTER>",              "Ctrl+E", wrap("<CENTER>", "</CENTER>"));
    r.menu(m, "FONTSIZEscape",  "&Font Size - <FONT SIZE>");
    r.item(m, "mnuFrames",      "Frames",                          "", disabled());
    r.item(m, "mnuNSHR",        "&Horizontal Rule - <HR>...",      "", dialog("HR"));
    r.menu(m, "mnuLineBreak",   "Line &Break - <BR>");
    r.item(m, "mnuMailto",      "&MailTo - <MAILTO>...",           "", dialog("MAILTO"));
    r.item(m, "mnuNoBreak",     "&No Break - <NOBR>",              "", wrap("<NOBR>", "</NOBR>"));
    r.item(m, "mnuUsemap",      "&UseMap - Client SIde image Map", "", dialog("USEMAP"));
    r.item(m, "mnuWordBreak",   "&Word Break - <WBR>",             "", insert("<WBR>"));
    r.sep(m, "sep14");
    r.menu(m, "mnuIEtags",      "&Internet Explorer Tags");
    r.sep(m, "sep15");
    r.menu(m, "mnuJavaTags",    "&Java Tags");

    for (int n = 1; n <= 7; ++n)
        r.item("mnuBaseFont", element("mnuBfont", n), "&" + QString::number(n), "",
               insertAndFocus("<BASEFONT SIZE=" + num(n) + ">"));

    for (int n = 1; n <= 7; ++n)
        r.item("FONTSIZEscape", element("nsfont", n), "&" + QString::number(n), "",
               wrapInline("<FONT SIZE=" + num(n) + ">", "</FONT>", 7));

    m = "mnuLineBreak";
    r.item(m, "mnuClearLeftBR",  "Clear = &left",  "", insertAndFocus("<BR CLEAR=left>"));
    r.item(m, "mnuClearRightBR", "Clear = &right", "", insertAndFocus("<BR CLEAR=right>"));
    r.item(m, "mnuClearAllBR",   "Clear = &all",   "", insertAndFocus("<BR CLEAR=all>"));

    m = "mnuIEtags";
    r.item(m, "mnuBGSound", "&BGSound...", "", dialog("BGSOUND"));
    r.item(m, "mnuIEFont",  "&Font...",    "", dialog("FONT"));
    r.item(m, "mnuMarquee", "&Marquee...", "", dialog("MARQUEE"));

    m = "mnuJavaTags";
    r.item(m, "mnuJavaAnim",   "&Animation Maker...",         "", disabled());
    r.sep(m, "sep16");
    r.item(m, "mnuJavaApplet", "Apple&t - <APPLET>...",       "", dialog("APPLET"));
    r.item(m, "mnuJavaParam",  "&Parameter - <PARAM>...",     "", dialog("PARAMETR"));
}
// clang-format on

std::vector<TagMenuRow> buildTable()
{
    Rows r;
    addInsertMenu(r);
    addNetscapeMenu(r);
    return r.take();
}

}  // namespace

const std::vector<TagMenuRow>& tagMenuTable()
{
    static const std::vector<TagMenuRow> table = buildTable();
    return table;
}

QString obsoleteGuidanceOf(const TagMenuRow& row)
{
    const auto attributeGuidance = [](const ObsoleteAttribute& attribute) {
        return obsoleteGuidance(attribute.replacement, attribute.name);
    };
    // The dialogs that write one element each, and the anchor dialog's
    // destination, <A NAME>.
    struct DialogWrites {
        const char* dialog;
        const char* element;
        const char* attribute;
    };
    static constexpr std::array<DialogWrites, 6> kDialogs = {{
        {"BGSOUND", "BGSOUND", nullptr}, {"FONT", "FONT", nullptr}, {"MARQUEE", "MARQUEE", nullptr},
        {"APPLET", "APPLET", nullptr}, {"DIRECTRY", "DIR", nullptr}, {"ANCHOR1", "A", "NAME"},
    }};
    const TagAction& action = row.action;
    if (action.form == TagForm::Dialog) {
        for (const DialogWrites& d : kDialogs) {
            if (action.dialog != QLatin1String(d.dialog))
                continue;
            if (d.attribute)
                return attributeGuidance(*findObsoleteAttribute(d.element, d.attribute));
            return obsoleteGuidance(findObsoleteElement(d.element)->replacement);
        }
        return {};
    }
    const QByteArray text = action.text.trimmed();
    if (text.isEmpty())
        return {};
    if (!text.startsWith('<')) {
        // An attribute on its own, for whichever tag the caret is in.
        const QByteArray name = text.left(text.indexOf('=') < 0 ? text.size() : text.indexOf('='));
        const ObsoleteAttribute* attribute = findObsoleteAttribute({}, name);
        return attribute ? attributeGuidance(*attribute) : QString();
    }
    const std::vector<ScannedTag> tags = scanStartTags(text);
    if (tags.empty())
        return {};
    const ScannedTag& tag = tags.front();
    if (const ObsoleteElement* element = findObsoleteElement(tag.name))
        return obsoleteGuidance(element->replacement);
    for (const ScannedAttribute& a : tag.attributes) {
        if (const ObsoleteAttribute* attribute = findObsoleteAttribute(tag.name, a.name))
            return attributeGuidance(*attribute);
    }
    return {};
}

const TagMenuRow* findTagMenuRow(const QString& name)
{
    for (const TagMenuRow& row : tagMenuTable()) {
        if (row.name == name)
            return &row;
    }
    return nullptr;
}

}  // namespace orr::document
