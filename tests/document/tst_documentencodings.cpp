// SPDX-License-Identifier: GPL-3.0-or-later
// Writing and searching text in documents of both encodings, through the
// real windows.
#include "TestSupport.h"

#include "shell/AppTools.h"
#include "shell/FileCommands.h"
#include "tags/DialogContext.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

using namespace orr;
using namespace orr::test;

namespace {

// Drives typing, pasting, replacing, tag insertion and searching through the program's real menus
// and dialogs, and compares the document's raw bytes afterwards. Each test starts its own program,
// loads bytes whose encoding is detected on opening or sets them directly, then triggers commands
// on the active document. Dialogs and their fields are found by object name under the main window,
// so a dialog can be looked up once its command has run. Messages and the clipboard go through the
// fake platform, where the tests read them back.
QDialog* dialog(TestProgram& p, const char* name)
{
    return p.main().findChild<QDialog*>(name);
}

// The dialog must hold a button of this name, because the result of the lookup is used at once.
void clickButton(QDialog* d, const char* name)
{
    d->findChild<QPushButton*>(name)->click();
}

// Opens a file holding the bytes as the active document.
void openDocument(TestProgram& p, const QString& name, const QByteArray& bytes)
{
    writeFile(p.path(name), bytes);
    // A failing QVERIFY returns from this helper alone; the calling test is marked failed but runs
    // on.
    QVERIFY(shell::OpenDocumentFile(shell::documentTools(p.app()), p.path(name)));
}

// Expected when a search finds nothing and also at the end of a replace all.
const QString kFinished = QStringLiteral("Orrinta has finished searching the document.");

}  // namespace

class TestDocumentEncodings : public QObject {
    Q_OBJECT
private slots:
    // Every writer into a Windows-1252 document writes what it cannot hold as
    // a numeric character reference, and what it can hold as its byte.
    void writersIntoAWindows1252Document_data()
    {
        QTest::addColumn<QString>("writer");
        // The name serves both as the row's label and as the value the test branches on, so a new
        // writer needs a branch of its own there.
        for (const char* writer : {"typing", "paste", "replace", "replace all", "tag dialog"})
            QTest::newRow(writer) << writer;
    }
    void writersIntoAWindows1252Document()
    {
        QFETCH(QString, writer);
        TestProgram p;
        p.start();
        // The byte E9 followed by a space is no valid UTF-8 sequence, which makes this a
        // Windows-1252 document. The X to be overwritten is at bytes 5 to 6.
        openDocument(p, "old.htm", "caf\xe9 X");
        QCOMPARE(p.text()->encoding(), ui::TextEncoding::Windows1252);
        // An arrow and an emoji that Windows-1252 lacks, around an e acute that it has as E9. The
        // emoji is two UTF-16 units in the QString but must come out as one reference, 128512, not
        // as two surrogates.
        const QString written = QString::fromUtf8("\u2192\u00e9\U0001F600");
        if (writer == QLatin1String("typing")) {
            p.text()->selectRange(5, 6);
            for (const QString& typed :
                 {QString::fromUtf8("\u2192"), QString::fromUtf8("\u00e9"), QString::fromUtf8("\U0001F600")}) {
                // The characters travel as the event's text, so no keyboard layout has to offer
                // them. The first one replaces the selected X and the others follow at the caret.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
                QCoreApplication::sendEvent(p.text(), &press);
            }
        } else if (writer == QLatin1String("paste")) {
            p.text()->selectRange(5, 6);
            p.platform.clipboard = written;
            trigger(*p.active(), "paste");
        } else if (writer.startsWith(QLatin1String("replace"))) {
            // The search has to start before the X to reach it.
            p.text()->setCaretPosition(0);
            trigger(*p.active(), "mnuReplace");
            QDialog* replace = dialog(p, "REPLACE");
            replace->findChild<QLineEdit*>("Text1")->setText("X");
            replace->findChild<QLineEdit*>("Text2")->setText(written);
            if (writer == QLatin1String("replace all")) {
                clickButton(replace, "Command3");
            } else {
                clickButton(replace, "Command2");
                clickButton(replace, "Command2");
            }
        } else {
            p.text()->selectRange(5, 6);
            tags::TagState state;
            const tags::DialogSettings settings;
            // Inserts through the context directly, with no tag dialog opened.
            const tags::DialogContext context{p.platform, *p.text(), state, settings};
            context.insert(written);
        }
        QCOMPARE(p.text()->allBytes(), QByteArray("caf\xe9 &#8594;\xe9&#128512;"));
        // The references make a change to UTF-8 unnecessary, so the encoding must not have moved.
        QCOMPARE(p.text()->encoding(), ui::TextEncoding::Windows1252);
    }

    // A search text the document cannot hold finds nothing: it does not stand
    // for the document's "?" (nor for its own references).
    void searchTextTheDocumentCannotHoldFindsNothing()
    {
        TestProgram p;
        p.start();
        // The text holds both traps: a conversion of the arrow to "?" would match at byte 4, and
        // one to a reference would match at byte 10.
        openDocument(p, "old.htm", "caf\xe9? a?b &#8594;");
        p.text()->setCaretPosition(0);
        trigger(*p.active(), "mnuSFind");
        QDialog* find = dialog(p, "FIND");
        find->findChild<QLineEdit*>("Text1")->setText(QString::fromUtf8("\u2192"));
        clickButton(find, "cmdFind");
        QCOMPARE(p.platform.messageTexts(), QStringList{kFinished});
        QVERIFY(!p.text()->hasSelection());
        clickButton(find, "cmdcancel");

        trigger(*p.active(), "mnuReplace");
        QDialog* replace = dialog(p, "REPLACE");
        replace->findChild<QLineEdit*>("Text1")->setText(QString::fromUtf8("\u2192"));
        replace->findChild<QLineEdit*>("Text2")->setText("!");
        // A false match would show up twice, as "!" in the bytes and as a modified document.
        clickButton(replace, "Command3");
        QCOMPARE(p.text()->allBytes(), QByteArray("caf\xe9? a?b &#8594;"));
        QCOMPARE(p.platform.messageTexts().last(), kFinished);
        QVERIFY(!p.active()->isModified());
    }

