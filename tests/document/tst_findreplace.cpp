// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace orr;
using namespace orr::test;

namespace {

// Drives the Find and Replace dialogs as a user would, inside a freshly started program for each
// test. A test sets the bytes and the caret, opens a dialog through a menu action, fills its
// fields by object name and clicks its buttons. The outcome is then read from the caret, the
// selection, the bytes, the messages the test platform recorded and the search state shared by the
// dialogs and the Find Next action. Object names and message texts must therefore match the
// program's exactly.
QDialog* dialog(TestProgram& p, const char* name)
{
    // The lookup is made afresh on each call and gives null when the main window has no such
    // dialog, which is how a test sees that one has gone.
    return p.main().findChild<QDialog*>(name);
}

QPushButton* button(QDialog* d, const char* name)
{
    // Gives null for an unknown name, and the callers use the result at once, so a renamed button
    // crashes the test rather than failing a check.
    return d->findChild<QPushButton*>(name);
}

QString selection(TestProgram& p)
{
    return QString::fromUtf8(p.text()->selectedBytes());
}

// Expected both when Find runs out of matches and when Replace All finds nothing to replace; a
// Replace All that changed something reports its total instead.
const QString kFinished = QStringLiteral("Orrinta has finished searching the document.");

}  // namespace

class TestFindReplace : public QObject {
    Q_OBJECT
private slots:
    void findWalksDownWithoutWrapping()
    {
        TestProgram p;
        p.start();
        p.text()->setAllBytes("TABLE Table table");
        p.text()->setCaretPosition(0);
        trigger(*p.active(), "mnuSFind");
        QDialog* find = dialog(p, "FIND");
        QVERIFY(find && find->isVisible());
        QCOMPARE(find->windowTitle(), QStringLiteral("Find"));
        // With no search text there is nothing to find, so the button stays disabled until the
        // field is filled.
        QVERIFY(!button(find, "cmdFind")->isEnabled());
        QVERIFY(find->findChild<QRadioButton*>("optDirection_1")->isChecked());
        find->findChild<QLineEdit*>("Text1")->setText("table");
        QVERIFY(button(find, "cmdFind")->isEnabled());
        // The matches start at 0, 6 and 12 in three letter cases, so case is ignored by default.
        // The first click finds the match at the caret itself, and each later one moves on from
        // the match before.
        for (qint64 start : {0, 6, 12}) {
            button(find, "cmdFind")->click();
            QCOMPARE(p.text()->caretPosition(), start);
            QCOMPARE(p.text()->selectionLength(), 5);
        }
        // A fourth search has nothing left below 12. It reports the end once and leaves the caret
        // on the last match instead of wrapping to 0.
        button(find, "cmdFind")->click();
        QCOMPARE(p.platform.messageTexts(), QStringList{kFinished});
        QCOMPARE(p.platform.messages[0].title, QStringLiteral("Orrinta"));
        QCOMPARE(p.text()->caretPosition(), 12);
        QCOMPARE(p.app().search().findEnded, 1);

        // With the case switch on, the words at 0 and 6 no longer match, so one click from the top
        // goes straight to 12.
        find->findChild<QCheckBox*>("chkCase")->click();
        p.text()->setCaretPosition(0);
        button(find, "cmdFind")->click();
        QCOMPARE(p.text()->caretPosition(), 12);
        // Cancel keeps the text and the case switch for F3.
        button(find, "cmdcancel")->click();
        // The dialog may only be destroyed once the event loop runs, so this keeps trying for a
        // while instead of checking once.
        QTRY_VERIFY(!dialog(p, "FIND"));
        p.text()->setCaretPosition(0);
        trigger(*p.active(), "mnuSFindNext");
        QCOMPARE(p.text()->caretPosition(), 12);
        QVERIFY(p.app().search().findMatchCase);
    }

