// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "shell/DocumentCommands.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

using namespace orr;
using namespace orr::test;

// Exercises a document window from outside: numbering, typing, closing with its save prompt, the
// context menu, clipboard, toolbar tags, fonts, shortcuts and window arrangement. Each test starts
// a program, which opens with one blank document, and then works on the active window through
// named menu actions, toolbar buttons or key events. Answers to prompts and file dialogs are
// queued on the fake platform before the command that asks for them, and the requests it recorded
// are checked afterwards. Setting the text directly counts as a change, so tests that watch the
// modified flag clear it first.
class TestDocumentWindow : public QObject {
    Q_OBJECT
private slots:
    void entriesAreReusedLowestFirst()
    {
        TestProgram p;
        p.start();
        // With the document opened at the start these two make entries 1 to 3.
        shell::NewBlankDocument(p.app().documents(), p.app().mainWindow());
        shell::NewBlankDocument(p.app().documents(), p.app().mainWindow());
        QCOMPARE(p.active()->caption(), QStringLiteral("Untitled:3"));
        QCOMPARE(p.app().documents().CurrentEntry, 3);
        // Neither window was changed, so both close without a prompt and free entries 1 and 2
        // while 3 stays taken.
        p.app().documents().window(1)->subWindow()->close();
        p.app().documents().window(2)->subWindow()->close();
        shell::NewBlankDocument(p.app().documents(), p.app().mainWindow());
        QCOMPARE(p.active()->caption(), QStringLiteral("Untitled:1"));
        QCOMPARE(p.active()->entry(), 1);
        shell::NewBlankDocument(p.app().documents(), p.app().mainWindow());
        QCOMPARE(p.active()->caption(), QStringLiteral("Untitled:2"));
        // Entries 1 to 3 are in use again, so the table grows by one, to 4.
        shell::NewBlankDocument(p.app().documents(), p.app().mainWindow());
        QCOMPARE(p.active()->caption(), QStringLiteral("Untitled:4"));
        QCOMPARE(p.app().documents().upperBound(), 4);
    }

    void typingMarksModifiedAndCountsBytes()
    {
        TestProgram p;
        p.start();
        p.text()->setCaretPosition(0);
        QTest::keyClick(p.text(), Qt::Key_X);
        QVERIFY(p.app().documents().window(1)->isModified());
        // The count is in bytes of the text, not characters, and must already be current after a
        // single key.
        QCOMPARE(p.main().findChild<QLabel*>("Panel3D6")->text(),
                 QString::number(p.text()->byteLength()) + " bytes");
        // A fixed time can be expected only because the test program does not show the real clock.
        QCOMPARE(p.main().findChild<QLabel*>("Panel3D3")->text(), QStringLiteral("9:05 PM"));
        // The caret stands after the typed x, and Return must insert the two bytes CR LF there,
        // not a lone LF.
        QTest::keyClick(p.text(), Qt::Key_Return);
        QVERIFY(p.text()->allBytes().startsWith("x\r\n<HTML>"));
    }

    void closePrompt_data()
    {
        QTest::addColumn<ui::Answer>("answer");
        // When this is false no file name is queued, and the save dialog then counts as cancelled.
        QTest::addColumn<bool>("saveAsAnswered");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        QTest::newRow("yes, save as") << ui::Answer::Yes << true << true << true;
        // Giving up the save dialog must also give up the close, or the text would be lost after
        // the user asked to keep it.
        QTest::newRow("yes, then cancel save as") << ui::Answer::Yes << false << false << false;
        QTest::newRow("no") << ui::Answer::No << false << true << false;
        QTest::newRow("cancel") << ui::Answer::Cancel << false << false << false;
    }
    void closePrompt()
    {
        QFETCH(ui::Answer, answer);
        QFETCH(bool, saveAsAnswered);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        TestProgram p;
        p.start();
        p.text()->setAllBytes("abc");
        // Queued first, because the prompt appears and is answered while the command is running.
        p.platform.answers.push_back(answer);
        if (saveAsAnswered)
            p.platform.fileAnswers.push_back(p.path("out.htm"));
        trigger(*p.active(), "FileClose");
        QCOMPARE(p.platform.messages.size(), 1);
        const FakePlatform::Message& m = p.platform.messages[0];
        // The comparison is exact, including the line break in the order LF, CR.
        QCOMPARE(m.text,
                 QStringLiteral("The text in [Untitled:1] has changed.\n\rDo you want to save the changes?"));
        QCOMPARE(m.title, QStringLiteral("Orrinta 5.0a"));
        QCOMPARE(m.buttons, ui::Buttons::YesNoCancel);
        QCOMPARE(m.icon, ui::Icon::Exclamation);
        if (answer == ui::Answer::Yes) {
            QCOMPARE(p.platform.fileRequests.size(), 1);
            QCOMPARE(p.platform.fileRequests[0].title, QStringLiteral("Save As"));
        }
        QCOMPARE(p.main().documentWindows().isEmpty(), closed);
        QCOMPARE(QFile::exists(p.path("out.htm")), saved);
        // Saving ends the last line with CR LF in the file: "abc" is written as five bytes.
        if (saved)
            QCOMPARE(readFile(p.path("out.htm")), QByteArray("abc\r\n"));
        // The text can be read only while a window is still open. It has no CR LF added, since
        // nothing was saved.
        if (!closed)
            QCOMPARE(p.text()->allBytes(), QByteArray("abc"));
    }

