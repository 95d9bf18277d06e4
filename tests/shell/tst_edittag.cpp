// SPDX-License-Identifier: GPL-3.0-or-later
// "Edit Tag...": from the tag at the caret through the real dialog back onto
// the page, in a running program.
#include "DialogTestHelpers.h"
#include "TestSupport.h"
#include "document/DocumentWindow.h"
#include "shell/EditTagCommand.h"
#include "tags/TagDialog.h"
#include "ui/TextControl.h"

#include <QAction>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace orr;

namespace {

// Sets the page and the caret, and waits for the item to make up its mind.
QAction* editTagItemFor(test::TestProgram& p, const QByteArray& page, qint64 caret)
{
    // The page goes in before the caret, because the caret offset counts bytes of this page and
    // not of whatever the window held earlier.
    p.text()->setAllBytes(page);
    p.text()->setCaretPosition(caret);
    QAction* item = p.active()->action(QStringLiteral("mnuEditTag"));
    // The state is decided once the caret has rested.
    auto* rest = p.active()->findChild<QTimer*>(QStringLiteral("EditTagRest"));
    // This helper returns a pointer, so QVERIFY, which returns without a value, can't be used
    // here. qFatal ends the whole run instead of letting the loop below dereference null.
    if (!rest)
        qFatal("no caret rest timer");
    // qWait runs the event loop, which the timer needs in order to fire. The wait is polled in
    // steps of 10 ms and gives up after about 5 seconds. On giving up, the item is returned with
    // its state possibly still undecided, and the caller's check on isEnabled has to catch that.
    for (int waited = 0; rest->isActive() && waited < 5000; waited += 10)
        QTest::qWait(10);
    return item;
}

// Finds a field by object name and sets it the way its widget kind needs. For a button, "on"
// checks it and any other value unchecks it, so "off" is only a convention of the rows. A failed
// check here returns from this function alone: the failure is recorded, but the calling script
// goes on to click the confirm button. Add a branch here before a row names a field of another
// widget kind.
void setField(QDialog& d, const QString& name, const QString& value)
{
    // The lookup is for a plain QWidget so that one call serves every field kind; the casts below
    // then sort out which it is.
    QWidget* w = d.findChild<QWidget*>(name);
    QVERIFY2(w, qPrintable(name));
    if (auto* check = qobject_cast<QAbstractButton*>(w))
        check->setChecked(value == QLatin1String("on"));
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        combo->setEditText(value);
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(value);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        plain->setPlainText(value);
    else
        QFAIL(qPrintable(QStringLiteral("no field kind for ") + name));
}

}  // namespace