    void findUpAndOverlaps()
    {
        TestProgram p;
        p.start();
        p.text()->setAllBytes("aaa");
        p.text()->setCaretPosition(0);
        trigger(*p.active(), "mnuSFind");
        QDialog* find = dialog(p, "FIND");
        find->findChild<QLineEdit*>("Text1")->setText("aa");
        button(find, "cmdFind")->click();
        QCOMPARE(p.text()->caretPosition(), 0);
        // The next search starts one byte after the start of the last match, not after its end, so
        // the overlapping match at 1 is found.
        button(find, "cmdFind")->click();
        QCOMPARE(p.text()->caretPosition(), 1);
        button(find, "cmdFind")->click();
        QCOMPARE(p.platform.messages.size(), 1);
        find->findChild<QRadioButton*>("optDirection_0")->click();
        QVERIFY(p.app().search().findDirection == document::Direction::Up);
        // Upwards from the match at 1 there is one more at 0. The click after that finds nothing
        // and adds the second message.
        button(find, "cmdFind")->click();
        QCOMPARE(p.text()->caretPosition(), 0);
        button(find, "cmdFind")->click();
        QCOMPARE(p.platform.messages.size(), 2);
    }

    void findWithASelectionFindsItAgain()
    {
        TestProgram p;
        p.start();
        p.text()->setAllBytes("one word two word");
        // Bytes 13 to 17 are the second of the two words, so a hit at 4 would show a search from
        // the top.
        p.text()->selectRange(13, 17);
        trigger(*p.active(), "mnuSFind");
        QDialog* find = dialog(p, "FIND");
        QCOMPARE(find->findChild<QLineEdit*>("Text1")->text(), QStringLiteral("word"));
        // The first search counts the selection itself as a match. If it started past the
        // selection it would reach the end of the text and report that.
        button(find, "cmdFind")->click();
        QCOMPARE(p.text()->caretPosition(), 13);
        QCOMPARE(selection(p), QStringLiteral("word"));
    }

    void findNextWithoutTextOpensTheDialog()
    {
        TestProgram p;
        p.start();
        trigger(*p.active(), "mnuSFindNext");
        QVERIFY(dialog(p, "FIND"));
        QVERIFY(p.platform.messages.isEmpty());
    }

    void bodySearchIsSilent()
    {
        TestProgram p;
        p.start();
        p.text()->setAllBytes("no body here");
        // The text is set directly in the search state, without the dialog. A failed search for
        // this one text gives no message and leaves the count of ended searches alone.
        p.app().search().findText = "<BODY";
        trigger(*p.active(), "mnuSFindNext");
        QVERIFY(p.platform.messages.isEmpty());
        QCOMPARE(p.app().search().findEnded, 0);
    }

    void replaceButtonsFollowTheFields()
    {
        TestProgram p;
        p.start();
        trigger(*p.active(), "mnuReplace");
        QDialog* replace = dialog(p, "REPLACE");
        QVERIFY(replace);
        auto* text1 = replace->findChild<QLineEdit*>("Text1");
        auto* text2 = replace->findChild<QLineEdit*>("Text2");
        // Reads the three buttons anew on each call, so the same lambda serves after every change
        // to the fields.
        auto state = [&] {
            return QList<bool>{button(replace, "Command1")->isEnabled(), button(replace, "Command2")->isEnabled(),
                               button(replace, "Command3")->isEnabled()};
        };
        QCOMPARE(state(), (QList<bool>{false, false, false}));
        text2->setText("x");
        QCOMPARE(state(), (QList<bool>{false, false, false}));
        text1->setText("y");
        QCOMPARE(state(), (QList<bool>{true, true, true}));
        // An empty replacement turns off both replacing buttons and leaves only the finding one,
        // so text cannot be deleted by replacing it with nothing.
        text2->clear();
        QCOMPARE(state(), (QList<bool>{true, false, false}));
    }

