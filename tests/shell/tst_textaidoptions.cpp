// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "document/TextAids.h"
#include "shell/AppTools.h"
#include "shell/DocumentCommands.h"
#include "shell/FileCommands.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QLabel>
#include <QMenu>

using namespace orr;
using namespace orr::test;

namespace {

using Shown = bool (*)(document::DocumentWindow&);

// The option flag and the drawn width of margin 0 must agree, so a flag that is set while the
// margin stays at zero width counts as not shown.
bool lineNumbersShown(document::DocumentWindow& doc)
{
    return doc.text()->lineNumbersShown() && doc.text()->marginWidth(0) > 0;
}

// Folding is judged the same way as the line numbers, but on margin 2, the one that holds the fold
// marks.
bool foldingShown(document::DocumentWindow& doc)
{
    return doc.text()->foldingShown() && doc.text()->marginWidth(2) > 0;
}

// There is no flag to read here, so the option is tried out: with the caret behind "<b", a typed
// '>' must leave "<b></b>". This overwrites whatever the document holds and leaves it empty, so
// call it only on documents whose text no longer matters.
bool closingTagsWritten(document::DocumentWindow& doc)
{
    doc.text()->setAllBytes("<b");
    doc.text()->setCaretPosition(2);
    QTest::keyClick(doc.text(), '>');
    const bool written = doc.text()->allBytes() == "<b></b>";
    doc.text()->setAllBytes("");
    return written;
}

}  // namespace

// Lets the function pointer travel through the test table and QFETCH. It has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Shown)