// Each test has a function of the same name ending in _data, which Qt Test runs first; the test
// itself then runs once per row. Every run starts its own TestProgram, so page, caret and undo
// history don't carry over between rows. The dialog is modal, so the tests queue a script in
// modalScripts before triggering the item, and the script works the dialog while it is open.
class TestEditTag : public QObject {
    Q_OBJECT
private slots:
    // Markup the builders write and markup written by hand, one field
    // changed through the form: only what that field writes differs.
    void oneFieldChanged_data()
    {
        // The column names and types must match the QFETCH lines in the test. Bare string literals
        // in a row are stored as QString, so pages need an explicit QByteArray and offsets an
        // explicit qint64, or Qt Test stops on a type mismatch.
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<qint64>("caret");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<qint64>("caretAfter");  // on the same character as before

        // Offset 5 is the space after "<A": the paragraph tag takes 0 to 2 and the link starts at
        // 3. The edit lies behind the caret's position, so the caret stays at 5.
        QTest::newRow("link as written, its URL")
            << QByteArray("<P><A HREF=\"old.html\">Text</A></P>") << qint64(5) << "LINKTEXT"
            << "httpsite"
            << "new.html" << QByteArray("<P><A HREF=\"new.html\">Text</A></P>") << qint64(5);
        // The text starts at 39 and the end tag at 43, so 45 is the "a" of "</a>". "Words" is one
        // byte longer than "Text", which moves that letter to 46. The single quotes round the
        // untouched URL must survive.
        QTest::newRow("hand-written link from its end tag, its text")
            << QByteArray("<a class=x href='old.html' target=_top>Text</a>\r\n") << qint64(45) << "LINKTEXT"
            << "Ltext1"
            << "Words" << QByteArray("<a class=x href='old.html' target=_top>Words</a>\r\n") << qint64(46);
        QTest::newRow("named anchor") << QByteArray("x <A NAME=\"top\"></A> y") << qint64(3) << "ANCHOR1"
                                      << "Target"
                                      << "start" << QByteArray("x <A NAME=\"start\"></A> y") << qint64(3);
        // Only the words in front of the address change. The link inside the element, with its
        // mailto target, has to come through as it was.
        QTest::newRow("mail address") << QByteArray(
                                             "<ADDRESS>Write to <A HREF=\"mailto:a@b.org\">a@b.org</A></ADDRESS>")
                                      << qint64(2) << "MAILTO"
                                      << "MailToText"
                                      << "Mail"
                                      << QByteArray("<ADDRESS>Mail <A HREF=\"mailto:a@b.org\">a@b.org</A></ADDRESS>")
                                      << qint64(2);
        QTest::newRow("image, lower case, its alternative text")
            << QByteArray("<img src=\"pic.gif\" alt=\"old\" data-x=1>") << qint64(1) << "LINKGRPH"
            << "Alt"
            << "new" << QByteArray("<img src=\"pic.gif\" alt=\"new\" data-x=1>") << qint64(1);
        // The caret is in the A tag, yet the image form is expected and not the link form: a link
        // that wraps an image is edited together with it. The field changes the outer tag while
        // the IMG tag stays.
        QTest::newRow("image inside its link, the link's target")
            << QByteArray("<A HREF=\"a.html\"><IMG SRC=\"pic.gif\"></A>") << qint64(1) << "LINKGRPH"
            << "XimageLink"
            << "b.html" << QByteArray("<A HREF=\"b.html\"><IMG SRC=\"pic.gif\"></A>") << qint64(1);
        // The closing FONT tag starts at 50, right behind "</B>". "Verdana" is two bytes longer
        // than "Arial", so the caret ends at 52. The nested bold markup must not be flattened to
        // plain text.
        QTest::newRow("font with its content kept")
            << QByteArray("<FONT FACE=\"Arial\" COLOR=\"#FF0000\">hi <B>there</B></FONT>") << qint64(50) << "FONT"
            << "Text2"
            << "Verdana" << QByteArray("<FONT FACE=\"Verdana\" COLOR=\"#FF0000\">hi <B>there</B></FONT>")
            << qint64(52);
        // Offset 0 is in front of the "<", and the tag still counts as the one at the caret. The
        // width had no quotes and gets none.
        QTest::newRow("hand-written rule, its width")
            << QByteArray("<hr id=r width=50% noshade>") << qint64(0) << "HR"
            << "Text2"
            << "75%" << QByteArray("<hr id=r width=75% noshade>") << qint64(0);
        // Clearing the box takes out the attribute along with the space before it, leaving "<HR>"
        // and not "<HR >".
        QTest::newRow("rule loses its shading box") << QByteArray("<HR NOSHADE>") << qint64(2) << "HR"
                                                    << "Check3D1"
                                                    << "off" << QByteArray("<HR>") << qint64(2);
        QTest::newRow("embedded item, its width")
            << QByteArray("<EMBED SRC=\"a.mid\" WIDTH=2 HEIGHT=3>") << qint64(3) << "EMBED"
            << "Text2"
            << "5" << QByteArray("<EMBED SRC=\"a.mid\" WIDTH=5 HEIGHT=3>") << qint64(3);
        QTest::newRow("background sound, its file")
            << QByteArray("<BGSOUND SRC=\"a.wav\" LOOP=2>") << qint64(3) << "BGSOUND"
            << "Text1"
            << "b.wav" << QByteArray("<BGSOUND SRC=\"b.wav\" LOOP=2>") << qint64(3);
        QTest::newRow("marquee, its text")
            << QByteArray("<MARQUEE DIRECTION=Left>old</MARQUEE>") << qint64(3) << "MARQUEE"
            << "Text1"
            << "new" << QByteArray("<MARQUEE DIRECTION=Left>new</MARQUEE>") << qint64(3);
        // The PARAM line sits between the applet's tags and is not what this field edits, so the
        // line breaks and the parameter must come back unchanged.
        QTest::newRow("applet, its parameters kept")
            << QByteArray("<APPLET CODE=\"a.class\" WIDTH=10>\r\n<PARAM NAME=\"n\" VALUE=\"v\">\r\n</APPLET>")
            << qint64(1) << "APPLET"
            << "Text3"
            << "20"
            << QByteArray("<APPLET CODE=\"a.class\" WIDTH=20>\r\n<PARAM NAME=\"n\" VALUE=\"v\">\r\n</APPLET>")
            << qint64(1);
        // A changed value is written as the builder quotes it.
        QTest::newRow("one parameter, its value")
            << QByteArray("<applet code=a>\r\n<param name=speed value=3>\r\n</applet>") << qint64(20) << "PARAMETR"
            << "Text2"
            << "5" << QByteArray("<applet code=a>\r\n<param name=speed value=\"5\">\r\n</applet>") << qint64(20);
        // Kept in a const variable because the row needs the page twice. QByteArray::replace
        // changes the array it is called on, so the expected page is made from a copy.
        const QByteArray numbered("<OL TYPE=A>\r\n     <LI> one\r\n     <LI> two <B>bold</B>\r\n</OL>");
        QTest::newRow("numbered list, its type; the items stay")
            << numbered << qint64(1) << "NUMBERED"
            << "Option3D3"
            << "on" << QByteArray(numbered).replace("TYPE=A", "TYPE=I") << qint64(1);
        // The list has no TYPE yet, so it is added behind the existing attributes, in the
        // builder's upper case. The tag name and the class attribute keep their hand-written form.
        QTest::newRow("hand-written bulleted list, its type added")
            << QByteArray("<ul class=nav>\n<li>one</li>\n<li>two</li>\n</ul>") << qint64(2) << "BULLETED"
            << "Option3D3"
            << "on" << QByteArray("<ul class=nav TYPE=square>\n<li>one</li>\n<li>two</li>\n</ul>") << qint64(2);
        // The two spaces before SIZE and the one before ">" are part of the check: only the number
        // between the quotes may differ.
        QTest::newRow("text line as the maker writes it, its size")
            << QByteArray("Name: <INPUT TYPE=TEXT NAME=\"who\"  SIZE=\"20\" ><BR>\r\n") << qint64(9) << "FORMELEM"
            << "Size"
            << "30" << QByteArray("Name: <INPUT TYPE=TEXT NAME=\"who\"  SIZE=\"30\" ><BR>\r\n") << qint64(9);
        QTest::newRow("hand-written check box, checked")
            << QByteArray("<input type=checkbox name=a value=1 id=c> A") << qint64(3) << "FORMELEM"
            << "checked"
            << "on" << QByteArray("<input type=checkbox name=a value=1 id=c CHECKED> A") << qint64(3);
        // The value is typed without "#", and the page receives "#000080". The onload attribute
        // has to stay.
        QTest::newRow("body colours, its background")
            << QByteArray("<HTML>\r\n<body bgcolor=\"#FFFFFF\" onload=\"go()\">\r\n</HTML>") << qint64(10)
            << "BGCOLOR"
            << "Text1"
            << "000080" << QByteArray("<HTML>\r\n<body bgcolor=\"#000080\" onload=\"go()\">\r\n</HTML>")
            << qint64(10);
        const QByteArray select("<select name=pick class=x>\n<option value=1 selected>One\n<option>Two\n</select>");
        // Three bytes before the end is the "c" of "</select>". " MULTIPLE" with its leading space
        // adds 9 bytes in the start tag, ahead of the caret, hence the +9.
        QTest::newRow("select list, several choices; its options stay")
            << select << qint64(select.size() - 3) << "FORMELEM"
            << "Check3"
            << "on" << QByteArray(select).replace("class=x", "class=x MULTIPLE") << qint64(select.size() - 3 + 9);
        const QByteArray map(
            "<MAP NAME=\"nav\">\r\n<AREA SHAPE=Rect COORDS=\"0,0 9,9\" HREF=\"a.html\">\r\n"
            "<area shape=circle coords=\"5,5,3\" href=\"b.html\" alt=B>\r\n</MAP>");
        // The caret is in the MAP tag here, and the next row uses the same page and form with the
        // caret in an AREA. The position therefore decides which element the form edits.
        QTest::newRow("image map, its name; the areas stay")
            << map << qint64(2) << "USEMAP"
            << "Text1"
            << "menu" << QByteArray(map).replace("nav", "menu") << qint64(2);
        // The MAP line takes 18 bytes with its line break, so offset 30 is inside the first AREA.
        // Only that area's link may change; the hand-written circle below it stays.
        QTest::newRow("one area, its link") << map << qint64(30) << "USEMAP"
                                            << "Combo1"
                                            << "c.html" << QByteArray(map).replace("a.html", "c.html") << qint64(30);
        const QByteArray described(
            "<DL>\r\n     <DT> HTML\r\n          <DD> Markup\r\n     <DT> CSS\r\n          <DD> Style\r\n</DL>");
        // The caret is in the second DD, so the form must open on the second entry and not the
        // first. The edit comes after the caret, which therefore doesn't move.
        QTest::newRow("descriptive list as written, the text at the caret")
            << described << qint64(described.indexOf("<DD> Style") + 2) << "DESCRIPT"
            << "Text2"
            << "Looks" << QByteArray(described).replace("Style", "Looks")
            << qint64(described.indexOf("<DD> Style") + 2);
        const QByteArray terms("<dl class=g><dt id=a>Term<dd>Meaning\n<DT>Next<DD>Its text\n</dl>");
        // indexOf is case-sensitive, so the upper-case "<DT>" finds the second entry and skips
        // "<dt id=a>". With no end tag, the topic runs up to the following "<DD>".
        QTest::newRow("hand-written descriptive list, a topic without end tags")
            << terms << qint64(terms.indexOf("<DT>") + 1) << "DESCRIPT"
            << "Text1"
            << "Later" << QByteArray(terms).replace("Next", "Later") << qint64(terms.indexOf("<DT>") + 1);
        // With the caret in the list's own start tag no entry is picked out by position, and the
        // first one is edited.
        QTest::newRow("descriptive list from its start tag, the first entry")
            << terms << qint64(2) << "DESCRIPT"
            << "Text2"
            << "Sense" << QByteArray(terms).replace("Meaning", "Sense") << qint64(2);
        const QByteArray closed("<dl><dt>A</dt>\n  <dd>one</dd>\n</dl>");
        // The caret is two bytes into "</dd>". "three" is two bytes longer than "one" and stands
        // before it, so the expected offset is 4 past the old start of that tag.
        QTest::newRow("descriptive list from a text's end tag")
            << closed << qint64(closed.indexOf("</dd>") + 2) << "DESCRIPT"
            << "Text2"
            << "three" << QByteArray(closed).replace("one", "three") << qint64(closed.indexOf("</dd>") + 4);
        const QByteArray lines("<dl>\n  <dt>\n    Term\n  </dt>\n  <dd>\n    Meaning\n  </dd>\n</dl>");
        // The topic is surrounded by line breaks and indentation. Only the word is replaced, and
        // the layout around it stays.
        QTest::newRow("descriptive list laid out on lines, its topic")
            << lines << qint64(lines.indexOf("<dt>") + 1) << "DESCRIPT"
            << "Text1"
            << "Word" << QByteArray(lines).replace("Term", "Word") << qint64(lines.indexOf("<dt>") + 1);
        const QByteArray nested("<dl><dt>A<dd>see<dl><dt>B<dd>b</dl>\n<dt>C<dd>c</dl>");
        // The entry belongs to the inner list, which sits in the outer list's first text. The
        // inner list must win, and the outer entries A and C stay as they are.
        QTest::newRow("descriptive list nested in a text, its own entry")
            << nested << qint64(nested.indexOf("<dt>B") + 1) << "DESCRIPT"
            << "Text1"
            << "Bee" << QByteArray(nested).replace("<dt>B", "<dt>Bee") << qint64(nested.indexOf("<dt>B") + 1);
        const QByteArray lone("<DL>\r\n     <DT> HTML\r\n          <DD> Markup\r\n     <DT> CSS\r\n</DL>");
        // An entry left with neither topic nor text goes away as a whole line, with its indent and
        // line break. The character under the caret is gone too, so the caret falls back to the
        // start of the removed line, 6 bytes before where it stood.
        QTest::newRow("descriptive entry emptied, taken out")
            << lone << qint64(lone.indexOf("<DT> CSS") + 1) << "DESCRIPT"
            << "Text1"
            << "" << QByteArray(lone).replace("     <DT> CSS\r\n", "")
            << qint64(lone.indexOf("     <DT> CSS"));  // where the entry was
        // There is no entry to copy a layout from, so the new one gets line breaks and a
        // five-space indent. No DD is written, since the text field stays empty.
        QTest::newRow("descriptive list without entries, its first topic")
            << QByteArray("<DL></DL>") << qint64(1) << "DESCRIPT"
            << "Text1"
            << "Term" << QByteArray("<DL>\r\n     <DT> Term\r\n</DL>") << qint64(1);
        // Hand-written elements whose fields the builder refuses as read:
        // the attributes it does not write stay all the same.
        QTest::newRow("image with an empty file, the file given")
            << QByteArray("<img src=\"\" class=pic alt=\"Logo\" data-x=1>") << qint64(1) << "LINKGRPH"
            << "GraphText"
            << "logo.png" << QByteArray("<img src=\"logo.png\" class=pic alt=\"Logo\" data-x=1>") << qint64(1);
        QTest::newRow("link with an empty target, the target given")
            << QByteArray("<a href=\"\" class=nav id=home>Home</a>") << qint64(1) << "LINKTEXT"
            << "httpsite"
            << "index.html" << QByteArray("<a href=\"index.html\" class=nav id=home>Home</a>") << qint64(1);
        // An attribute that wasn't there is added at the end of the tag, quoted. The unquoted
        // colour and the class before it are not rewritten.
        QTest::newRow("font without a face, an unknown attribute kept")
            << QByteArray("<font color=red class=x>hi</font>") << qint64(1) << "FONT"
            << "Text2"
            << "Arial" << QByteArray("<font color=red class=x FACE=\"Arial\">hi</font>") << qint64(1);
        QTest::newRow("marquee without its text, the text given")
            << QByteArray("<marquee style=\"color:red\" loop=2></marquee>") << qint64(1) << "MARQUEE"
            << "Text1"
            << "News" << QByteArray("<marquee style=\"color:red\" loop=2>News</marquee>") << qint64(1);
        // The empty single-quoted value is replaced along with its quotes, so the result has
        // double quotes. Compare the link row above, where an untouched value keeps its single
        // quotes.
        QTest::newRow("background sound with an empty file, the file given")
            << QByteArray("<bgsound src='' id=s loop=2>") << qint64(1) << "BGSOUND"
            << "Text1"
            << "a.wav" << QByteArray("<bgsound src=\"a.wav\" id=s loop=2>") << qint64(1);
        QTest::newRow("check box without its value, the value given")
            << QByteArray("<input type=checkbox name=a id=c> A") << qint64(3) << "FORMELEM"
            << "Value"
            << "1" << QByteArray("<input type=checkbox name=a id=c VALUE=\"1\"> A") << qint64(3);
        const QByteArray built(
            "<TABLE BORDER CELLSPACING=2>\r\n     <TR>\r\n          <TD> a</TD>\r\n"
            "          <TD> b</TD>\r\n     </TR>\r\n</TABLE>");
        // The first ">" ends the TABLE tag. The caption goes right behind it with a line break in
        // front, and the line break that was already there then separates it from the first row.
        QTest::newRow("table as the maker writes it, a caption added")
            << built << qint64(2) << "TABLE"
            << "Text1"
            << "Sums" << QByteArray(built).insert(built.indexOf('>') + 1, "\r\n<CAPTION>Sums</CAPTION>")
            << qint64(2);
        const QByteArray hand("<table class=\"t\" cellspacing=2><tr><td><b>x</b><td>y</tr></table>");
        // The caret is in the end tag. The cell without an end tag and the bold text must not be
        // tidied up when the spacing changes.
        QTest::newRow("hand-written table from its end tag, its spacing")
            << hand << qint64(hand.size() - 3) << "TABLE"
            << "Text2"
            << "4" << QByteArray(hand).replace("cellspacing=2", "cellspacing=4") << qint64(hand.size() - 3);
    }
    // Runs one row through the real command: set page and caret, trigger the item, change one
    // field, confirm, then compare form, page and caret. Undo is checked last, because it alters
    // the page the earlier comparisons read.
    void oneFieldChanged()
    {
        QFETCH(QByteArray, page);
        QFETCH(qint64, caret);
        QFETCH(QString, form);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QByteArray, expected);
        QFETCH(qint64, caretAfter);
        test::TestProgram p;
        p.start();
        QAction* item = editTagItemFor(p, page, caret);
        QVERIFY(item->isEnabled());
        // Stays empty if no dialog opens, so the comparison with the expected form name also
        // proves that one did.
        QString opened;
        // The script must be queued before the trigger, as the dialog blocks until something
        // closes it. It captures locals by reference, which works because trigger returns only
        // after the modal dialog has ended.
        p.platform.modalScripts.push_back([&](QDialog& d) {
            opened = d.objectName();
            setField(d, field, value);
            static_cast<tags::TagDialog&>(d).confirmButton()->click();
        });
        item->trigger();
        QCOMPARE(opened, form);
        QCOMPARE(p.text()->allBytes(), expected);
        QCOMPARE(p.text()->caretPosition(), caretAfter);
        // One undo step gives the page back.
        p.text()->undo();
        QCOMPARE(p.text()->allBytes(), page);
    }

    // Confirming what was read, or cancelling, leaves the page byte for byte.
    void noEditNoChange_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<bool>("cancel");
        // In this table false means the dialog is confirmed. Most rows confirm, since that is the
        // path where the element could be written back in a different form.
        QTest::newRow("builder's link, confirmed") << QByteArray("<A HREF=\"a.html\">a</A>") << false;
        QTest::newRow("odd spacing and quotes, confirmed")
            << QByteArray("<A  Href = 'a.html'\r\n class=\"c\" >a</A >") << false;
        QTest::newRow("image with every box, confirmed")
            << QByteArray(
                   "<IMG SRC=\"i/p.gif\" ALT=\"p\" ALIGN=Top WIDTH=1 HEIGHT=2 BORDER=0 VSPACE=3 HSPACE=4 ISMAP>")
            << false;
        QTest::newRow("font, cancelled") << QByteArray("<font color=red>x</font>") << true;
        QTest::newRow("marquee with line breaks, confirmed")
            << QByteArray("<MARQUEE BEHAVIOR=Slide LOOP=3>one\r\ntwo</MARQUEE>") << false;
        // The area carries both a link and nohref, and its attributes are unquoted. Confirming
        // must not settle the contradiction or add quotes.
        QTest::newRow("hand-written map, confirmed")
            << QByteArray("<map name=m>\n<area shape=polygon coords=\"1,2,3,4,5,6\" href=x nohref>\n</map>")
            << false;
        QTest::newRow("body with colours and a background, confirmed")
            << QByteArray("<BODY BGCOLOR=\"#FFFFFF\" TEXT=#000000 BACKGROUND=\"b.gif\">") << false;
        QTest::newRow("text area, confirmed")
            << QByteArray("<TEXTAREA NAME=t ROWS=2 COLS=9 wrap=soft>\r\nsome\r\ntext\r\n</TEXTAREA>") << false;
        QTest::newRow("hand-written descriptive list, confirmed")
            << QByteArray("<dl compact>\n<dt>Term</dt>\n\n<dd class=d>It\r\nmeans<DT>x</dl>") << false;
        QTest::newRow("hand-written table with a nested one, confirmed")
            << QByteArray(
                   "<TABLE border=1>\n<tr><td><table><tr><td>in</td></tr></table></td>\n"
                   "<th align=left>h</th></tr>\n</TABLE>")
            << false;
    }
    void noEditNoChange()
    {
        QFETCH(QByteArray, page);
        QFETCH(bool, cancel);
        test::TestProgram p;
        p.start();
        // Offset 1 lies in the first tag of every page above, so the outermost element is the one
        // edited.
        QAction* item = editTagItemFor(p, page, 1);
        QVERIFY(item->isEnabled());
        p.platform.modalScripts.push_back([&](QDialog& d) {
            auto& dialog = static_cast<tags::TagDialog&>(d);
            (cancel ? dialog.cancelButton() : dialog.confirmButton())->click();
        });
        item->trigger();
        // An unused script would mean that no dialog opened, and then the unchanged page below
        // would prove nothing.
        QVERIFY(p.platform.modalScripts.empty());
        QCOMPARE(p.text()->allBytes(), page);
        // Equal bytes are not enough: writing the same text back would still leave an undo step.
        // The check also relies on loading the page leaving none.
        QVERIFY(!p.text()->isUndoAvailable());
    }

    // Buttons that write a piece at the caret are out of use while an
    // element is edited: their text would replace the element.
    void piecesAreNotWritten_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("button");
        // The button names repeat between forms. Command2 is the image's Insert here, but the
        // map's Done and the list's next entry further down.
        QTest::newRow("image's Insert") << QByteArray("<IMG SRC=\"a.gif\">") << "Command2";
        QTest::newRow("form maker's input line") << QByteArray("<INPUT TYPE=HIDDEN NAME=a VALUE=b>") << "Command3";
        QTest::newRow("list's first item") << QByteArray("<UL>\r\n     <LI> a\r\n</UL>") << "Command1";
        QTest::newRow("map's Done") << QByteArray("<MAP NAME=\"m\">\r\n</MAP>") << "Command2";
        QTest::newRow("descriptive list's next entry") << QByteArray("<DL><DT>a<DD>b</DL>") << "Command2";
    }
    void piecesAreNotWritten()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, button);
        test::TestProgram p;
        p.start();
        QAction* item = editTagItemFor(p, page, 1);
        QVERIFY(item->isEnabled());
        // Starts as false, so the test fails if the dialog doesn't open or has no push button of
        // that name.
        bool disabled = false;
        p.platform.modalScripts.push_back([&](QDialog& d) {
            auto* piece = d.findChild<QPushButton*>(button);
            disabled = piece && !piece->isEnabled();
            // Cancelling closes the dialog, which would otherwise keep trigger from returning, and
            // leaves the page comparison below to hold.
            static_cast<tags::TagDialog&>(d).cancelButton()->click();
        });
        item->trigger();
        QVERIFY(disabled);
        QCOMPARE(p.text()->allBytes(), page);
    }

    // The item is off where no dialog edits the tag, and its status text
    // names the dialog where one does.
    void itemFollowsTheCaret_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<qint64>("caret");
        QTest::addColumn<QString>("dialog");  // empty: disabled
        QTest::newRow("paragraph tag") << QByteArray("<P>text</P>") << qint64(1) << QString();
        QTest::newRow("text between tags") << QByteArray("<B>text</B>") << qint64(5) << QString();
        // Offset 7 is just behind "<A" inside the comment. Text that looks like a tag there is not
        // an element.
        QTest::newRow("link in a comment") << QByteArray("<!-- <A HREF=\"x\">x</A> -->") << qint64(7) << QString();
        QTest::newRow("link never closed") << QByteArray("<A HREF=\"x\">x") << qint64(2) << QString();
        QTest::newRow("select list") << QByteArray("<SELECT NAME=\"s\">\r\n<OPTION>a\r\n</SELECT>") << qint64(2)
                                     << "Form Maker";
        QTest::newRow("rule") << QByteArray("<HR>") << qint64(1) << "<HR> - Netscape";
        // Offset 11 is in the DD tag, which starts at 9. The dialog belongs to the enclosing list,
        // and the next row shows that the same tags without a list give no dialog.
        QTest::newRow("descriptive list's text")
            << QByteArray("<DL><DT>a<DD>b</DL>") << qint64(11) << "Descriptive List";
        QTest::newRow("topic outside a descriptive list") << QByteArray("<DT>a<DD>b") << qint64(1) << QString();
        // The page is 17 bytes long, so the caret is at its very end, touching the end tag from
        // behind. That still counts as being at the link.
        QTest::newRow("just after a link's end tag")
            << QByteArray("<A HREF=\"x\">x</A>") << qint64(17) << "Insert HyperText";
    }
    void itemFollowsTheCaret()
    {
        QFETCH(QByteArray, page);
        QFETCH(qint64, caret);
        QFETCH(QString, dialog);
        test::TestProgram p;
        p.start();
        QAction* item = editTagItemFor(p, page, caret);
        QCOMPARE(item->isEnabled(), !dialog.isEmpty());
        // The name is searched for with its double quotes, so a longer dialog name that merely
        // contains it doesn't match.
        if (!dialog.isEmpty())
            QVERIFY2(item->statusTip().contains(QLatin1Char('"') + dialog + QLatin1Char('"')),
                     qPrintable(item->statusTip()));
        // Checked for disabled rows too: the shortcut must stay the same whatever the caret is on.
        QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F2));
    }
};

// Supplies main with the application object that the windows and dialogs need, then runs the
// private slots above.
QTEST_MAIN(TestEditTag)
#include "tst_edittag.moc"