    void failedSaveAtThePromptKeepsTheWindow()
    {
        TestProgram p;
        p.start();
        p.text()->setAllBytes("precious");
        p.platform.answers.push_back(ui::Answer::Yes);
        // The directory does not exist, so the write fails after the user has chosen a name.
        p.platform.fileAnswers.push_back(p.path("no-such-dir/out.htm"));
        trigger(*p.active(), "FileClose");
        // Only the last message is checked, since the save prompt came before it.
        QVERIFY(p.platform.messageTexts().last().endsWith(QStringLiteral("The file was not saved.")));
        QCOMPARE(p.main().documentWindows().size(), 1);
        QCOMPARE(p.text()->allBytes(), QByteArray("precious"));
        // The window must stay modified, so that the next close asks again.
        QVERIFY(p.app().documents().window(1)->isModified());
    }

    void closeAllStopsAtCancel()
    {
        TestProgram p;
        p.start();
        shell::NewBlankDocument(p.app().documents(), p.app().mainWindow());
        // Changes document 2, the active one at this point; the next line then opens 3 unmodified
        // on top of it.
        p.text()->setAllBytes("changed");
        shell::NewBlankDocument(p.app().documents(), p.app().mainWindow());
        // One answer is enough, because just one of the three documents has changes to ask about.
        p.platform.answers.push_back(ui::Answer::Cancel);
        trigger(*p.active(), "mnuCloseAll");
        // Unmodified windows closed until the modified one refused.
        QCOMPARE(p.platform.messages.size(), 1);
        // Document 3 is already gone when 2 refuses: a cancel stops the closing but does not bring
        // back what was closed.
        QVERIFY(!p.app().documents().state(2).Free);
        QVERIFY(p.app().documents().state(3).Free);
        QVERIFY(p.platform.messages[0].text.contains("[Untitled:2]"));
        // The change in document 2 was kept by the cancel, so the second round asks again and
        // needs its own answer.
        p.platform.answers.push_back(ui::Answer::No);
        trigger(*p.active(), "mnuCloseAll");
        QVERIFY(p.main().documentWindows().isEmpty());
        // With no document left the tag buttons have nothing to write into.
        QVERIFY(!p.main().toolbarButton("Command3D9")->isEnabled());
    }