class TestTextAidOptions : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a menu item with its settings key, its default and the function that tells
    // whether the option is in effect. The cast to Shown stores a pointer of exactly the type the
    // column was declared with.
    void optionsAreKeptAndApplyToEveryDocument_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<bool>("byDefault");
        QTest::addColumn<Shown>("shown");
        QTest::newRow("line numbers") << QStringLiteral("mnuLineNumbers") << QStringLiteral("Line &Numbers")
                                      << QByteArray("LineNumbers") << true << Shown(lineNumbersShown);
        QTest::newRow("folding") << QStringLiteral("mnuFolding") << QStringLiteral("Fo&lding")
                                 << QByteArray("Folding") << true << Shown(foldingShown);
        QTest::newRow("closing tags") << QStringLiteral("mnuAutoCloseTags") << QStringLiteral("&Auto-close Tags")
                                      << QByteArray("AutoCloseTags") << false << Shown(closingTagsWritten);
    }

    // Runs the option both ways through two programs. For the line numbers, on by default, the
    // first program toggles and must write "LineNumbers=off"; the second starts from a file
    // holding that line, must come up without numbers, and toggles back to "LineNumbers=on".
    void optionsAreKeptAndApplyToEveryDocument()
    {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QByteArray, key);
        QFETCH(bool, byDefault);
        QFETCH(Shown, shown);
        {
            TestProgram p;
            p.start();
            QAction* action = p.active()->action(item);
            QVERIFY(action && action->isCheckable());
            QCOMPARE(action->text(), caption);
            QCOMPARE(action->isChecked(), byDefault);
            QCOMPARE(shown(*p.active()), byDefault);
            // A second window has to exist before the toggle; otherwise the loop below could not
            // show that the option reaches windows other than the one whose item was triggered.
            shell::NewBlankDocument(p.app().documents(), p.app().mainWindow());
            trigger(*p.active(), item);
            for (document::DocumentWindow* doc : p.main().documentWindows()) {
                QCOMPARE(doc->action(item)->isChecked(), !byDefault);
                QCOMPARE(shown(*doc), !byDefault);
            }
            // The key is expected directly below its section heading, so this checks the section
            // as well as the value.
            QVERIFY(p.readIni().contains("[Miscellaneous]\r\n" + key + (byDefault ? "=off" : "=on") + "\r\n"));
        }
        TestProgram again;
        // The file is written by hand, so reading the setting is tested apart from the writing
        // above.
        again.writeIni("[Miscellaneous]\r\n" + key + (byDefault ? "=off" : "=on") + "\r\n");
        again.start();
        QCOMPARE(again.active()->action(item)->isChecked(), !byDefault);
        QCOMPARE(shown(*again.active()), !byDefault);
        trigger(*again.active(), item);
        QCOMPARE(shown(*again.active()), byDefault);
        QVERIFY(again.readIni().contains(key + (byDefault ? "=on" : "=off") + "\r\n"));
    }

    // Gathers every shortcut of the document window's actions and then checks that no command of
    // the editor component is bound to one of them. Ctrl+Space is added by hand because completion
    // on demand uses it.
    void editorKeysLeaveTheMenusTheirShortcuts()
    {
        TestProgram p;
        p.start();
        QList<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::Key_Space)};
        for (QAction* action : p.active()->findChildren<QAction*>())
            keys += action->shortcuts();
        // If the search above found no shortcuts, the loop below would pass without testing
        // anything; these two keys prove that the list is filled.
        QVERIFY(keys.contains(QKeySequence(QStringLiteral("Ctrl+M"))));
        QVERIFY(keys.contains(QKeySequence(QStringLiteral("Ctrl+Shift+M"))));
        for (QsciCommand* command : p.text()->standardCommands()->commands()) {
            // A command can have two keys, and zero means that the slot is unbound.
            for (const int bound : {command->key(), command->alternateKey()}) {
                if (bound != 0)
                    QVERIFY2(
                        !keys.contains(QKeySequence(bound)),
                        qPrintable(QKeySequence(bound).toString() + QStringLiteral(": ") + command->description()));
            }
        }
    }

    void matchingTagKeysReachTheEditMenu()
    {
        TestProgram p;
        p.start();
        QCOMPARE(p.active()->action(QStringLiteral("mnuMatchingTag"))->text(),
                 QStringLiteral("Go to &Matching Tag"));
        QCOMPARE(p.active()->action(QStringLiteral("mnuSelectElement"))->text(), QStringLiteral("Select &Element"));
        // The row and the cell are left unclosed on purpose: the partner of the table's start tag
        // must be found past them. "<table>" takes 7 bytes, "<tr>" and "<td>" 4 each and "x" one,
        // so the end tag starts at 16.
        p.text()->setAllBytes("<table><tr><td>x</table>");
        p.text()->setCaretPosition(1);
        // Menu shortcuts fire only in the active window, so the key clicks below would not reach
        // the Edit menu without this wait.
        p.main().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p.main()));
        p.text()->giveFocus();
        QTest::keyClick(p.text(), Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(p.text()->caretPosition(), 16);
        // The caret now stands at the end tag, so this also shows that the element can be selected
        // from its far end.
        QTest::keyClick(p.text(), Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(p.text()->selectedBytes(), QByteArray("<table><tr><td>x</table>"));
        // Completion on demand.
        p.text()->setAllBytes("<tab");
        p.text()->setCaretPosition(4);
        QTest::keyClick(p.text(), Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(p.text()->completionShown());
        // Escape must close the list and leave the typed text as it was.
        QTest::keyClick(p.text(), Qt::Key_Escape);
        QVERIFY(!p.text()->completionShown());
        QCOMPARE(p.text()->allBytes(), QByteArray("<tab"));
    }

    void foldingFollowsTheColouring()
    {
        TestProgram p;
        const QString small = p.path(QStringLiteral("small.htm"));
        const QString large = p.path(QStringLiteral("large.htm"));
        writeFile(small, "<table>\r\n<tr><td>\r\n<ul>\r\n<li>x\r\n</ul>\r\n</table>\r\n");
        // Ten bytes above the limit is enough to make this a large page.
        writeFile(large, QByteArray(int(ui::kStylesWhilePlainLimit) + 10, 'x'));
        p.start();
        shell::OpenDocumentFile(shell::documentTools(p.app()), small);
        ui::TextControl* text = p.text();
        QVERIFY(text->foldingShown());
        // Fold levels come from the styling, which otherwise runs only as far as the display needs
        // it. Styling from 0 to -1, the end of the text, makes the levels below valid at once.
        text->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
        const long header = QsciScintillaBase::SC_FOLDLEVELHEADERFLAG;
        QVERIFY(text->SendScintilla(QsciScintillaBase::SCI_GETFOLDLEVEL, 0UL) & header);
        // Cells and items, whose end tags may be left out, do not fold; the list does.
        QVERIFY(!(text->SendScintilla(QsciScintillaBase::SCI_GETFOLDLEVEL, 1UL) & header));
        QVERIFY(text->SendScintilla(QsciScintillaBase::SCI_GETFOLDLEVEL, 2UL) & header);
        QVERIFY(!(text->SendScintilla(QsciScintillaBase::SCI_GETFOLDLEVEL, 3UL) & header));
        text->SendScintilla(QsciScintillaBase::SCI_FOLDLINE, 0UL, long(QsciScintillaBase::SC_FOLDACTION_CONTRACT));
        QVERIFY(!text->SendScintilla(QsciScintillaBase::SCI_GETLINEVISIBLE, 2UL));
        // An element whose end tag is left out folds nothing: the list
        // holding it folds up to its own end, not to the end of the page.
        text->setAllBytes("<ul>\r\n<li>a\r\n<li>b\r\n</ul>\r\n<p>after\r\n<p>more\r\n");
        // The new text needs styling again before its fold levels can be used.
        text->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
        text->SendScintilla(QsciScintillaBase::SCI_FOLDLINE, 0UL, long(QsciScintillaBase::SC_FOLDACTION_CONTRACT));
        QVERIFY(!text->SendScintilla(QsciScintillaBase::SCI_GETLINEVISIBLE, 2UL));
        QVERIFY(text->SendScintilla(QsciScintillaBase::SCI_GETLINEVISIBLE, 4UL));
        QVERIFY(text->SendScintilla(QsciScintillaBase::SCI_GETLINEVISIBLE, 5UL));
        // The jump to a folded partner unfolds it.
        QVERIFY(!text->SendScintilla(QsciScintillaBase::SCI_GETLINEVISIBLE, 3UL));
        text->setCaretPosition(1);
        trigger(*p.active(), QStringLiteral("mnuMatchingTag"));
        QCOMPARE(text->caretPosition(), 20);
        QVERIFY(text->SendScintilla(QsciScintillaBase::SCI_GETLINEVISIBLE, 3UL));
        // Folds the list again, so that there are hidden lines to bring back when the colouring
        // goes off.
        text->SendScintilla(QsciScintillaBase::SCI_FOLDLINE, 0UL, long(QsciScintillaBase::SC_FOLDACTION_CONTRACT));
        // Without the colouring nothing folds, and no line stays hidden.
        trigger(*p.active(), QStringLiteral("mnuSyntaxColouring"));
        QVERIFY(!text->foldingShown());
        QCOMPARE(text->marginWidth(2), 0);
        QVERIFY(text->SendScintilla(QsciScintillaBase::SCI_GETLINEVISIBLE, 2UL));
        trigger(*p.active(), QStringLiteral("mnuSyntaxColouring"));
        QVERIFY(text->foldingShown());
        // A large page opened plain keeps no styles, so it does not fold
        // either until it is opened again coloured; switching the colouring
        // on says both at once.
        trigger(*p.active(), QStringLiteral("mnuSyntaxColouring"));
        // The colouring is off at this point, so the large page is opened plain.
        shell::OpenDocumentFile(shell::documentTools(p.app()), large);
        QVERIFY(!p.text()->foldingShown());
        trigger(*p.active(), QStringLiteral("mnuSyntaxColouring"));
        // The colouring is on again, yet this document must still not fold, and the status panel
        // has to say why.
        QVERIFY(!p.text()->foldingShown());
        QCOMPARE(p.text()->marginWidth(2), 0);
        QCOMPARE(p.main().findChild<QLabel*>(QStringLiteral("Panel3D2"))->text(),
                 QStringLiteral("Syntax colouring and folding start for this document when it is opened again."));
    }

    void lineNumbersGrowWithTheLines()
    {
        TestProgram p;
        p.start();
        ui::TextControl* text = p.text();
        text->setAllBytes("a\r\nb");
        const int narrow = text->marginWidth(0);
        QVERIFY(narrow > 0);
        // 12000 line ends make 12001 lines, so the margin needs five digits where one was enough
        // before.
        text->setAllBytes(QByteArray(12000, '\n'));
        const int wide = text->marginWidth(0);
        QVERIFY(wide > narrow);
        text->setCaretPosition(0);
        // Typing within the first line leaves the number of lines alone, so the width must stay
        // exactly the same.
        QTest::keyClicks(text, "xx");
        QCOMPARE(text->marginWidth(0), wide);
        // A larger font, a wider margin.
        text->setFontSize(text->fontSize() * 3);
        QVERIFY(text->marginWidth(0) > wide);
    }
};

QTEST_MAIN(TestTextAidOptions)
#include "tst_textaidoptions.moc"
