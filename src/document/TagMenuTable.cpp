// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/TagMenuTable.h"

#include "document/ObsoleteMarkup.h"
#include "document/TagScanner.h"

#include <QtGlobal>

#include <array>
#include <utility>

namespace orr::document {

namespace {

// clang-format off
// Action makers, named after the insertion forms they stand for.

TagAction insert(QByteArray t) { return {TagForm::Insert, std::move(t), {}, 0, {}, {}, {}}; }

// The makers fill TagAction by position: form, text, end text, back-off count, text over a
// selection, dialog, notice. A field added or moved in TagAction has to be followed in each of
// them.
TagAction insertAndFocus(QByteArray t)
{
    return {TagForm::InsertAndFocus, std::move(t), {}, 0, {}, {}, {}};
}

// `k` is the number of characters that follow the spot between the empty quotes: 1 for ALT="",
// where just the closing quote comes after it, and 2 for a whole TAB tag, where the quote and the
// ">" do.
TagAction insertAndBackOff(qint64 k, QByteArray t)
{
    return {TagForm::InsertAndBackOff, std::move(t), {}, k, {}, {}, {}};
}

// Used by the SELECT row, whose `k` of 9 is the length of the end tag.
TagAction insertFocusAndBackOff(qint64 k, QByteArray t)
{
    return {TagForm::InsertFocusAndBackOff, std::move(t), {}, k, {}, {}, {}};
}

// The two parts need not be tags: the comment row passes the comment delimiters, and the math rows
// pass "_" or "^" twice. The start part goes into `text`, the one obsoleteGuidanceOf looks at.
TagAction wrap(QByteArray s, QByteArray e)
{
    return {TagForm::Wrap, std::move(s), std::move(e), 0, {}, {}, {}};
}

// In the rows below `k` equals the length of `e`, for example 4 for the end tag of P and 10 for
// that of CAPTION. Change both together. `sOverSelection` stays empty unless a row has a separate
// start text for that case.
TagAction wrapInline(QByteArray s, QByteArray e, qint64 k, QByteArray sOverSelection = {})
{
    return {TagForm::WrapInline, std::move(s), std::move(e), k, std::move(sOverSelection), {}, {}};
}

// Carries no text, so obsoleteGuidanceOf finds nothing to look up and returns an empty string.
TagAction dateAndTime() { return {TagForm::DateAndTime, {}, {}, 0, {}, {}, {}}; }

// `form` is the dialog's key. obsoleteGuidanceOf compares it with its own list, so a key renamed
// in a row must be renamed there too. `notice` is empty for the rows that have nothing to say
// first.
TagAction dialog(const char* form, const char* notice = "")
{
    return {TagForm::Dialog, {}, {}, 0, {}, QString::fromLatin1(form), QString::fromLatin1(notice)};
}

TagAction disabled() { return {TagForm::Disabled, {}, {}, 0, {}, {}, {}}; }

// Digits as bytes, for building tag text; captions and row names are QStrings and use
// QString::number instead.
QByteArray num(int n) { return QByteArray::number(n); }

// Name of one row in a numbered group: "heading" and 3 give "heading_3". findTagMenuRow looks rows
// up by this name, so the separator and the numbering are part of the key.
QString element(const char* array, int n)
{
    return QString::fromLatin1(array) + QLatin1Char('_') + QString::number(n);
}
// clang-format on

// Appends rows in the order the menus show them.
class Rows {
public:
    // Adds the submenu's own row and opens no scope: rows belong to it by giving its name as their
    // parent. An empty parent marks a top-level menu. The table below adds a submenu's row before
    // any of its children.
    void menu(const QString& parent, const QString& name, const QString& caption)
    {
        rows_.push_back({name, caption, {}, parent, TagMenuKind::Submenu, {}});
    }
    // A separator has a name of its own although it shows none, since it is a row like the others
    // and is found by name in the same way.
    void sep(const QString& parent, const QString& name)
    {
        rows_.push_back({name, QStringLiteral("-"), {}, parent, TagMenuKind::Separator, {}});
    }
    // `key` is the shortcut as text, such as "Ctrl+B", or empty for none. `parent` is not checked
    // against the rows already added, so a misspelt one goes unnoticed here.
    void item(const QString& parent, const QString& name, const QString& caption, const QString& key,
              TagAction action)
    {
        rows_.push_back({name, caption, key, parent, TagMenuKind::Action, std::move(action)});
    }
    // Moves the rows out, so it is called once, after the last row has been added.
    std::vector<TagMenuRow> take() { return std::move(rows_); }

private:
    std::vector<TagMenuRow> rows_;
};

// QT_TRANSLATE_NOOP marks the text for the translation tools and yields it unchanged. The table
// therefore holds source texts, and whoever shows them has to translate them in the same
// "TagMenus" context.
constexpr const char* kTableMakerNotice = QT_TRANSLATE_NOOP(
    "TagMenus",
    "Please set the initial size of the Table in Rows and Columns.  "
    "You may resize the table while using Table Maker if you wish.");

// clang-format off
void addInsertMenu(Rows& r)
{
    // `m` is the parent for the rows that follow and is set anew for each section. The top level
    // comes first as a whole, with its submenus still empty; the later sections fill them by name.
    // Order matters among rows of one parent, not between parents.
    QString m = kInsertMenuName;
    r.menu({}, m, QT_TRANSLATE_NOOP("TagMenus", "&Insert HTML"));
    r.menu(m, "HeadElements", QT_TRANSLATE_NOOP("TagMenus", "&Structure Tags"));
    r.menu(m, "ParaTextElements", QT_TRANSLATE_NOOP("TagMenus", "&Paragraph/Text Element Tags"));
    r.menu(m, "mnuLogicFont", QT_TRANSLATE_NOOP("TagMenus", "L&ogical Style Tags"));
    r.menu(m, "Styles", QT_TRANSLATE_NOOP("TagMenus", "Physical &Style Tags"));
    r.menu(m, "mnuAttribute", QT_TRANSLATE_NOOP("TagMenus", "Attri&butes"));
    r.menu(m, "mnuMathTags", QT_TRANSLATE_NOOP("TagMenus", "&Math Tags"));
    r.menu(m, "mnuChars", QT_TRANSLATE_NOOP("TagMenus", "Special &Characters"));
    r.sep(m, "sep2");
    // "ANCHOR1" is also listed in obsoleteGuidanceOf, for the NAME attribute this dialog can
    // write.
    r.item(m, "Anchor",      QT_TRANSLATE_NOOP("TagMenus", "&Anchor..."),        "", dialog("ANCHOR1"));
    r.item(m, "mnuEmbedded", QT_TRANSLATE_NOOP("TagMenus", "&Embedded Item..."), "", dialog("EMBED"));
    r.menu(m, "mnuForm", QT_TRANSLATE_NOOP("TagMenus", "&Form"));
    r.item(m, "Hypertext",   QT_TRANSLATE_NOOP("TagMenus", "H&ypertext..."),     "", dialog("LINKTEXT"));
    r.item(m, "Graphics",    QT_TRANSLATE_NOOP("TagMenus", "&Inline Image..."),  "", dialog("LINKGRPH"));
    r.menu(m, "List", QT_TRANSLATE_NOOP("TagMenus", "&Lists"));
    r.menu(m, "mnuTable", QT_TRANSLATE_NOOP("TagMenus", "&Table"));
    r.sep(m, "sep4");
    r.item(m, "mnuDate",     QT_TRANSLATE_NOOP("TagMenus", "&Date and Time"),    "", dateAndTime());

    // Elements with an end tag are wrapped around; BASE, ISINDEX, LINK and NEXTID have none and
    // are inserted alone.
    m = "HeadElements";
    r.item(m, "mnuBanner", QT_TRANSLATE_NOOP("TagMenus", "&Banner"),  "", wrap("<BANNER>", "</BANNER>"));
    r.item(m, "BASE",      QT_TRANSLATE_NOOP("TagMenus", "B&ase"),    "", insertAndFocus("<BASE>"));
    r.item(m, "BODY",      QT_TRANSLATE_NOOP("TagMenus", "Bo&dy"),    "", wrap("<BODY>", "</BODY>"));
    r.item(m, "head",      QT_TRANSLATE_NOOP("TagMenus", "&Head"),    "", wrap("<HEAD>", "</HEAD>"));
    r.item(m, "HTML",      QT_TRANSLATE_NOOP("TagMenus", "HT&ML"),    "", wrap("<HTML>", "</HTML>"));
    r.item(m, "ISINDEX",   QT_TRANSLATE_NOOP("TagMenus", "&IsIndex"), "", insertAndFocus("<ISINDEX>"));
    r.item(m, "LINK",      QT_TRANSLATE_NOOP("TagMenus", "&Link"),    "", insertAndFocus("<LINK>"));
    r.item(m, "NEXTID",    QT_TRANSLATE_NOOP("TagMenus", "&Nextid"),  "", insertAndFocus("<NEXTID>"));
    r.item(m, "TITLE",     QT_TRANSLATE_NOOP("TagMenus", "&Title"),   "", wrap("<TITLE>", "</TITLE>"));

    m = "ParaTextElements";
    r.menu(m, "Headings", QT_TRANSLATE_NOOP("TagMenus", "Hea&dings"));
    // For n = 3 this adds "heading_3" with the caption "<H&3>" and the key "Shift+F3", writing H3
    // tags; 5 is the length of the end tag. The "&" before the digit makes the digit the menu's
    // access key.
    for (int n = 1; n <= 6; ++n)
        r.item("Headings", element("heading", n), "<H&" + QString::number(n) + ">",
               "Shift+F" + QString::number(n), wrapInline("<H" + num(n) + ">", "</H" + num(n) + ">", 5));
    r.item(m, "Address",    QT_TRANSLATE_NOOP("TagMenus", "&Address - <ADDRESS>"),          "", wrap("<ADDRESS>", "</ADDRESS>"));
    r.menu(m, "mnuAlignP",  QT_TRANSLATE_NOOP("TagMenus", "Align&ed Paragraph - <P ALIGN=>"));
    r.item("mnuAlignP", "mnuPCenter", QT_TRANSLATE_NOOP("TagMenus", "&Center"), "", wrapInline("<P ALIGN=Center>", "</P>", 4));
    r.item("mnuAlignP", "mnuPLeft",   QT_TRANSLATE_NOOP("TagMenus", "&Left"),   "", wrapInline("<P ALIGN=Left>", "</P>", 4));
    // This row alone passes a start text for use over a selection. It differs from the usual one
    // in letter case, which HTML ignores in attribute names.
    r.item("mnuAlignP", "mnuPRight",  QT_TRANSLATE_NOOP("TagMenus", "&Right"),  "", wrapInline("<P ALIGN=Right>", "</P>", 4, "<P Align=Right>"));
    r.item(m, "Blockquote", QT_TRANSLATE_NOOP("TagMenus", "Block&quote - <BLOCKQUOTE>"),    "", wrap("<BLOCKQUOTE>", "</BLOCKQUOTE>"));
    r.item(m, "mnuByline",  QT_TRANSLATE_NOOP("TagMenus", "B&yline - <BYLINE>"),            "", wrap("<BYLINE>", "</BYLINE>"));
    r.item(m, "Comment",    QT_TRANSLATE_NOOP("TagMenus", "&Comment - <!-- -->"),           "", wrap("<!--", "-->"));
    r.item(m, "HR",         QT_TRANSLATE_NOOP("TagMenus", "&Horizontal Rule - <HR>"), "Ctrl+H", insert("<HR>"));
    r.item(m, "mnuBR",      QT_TRANSLATE_NOOP("TagMenus", "Line &Break - <BR>"),      "Ctrl+K", insertAndFocus("<BR>"));
    r.item(m, "Listing",    QT_TRANSLATE_NOOP("TagMenus", "&Listing - <LISTING>"),          "", wrap("<LISTING>", "</LISTING>"));
    r.item(m, "mnuLit",     QT_TRANSLATE_NOOP("TagMenus", "Li&teral - <LIT>"),              "", wrap("<LIT>", "</LIT>"));
    r.item(m, "P",          QT_TRANSLATE_NOOP("TagMenus", "&Paragraph - <P>"),        "Ctrl+P", wrap("<P>", "</P>"));
    r.item(m, "Plaintext",  QT_TRANSLATE_NOOP("TagMenus", "Plai&ntext - <PLAINTEXT>"),      "", wrap("<PLAINTEXT>", "</PLAINTEXT>"));
    r.item(m, "Pre",        QT_TRANSLATE_NOOP("TagMenus", "P&reformatted Text - <PRE>"),    "", wrap("<PRE>", "</PRE>"));
    r.menu(m, "mnuTab",     QT_TRANSLATE_NOOP("TagMenus", "T&ab - <TAB>"));
    // Backing off 2 steps over the closing quote and the ">" to land between the quotes.
    r.item("mnuTab", "mnuTabID", QT_TRANSLATE_NOOP("TagMenus", "&ID"), "", insertAndBackOff(2, "<TAB ID=\"\">"));
    r.menu("mnuTab", "mnuTabIndent", QT_TRANSLATE_NOOP("TagMenus", "I&ndent"));
    {
        // The tenth caption puts its access key on the 0, because "&10" would share the 1 with the
        // first. The array counts from 0 and the rows from 1: n = 10 takes kCaptions[9] and gives
        // "mnuIndentnum_10" and an indent of 10.
        static constexpr std::array<const char*, 10> kCaptions = {
            "&1", "&2", "&3", "&4", "&5", "&6", "&7", "&8", "&9", "1&0"};
        for (int n = 1; n <= 10; ++n)
            r.item("mnuTabIndent", element("mnuIndentnum", n), kCaptions[n - 1], "",
                   insertAndFocus("<TAB INDENT=" + num(n) + ">"));
    }
    // Added after the ten indent rows, yet it still follows the Indent submenu directly in the
    // menu, as those rows have another parent.
    r.item("mnuTab", "mnuIndentTo", QT_TRANSLATE_NOOP("TagMenus", "&To"), "", insertAndBackOff(2, "<TAB TO=\"\">"));

    m = "mnuLogicFont";
    r.item(m, "mnuAbbrev",      QT_TRANSLATE_NOOP("TagMenus", "&Abbreviation - <ABBREV>"),   "", wrap("<ABBREV>", "</ABBREV>"));
    r.item(m, "mnuAcronym",     QT_TRANSLATE_NOOP("TagMenus", "Acron&ym - <ACRONYM>"),       "", wrap("<ACRONYM>", "</ACRONYM>"));
    r.item(m, "mnuArg",         QT_TRANSLATE_NOOP("TagMenus", "Ar&gument - <ARG>"),          "", wrap("<ARG>", "</ARG>"));
    r.item(m, "mnuAuthor",      QT_TRANSLATE_NOOP("TagMenus", "A&uthor - <AU>"),             "", wrap("<AU>", "</AU>"));
    r.item(m, "CITE",           QT_TRANSLATE_NOOP("TagMenus", "C&itation - <CITE>"),         "", wrap("<CITE>", "</CITE>"));
    r.item(m, "mnuCode",        QT_TRANSLATE_NOOP("TagMenus", "&Code - <CODE>"),             "", wrap("<CODE>", "</CODE>"));
    r.item(m, "mnuCredit",      QT_TRANSLATE_NOOP("TagMenus", "C&redit - <CREDIT>"),         "", wrap("<CREDIT>", "</CREDIT>"));
    r.item(m, "DFN",            QT_TRANSLATE_NOOP("TagMenus", "D&efining Instance - <DFN>"), "", wrap("<DFN>", "</DFN>"));
    r.item(m, "mnuDeleteText",  QT_TRANSLATE_NOOP("TagMenus", "&Deleted Text - <DEL>"),      "", wrap("<DEL>", "</DEL>"));
    r.item(m, "mnuEmphasis",    QT_TRANSLATE_NOOP("TagMenus", "E&mphasis - <EM>"),           "", wrap("<EM>", "</EM>"));
    r.item(m, "mnuFootNote",    QT_TRANSLATE_NOOP("TagMenus", "&Footnote - <FN>"),           "", wrap("<FN>", "</FN>"));
    r.item(m, "mnuInlineQuote", QT_TRANSLATE_NOOP("TagMenus", "Inline &Quote - <Q>"),        "", wrap("<Q>", "</Q>"));
    r.item(m, "mnuInsertText",  QT_TRANSLATE_NOOP("TagMenus", "&Inserted Text - <INS>"),     "", wrap("<INS>", "</INS>"));
    r.item(m, "mnuKBD",         QT_TRANSLATE_NOOP("TagMenus", "&Keyboard - <KBD>"),          "", wrap("<KBD>", "</KBD>"));
    r.menu(m, "mnuNote",        QT_TRANSLATE_NOOP("TagMenus", "&Note - <NOTE CLASS=>"));
    {
        // Each pair is the caption and the class written into the tag: n = 1 gives
        // "mnuNoteClass_1" and CLASS=CAUTION. A row added here needs the array size and the loop's
        // upper limit raised as well.
        static constexpr std::array<std::pair<const char*, const char*>, 3> kClasses = {
            {{"&Caution", "CAUTION"}, {"&Note", "NOTE"}, {"&Warning", "WARNING"}}};
        for (int n = 1; n <= 3; ++n) {
            const auto& [caption, c] = kClasses[n - 1];
            // The first piece has to be a QByteArray for "+" to join the parts; two plain C
            // strings can't be added. 7 is the length of the end tag.
            r.item("mnuNote", element("mnuNoteClass", n), caption, "",
                   wrapInline(QByteArray("<NOTE CLASS=") + c + ">", "</NOTE>", 7));
        }
    }
    r.item(m, "mnuPerson",      QT_TRANSLATE_NOOP("TagMenus", "&Person - <PERSON>"),          "", wrap("<PERSON>", "</PERSON>"));
    r.item(m, "SAMP",           QT_TRANSLATE_NOOP("TagMenus", "&Sample - <SAMP>"),            "", wrap("<SAMP>", "</SAMP>"));
    r.item(m, "mnuStrong",      QT_TRANSLATE_NOOP("TagMenus", "Stron&g Emphasis - <STRONG>"), "", wrap("<STRONG>", "</STRONG>"));
    r.item(m, "VAR",            QT_TRANSLATE_NOOP("TagMenus", "&Variable - <VAR>"),           "", wrap("<VAR>", "</VAR>"));

    // Shortcuts are spread over several sections. Besides those here, the headings take Shift+F1
    // to Shift+F6, and Ctrl with E, H, K, L and P are used elsewhere in the table; a new one has
    // to avoid them all.
    m = "Styles";
    r.item(m, "Bold",          QT_TRANSLATE_NOOP("TagMenus", "&Bold - <B>"),             "Ctrl+B",        wrap("<B>", "</B>"));
    r.item(m, "Italic",        QT_TRANSLATE_NOOP("TagMenus", "&Italic - <I>"),           "Ctrl+I",        wrap("<I>", "</I>"));
    r.item(m, "mnuStrikethru", QT_TRANSLATE_NOOP("TagMenus", "St&rikethrough - <S>"),    "",              wrap("<S>", "</S>"));
    r.item(m, "mnuSUB",        QT_TRANSLATE_NOOP("TagMenus", "&Subscript - <SUB>"),      "Ctrl+F1",       wrap("<SUB>", "</SUB>"));
    r.item(m, "mnuSUP",        QT_TRANSLATE_NOOP("TagMenus", "Su&perscript - <SUP>"),    "Ctrl+Shift+F1", wrap("<SUP>", "</SUP>"));
    r.item(m, "TT",            QT_TRANSLATE_NOOP("TagMenus", "&Typewriter Text - <TT>"), "",              wrap("<TT>", "</TT>"));
    r.item(m, "Underline",     QT_TRANSLATE_NOOP("TagMenus", "&Underline - <U>"),        "Ctrl+U",        wrap("<U>", "</U>"));

    // These rows insert a bare attribute, meant for a tag that is already there. With no "<" in
    // front, obsoleteGuidanceOf treats them as attributes rather than as tags.
    m = "mnuAttribute";
    r.menu(m, "mnuAlignAttrib", QT_TRANSLATE_NOOP("TagMenus", "&Align"));
    {
        // The row names keep the 1 that ends their prefix, so the third entry is
        // "mnuAlignAttrib1_3" and writes ALIGN=Baseline. The access keys marked by "&" differ
        // within the list; keep it so when adding one.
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
    // Backing off 1 steps over the closing quote.
    r.item(m, "mnuAltText",       QT_TRANSLATE_NOOP("TagMenus", "A&lternate Text"), "", insertAndBackOff(1, "ALT=\"\""));
    r.item(m, "mnuBorderAttrib",  QT_TRANSLATE_NOOP("TagMenus", "&Border"),         "", insert("BORDER="));
    r.item(m, "mnuAttribClass",   QT_TRANSLATE_NOOP("TagMenus", "Cla&ss"),          "", insert("CLASS="));
    r.menu(m, "mnuClearAttrib",   QT_TRANSLATE_NOOP("TagMenus", "&Clear"));
    r.item("mnuClearAttrib", "mnuClearLeft",  QT_TRANSLATE_NOOP("TagMenus", "&Left"),  "", insert("CLEAR=Left"));
    r.item("mnuClearAttrib", "mnuClearRight", QT_TRANSLATE_NOOP("TagMenus", "&Right"), "", insert("CLEAR=Right"));
    r.item("mnuClearAttrib", "mnuClearAll",   QT_TRANSLATE_NOOP("TagMenus", "&All"),   "", insert("CLEAR=All"));
    r.menu(m, "mnuAttribDingbat", QT_TRANSLATE_NOOP("TagMenus", "&Dingbat"));
    {
        // Unlike the other groups this one is numbered from 0, so `n` is both the index and the
        // suffix: "mnuDingbatImage_0" is Audio and "mnuDingbatImage_8" is Text. The value is
        // written in quotes.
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
    // A text that ends in "=" waits for its value to be typed. ISMAP, NOSHADE and NOWRAP are flags
    // whose presence is enough, so they have no "=".
    r.item(m, "mnuHeightAttrib",  QT_TRANSLATE_NOOP("TagMenus", "&Height"),   "", insert("HEIGHT="));
    r.item(m, "mnuID",            QT_TRANSLATE_NOOP("TagMenus", "&ID"),       "", insertAndBackOff(1, "ID=\"\""));
    r.item(m, "mnuISMAPAttrib",   QT_TRANSLATE_NOOP("TagMenus", "Image&Map"), "", insert("ISMAP"));
    r.item(m, "mnuAttribLang",    QT_TRANSLATE_NOOP("TagMenus", "&Lang"),     "", insert("LANG="));
    r.item(m, "mnuNoShadeAttrib", QT_TRANSLATE_NOOP("TagMenus", "&NoShade"),  "", insert("NOSHADE"));
    r.item(m, "mnuAttribNowrap",  QT_TRANSLATE_NOOP("TagMenus", "NoWra&p"),   "", insert("NOWRAP"));
    r.item(m, "mnuSize",          QT_TRANSLATE_NOOP("TagMenus", "Si&ze"),     "", insert("SIZE="));
    r.item(m, "mnuWidthAttrib",   QT_TRANSLATE_NOOP("TagMenus", "&Width"),    "", insert("WIDTH="));

    // ATOP, ITEM, OVER and ROW stand between the parts of a formula and have no end tag, so they
    // are inserted alone; the others enclose what they apply to.
    m = "mnuMathTags";
    r.item(m, "mnuAbove",  QT_TRANSLATE_NOOP("TagMenus", "&Above - <ABOVE>"),   "", wrap("<ABOVE>", "</ABOVE>"));
    r.item(m, "mnuArray",  QT_TRANSLATE_NOOP("TagMenus", "Arra&y - <ARRAY>"),   "", wrap("<ARRAY>", "</ARRAY>"));
    r.item(m, "mnuAtop",   QT_TRANSLATE_NOOP("TagMenus", "A&top - <ATOP>"),     "", insertAndFocus("<ATOP>"));
    r.item(m, "mnuBelow",  QT_TRANSLATE_NOOP("TagMenus", "&Below - <BELOW>"),   "", wrap("<BELOW>", "</BELOW>"));
    r.item(m, "mnuBox",    QT_TRANSLATE_NOOP("TagMenus", "Bo&x - <BOX>"),       "", wrap("<BOX>", "</BOX>"));
    r.item(m, "mnuChoose", QT_TRANSLATE_NOOP("TagMenus", "&Choose - <CHOOSE>"), "", wrap("<CHOOSE>", "</CHOOSE>"));
    r.item(m, "mnuItem",   QT_TRANSLATE_NOOP("TagMenus", "&Item - <ITEM>"),     "", insertAndFocus("<ITEM>"));
    r.item(m, "mnuMath",   QT_TRANSLATE_NOOP("TagMenus", "&Math - <MATH>"),     "", wrap("<MATH>", "</MATH>"));
    r.item(m, "mnuOver",   QT_TRANSLATE_NOOP("TagMenus", "&Over- <OVER>"),      "", insertAndFocus("<OVER>"));
    r.menu(m, "mnuRoot",   QT_TRANSLATE_NOOP("TagMenus", "&Root - <ROOT>#<OF>"));
    // Starting at 2 leaves the 1 free, so "&10" can use it as its access key. For n = 3 the start
    // text is ROOT, the digit 3 and OF, and what is typed or selected comes before the ROOT end
    // tag, whose length is 7.
    for (int n = 2; n <= 10; ++n)
        r.item("mnuRoot", element("mnuRootnum", n), "&" + QString::number(n), "",
               wrapInline("<ROOT>" + num(n) + "<OF>", "</ROOT>", 7));
    r.item(m, "mnuArow",            QT_TRANSLATE_NOOP("TagMenus", "Ro&w - <ROW>"),              "", insertAndFocus("<ROW>"));
    r.item(m, "mnuSquareRoot",      QT_TRANSLATE_NOOP("TagMenus", "S&quare Root - <SQRT>"),     "", wrap("<SQRT>", "</SQRT>"));
    // The math shorthand uses the same character to open and to close. As it doesn't begin with
    // "<", obsoleteGuidanceOf looks it up as an attribute name.
    r.item(m, "mnuMathSubscript",   QT_TRANSLATE_NOOP("TagMenus", "&Subscript - _"),            "", wrap("_", "_"));
    r.item(m, "mnuMathSuperscript", QT_TRANSLATE_NOOP("TagMenus", "Su&perscript - ^"),          "", wrap("^", "^"));
    r.item(m, "mnuMathText",        QT_TRANSLATE_NOOP("TagMenus", "T&ext - <TEXT>"),            "", wrap("<TEXT>", "</TEXT>"));
    r.item(m, "mnuUprightFont",     QT_TRANSLATE_NOOP("TagMenus", "&Upright Font - <T>"),       "", wrap("<T>", "</T>"));
    r.item(m, "mnuUprightBoldFont", QT_TRANSLATE_NOOP("TagMenus", "Upright Bold &Font - <BT>"), "", wrap("<BT>", "</BT>"));

    // None of these dialogs is in the list of obsoleteGuidanceOf, so they get no guidance.
    m = "mnuChars";
    r.item(m, "mnuVowels",       QT_TRANSLATE_NOOP("TagMenus", "&Vowels..."),         "", dialog("VOWELS"));
    r.item(m, "mnuVariousChars", QT_TRANSLATE_NOOP("TagMenus", "V&arious..."),        "", dialog("VARIOUSC"));
    r.item(m, "mnuMathVarChars", QT_TRANSLATE_NOOP("TagMenus", "&Math Variables..."), "", dialog("MATHCHAR"));

    // The captions show attributes in angle brackets, but what is inserted is the bare attribute:
    // "<COLS=>" in the menu writes COLS= into the text. OPTION is a real tag and is written as
    // one.
    m = "mnuForm";
    r.item(m, "mnuFormMaker",     QT_TRANSLATE_NOOP("TagMenus", "&Form Maker..."),             "", dialog("FORMELEM"));
    r.sep(m, "sep7");
    r.item(m, "mnuFormChecked",   QT_TRANSLATE_NOOP("TagMenus", "&Checked - <CHECKED>"),       "", insert("CHECKED"));
    r.item(m, "mnuFormCols",      QT_TRANSLATE_NOOP("TagMenus", "C&olumns - <COLS=>"),         "", insert("COLS="));
    r.item(m, "mnuFormMaxlength", QT_TRANSLATE_NOOP("TagMenus", "&Maxlength - <MAXLENGTH=>"),  "", insert("MAXLENGTH="));
    r.item(m, "mnuMultiple",      QT_TRANSLATE_NOOP("TagMenus", "M&ultiple - <MULTIPLE>"),     "", insert("MULTIPLE"));
    r.item(m, "mnuFormName",      QT_TRANSLATE_NOOP("TagMenus", "&Name - <NAME=>"),            "", insert("NAME="));
    r.item(m, "mnuFormObject",    QT_TRANSLATE_NOOP("TagMenus", "O&ption - <OPTION>"),         "", insert("<OPTION>"));
    r.item(m, "mnuFormRows",      QT_TRANSLATE_NOOP("TagMenus", "&Rows - <ROWS=>"),            "", insert("ROWS="));
    r.item(m, "mnuFormSelected",  QT_TRANSLATE_NOOP("TagMenus", "Se&lected - <SELECTED>"),     "", insert("SELECTED"));
    r.item(m, "mnuFormSize",      QT_TRANSLATE_NOOP("TagMenus", "Si&ze - <SIZE=>"),            "", insert("SIZE="));
    r.item(m, "mnuFormSrc",       QT_TRANSLATE_NOOP("TagMenus", "&Source - <SRC=>"),           "", insertAndBackOff(1, "SRC=\"\""));
    r.menu(m, "mnuFormType",      QT_TRANSLATE_NOOP("TagMenus", "&Type"));
    {
        // A name of its own for the nested submenu keeps `m` at "mnuForm", which the Value row
        // after this block still needs.
        const QString t = "mnuFormType";
        r.item(t, "mnuTypeChecked",  QT_TRANSLATE_NOOP("TagMenus", "&Checked"),  "", insert("<INPUT TYPE=CHECKED>"));
        r.item(t, "mnuTypeHidden",   QT_TRANSLATE_NOOP("TagMenus", "&Hidden"),   "", insert("<INPUT TYPE=HIDDEN>"));
        r.item(t, "mnuTypeImage",    QT_TRANSLATE_NOOP("TagMenus", "&Image"),    "", insert("<INPUT TYPE=IMAGE>"));
        r.item(t, "mnuTypePassword", QT_TRANSLATE_NOOP("TagMenus", "&Password"), "", insert("<INPUT TYPE=PASSWORD>"));
        r.item(t, "mnuTypeRadio",    QT_TRANSLATE_NOOP("TagMenus", "&Radio"),    "", insert("<INPUT TYPE=RADIO>"));
        r.item(t, "mnuTypeReset",    QT_TRANSLATE_NOOP("TagMenus", "R&eset"),    "", insert("<INPUT TYPE=RESET>"));
        // The text is a start tag, CR LF and an end tag. Backing off the 9 characters of the end
        // tag lands at the start of the second line, where the options go.
        r.item(t, "mnuTypeSelect",   QT_TRANSLATE_NOOP("TagMenus", "&Select"),   "", insertFocusAndBackOff(9, "<SELECT>\r\n</SELECT>"));
        r.item(t, "mnuTypeSubmit",   QT_TRANSLATE_NOOP("TagMenus", "S&ubmit"),   "", insert("<INPUT TYPE=SUBMIT>"));
        r.item(t, "mnuTypeText",     QT_TRANSLATE_NOOP("TagMenus", "&Text"),     "", insert("<INPUT TYPE=TEXT>"));
        r.item(t, "mnuTypeTextarea", QT_TRANSLATE_NOOP("TagMenus", "Text&area"), "", insert("<TEXTAREA>\r\n</TEXTAREA>"));
    }
    r.item(m, "mnuFormValue",     QT_TRANSLATE_NOOP("TagMenus", "&Value - <VALUE=>"),          "", insertAndBackOff(1, "VALUE=\"\""));

    // Of these dialogs DIRECTRY is the one with guidance, since it writes the DIR element.
    m = "List";
    r.item(m, "BulletList",    QT_TRANSLATE_NOOP("TagMenus", "&Bulleted List..."),    "", dialog("BULLETED"));
    r.item(m, "DescriptList",  QT_TRANSLATE_NOOP("TagMenus", "&Descriptive List..."), "", dialog("DESCRIPT"));
    r.item(m, "DirectoryList", QT_TRANSLATE_NOOP("TagMenus", "Directory &List..."),   "", dialog("DIRECTRY"));
    r.item(m, "InteractList",  QT_TRANSLATE_NOOP("TagMenus", "&Interactive Menu..."), "", dialog("INTERACT"));
    r.item(m, "NumList",       QT_TRANSLATE_NOOP("TagMenus", "&Numbered List..."),    "", dialog("NUMBERED"));
    r.sep(m, "sep8");
    // HTML lets the end tag of LI be left out, so the start tag alone is enough; TagMatcher relies
    // on the same rule when it pairs tags.
    r.item(m, "mnuListItem",   QT_TRANSLATE_NOOP("TagMenus", "Li&st Item - <LI>"), "Ctrl+L", insertAndFocus("<LI>"));

    // Attributes are inserted bare, as in the attribute menu, while cells, rows and the caption
    // are wrapped. The Table Maker row is the one that passes a notice to its dialog.
    m = "mnuTable";
    r.item(m, "mnuTableMaker",       QT_TRANSLATE_NOOP("TagMenus", "&Table Maker..."),                 "", dialog("TABLESIZ", kTableMakerNotice));
    r.sep(m, "sep6");
    r.item(m, "mnuTableBorder",      QT_TRANSLATE_NOOP("TagMenus", "&Border - <BORDER>"),              "", insert("BORDER"));
    r.item(m, "mnuTableCaption",     QT_TRANSLATE_NOOP("TagMenus", "&Caption - <CAPTION>"),            "", wrapInline("<CAPTION>", "</CAPTION>", 10));
    r.item(m, "mnuTableCellPad",     QT_TRANSLATE_NOOP("TagMenus", "Cell &Padding - <CELLPADDING=>"),  "", insert("CELLPADDING="));
    r.item(m, "mnuTableCellSpacing", QT_TRANSLATE_NOOP("TagMenus", "Cell &Spacing - <CELLSPACING=>"),  "", insert("CELLSPACING="));
    r.item(m, "mnuTableColspan",     QT_TRANSLATE_NOOP("TagMenus", "C&olumn Span - <COLSPAN=>"),       "", insert("COLSPAN="));
    r.item(m, "mnuTableData",        QT_TRANSLATE_NOOP("TagMenus", "&Data - <TD>"),                    "", wrapInline("<TD>", "</TD>", 5));
    r.item(m, "mnuTableHeader",      QT_TRANSLATE_NOOP("TagMenus", "&Header - <TH>"),                  "", wrapInline("<TH>", "</TH>", 5));
    // The caption shows a blank between the quotes, but the inserted text has none; backing off 1
    // lands between them.
    r.item(m, "mnuTableHeight",      QT_TRANSLATE_NOOP("TagMenus", "Hei&ght - <HEIGHT=\" \">"),        "", insertAndBackOff(1, "HEIGHT=\"\""));
    r.item(m, "mnuTableRow",         QT_TRANSLATE_NOOP("TagMenus", "&Row - <TR>"),                     "", wrapInline("<TR>", "</TR>", 5));
    r.item(m, "mnuTableRowspan",     QT_TRANSLATE_NOOP("TagMenus", "Ro&w Span - <ROWSPAN=>"),          "", insert("ROWSPAN="));
    r.item(m, "mnuTableWidth",       QT_TRANSLATE_NOOP("TagMenus", "&Width - <WIDTH=\" \">"),          "", insertAndBackOff(1, "WIDTH=\"\""));
}

// The second top-level menu, built the same way: first its direct children, then the contents of
// its submenus. Its rows share one set of names with the Insert menu, so a name used there must
// not come again here.
void addNetscapeMenu(Rows& r)
{
    QString m = kNetscapeMenuName;
    r.menu({}, m, QT_TRANSLATE_NOOP("TagMenus", "&HTML Extensions"));
    r.item(m, "mnuBackBGcolor", QT_TRANSLATE_NOOP("TagMenus", "Background/BGc&olor - <BODY BACKGR..."), "", dialog("BGCOLOR"));
    r.menu(m, "mnuBaseFont",    QT_TRANSLATE_NOOP("TagMenus", "B&aseFont - <BASEFONT SIZE=>"));
    r.item(m, "mnuBlink",       QT_TRANSLATE_NOOP("TagMenus", "B&link - <BLINK>"),                "",       wrap("<BLINK>", "</BLINK>"));
    r.item(m, "mnuCenter",      QT_TRANSLATE_NOOP("TagMenus", "&Center - <CENTER>"),              "Ctrl+E", wrap("<CENTER>", "</CENTER>"));
    r.menu(m, "FONTSIZEscape",  QT_TRANSLATE_NOOP("TagMenus", "&Font Size - <FONT SIZE>"));
    r.item(m, "mnuFrames",      QT_TRANSLATE_NOOP("TagMenus", "Frames"),                          "", disabled());
    r.item(m, "mnuNSHR",        QT_TRANSLATE_NOOP("TagMenus", "&Horizontal Rule - <HR>..."),      "", dialog("HR"));
    r.menu(m, "mnuLineBreak",   QT_TRANSLATE_NOOP("TagMenus", "Line &Break - <BR>"));
    r.item(m, "mnuMailto",      QT_TRANSLATE_NOOP("TagMenus", "&MailTo - <MAILTO>..."),           "", dialog("MAILTO"));
    r.item(m, "mnuNoBreak",     QT_TRANSLATE_NOOP("TagMenus", "&No Break - <NOBR>"),              "", wrap("<NOBR>", "</NOBR>"));
    r.item(m, "mnuUsemap",      QT_TRANSLATE_NOOP("TagMenus", "&UseMap - Client SIde image Map"), "", dialog("USEMAP"));
    r.item(m, "mnuWordBreak",   QT_TRANSLATE_NOOP("TagMenus", "&Word Break - <WBR>"),             "", insert("<WBR>"));
    r.sep(m, "sep14");
    r.menu(m, "mnuIEtags",      QT_TRANSLATE_NOOP("TagMenus", "&Internet Explorer Tags"));
    r.sep(m, "sep15");
    r.menu(m, "mnuJavaTags",    QT_TRANSLATE_NOOP("TagMenus", "&Java Tags"));

    // The loops name their parents directly and leave `m` alone. BASEFONT has no end tag and is
    // inserted; FONT encloses text, so it is wrapped and backs off the 7 characters of its end
    // tag. Both cover the sizes 1 to 7 that HTML defines.
    for (int n = 1; n <= 7; ++n)
        r.item("mnuBaseFont", element("mnuBfont", n), "&" + QString::number(n), "",
               insertAndFocus("<BASEFONT SIZE=" + num(n) + ">"));

    for (int n = 1; n <= 7; ++n)
        r.item("FONTSIZEscape", element("nsfont", n), "&" + QString::number(n), "",
               wrapInline("<FONT SIZE=" + num(n) + ">", "</FONT>", 7));

    // Here CLEAR is part of a whole BR tag, so obsoleteGuidanceOf looks it up for that element.
    // The CLEAR rows of the Insert menu hold the attribute alone and are looked up without one.
    m = "mnuLineBreak";
    r.item(m, "mnuClearLeftBR",  QT_TRANSLATE_NOOP("TagMenus", "Clear = &left"),  "", insertAndFocus("<BR CLEAR=left>"));
    r.item(m, "mnuClearRightBR", QT_TRANSLATE_NOOP("TagMenus", "Clear = &right"), "", insertAndFocus("<BR CLEAR=right>"));
    r.item(m, "mnuClearAllBR",   QT_TRANSLATE_NOOP("TagMenus", "Clear = &all"),   "", insertAndFocus("<BR CLEAR=all>"));

    // All three dialogs write an element that is obsolete as a whole and are listed in
    // obsoleteGuidanceOf.
    m = "mnuIEtags";
    r.item(m, "mnuBGSound", QT_TRANSLATE_NOOP("TagMenus", "&BGSound..."), "", dialog("BGSOUND"));
    r.item(m, "mnuIEFont",  QT_TRANSLATE_NOOP("TagMenus", "&Font..."),    "", dialog("FONT"));
    r.item(m, "mnuMarquee", QT_TRANSLATE_NOOP("TagMenus", "&Marquee..."), "", dialog("MARQUEE"));

    m = "mnuJavaTags";
    r.item(m, "mnuJavaAnim",   QT_TRANSLATE_NOOP("TagMenus", "&Animation Maker..."),         "", disabled());
    r.sep(m, "sep16");
    r.item(m, "mnuJavaApplet", QT_TRANSLATE_NOOP("TagMenus", "Apple&t - <APPLET>..."),       "", dialog("APPLET"));
    r.item(m, "mnuJavaParam",  QT_TRANSLATE_NOOP("TagMenus", "&Parameter - <PARAM>..."),     "", dialog("PARAMETR"));
}
// clang-format on

std::vector<TagMenuRow> buildTable()
{
    // The order of the calls is the order of the two top-level menus.
    Rows r;
    addInsertMenu(r);
    addNetscapeMenu(r);
    return r.take();
}

}  // namespace

// Built on the first call and kept until the program ends. The table never changes afterwards, so
// references to it and pointers to its rows stay valid.
const std::vector<TagMenuRow>& tagMenuTable()
{
    static const std::vector<TagMenuRow> table = buildTable();
    return table;
}

// What to tell the user about a row that writes obsolete markup, or an empty string when there is
// nothing to tell. A dialog's markup isn't in the row, so dialogs are looked up by key; for the
// other forms the text of the action is examined, first as a bare attribute, then as a tag.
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
    // A null attribute means that the element itself is obsolete; for the anchor it is NAME, while
    // A stays in use. The lookups below are dereferenced without a test, so an entry may be added
    // only if ObsoleteMarkup knows its element or attribute.
    static constexpr std::array<DialogWrites, 6> kDialogs = {{
        {"BGSOUND", "BGSOUND", nullptr},
        {"FONT", "FONT", nullptr},
        {"MARQUEE", "MARQUEE", nullptr},
        {"APPLET", "APPLET", nullptr},
        {"DIRECTRY", "DIR", nullptr},
        {"ANCHOR1", "A", "NAME"},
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
    // Date and time and the disabled rows have no text and end here. For wrapped rows this is the
    // start part, so end tags are never looked at.
    const QByteArray text = action.text.trimmed();
    if (text.isEmpty())
        return {};
    // "CLEAR=Left" is cut at the "=" to CLEAR; a flag such as ISMAP has none and is taken whole.
    if (!text.startsWith('<')) {
        // An attribute on its own, for whichever tag the caret is in.
        const QByteArray name = text.left(text.indexOf('=') < 0 ? text.size() : text.indexOf('='));
        // The empty element name says that the tag is not known, as the row may be used in any.
        const ObsoleteAttribute* attribute = findObsoleteAttribute({}, name);
        return attribute ? attributeGuidance(*attribute) : QString();
    }
    const std::vector<ScannedTag> tags = scanStartTags(text);
    if (tags.empty())
        return {};
    // Only the first tag counts: a root row holds ROOT and OF, and is judged by ROOT.
    const ScannedTag& tag = tags.front();
    // The element is checked before its attributes, so FONT SIZE=3 gets the advice for FONT and
    // not one for SIZE. With an element that is still in use, the first obsolete attribute in
    // written order decides.
    if (const ObsoleteElement* element = findObsoleteElement(tag.name))
        return obsoleteGuidance(element->replacement);
    for (const ScannedAttribute& a : tag.attributes) {
        if (const ObsoleteAttribute* attribute = findObsoleteAttribute(tag.name, a.name))
            return attributeGuidance(*attribute);
    }
    return {};
}

// Compares names exactly, letter case included: "head" is found, "HEAD" is not. Submenus and
// separators are found as well as actions. Of two rows with one name the first is returned, and
// null when there is none. The pointer is into the shared table, so the caller must not delete it.
const TagMenuRow* findTagMenuRow(const QString& name)
{
    for (const TagMenuRow& row : tagMenuTable()) {
        if (row.name == name)
            return &row;
    }
    return nullptr;
}

}  // namespace orr::document
