// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/TagMenus.h"

#include "FakeTextSelection.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QtTest>

using namespace orr::document;
using orr::test::FakeTextSelection;

namespace {

// Every command runs on two fixtures: the caret between "a" and "b", and
// "XY" selected between them.
const QByteArray kBefore = "a";
// A neighbour on each side of the insertion point makes a command fail its row if it removes or
// overwrites text outside the selection.
const QByteArray kAfter = "b";
// Two bytes long, so the selected fixture is aXYb with the selection starting at offset 1 and the
// character behind it at offset 3.
const QByteArray kSelected = "XY";

// What one menu command leaves behind, typed from the menu descriptions
// rather than taken from the menu table.
struct Expected {
    // Object name of the menu action. It is the key for looking the command up and also forms the
    // test row's tag, so it must match the menu exactly.
    QString name;
    // The whole document after the command ran with only a caret in ab, including the neighbours a
    // and b, not just the inserted part.
    QByteArray withoutSelection;
    // Byte offset from the start of the document, so the leading a already counts as 1.
    qint64 caretWithoutSelection;
    QByteArray withSelection;
    // Differs from the caret without a selection only for wrapping commands, where the caret lands
    // behind the end tag instead of between the tags.
    qint64 caretWithSelection;
    // Whether the command must hand the keyboard focus to the document. One value serves both
    // fixtures, because the presence of a selection does not change it.
    bool focus;
};

// Describes a command that puts t in place of the selection, or at the caret if nothing is
// selected, and then leaves the caret k bytes before the end of t. Replacing XY and inserting at
// the bare caret end in the same document, so one text and one caret fill both halves. For
// mnuTabID, t has 11 bytes and k is 2, so the caret is 1 + 11 - 2 = 10, between the two quotes.
Expected backOff(const char* name, const QByteArray& t, qint64 k, bool focus)
{
    const QByteArray text = kBefore + t + kAfter;
    // Counted from the end of t and not of the document, so kAfter is left out. With k at 0 the
    // caret sits directly between t and b.
    const qint64 caret = kBefore.size() + t.size() - k;
    return {name, text, caret, text, caret, focus};
}

// Plain insertion: the caret ends behind the text (k is 0) and the document is not given the
// focus.
Expected insert(const char* name, const QByteArray& t)
{
    return backOff(name, t, 0, false);
}
// Same text and caret as insert, but the command must also give the focus to the document.
// Choosing the wrong one of the two makes the focus comparison in commands() fail for both
// fixtures.
Expected insertFocus(const char* name, const QByteArray& t)
{
    return backOff(name, t, 0, true);
}

// Wrap and Wrap inline: the caret between the tags, or after the end tag.
Expected wrap(const char* name, const QByteArray& s, const QByteArray& e, const QByteArray& sOverSelection = {})
{
    // An empty sOverSelection means the start tag is the same in both cases. Only mnuPRight passes
    // its own, because it writes Align instead of ALIGN when text is selected.
    const QByteArray sw = sOverSelection.isEmpty() ? s : sOverSelection;
    // With Bold, the caret-only document has the caret at 1 + 3 = 4, between the tags, ready for
    // typing. Over the selection it is 1 + 3 + 2 + 4 = 10, behind the end tag, because the content
    // is already there. Every wrapping command gives the focus.
    return {name,
            kBefore + s + e + kAfter,
            kBefore.size() + s.size(),
            kBefore + sw + kSelected + e + kAfter,
            kBefore.size() + sw.size() + kSelected.size() + e.size(),
            true};
}

// The reference list for two tests: commands_data turns each entry into two rows, and
// everyEnabledCommandIsListed compares the names with the real menus. A new enabled command
// therefore needs an entry here, and a removed one must leave. Names must be unique; the order has
// no effect on the result and just follows the menus for easier reading.
QList<Expected> everyCommand()
{
    return {
        // Insert HTML, top level
        insert("mnuDate", "March 05, 1997   9:07 AM"),
        // Structure Tags
        wrap("mnuBanner", "<BANNER>", "</BANNER>"),
        insertFocus("BASE", "<BASE>"),
        wrap("BODY", "<BODY>", "</BODY>"),
        wrap("head", "<HEAD>", "</HEAD>"),
        wrap("HTML", "<HTML>", "</HTML>"),
        insertFocus("ISINDEX", "<ISINDEX>"),
        insertFocus("LINK", "<LINK>"),
        insertFocus("NEXTID", "<NEXTID>"),
        wrap("TITLE", "<TITLE>", "</TITLE>"),
        // Paragraph/Text Element Tags
        wrap("heading_1", "<H1>", "</H1>"),
        wrap("heading_2", "<H2>", "</H2>"),
        wrap("heading_3", "<H3>", "</H3>"),
        wrap("heading_4", "<H4>", "</H4>"),
        wrap("heading_5", "<H5>", "</H5>"),
        wrap("heading_6", "<H6>", "</H6>"),
        wrap("Address", "<ADDRESS>", "</ADDRESS>"),
        wrap("mnuPCenter", "<P ALIGN=Center>", "</P>"),
        wrap("mnuPLeft", "<P ALIGN=Left>", "</P>"),
        wrap("mnuPRight", "<P ALIGN=Right>", "</P>", "<P Align=Right>"),
        wrap("Blockquote", "<BLOCKQUOTE>", "</BLOCKQUOTE>"),
        wrap("mnuByline", "<BYLINE>", "</BYLINE>"),
        wrap("Comment", "<!--", "-->"),
        insert("HR", "<HR>"),
        insertFocus("mnuBR", "<BR>"),
        wrap("Listing", "<LISTING>", "</LISTING>"),
        wrap("mnuLit", "<LIT>", "</LIT>"),
        wrap("P", "<P>", "</P>"),
        wrap("Plaintext", "<PLAINTEXT>", "</PLAINTEXT>"),
        wrap("Pre", "<PRE>", "</PRE>"),
        backOff("mnuTabID", "<TAB ID=\"\">", 2, false),
        insertFocus("mnuIndentnum_1", "<TAB INDENT=1>"),
        insertFocus("mnuIndentnum_2", "<TAB INDENT=2>"),
        insertFocus("mnuIndentnum_3", "<TAB INDENT=3>"),
        insertFocus("mnuIndentnum_4", "<TAB INDENT=4>"),
        insertFocus("mnuIndentnum_5", "<TAB INDENT=5>"),
        insertFocus("mnuIndentnum_6", "<TAB INDENT=6>"),
        insertFocus("mnuIndentnum_7", "<TAB INDENT=7>"),
        insertFocus("mnuIndentnum_8", "<TAB INDENT=8>"),
        insertFocus("mnuIndentnum_9", "<TAB INDENT=9>"),
        insertFocus("mnuIndentnum_10", "<TAB INDENT=10>"),
        backOff("mnuIndentTo", "<TAB TO=\"\">", 2, false),
        // Logical Style Tags
        wrap("mnuAbbrev", "<ABBREV>", "</ABBREV>"),
        wrap("mnuAcronym", "<ACRONYM>", "</ACRONYM>"),
        wrap("mnuArg", "<ARG>", "</ARG>"),
        wrap("mnuAuthor", "<AU>", "</AU>"),
        wrap("CITE", "<CITE>", "</CITE>"),
        wrap("mnuCode", "<CODE>", "</CODE>"),
        wrap("mnuCredit", "<CREDIT>", "</CREDIT>"),
        wrap("DFN", "<DFN>", "</DFN>"),
        wrap("mnuDeleteText", "<DEL>", "</DEL>"),
        wrap("mnuEmphasis", "<EM>", "</EM>"),
        wrap("mnuFootNote", "<FN>", "</FN>"),
        wrap("mnuInlineQuote", "<Q>", "</Q>"),
        wrap("mnuInsertText", "<INS>", "</INS>"),
        wrap("mnuKBD", "<KBD>", "</KBD>"),
        wrap("mnuNoteClass_1", "<NOTE CLASS=CAUTION>", "</NOTE>"),
        wrap("mnuNoteClass_2", "<NOTE CLASS=NOTE>", "</NOTE>"),
        wrap("mnuNoteClass_3", "<NOTE CLASS=WARNING>", "</NOTE>"),
        wrap("mnuPerson", "<PERSON>", "</PERSON>"),
        wrap("SAMP", "<SAMP>", "</SAMP>"),
        wrap("mnuStrong", "<STRONG>", "</STRONG>"),
        wrap("VAR", "<VAR>", "</VAR>"),
        // Physical Style Tags
        wrap("Bold", "<B>", "</B>"),
        wrap("Italic", "<I>", "</I>"),
        wrap("mnuStrikethru", "<S>", "</S>"),
        wrap("mnuSUB", "<SUB>", "</SUB>"),
        wrap("mnuSUP", "<SUP>", "</SUP>"),
        wrap("TT", "<TT>", "</TT>"),
        wrap("Underline", "<U>", "</U>"),
        // Attributes
        insertFocus("mnuAlignAttrib1_1", "ALIGN=Absbottom"),
        insertFocus("mnuAlignAttrib1_2", "ALIGN=Absmiddle"),
        insertFocus("mnuAlignAttrib1_3", "ALIGN=Baseline"),
        insertFocus("mnuAlignAttrib1_4", "ALIGN=Bottom"),
        insertFocus("mnuAlignAttrib1_5", "ALIGN=Center"),
        insertFocus("mnuAlignAttrib1_6", "ALIGN=Justify"),
        insertFocus("mnuAlignAttrib1_7", "ALIGN=Left"),
        insertFocus("mnuAlignAttrib1_8", "ALIGN=Middle"),
        insertFocus("mnuAlignAttrib1_9", "ALIGN=Right"),
        insertFocus("mnuAlignAttrib1_10", "ALIGN=TextTop"),
        insertFocus("mnuAlignAttrib1_11", "ALIGN=Top"),
        backOff("mnuAltText", "ALT=\"\"", 1, false),
        insert("mnuBorderAttrib", "BORDER="),
        insert("mnuAttribClass", "CLASS="),
        insert("mnuClearLeft", "CLEAR=Left"),
        insert("mnuClearRight", "CLEAR=Right"),
        insert("mnuClearAll", "CLEAR=All"),
        insertFocus("mnuDingbatImage_0", "DINGBAT=\"Audio\""),
        insertFocus("mnuDingbatImage_1", "DINGBAT=\"Disk\""),
        insertFocus("mnuDingbatImage_2", "DINGBAT=\"Drive\""),
        insertFocus("mnuDingbatImage_3", "DINGBAT=\"Folder\""),
        insertFocus("mnuDingbatImage_4", "DINGBAT=\"Form\""),
        insertFocus("mnuDingbatImage_5", "DINGBAT=\"Home\""),
        insertFocus("mnuDingbatImage_6", "DINGBAT=\"Next\""),
        insertFocus("mnuDingbatImage_7", "DINGBAT=\"Previous\""),
        insertFocus("mnuDingbatImage_8", "DINGBAT=\"Text\""),
        insert("mnuHeightAttrib", "HEIGHT="),
        backOff("mnuID", "ID=\"\"", 1, false),
        insert("mnuISMAPAttrib", "ISMAP"),
        insert("mnuAttribLang", "LANG="),
        insert("mnuNoShadeAttrib", "NOSHADE"),
        insert("mnuAttribNowrap", "NOWRAP"),
        insert("mnuSize", "SIZE="),
        insert("mnuWidthAttrib", "WIDTH="),
        // Math Tags
        wrap("mnuAbove", "<ABOVE>", "</ABOVE>"),
        wrap("mnuArray", "<ARRAY>", "</ARRAY>"),
        insertFocus("mnuAtop", "<ATOP>"),
        wrap("mnuBelow", "<BELOW>", "</BELOW>"),
        wrap("mnuBox", "<BOX>", "</BOX>"),
        wrap("mnuChoose", "<CHOOSE>", "</CHOOSE>"),
        insertFocus("mnuItem", "<ITEM>"),
        wrap("mnuMath", "<MATH>", "</MATH>"),
        insertFocus("mnuOver", "<OVER>"),
        wrap("mnuRootnum_2", "<ROOT>2<OF>", "</ROOT>"),
        wrap("mnuRootnum_3", "<ROOT>3<OF>", "</ROOT>"),
        wrap("mnuRootnum_4", "<ROOT>4<OF>", "</ROOT>"),
        wrap("mnuRootnum_5", "<ROOT>5<OF>", "</ROOT>"),
        wrap("mnuRootnum_6", "<ROOT>6<OF>", "</ROOT>"),
        wrap("mnuRootnum_7", "<ROOT>7<OF>", "</ROOT>"),
        wrap("mnuRootnum_8", "<ROOT>8<OF>", "</ROOT>"),
        wrap("mnuRootnum_9", "<ROOT>9<OF>", "</ROOT>"),
        wrap("mnuRootnum_10", "<ROOT>10<OF>", "</ROOT>"),
        insertFocus("mnuArow", "<ROW>"),
        wrap("mnuSquareRoot", "<SQRT>", "</SQRT>"),
        wrap("mnuMathSubscript", "_", "_"),
        wrap("mnuMathSuperscript", "^", "^"),
        wrap("mnuMathText", "<TEXT>", "</TEXT>"),
        wrap("mnuUprightFont", "<T>", "</T>"),
        wrap("mnuUprightBoldFont", "<BT>", "</BT>"),
        // Form
        insert("mnuFormChecked", "CHECKED"),
        insert("mnuFormCols", "COLS="),
        insert("mnuFormMaxlength", "MAXLENGTH="),
        insert("mnuMultiple", "MULTIPLE"),
        insert("mnuFormName", "NAME="),
        insert("mnuFormObject", "<OPTION>"),
        insert("mnuFormRows", "ROWS="),
        insert("mnuFormSelected", "SELECTED"),
        insert("mnuFormSize", "SIZE="),
        backOff("mnuFormSrc", "SRC=\"\"", 1, false),
        insert("mnuTypeChecked", "<INPUT TYPE=CHECKED>"),
        insert("mnuTypeHidden", "<INPUT TYPE=HIDDEN>"),
        insert("mnuTypeImage", "<INPUT TYPE=IMAGE>"),
        insert("mnuTypePassword", "<INPUT TYPE=PASSWORD>"),
        insert("mnuTypeRadio", "<INPUT TYPE=RADIO>"),
        insert("mnuTypeReset", "<INPUT TYPE=RESET>"),
        backOff("mnuTypeSelect", "<SELECT>\r\n</SELECT>", 9, true),
        insert("mnuTypeSubmit", "<INPUT TYPE=SUBMIT>"),
        insert("mnuTypeText", "<INPUT TYPE=TEXT>"),
        insert("mnuTypeTextarea", "<TEXTAREA>\r\n</TEXTAREA>"),
        backOff("mnuFormValue", "VALUE=\"\"", 1, false),
        // Lists
        insertFocus("mnuListItem", "<LI>"),
        // Table
        insert("mnuTableBorder", "BORDER"),
        wrap("mnuTableCaption", "<CAPTION>", "</CAPTION>"),
        insert("mnuTableCellPad", "CELLPADDING="),
        insert("mnuTableCellSpacing", "CELLSPACING="),
        insert("mnuTableColspan", "COLSPAN="),
        wrap("mnuTableData", "<TD>", "</TD>"),
        wrap("mnuTableHeader", "<TH>", "</TH>"),
        backOff("mnuTableHeight", "HEIGHT=\"\"", 1, false),
        wrap("mnuTableRow", "<TR>", "</TR>"),
        insert("mnuTableRowspan", "ROWSPAN="),
        backOff("mnuTableWidth", "WIDTH=\"\"", 1, false),
        // HTML Extensions, top level
        wrap("mnuBlink", "<BLINK>", "</BLINK>"),
        wrap("mnuCenter", "<CENTER>", "</CENTER>"),
        wrap("mnuNoBreak", "<NOBR>", "</NOBR>"),
        insert("mnuWordBreak", "<WBR>"),
        // BaseFont
        insertFocus("mnuBfont_1", "<BASEFONT SIZE=1>"),
        insertFocus("mnuBfont_2", "<BASEFONT SIZE=2>"),
        insertFocus("mnuBfont_3", "<BASEFONT SIZE=3>"),
        insertFocus("mnuBfont_4", "<BASEFONT SIZE=4>"),
        insertFocus("mnuBfont_5", "<BASEFONT SIZE=5>"),
        insertFocus("mnuBfont_6", "<BASEFONT SIZE=6>"),
        insertFocus("mnuBfont_7", "<BASEFONT SIZE=7>"),
        // Font Size
        wrap("nsfont_1", "<FONT SIZE=1>", "</FONT>"),
        wrap("nsfont_2", "<FONT SIZE=2>", "</FONT>"),
        wrap("nsfont_3", "<FONT SIZE=3>", "</FONT>"),
        wrap("nsfont_4", "<FONT SIZE=4>", "</FONT>"),
        wrap("nsfont_5", "<FONT SIZE=5>", "</FONT>"),
        wrap("nsfont_6", "<FONT SIZE=6>", "</FONT>"),
        wrap("nsfont_7", "<FONT SIZE=7>", "</FONT>"),
        // Line Break
        insertFocus("mnuClearLeftBR", "<BR CLEAR=left>"),
        insertFocus("mnuClearRightBR", "<BR CLEAR=right>"),
        insertFocus("mnuClearAllBR", "<BR CLEAR=all>"),
    };
}

// Menu items that open a dialog, with the dialog's form name.
QList<std::pair<const char*, const char*>> everyDialog()
{
    // Each pair holds the action's object name and the form name that the hooks receive. The list
    // feeds the dialogs test and also the set of items that must be disabled in bar_, so a new
    // dialog item has to be added here or everyEnabledCommandIsListed fails.
    return {
        {"Anchor", "ANCHOR1"},           {"mnuEmbedded", "EMBED"},
        {"Hypertext", "LINKTEXT"},       {"Graphics", "LINKGRPH"},
        {"mnuVowels", "VOWELS"},         {"mnuVariousChars", "VARIOUSC"},
        {"mnuMathVarChars", "MATHCHAR"}, {"mnuFormMaker", "FORMELEM"},
        {"BulletList", "BULLETED"},      {"DescriptList", "DESCRIPT"},
        {"DirectoryList", "DIRECTRY"},   {"InteractList", "INTERACT"},
        {"NumList", "NUMBERED"},         {"mnuTableMaker", "TABLESIZ"},
        {"mnuBackBGcolor", "BGCOLOR"},   {"mnuNSHR", "HR"},
        {"mnuMailto", "MAILTO"},         {"mnuUsemap", "USEMAP"},
        {"mnuBGSound", "BGSOUND"},       {"mnuIEFont", "FONT"},
        {"mnuMarquee", "MARQUEE"},       {"mnuJavaApplet", "APPLET"},
        {"mnuJavaParam", "PARAMETR"},
    };
}

// Stands in for the system clock so the text of mnuDate can be compared literally. Day 5 and hour
// 9 both have one digit, which shows that the day is padded to 05 while the hour is not.
QDateTime fixedClock()
{
    return QDateTime(QDate(1997, 3, 5), QTime(9, 7));
}

// The commands of a menu bar built with the given hooks.
QList<QAction*> commandsOf(const QMenuBar& bar)
{
    // The search is recursive, so actions inside nested submenus are found as well.
    QList<QAction*> commands;
    for (QAction* action : bar.findChildren<QAction*>()) {
        // Drops separators, the actions that merely open a submenu, and unnamed actions. What
        // remains are items a user can pick, whether enabled or disabled; callers do their own
        // split.
        if (!action->isSeparator() && !action->menu() && !action->objectName().isEmpty())
            commands << action;
    }
    // The order is that of the object tree and need not match the visible menus, so callers should
    // not rely on it. The structure test checks the order through the menus' own action lists.
    return commands;
}

}  // namespace