    void replaceAlternatesFindAndReplace()
    {
        TestProgram p;
        p.start();
        p.text()->setAllBytes("cat and cat");
        p.text()->setCaretPosition(0);
        trigger(*p.active(), "mnuReplace");
        QDialog* replace = dialog(p, "REPLACE");
        replace->findChild<QLineEdit*>("Text1")->setText("cat");
        replace->findChild<QLineEdit*>("Text2")->setText("dog");
        // Nothing is selected yet, so the first click only finds and selects; the second replaces
        // that selection.
        button(replace, "Command2")->click();
        QCOMPARE(selection(p), QStringLiteral("cat"));
        button(replace, "Command2")->click();
        QCOMPARE(p.text()->allBytes(), QByteArray("dog and cat"));
        // Whatever is selected is replaced, unchecked.
        p.text()->selectRange(4, 7);
        button(replace, "Command2")->click();
        QCOMPARE(p.text()->allBytes(), QByteArray("dog dog cat"));
    }

    void replaceAll()
    {
        TestProgram p;
        p.start();
        p.text()->setAllBytes("cat, Cat, cAt!");
        p.text()->setCaretPosition(0);
        trigger(*p.active(), "mnuReplace");
        QDialog* replace = dialog(p, "REPLACE");
        replace->findChild<QLineEdit*>("Text1")->setText("cat");
        // The replacement contains the search text. A total of exactly 3 shows that inserted text
        // is not searched again, which would otherwise never end.
        replace->findChild<QLineEdit*>("Text2")->setText("dog cat");
        button(replace, "Command3")->click();
        QCOMPARE(p.text()->allBytes(), QByteArray("dog cat, dog cat, dog cat!"));
        QCOMPARE(p.platform.messageTexts(),
                 QStringList{"Orrinta has completed searching the document.  A total of 3 replacements were made"});
        // The count starts over after the report, so a later run does not add to this total.
        QCOMPARE(p.app().search().replaceCount, 0);
        QVERIFY(p.app().documents().window(1)->isModified());
        // The second run finds nothing more after the caret.
        button(replace, "Command3")->click();
        QCOMPARE(p.platform.messageTexts().last(), kFinished);
        // One Undo takes the whole Replace All back.
        trigger(*p.active(), "mnuUndo");
        QCOMPARE(p.text()->allBytes(), QByteArray("cat, Cat, cAt!"));
    }

    void replaceAllUpStopsAfterOnePass()
    {
        TestProgram p;
        p.start();
        // A search up from a moved caret starts at the second byte before it.
        p.text()->setAllBytes("a-a-a-");
        // From the end at 6 the search begins at byte 4, which is the last letter. Without the
        // trailing dash it would begin at 3 and miss that letter.
        p.text()->setCaretPosition(6);
        trigger(*p.active(), "mnuReplace");
        QDialog* replace = dialog(p, "REPLACE");
        replace->findChild<QRadioButton*>("optDirection_0")->click();
        replace->findChild<QLineEdit*>("Text1")->setText("a");
        replace->findChild<QLineEdit*>("Text2")->setText("aa");
        button(replace, "Command3")->click();
        QCOMPARE(p.text()->allBytes(), QByteArray("aa-aa-aa-"));
        QVERIFY(p.platform.messageTexts().last().endsWith("A total of 3 replacements were made"));
    }

    void searchesWithoutADocumentDoNothing()
    {
        TestProgram p;
        p.start();
        trigger(*p.active(), "mnuReplace");
        QDialog* replace = dialog(p, "REPLACE");
        replace->findChild<QLineEdit*>("Text1")->setText("x");
        replace->findChild<QLineEdit*>("Text2")->setText("y");
        // The Replace dialog belongs to the main window and outlives the document, so its buttons
        // can be clicked with no text to work on.
        trigger(*p.active(), "FileClose");
        QVERIFY(replace->isVisible());
        button(replace, "Command1")->click();
        button(replace, "Command3")->click();
        QVERIFY(p.platform.messages.isEmpty());
    }
};

QTEST_MAIN(TestFindReplace)
#include "tst_findreplace.moc"