    // F3 searches the active document for the text, in that document's encoding.
    void findNextInADocumentOfTheOtherEncoding()
    {
        TestProgram p;
        p.start();
        openDocument(p, "new.htm", "na\xc3\xafve caf\xc3\xa9");
        document::DocumentWindow* utf8 = p.active();
        // The two matches start at bytes 2 and 7, the positions checked below.
        openDocument(p, "old.htm", "x caf\xe9 caf\xe9");
        document::DocumentWindow* ansi = p.active();
        p.main().findChild<QMdiArea*>()->setActiveSubWindow(utf8->subWindow());
        QCOMPARE(p.active(), utf8);
        p.text()->setCaretPosition(0);
        trigger(*p.active(), "mnuSFind");
        dialog(p, "FIND")->findChild<QLineEdit*>("Text1")->setText(QString::fromUtf8("caf\u00e9"));
        clickButton(dialog(p, "FIND"), "cmdFind");
        QCOMPARE(p.text()->selectedBytes(), QByteArray("caf\xc3\xa9"));
        clickButton(dialog(p, "FIND"), "cmdcancel");

        p.main().findChild<QMdiArea*>()->setActiveSubWindow(ansi->subWindow());
        QCOMPARE(p.active(), ansi);
        p.text()->setCaretPosition(0);
        // No text is entered again: the one typed for the UTF-8 document is reused. Kept as the
        // bytes C3 A9 it would miss the single E9 here, so it has to be encoded for the document
        // being searched.
        trigger(*p.active(), "mnuSFindNext");
        QCOMPARE(p.text()->caretPosition(), 2);
        QCOMPARE(p.text()->selectedBytes(), QByteArray("caf\xe9"));
        trigger(*p.active(), "mnuSFindNext");
        QCOMPARE(p.text()->caretPosition(), 7);
        QVERIFY(p.platform.messages.isEmpty());

        // And back: the UTF-8 document is searched for its own bytes again.
        p.main().findChild<QMdiArea*>()->setActiveSubWindow(utf8->subWindow());
        p.text()->setCaretPosition(0);
        trigger(*p.active(), "mnuSFindNext");
        QCOMPARE(p.text()->selectedBytes(), QByteArray("caf\xc3\xa9"));
    }

    // Ignore case folds letters beyond ASCII in UTF-8 documents too.
    void ignoreCaseFindsUnicodeLetters()
    {
        TestProgram p;
        p.start();
        // The capitals differ from the typed small letters in their UTF-8 bytes (C3 89 against C3
        // A9), so folding A to Z alone would not find them.
        p.text()->setAllBytes("<P>CAF\xc3\x89 \xce\xa3\xce\x9f\xce\xa6\xce\x99\xce\x91</P>");
        p.text()->setCaretPosition(0);
        trigger(*p.active(), "mnuSFind");
        QDialog* find = dialog(p, "FIND");
        // The test relies on ignoring case being the dialog's initial state.
        QVERIFY(!find->findChild<QCheckBox*>("chkCase")->isChecked());
        find->findChild<QLineEdit*>("Text1")->setText(QString::fromUtf8("caf\u00e9"));
        clickButton(find, "cmdFind");
        QCOMPARE(p.text()->selectedBytes(), QByteArray("CAF\xc3\x89"));
        find->findChild<QLineEdit*>("Text1")->setText(QString::fromUtf8("\u03c3\u03bf\u03c6\u03b9\u03b1"));
        clickButton(find, "cmdFind");
        QCOMPARE(p.text()->selectedBytes(), QByteArray("\xce\xa3\xce\x9f\xce\xa6\xce\x99\xce\x91"));
        QVERIFY(p.platform.messages.isEmpty());
    }

    // The search fields take the whole selected text, however long.
    void searchFieldsTakeALongSelectionWhole_data()
    {
        // clang-format off
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("dialogName");
        QTest::newRow("find") << "mnuSFind" << "FIND";
        QTest::newRow("replace") << "mnuReplace" << "REPLACE";
        // clang-format on
    }
    void searchFieldsTakeALongSelectionWhole()
    {
        QFETCH(QString, command);
        QFETCH(QString, dialogName);
        TestProgram p;
        p.start();
        // The length exceeds 32767, QLineEdit's default maximum, so a field left at that default
        // would cut the text. The two-byte letter comes after that point, which shows that the
        // tail arrives and is decoded.
        QByteArray text(40000, 'a');
        text.append("\xc3\xa9 end");
        p.text()->setAllBytes(text);
        // Offsets are bytes, so the end is the byte count, 40006, although the field then shows
        // 40005 characters.
        p.text()->selectRange(0, text.size());
        trigger(*p.active(), command);
        auto* field = dialog(p, qPrintable(dialogName))->findChild<QLineEdit*>("Text1");
        QCOMPARE(field->text(), QString::fromUtf8(text));
    }
};

QTEST_MAIN(TestDocumentEncodings)
#include "tst_documentencodings.moc"