// Drives the tag menus through their actions and inspects what they do to a fake document. Most
// tests share the one menu bar that initTestCase builds, whose hooks supply a document and a clock
// but no dialogs. Tests that need other hooks build a local bar and leave the shared one alone.
// Slots ending in _data supply the rows for the slot of the same name without the suffix.
class TestTagMenus : public QObject {
    Q_OBJECT

private:
    // Built once and afterwards only looked up and triggered. A test that changed an action here
    // would affect the tests that run after it.
    QMenuBar bar_;
    // The document that the target hook hands to the menus. It is set only while run() triggers an
    // action and is null the rest of the time, which the menus see as no document. Not owned.
    FakeTextSelection* current_ = nullptr;

    // Searches all submenus and returns null for an unknown name. A submenu and its action share
    // one object name, so the QAction type is what selects the action here; captions() asks for
    // the QMenu in the same way.
    QAction* command(const QString& name) { return bar_.findChild<QAction*>(name); }

    // Triggers one command of the shared bar against the given document. A failed check returns
    // from run() only, so the caller carries on to its own comparisons. That return comes before
    // current_ is set, so no pointer stays behind.
    void run(const QString& name, FakeTextSelection& text)
    {
        QAction* action = command(name);
        QVERIFY2(action, qPrintable(name));
        // Triggering a disabled action has no effect, so without this check the failure would show
        // up later as an unexplained text mismatch.
        QVERIFY2(action->isEnabled(), qPrintable(name));
        // The target hook reads this member when the command runs, so it has to be set before
        // trigger().
        current_ = &text;
        action->trigger();
        // text usually lives on the caller's stack, so the pointer must not outlast this call.
        current_ = nullptr;
    }

private slots:
    // QtTest calls this once, before the first test function. Neither dialogAvailable nor
    // openDialog is set, which is why all dialog items in bar_ are disabled; captions, dialogs and
    // everyEnabledCommandIsListed depend on that.
    void initTestCase()
    {
        TagMenuHooks hooks;
        // Reads current_ at each call instead of capturing a document, so one menu bar can serve a
        // new FakeTextSelection in every test row.
        hooks.target = [this]() -> orr::ui::TextSelection* { return current_; };
        hooks.clock = fixedClock;
        buildTagMenus(&bar_, hooks);
    }