    // The text's menu opens from the keyboard below the caret as it does on
    // a right click, and a screen reader finds it and its items named like
    // the Edit menu's.
    void textMenu_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("atCaret");
        QTest::newRow("Menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier) << true;
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << true;
        // Key 0 marks the row that uses the mouse.
        QTest::newRow("right click") << 0 << 0 << false;
    }
    void textMenu()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, atCaret);
        TestProgram p;
        p.start();
        ui::TextControl* t = p.text();
        t->setAllBytes("<P>one</P>\r\n<P>two</P>\r\n<P>three</P>");
        // The first line takes 12 bytes with its CR LF and the tag 3 more, so "two" spans 15 to
        // 18. The caret position reported is the start, 15.
        t->selectRange(15, 18);
        QString title;
        QStringList items;
        QAccessible::Role role = QAccessible::NoRole;
        bool parented = false;
        QPoint shownAt;
        // An open menu runs its own event loop, so the line that opens it does not return until
        // the menu closes. This callback, queued beforehand, runs inside that loop, copies what it
        // needs into the locals and closes the menu. A QVERIFY failing in here leaves only the
        // callback.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            shownAt = menu->pos();
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
            QVERIFY(face);
            role = face->role();
            title = face->text(QAccessible::Name);
            parented = face->parent() != nullptr;
            for (int i = 0; i < face->childCount(); ++i) {
                QAccessibleInterface* item = face->child(i);
                // Separators are children too, but have no name to compare.
                if (item->role() != QAccessible::Separator)
                    items << item->text(QAccessible::Name);
            }
            menu->close();
        });
        const auto at = static_cast<unsigned long>(t->caretPosition());
        QVERIFY(at > 12);  // on the second line
        // Taken in viewport coordinates before the menu opens. The first argument is a
        // placeholder, as these messages read just the position.
        const QPoint caret(int(t->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, at)),
                           int(t->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, at)));
        const QPoint click(5, 5);
        if (key) {
            QTest::keyClick(t, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        } else {
            // The event carries the point twice, local to the viewport and global; the menu is
            // expected at the global one.
            QContextMenuEvent event(QContextMenuEvent::Mouse, click, t->viewport()->mapToGlobal(click));
            QCoreApplication::sendEvent(t->viewport(), &event);
        }
        QCOMPARE(role, QAccessible::PopupMenu);
        QVERIFY(parented);
        QCOMPARE(title, QStringLiteral("Edit"));
        QCOMPARE(items, (QStringList{"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Edit Tag...",
                                     "Selection to Entities", "Entities to Characters"}));
        const QPoint expected = t->viewport()->mapToGlobal(atCaret ? caret : click);
        // From the keyboard the menu must open lower than the top of the caret's line and within 2
        // pixels of it sideways. After a right click it must open exactly at the pointer.
        QVERIFY2(atCaret ? shownAt.y() > expected.y() && qAbs(shownAt.x() - expected.x()) <= 2 : shownAt == expected,
                 qPrintable(QStringLiteral("%1,%2 for %3,%4")
                                .arg(shownAt.x())
                                .arg(shownAt.y())
                                .arg(expected.x())
                                .arg(expected.y())));
        // Nothing was typed.
        QCOMPARE(t->allBytes(), QByteArray("<P>one</P>\r\n<P>two</P>\r\n<P>three</P>"));
    }

    // A screen reader names the text after its document.
    void textIsNamedAfterItsDocument()
    {
        TestProgram p;
        p.start();
        QCOMPARE(QAccessible::queryAccessibleInterface(p.text())->text(QAccessible::Name),
                 QStringLiteral("Untitled:1"));
        const QString file = p.path("named.htm");
        p.platform.fileAnswers.push_back(file);
        // Saving under a new name renames the window, and the name given to screen readers has to
        // follow the caption.
        trigger(*p.active(), "FileSaveAs");
        QCOMPARE(p.active()->caption(), file);
        QCOMPARE(QAccessible::queryAccessibleInterface(p.text())->text(QAccessible::Name), file);
    }

    void clipboardCommands()
    {
        TestProgram p;
        p.start();
        ui::TextControl* t = p.text();
        t->setAllBytes("one two");
        t->selectRange(0, 3);
        trigger(*p.active(), "copy");
        QCOMPARE(p.platform.clipboard, QStringLiteral("one"));
        t->selectRange(4, 7);
        trigger(*p.active(), "cut");
        QCOMPARE(p.platform.clipboard, QStringLiteral("two"));
        QCOMPARE(t->allBytes(), QByteArray("one "));
        t->setCaretPosition(0);
        trigger(*p.active(), "copy");
        // Copying with nothing selected empties the clipboard and does not keep the earlier "two".
        QCOMPARE(p.platform.clipboard, QString());
        p.platform.clipboard = QString::fromUtf8("caf\u00e9 ");
        trigger(*p.active(), "paste");
        QCOMPARE(t->allBytes(), QByteArray("caf\xc3\xa9 one "));
        // With nothing to paste, nothing changes, from the menu or the toolbar.
        t->selectRange(0, 6);
        p.platform.clipboard.clear();
        p.app().documents().window(1)->setModified(false);
        trigger(*p.active(), "paste");
        p.main().toolbarButton("Command3D14")->click();
        QCOMPARE(t->allBytes(), QByteArray("caf\xc3\xa9 one "));
        QCOMPARE(t->selectedBytes(), QByteArray("caf\xc3\xa9 "));
        QVERIFY(!p.app().documents().window(1)->isModified());
        t->selectRange(0, 6);
        trigger(*p.active(), "cut");
        QCOMPARE(t->allBytes(), QByteArray("one "));
        p.app().documents().window(1)->setModified(false);
        // The cut left a bare caret, so this delete must do nothing; in particular it must not
        // take the character after the caret.
        trigger(*p.active(), "mnuDelete");
        QVERIFY(!p.app().documents().window(1)->isModified());
        t->selectRange(0, 1);
        trigger(*p.active(), "mnuDelete");
        QCOMPARE(t->allBytes(), QByteArray("ne "));
    }

    void toolbarTags_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("select");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("caret");
        // An empty pair leaves the caret between its tags: 2 + 3 for the opening tag gives 5.
        QTest::newRow("bold, empty") << "Command3D9" << false << QByteArray("ab<B></B>cd") << 5;
        // A wrapped selection puts the caret behind the closing tag: 1 + 3 + 2 + 4 = 10.
        QTest::newRow("bold, selected") << "Command3D9" << true << QByteArray("a<B>bc</B>d") << 10;
        QTest::newRow("H1, empty") << "Command3D1" << false << QByteArray("ab<H1></H1>cd") << 6;
        QTest::newRow("P, empty") << "Command3D28" << false << QByteArray("ab<P></P>cd") << 5;
        QTest::newRow("H6, selected") << "Command3D6" << true << QByteArray("a<H6>bc</H6>d") << 12;
        // This tag has no closing half, so it replaces the selected "bc" and does not surround it.
        // The caret ends at 1 + 4 = 5.
        QTest::newRow("BR over selection") << "Command3D27" << true << QByteArray("a<BR>d") << 5;
        QTest::newRow("underline, empty") << "Command3D11" << false << QByteArray("ab<U></U>cd") << 5;
    }
    void toolbarTags()
    {
        QFETCH(QString, button);
        QFETCH(bool, select);
        QFETCH(QByteArray, text);
        QFETCH(int, caret);
        TestProgram p;
        p.start();
        p.text()->setAllBytes("abcd");
        if (select)
            p.text()->selectRange(1, 3);
        else
            p.text()->setCaretPosition(2);
        // Setting the text marked the document modified, which would hide whether the button does.
        p.app().documents().window(1)->setModified(false);
        p.main().toolbarButton(button)->click();
        QCOMPARE(p.text()->allBytes(), text);
        QCOMPARE(p.text()->caretPosition(), qint64(caret));
        QVERIFY(!p.text()->hasSelection());
        QVERIFY(p.app().documents().window(1)->isModified());
    }

    void fontCommands()
    {
        TestProgram p;
        p.start();
        ui::TextControl* t = p.text();
        QCOMPARE(t->fontSize(), 10.0);
        trigger(*p.active(), "EnlargeFont");
        // Enlarging adds 3 points while reducing takes off 1, so two reductions from 13 give 11.
        QCOMPARE(t->fontSize(), 13.0);
        trigger(*p.active(), "ReduceFont");
        trigger(*p.active(), "ReduceFont");
        QCOMPARE(t->fontSize(), 11.0);
        p.platform.fontAnswers.push_back(ui::FontChoice{"DejaVu Serif", 14, true, true});
        trigger(*p.active(), "mnuFont");
        QCOMPARE(t->fontName(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(t->fontSize(), 14.0);
        QVERIFY(t->fontBold() && t->fontItalic());
        trigger(*p.active(), "EnlargeFont");
        // Changing the size by command also drops the chosen font and returns to the default face.
        QCOMPARE(t->fontName(), QStringLiteral("MS Sans Serif"));
        // The stored size is untouched by both the size commands and the font dialog.
        QCOMPARE(p.app().settings().EditorFontSize, 10);
        // More steps than there are points to lose, so the size has to stop at 1 and not reach 0
        // or below.
        for (int i = 0; i < 40; ++i)
            trigger(*p.active(), "ReduceFont");
        QCOMPARE(t->fontSize(), 1.0);
    }

    void menuShortcutsReachTheMenus()
    {
        TestProgram p;
        p.start();
        p.text()->setAllBytes("abc");
        p.text()->selectRange(0, 1);
        p.main().activateWindow();
        // Shortcuts are delivered to the active window, so the keys below would be lost if they
        // were sent before activation.
        QVERIFY(QTest::qWaitForWindowActive(&p.main()));
        p.text()->giveFocus();
        // Ctrl+D belongs to Delete here, not to the editor's line duplication.
        QTest::keyClick(p.text(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(p.text()->allBytes(), QByteArray("bc"));
        QTest::keyClick(p.text(), Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(p.text()->allBytes(), QByteArray("<B></B>bc"));
        // One undo must take back the whole tag pair, not one half of it, and leave the earlier
        // deletion in place.
        QTest::keyClick(p.text(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(p.text()->allBytes(), QByteArray("bc"));
        QTest::keyClick(p.text(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(p.text()->allBytes(), QByteArray("<B></B>bc"));
    }

    void windowMenuAndArrangement()
    {
        TestProgram p;
        p.start();
        shell::NewBlankDocument(p.app().documents(), p.app().mainWindow());
        shell::NewBlankDocument(p.app().documents(), p.app().mainWindow());
        QMenu* menu = p.active()->findChild<QMenu*>("Windowmenu");
        // The window list is looked up after this signal, which stands in for opening the menu
        // without a popup blocking the test.
        emit menu->aboutToShow();
        QAction* second = p.active()->findChild<QAction*>("WindowList_2");
        QVERIFY(second);
        // The ampersand makes the digit the entry's access key.
        QCOMPARE(second->text(), QStringLiteral("&2 Untitled:2"));
        QVERIFY(p.active()->findChild<QAction*>("WindowList_3")->isChecked());
        second->trigger();
        QCOMPARE(p.active()->caption(), QStringLiteral("Untitled:2"));

        trigger(*p.active(), "TileVert");
        // Creation order ties the indices to the documents; the default order could change when a
        // window is activated.
        const QList<QMdiSubWindow*> subs = p.main().mdiArea()->subWindowList(QMdiArea::CreationOrder);
        QCOMPARE(subs[0]->geometry().top(), subs[1]->geometry().top());
        // right() is the last column inside the rectangle, so strictly less means no overlap.
        QVERIFY(subs[0]->geometry().right() < subs[1]->geometry().left());
        trigger(*p.active(), "TileHoriz");
        QCOMPARE(subs[0]->geometry().left(), subs[1]->geometry().left());
        QVERIFY(subs[0]->geometry().bottom() < subs[1]->geometry().top());
        // Cascading restacks the windows, which must not hand activation to another one.
        document::DocumentWindow* before = p.active();
        trigger(*p.active(), "cascademnu");
        QVERIFY(subs[0]->geometry().topLeft() != subs[1]->geometry().topLeft());
        // Cascaded windows stay large enough to work in, and the active one stays active.
        const QSize area = p.main().mdiArea()->viewport()->size();
        for (QMdiSubWindow* sub : subs) {
            // At least two thirds of the area, written with whole numbers to avoid a rounding
            // error.
            QVERIFY(sub->width() * 3 >= area.width() * 2);
            QVERIFY(sub->height() * 3 >= area.height() * 2);
            QVERIFY(p.main().mdiArea()->viewport()->rect().contains(sub->geometry()));
        }
        QCOMPARE(p.active(), before);
        subs[0]->showMinimized();
        subs[1]->showMinimized();
        trigger(*p.active(), "ArrangeIcon");
        QCOMPARE(subs[0]->geometry().bottom(), subs[1]->geometry().bottom());
        // right() is left + width - 1, so adding 1 gives the column where the neighbouring icon
        // must start, with no gap.
        QCOMPARE(subs[0]->geometry().right() + 1, subs[1]->geometry().left());
    }
};

QTEST_MAIN(TestDocumentWindow)
#include "tst_documentwindow.moc"