    // Makes two rows from each entry of everyCommand(), one with a bare caret and one with a
    // selection. The columns must keep the same names and types as in edgeCases_data, because
    // commands() fetches the rows of both.
    void commands_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qint64>("selectionStart");
        QTest::addColumn<qint64>("selectionLength");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<qint64>("caret");
        QTest::addColumn<bool>("focus");
        // The document ab; the caret goes to offset 1, between the two letters.
        const QByteArray caretOnly = kBefore + kAfter;
        // The document aXYb, with the selection covering offsets 1 and 2.
        const QByteArray selected = kBefore + kSelected + kAfter;
        for (const Expected& e : everyCommand()) {
            // The suffix keeps the two rows of a command apart in the test output. The casts to
            // qint64 matter because QtTest requires the streamed type to be exactly the column's
            // type, and size() may return another integer type.
            QTest::addRow("%s, caret only", qPrintable(e.name))
                << e.name << caretOnly << qint64(kBefore.size()) << qint64(0)
                << e.withoutSelection << e.caretWithoutSelection << e.focus;
            // Start 1 and length 2 select exactly XY. For insertions the expected text no longer
            // contains XY; for wrapping commands it stands between the tags.
            QTest::addRow("%s, selection", qPrintable(e.name))
                << e.name << selected << qint64(kBefore.size()) << qint64(kSelected.size())
                << e.withSelection << e.caretWithSelection << e.focus;
        }
        // clang-format on
    }
    // Runs one row: build the document, trigger the command, then compare text, caret, selection
    // and focus. It works for any data function with these columns, which is how edgeCases reuses
    // it.
    void commands()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, text);
        QFETCH(qint64, selectionStart);
        QFETCH(qint64, selectionLength);
        QFETCH(QByteArray, expected);
        QFETCH(qint64, caret);
        QFETCH(bool, focus);
        // A new document for every row, so text, focus and the change count never carry over from
        // an earlier command.
        FakeTextSelection target(text, selectionStart, selectionLength);
        run(name, target);
        QCOMPARE(target.text(), expected);
        QCOMPARE(target.caretPosition(), caret);
        // No command may leave a selection behind, not even a wrapping one, where the enclosed
        // text could otherwise stay selected and be replaced by the next keystroke.
        QCOMPARE(target.selectionLength(), qint64(0));
        QCOMPARE(target.focusGiven(), focus);
        QVERIFY(target.changeCount() > 0);  // the document becomes modified
    }

    // The list above and the menus hold the same commands, so none goes untested.
    void everyEnabledCommandIsListed()
    {
        // Collected in sets, so only membership counts and not the order of the list or of the
        // menus.
        QSet<QString> listed;
        for (const Expected& e : everyCommand()) {
            // A set would swallow a repeated name silently, so duplicates are caught before the
            // insertion.
            QVERIFY2(!listed.contains(e.name), qPrintable(e.name));
            listed << e.name;
        }
        QSet<QString> enabled;
        QSet<QString> disabledNames;
        // The conditional picks the set that receives the name, so every command of the bar ends
        // up in exactly one of the two.
        for (QAction* action : commandsOf(bar_))
            (action->isEnabled() ? enabled : disabledNames) << action->objectName();
        // Equality works both ways: a menu command missing from everyCommand() fails, and so does
        // a listed name that is absent or disabled in the menus.
        QCOMPARE(enabled, listed);
        // These two are disabled whatever the hooks say, as framesAndAnimationMakerNeverEnable
        // checks. The rest of the set is disabled only because bar_ was built without dialog
        // hooks.
        QSet<QString> expectedDisabled{"mnuFrames", "mnuJavaAnim"};
        for (const auto& [name, dialog] : everyDialog())
            expectedDisabled << name;
        QCOMPARE(disabledNames, expectedDisabled);
    }

    // Looking up an action by name yields a single match, so a duplicate name in the table would
    // leave one of the two items out of reach for these tests.
    void objectNamesAreUnique()
    {
        QSet<QString> seen;
        for (const TagMenuRow& row : tagMenuTable()) {
            QVERIFY2(!seen.contains(row.name), qPrintable(row.name));
            seen << row.name;
        }
    }

    // Situations the ab fixture cannot show: an empty document, selections at the very start or
    // end, and text with line breaks. The expected values are typed out in full instead of being
    // computed by wrap() or backOff(), so a mistake in those helpers cannot hide here.
    void edgeCases_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qint64>("selectionStart");
        QTest::addColumn<qint64>("selectionLength");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<qint64>("caret");
        QTest::addColumn<bool>("focus");
        // The caret moves from 2 past the 4 bytes of the start tag to 6. The LL suffix gives the
        // literals the type of the qint64 columns, and the texts are wrapped in QByteArray because
        // a bare literal would be stored as a QString.
        QTest::newRow("heading 3, caret only")
            << "heading_3" << QByteArray("x  y") << 2LL << 0LL
            << QByteArray("x <H3></H3> y") << 6LL << true;
        // Start 2, start tag 4, word 4 and end tag 5 add up to 15, the position just behind the
        // end tag.
        QTest::newRow("heading 3 around a word")
            << "heading_3" << QByteArray("x word y") << 2LL << 4LL
            << QByteArray("x <H3>word</H3> y") << 15LL << true;
        // The start tag alone is 15 bytes long, so in the empty document the caret lies at 15,
        // before the end tag.
        QTest::newRow("right paragraph, caret only writes ALIGN")
            << "mnuPRight" << QByteArray() << 0LL << 0LL
            << QByteArray("<P ALIGN=Right></P>") << 15LL << true;
        // Both spellings of the start tag have 15 bytes, so only the text comparison can tell them
        // apart. The caret is 15 + 4 + 4 = 23.
        QTest::newRow("right paragraph over a selection writes Align")
            << "mnuPRight" << QByteArray("text") << 0LL << 4LL
            << QByteArray("<P Align=Right>text</P>") << 23LL << true;
        // Only the first three letters are selected, so the exclamation mark has to stay outside
        // the end tag. The caret is 20 + 3 + 7 = 30.
        QTest::newRow("note, warning over a selection")
            << "mnuNoteClass_3" << QByteArray("Hot!") << 0LL << 3LL
            << QByteArray("<NOTE CLASS=WARNING>Hot</NOTE>!") << 30LL << true;
        // The ROOT tag takes 6 bytes, the digit 1 and the OF tag 4, which gives 11. All three
        // together are the start text of the wrap.
        QTest::newRow("root 3, caret after <OF>")
            << "mnuRootnum_3" << QByteArray() << 0LL << 0LL
            << QByteArray("<ROOT>3<OF></ROOT>") << 11LL << true;
        // The old selection is replaced, not enclosed. The caret is 1 + 8 + 2 = 11: the bracket,
        // the start tag and the CR LF pair, which counts as two bytes.
        QTest::newRow("select: two lines, caret on the second")
            << "mnuTypeSelect" << QByteArray("[old]") << 1LL << 3LL
            << QByteArray("[<SELECT>\r\n</SELECT>]") << 11LL << true;
        // The rule takes the place of abc while both blanks around it stay, so the caret is 2 + 4
        // = 6.
        QTest::newRow("horizontal rule replaces the selection, focus stays")
            << "HR" << QByteArray("x abc y") << 2LL << 3LL
            << QByteArray("x <HR> y") << 6LL << false;
        // 11 bytes less the 2 behind the caret, the closing quote and the closing bracket, give 9.
        QTest::newRow("tab ID, caret between the quotes")
            << "mnuTabID" << QByteArray() << 0LL << 0LL
            << QByteArray("<TAB ID=\"\">") << 9LL << false;
        // The selection is 8 bytes long because CR and LF count separately. Turning the pair into
        // a single line feed would break the text as well as the caret of 3 + 8 + 4 = 15.
        QTest::newRow("bold over lines keeps the line breaks")
            << "Bold" << QByteArray("one\r\ntwo") << 0LL << 8LL
            << QByteArray("<B>one\r\ntwo</B>") << 15LL << true;
        QTest::newRow("font size 3, caret only")
            << "nsfont_3" << QByteArray() << 0LL << 0LL
            << QByteArray("<FONT SIZE=3></FONT>") << 13LL << true;
        QTest::newRow("font size 3 around a selection")
            << "nsfont_3" << QByteArray("big") << 0LL << 3LL
            << QByteArray("<FONT SIZE=3>big</FONT>") << 23LL << true;
        QTest::newRow("basefont 7 replaces the selection, focus given")
            << "mnuBfont_7" << QByteArray("old") << 0LL << 3LL
            << QByteArray("<BASEFONT SIZE=7>") << 17LL << true;
        // The text is 24 bytes long with its three blanks between year and hour, and the caret
        // ends behind it. The time comes from fixedClock through the hook set in initTestCase.
        QTest::newRow("date and time, three blanks, focus stays")
            << "mnuDate" << QByteArray() << 0LL << 0LL
            << QByteArray("March 05, 1997   9:07 AM") << 24LL << false;
        // clang-format on
    }
    // QFETCH reads from the data row of the test function that is running, so calling commands()
    // here checks the rows of edgeCases_data.
    void edgeCases() { commands(); }

    // Captions, shortcuts and enabled states as they appear in bar_. Not every item is listed: the
    // rows cover all items with a shortcut, the menus whose titles matter, and captions with an
    // irregular spelling.
    void captions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("enabled");
        // The defaults describe the common case, an enabled item without a shortcut. The object
        // name doubles as the row tag, so each item can have just one row.
        auto row = [](const char* name, const char* caption, const char* key = "", bool on = true) {
            QTest::newRow(name) << name << caption << key << on;
        };
        // every item with a shortcut
        row("heading_1", "<H&1>", "Shift+F1");
        row("heading_2", "<H&2>", "Shift+F2");
        row("heading_3", "<H&3>", "Shift+F3");
        row("heading_4", "<H&4>", "Shift+F4");
        row("heading_5", "<H&5>", "Shift+F5");
        row("heading_6", "<H&6>", "Shift+F6");
        row("HR", "&Horizontal Rule - <HR>", "Ctrl+H");
        row("mnuBR", "Line &Break - <BR>", "Ctrl+K");
        row("P", "&Paragraph - <P>", "Ctrl+P");
        row("Bold", "&Bold - <B>", "Ctrl+B");
        row("Italic", "&Italic - <I>", "Ctrl+I");
        row("mnuSUB", "&Subscript - <SUB>", "Ctrl+F1");
        row("mnuSUP", "Su&perscript - <SUP>", "Ctrl+Shift+F1");
        row("Underline", "&Underline - <U>", "Ctrl+U");
        row("mnuListItem", "Li&st Item - <LI>", "Ctrl+L");
        row("mnuCenter", "&Center - <CENTER>", "Ctrl+E");
        // menus
        row("InsertMenu", "&Insert HTML");
        row("NetscapeMenu", "&HTML Extensions");
        row("HeadElements", "&Structure Tags");
        row("ParaTextElements", "&Paragraph/Text Element Tags");
        row("mnuAlignP", "Align&ed Paragraph - <P ALIGN=>");
        row("mnuRoot", "&Root - <ROOT>#<OF>");
        row("mnuBaseFont", "B&aseFont - <BASEFONT SIZE=>");
        row("FONTSIZEscape", "&Font Size - <FONT SIZE>");
        // Same caption as mnuBR above, but this is the submenu under HTML Extensions, while mnuBR
        // is a single command in the paragraph menu. Only the object names tell them apart.
        row("mnuLineBreak", "Line &Break - <BR>");
        row("mnuJavaTags", "&Java Tags");
        // texts easy to slip on
        row("mnuTableHeight", "Hei&ght - <HEIGHT=\" \">");
        row("mnuTableWidth", "&Width - <WIDTH=\" \">");
        row("Comment", "&Comment - <!-- -->");
        row("mnuOver", "&Over- <OVER>");
        // Disabled here because it opens a dialog and bar_ has no dialog hooks. The same holds for
        // mnuUsemap below.
        row("mnuBackBGcolor", "Background/BGc&olor - <BODY BACKGR...", "", false);
        row("mnuUsemap", "&UseMap - Client SIde image Map", "", false);
        row("mnuDate", "&Date and Time");
        row("mnuIndentnum_9", "&9");
        // The ampersand stands before the access key, so this item answers to 0. The tenth root
        // below is marked before the 1 instead, which is free there since the roots start at 2.
        row("mnuIndentnum_10", "1&0");
        row("mnuRootnum_2", "&2");
        row("mnuRootnum_10", "&10");
        row("mnuAlignAttrib1_2", "Absmi&ddle");
        row("mnuAlignAttrib1_11", "To&p");
        row("mnuDingbatImage_0", "&Audio");
        row("mnuDingbatImage_8", "&Text");
        row("mnuNoteClass_1", "&Caution");
        row("mnuTypeTextarea", "Text&area");
        row("mnuClearAllBR", "Clear = &all");
        row("nsfont_7", "&7");
        // shown, never chosen
        row("mnuFrames", "Frames", "", false);
        row("mnuJavaAnim", "&Animation Maker...", "", false);
        // Unlike the two items above, this one is enabled once the hooks offer its dialog, as the
        // dialogs test shows.
        row("mnuTableMaker", "&Table Maker...", "", false);
    }
    // Checks plain items and submenus alike, since the action of a submenu carries the same object
    // name as the menu.
    void captions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(bool, enabled);
        QAction* action = command(name);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        // The portable form reads the same on every platform and in every language. An action
        // without a shortcut yields an empty string, which matches the default in captions_data.
        QCOMPARE(action->shortcut().toString(QKeySequence::PortableText), shortcut);
        QCOMPARE(action->isEnabled(), enabled);
        // Applies only when the name belongs to a submenu; then the title of the menu must agree
        // with the text of its action.
        if (QMenu* menu = bar_.findChild<QMenu*>(name))
            QCOMPARE(menu->title(), caption);
    }

    // The same sixteen shortcuts as in captions_data, here as a list whose order counts. They
    // follow the menus: headings, paragraph items, styles, list item and finally the centre
    // command of HTML Extensions.
    void shortcutList()
    {
        const QStringList expected{"Shift+F1",      "Shift+F2", "Shift+F3", "Shift+F4", "Shift+F5", "Shift+F6",
                                   "Ctrl+H",        "Ctrl+K",   "Ctrl+P",   "Ctrl+B",   "Ctrl+I",   "Ctrl+F1",
                                   "Ctrl+Shift+F1", "Ctrl+U",   "Ctrl+L",   "Ctrl+E"};
        QCOMPARE(tagMenuShortcuts(), expected);
    }

    // One row per menu, from the two top-level menus down to the innermost submenus, each with its
    // direct entries in order. Submenus appear in their parent's row under their own object name,
    // and separators are listed too. Moving, adding or removing an item means editing the row of
    // its parent.
    void structure_data()
    {
        // clang-format off
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items");
        auto row = [](const char* menu, const QStringList& items) {
            QTest::newRow(menu) << menu << items;
        };
        row("InsertMenu", {"HeadElements", "ParaTextElements", "mnuLogicFont", "Styles",
                           "mnuAttribute", "mnuMathTags", "mnuChars", "sep2", "Anchor",
                           "mnuEmbedded", "mnuForm", "Hypertext", "Graphics", "List",
                           "mnuTable", "sep4", "mnuDate"});
        row("HeadElements", {"mnuBanner", "BASE", "BODY", "head", "HTML", "ISINDEX", "LINK",
                             "NEXTID", "TITLE"});
        row("ParaTextElements", {"Headings", "Address", "mnuAlignP", "Blockquote", "mnuByline",
                                 "Comment", "HR", "mnuBR", "Listing", "mnuLit", "P",
                                 "Plaintext", "Pre", "mnuTab"});
        row("Headings", {"heading_1", "heading_2", "heading_3", "heading_4", "heading_5",
                         "heading_6"});
        row("mnuAlignP", {"mnuPCenter", "mnuPLeft", "mnuPRight"});
        row("mnuTab", {"mnuTabID", "mnuTabIndent", "mnuIndentTo"});
        row("mnuTabIndent", {"mnuIndentnum_1", "mnuIndentnum_2", "mnuIndentnum_3",
                             "mnuIndentnum_4", "mnuIndentnum_5", "mnuIndentnum_6",
                             "mnuIndentnum_7", "mnuIndentnum_8", "mnuIndentnum_9",
                             "mnuIndentnum_10"});
        row("mnuLogicFont", {"mnuAbbrev", "mnuAcronym", "mnuArg", "mnuAuthor", "CITE",
                             "mnuCode", "mnuCredit", "DFN", "mnuDeleteText", "mnuEmphasis",
                             "mnuFootNote", "mnuInlineQuote", "mnuInsertText", "mnuKBD",
                             "mnuNote", "mnuPerson", "SAMP", "mnuStrong", "VAR"});
        row("mnuNote", {"mnuNoteClass_1", "mnuNoteClass_2", "mnuNoteClass_3"});
        row("Styles", {"Bold", "Italic", "mnuStrikethru", "mnuSUB", "mnuSUP", "TT",
                       "Underline"});
        row("mnuAttribute", {"mnuAlignAttrib", "mnuAltText", "mnuBorderAttrib",
                             "mnuAttribClass", "mnuClearAttrib", "mnuAttribDingbat",
                             "mnuHeightAttrib", "mnuID", "mnuISMAPAttrib", "mnuAttribLang",
                             "mnuNoShadeAttrib", "mnuAttribNowrap", "mnuSize",
                             "mnuWidthAttrib"});
        row("mnuAlignAttrib", {"mnuAlignAttrib1_1", "mnuAlignAttrib1_2", "mnuAlignAttrib1_3",
                               "mnuAlignAttrib1_4", "mnuAlignAttrib1_5", "mnuAlignAttrib1_6",
                               "mnuAlignAttrib1_7", "mnuAlignAttrib1_8", "mnuAlignAttrib1_9",
                               "mnuAlignAttrib1_10", "mnuAlignAttrib1_11"});
        row("mnuClearAttrib", {"mnuClearLeft", "mnuClearRight", "mnuClearAll"});
        row("mnuAttribDingbat", {"mnuDingbatImage_0", "mnuDingbatImage_1", "mnuDingbatImage_2",
                                 "mnuDingbatImage_3", "mnuDingbatImage_4", "mnuDingbatImage_5",
                                 "mnuDingbatImage_6", "mnuDingbatImage_7",
                                 "mnuDingbatImage_8"});
        row("mnuMathTags", {"mnuAbove", "mnuArray", "mnuAtop", "mnuBelow", "mnuBox",
                            "mnuChoose", "mnuItem", "mnuMath", "mnuOver", "mnuRoot", "mnuArow",
                            "mnuSquareRoot", "mnuMathSubscript", "mnuMathSuperscript",
                            "mnuMathText", "mnuUprightFont", "mnuUprightBoldFont"});
        // Starts at 2 and goes up to 10. The square root is also a command of its own in the math
        // menu, where it writes a different tag.
        row("mnuRoot", {"mnuRootnum_2", "mnuRootnum_3", "mnuRootnum_4", "mnuRootnum_5",
                        "mnuRootnum_6", "mnuRootnum_7", "mnuRootnum_8", "mnuRootnum_9",
                        "mnuRootnum_10"});
        row("mnuChars", {"mnuVowels", "mnuVariousChars", "mnuMathVarChars"});
        row("mnuForm", {"mnuFormMaker", "sep7", "mnuFormChecked", "mnuFormCols",
                        "mnuFormMaxlength", "mnuMultiple", "mnuFormName", "mnuFormObject",
                        "mnuFormRows", "mnuFormSelected", "mnuFormSize", "mnuFormSrc",
                        "mnuFormType", "mnuFormValue"});
        row("mnuFormType", {"mnuTypeChecked", "mnuTypeHidden", "mnuTypeImage",
                            "mnuTypePassword", "mnuTypeRadio", "mnuTypeReset", "mnuTypeSelect",
                            "mnuTypeSubmit", "mnuTypeText", "mnuTypeTextarea"});
        row("List", {"BulletList", "DescriptList", "DirectoryList", "InteractList", "NumList",
                     "sep8", "mnuListItem"});
        row("mnuTable", {"mnuTableMaker", "sep6", "mnuTableBorder", "mnuTableCaption",
                         "mnuTableCellPad", "mnuTableCellSpacing", "mnuTableColspan",
                         "mnuTableData", "mnuTableHeader", "mnuTableHeight", "mnuTableRow",
                         "mnuTableRowspan", "mnuTableWidth"});
        row("NetscapeMenu", {"mnuBackBGcolor", "mnuBaseFont", "mnuBlink", "mnuCenter",
                             "FONTSIZEscape", "mnuFrames", "mnuNSHR", "mnuLineBreak",
                             "mnuMailto", "mnuNoBreak", "mnuUsemap", "mnuWordBreak", "sep14",
                             "mnuIEtags", "sep15", "mnuJavaTags"});
        row("mnuBaseFont", {"mnuBfont_1", "mnuBfont_2", "mnuBfont_3", "mnuBfont_4",
                            "mnuBfont_5", "mnuBfont_6", "mnuBfont_7"});
        row("FONTSIZEscape", {"nsfont_1", "nsfont_2", "nsfont_3", "nsfont_4", "nsfont_5",
                              "nsfont_6", "nsfont_7"});
        // These insert a complete BR tag with the attribute inside, whereas the similarly named
        // items of mnuClearAttrib insert just the bare attribute.
        row("mnuLineBreak", {"mnuClearLeftBR", "mnuClearRightBR", "mnuClearAllBR"});
        row("mnuIEtags", {"mnuBGSound", "mnuIEFont", "mnuMarquee"});
        row("mnuJavaTags", {"mnuJavaAnim", "sep16", "mnuJavaApplet", "mnuJavaParam"});
        // clang-format on
    }
    // Reads the entries from the menu's own action list, which holds them in display order and
    // without those of nested submenus.
    void structure()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        const QMenu* m = bar_.findChild<QMenu*>(menu);
        QVERIFY(m);
        QStringList names;
        for (const QAction* action : m->actions())
            names << action->objectName();
        // Compares lists, so a wrong order fails as well as a missing or extra entry. An unnamed
        // separator would show up as an empty string and fail too.
        QCOMPARE(names, items);
        for (const QAction* action : m->actions()) {
            // The names alone would not reveal a sep entry that had been built as an ordinary
            // item.
            if (action->objectName().startsWith("sep"))
                QVERIFY(action->isSeparator());
        }
    }

    void topLevelMenusInBarOrder()
    {
        const QList<QAction*> top = bar_.actions();
        // A wrong count ends the test here, before the indexed accesses below could run past the
        // end of the list.
        QCOMPARE(top.size(), 2);
        QCOMPARE(top[0]->objectName(), QString("InsertMenu"));
        QCOMPARE(top[1]->objectName(), QString("NetscapeMenu"));
    }

    // Covers the two builders used without a menu bar. Each menu must become a child of the widget
    // passed in, which then deletes it, so window can clean up both at the end of the test.
    void menusParentedToTheGivenWidget()
    {
        QWidget window;
        // Empty braces pass hooks with nothing set; building the menus has to work without any of
        // them.
        QMenu* insertMenu = buildInsertMenu(&window, {});
        QMenu* netscapeMenu = buildNetscapeMenu(&window, {});
        QCOMPARE(insertMenu->parent(), &window);
        QCOMPARE(netscapeMenu->parent(), &window);
        QCOMPARE(insertMenu->objectName(), QString("InsertMenu"));
        QCOMPARE(insertMenu->title(), QString("&Insert HTML"));
        QCOMPARE(netscapeMenu->objectName(), QString("NetscapeMenu"));
        QCOMPARE(netscapeMenu->title(), QString("&HTML Extensions"));
        // Each menu holds only its own items.
        QVERIFY(insertMenu->findChild<QAction*>("Bold"));
        // mnuCenter belongs to HTML Extensions and Bold to Insert HTML, so each serves as the
        // marker that must be missing from the other menu.
        QVERIFY(!insertMenu->findChild<QAction*>("mnuCenter"));
        QVERIFY(netscapeMenu->findChild<QAction*>("mnuCenter"));
        QVERIFY(!netscapeMenu->findChild<QAction*>("Bold"));
    }

    // One row per dialog item, tagged with its object name.
    void dialogs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("dialog");
        for (const auto& [name, dialog] : everyDialog())
            QTest::newRow(name) << name << dialog;
    }
    // Follows one dialog item through three setups: no dialog hooks at all, every dialog available
    // except its own, and all dialogs available. Only in the last may it be enabled, and choosing
    // it must open its dialog once and leave the document alone.
    void dialogs()
    {
        QFETCH(QString, name);
        QFETCH(QString, dialog);
        QVERIFY(!command(name)->isEnabled());  // no dialog wired yet

        // Declared before the menu bars, as are the two lists, because the hooks refer to them and
        // locals are destroyed in reverse order. The bars are thus gone before the objects their
        // hooks use.
        FakeTextSelection text("ab", 1, 0);
        QStringList opened;
        QStringList notices;
        TagMenuHooks hooks;
        hooks.target = [&]() -> orr::ui::TextSelection* { return &text; };
        hooks.openDialog = [&](const QString& d) { opened << d; };
        hooks.showNotice = [&](const QString& n) { notices << n; };

        // Offers every dialog but the expected one. If the item asked for a different form name,
        // it would come out enabled and the check below would fail.
        hooks.dialogAvailable = [&](const QString& d) { return d != dialog; };
        QMenuBar without;
        buildTagMenus(&without, hooks);
        QVERIFY(!without.findChild<QAction*>(name)->isEnabled());

        // The enabled state is examined on a newly built bar, so the changed hook gets its own
        // build instead of altering the first bar.
        hooks.dialogAvailable = [](const QString&) { return true; };
        QMenuBar with;
        buildTagMenus(&with, hooks);
        QAction* action = with.findChild<QAction*>(name);
        QVERIFY(action->isEnabled());
        action->trigger();
        // Compares the whole list, so opening the dialog twice fails just like opening the wrong
        // one.
        QCOMPARE(opened, QStringList{dialog});
        QCOMPARE(text.text(), QByteArray("ab"));  // the dialog writes, not the menu
        QCOMPARE(text.changeCount(), 0);
        // The table dialog is the only one that comes with a notice. Its wording is compared
        // exactly, including the two blanks between the sentences.
        if (dialog == "TABLESIZ") {
            QCOMPARE(notices, QStringList{"Please set the initial size of the Table in Rows and "
                                          "Columns.  You may resize the table while using "
                                          "Table Maker if you wish."});
        } else {
            QVERIFY(notices.isEmpty());
        }
    }

    // Availability alone is not enough: without an openDialog hook there would be nothing to call,
    // so the item has to stay disabled. Hypertext serves as the example for the dialog items.
    void dialogNeedsAnOpener()
    {
        TagMenuHooks hooks;
        hooks.dialogAvailable = [](const QString&) { return true; };
        QMenuBar bar;
        buildTagMenus(&bar, hooks);
        QVERIFY(!bar.findChild<QAction*>("Hypertext")->isEnabled());
    }

    // Here all dialog hooks are present and every dialog is reported available, so the two items
    // cannot be disabled for lack of a hook.
    void framesAndAnimationMakerNeverEnable()
    {
        FakeTextSelection text("ab", 1, 0);
        QStringList opened;
        TagMenuHooks hooks;
        hooks.target = [&]() -> orr::ui::TextSelection* { return &text; };
        hooks.dialogAvailable = [](const QString&) { return true; };
        hooks.openDialog = [&](const QString& d) { opened << d; };
        QMenuBar bar;
        buildTagMenus(&bar, hooks);
        for (const char* name : {"mnuFrames", "mnuJavaAnim"}) {
            QAction* action = bar.findChild<QAction*>(name);
            QVERIFY(action);
            QVERIFY(!action->isEnabled());
            // Triggered in spite of being disabled, to show that neither a dialog nor a change to
            // the document can come of it.
            action->trigger();
        }
        QVERIFY(opened.isEmpty());
        QCOMPARE(text.changeCount(), 0);
    }

    // The target hook exists but returns null, as it would with no document open. Every command
    // has to cope with that at the moment it is triggered.
    void noDocumentNoChange()
    {
        // Counts the calls of the clock hook. The date command has to look for a document first
        // and must not ask for the time when there is none.
        int clockReads = 0;
        TagMenuHooks hooks;
        hooks.target = []() -> orr::ui::TextSelection* { return nullptr; };
        hooks.clock = [&] {
            ++clockReads;
            return fixedClock();
        };
        QMenuBar bar;
        buildTagMenus(&bar, hooks);
        // Includes the disabled dialog items, for which trigger() does nothing, so the test
        // exercises the enabled commands.
        for (QAction* action : commandsOf(bar))
            action->trigger();  // must not crash
        QCOMPARE(clockReads, 0);
    }

    // Tests the formatting function directly, without menus or hooks. The expected texts are fixed
    // English, so a format that followed the language of the machine would fail on a machine set
    // to another one.
    void dateAndTimeFormat_data()
    {
        // clang-format off
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("morning") << fixedClock() << QByteArray("March 05, 1997   9:07 AM");
        // Hour 23 becomes 11 PM, and three blanks still precede an hour of two digits, so the gap
        // is constant and not padding to a fixed width.
        QTest::newRow("evening, two-digit hour")
            << QDateTime(QDate(2026, 12, 31), QTime(23, 59))
            << QByteArray("December 31, 2026   11:59 PM");
        // Hour 0 has to read 12 AM and not 0 AM, and the first day of the month keeps its leading
        // zero.
        QTest::newRow("midnight") << QDateTime(QDate(2000, 1, 1), QTime(0, 0))
                                  << QByteArray("January 01, 2000   12:00 AM");
        // clang-format on
    }
    void dateAndTimeFormat()
    {
        QFETCH(QDateTime, when);
        QFETCH(QByteArray, text);
        QCOMPARE(dateAndTimeText(when), text);
    }
};

// Supplies main() with the application object that widgets such as QMenuBar need. The moc file
// included after it is required because the class with Q_OBJECT is defined in a source file and
// not in a header.
QTEST_MAIN(TestTagMenus)
#include "tst_tagmenus.moc"
