// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "document/CheckResultsPanel.h"
#include "document/PageCheck.h"
#include "document/PageChecker.h"
#include "shell/DialogRegistry.h"
#include "shell/DocumentCommands.h"
#include "ui/HelpTopics.h"

#include <QDockWidget>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QTreeWidget>

using namespace orr;
using namespace orr::test;
using document::PageChecker;

namespace {

// The tests below start a whole program in a TestProgram, load a page, let the document's
// PageChecker check it, and read the outcome from the result list, the panel's label and the
// Scintilla marks. A check goes on after the call that starts it, so a test waits for isChecking()
// to turn false before it reads new results. This page holds an image without ALT and a DIV left
// open. The image starts at byte 69, the tenth column of the third line, and the DIV at byte 92;
// text changed before them moves the expected place "3:10".
const QByteArray kPage =
    "<!DOCTYPE html>\r\n<html><head><title>t</title></head><body>\r\n"
    "<p>Look: <img src=\"a.png\"></p>\r\n"
    "<div>never closed\r\n</body></html>\r\n";

// The list is looked up under the main window, not under a document: one list serves all documents
// and is refilled when another one becomes active.
QTreeWidget* resultList(TestProgram& p)
{
    return p.main().findChild<QTreeWidget*>(QStringLiteral("CheckResultList"));
}

// Scintilla answers 0 where the indicator is not set, so the result can be used as a truth value.
// The position is a byte offset, which is why offsets from kPage.indexOf() can be passed straight
// in.
long indicatorAt(ui::TextControl& text, int indicator, qint64 position)
{
    return text.SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, indicator, long(position));
}

// The answer is a bit mask in which bit n stands for marker n, so callers test it with 1 <<
// marker. Lines count from 0 here, while the list shows them from 1.
long markersOnLine(ui::TextControl& text, long line)
{
    return text.SendScintilla(QsciScintillaBase::SCI_MARKERGET, static_cast<unsigned long>(line));
}

// The row whose message holds `fragment`, or -1.
int rowHolding(QTreeWidget* list, const QString& fragment)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        // Column 2 holds the message; column 0 holds the level and column 1 the place as
        // line:column.
        if (list->topLevelItem(i)->text(2).contains(fragment))
            return i;
    }
    return -1;
}

// The starts of the marks of one level, in text order.
QList<qint64> marked(ui::TextControl& text, int indicator)
{
    QList<qint64> starts;
    const qint64 length = text.byteLength();
    qint64 at = 0;
    while (at < length) {
        // SCI_INDICATOREND gives the end of the run around a position, whether that run is marked
        // or not, so the walk goes from run to run. For the warning in kPage it visits 0, 69 and
        // 86, and only 69 is marked. Two marks that touch would count as one run.
        const qint64 end = text.SendScintilla(QsciScintillaBase::SCI_INDICATOREND, indicator, long(at));
        if (indicatorAt(text, indicator, at))
            starts << at;
        // Without this stop, an end that does not lie beyond the current position would keep the
        // loop at the same place for ever.
        if (end <= at)
            break;
        at = end;
    }
    return starts;
}

}  // namespace

// Each slot builds its own TestProgram, so no slot depends on the text, settings or results of
// another.
class PageCheckWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Check Page shows the results docked, counted and marked; Enter and a
    // double-click jump to the place and select it.
    void resultsPanelJumpsToThePlace()
    {
        TestProgram p;
        p.start();
        ui::TextControl& text = *p.text();
        text.setAllBytes(kPage);
        QCOMPARE(p.active()->action(QStringLiteral("mnuCheckPage"))->shortcut(), QKeySequence(Qt::Key_F9));
        trigger(*p.active(), QStringLiteral("mnuCheckPage"));
        auto* dock = p.main().findChild<QDockWidget*>(QStringLiteral("CheckDock"));
        // isHidden() is asked instead of isVisible(), because a dock counts as visible only once
        // its window is shown, and this test shows the main window further down.
        QVERIFY(dock && !dock->isHidden());
        QTreeWidget* list = resultList(p);
        QTRY_VERIFY(!p.active()->checker().isChecking());
        const int image = rowHolding(list, QStringLiteral("no ALT text"));
        const int div = rowHolding(list, QStringLiteral("<DIV> is never closed"));
        // rowHolding() gives -1 for a message that is not listed. Stopping here keeps
        // topLevelItem() from returning null in the lines below.
        QVERIFY(image >= 0 && div >= 0);
        QCOMPARE(list->topLevelItem(image)->text(0), QStringLiteral("Warning"));
        QCOMPARE(list->topLevelItem(image)->text(1), QStringLiteral("3:10"));
        QCOMPARE(list->topLevelItem(div)->text(0), QStringLiteral("Error"));
        const QString counts = p.main().findChild<QLabel*>(QStringLiteral("CheckPanel"))->text();
        QVERIFY2(counts.contains(QLatin1String("1 error")) && counts.contains(QLatin1String("1 warning")),
                 qPrintable(counts));

        const qint64 imageAt = kPage.indexOf("<img");
        const qint64 divAt = kPage.indexOf("<div>");
        QVERIFY(indicatorAt(text, PageChecker::kWarningIndicator, imageAt));
        QVERIFY(!indicatorAt(text, PageChecker::kErrorIndicator, imageAt));
        QVERIFY(indicatorAt(text, PageChecker::kErrorIndicator, divAt));
        QVERIFY(markersOnLine(text, 2) & (1 << PageChecker::kWarningMarker));
        QVERIFY(markersOnLine(text, 3) & (1 << PageChecker::kErrorMarker));
        QVERIFY(!markersOnLine(text, 0));

        p.main().show();
        // Keyboard focus needs a window that is really on the screen, so the focus checks below
        // wait for it to be exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&p.main()));
        list->setFocus();
        list->setCurrentItem(list->topLevelItem(image));
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(text.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART), long(imageAt));
        QCOMPARE(text.selectedBytes(), QByteArray("<img src=\"a.png\">"));
        // Focus may arrive a little later, together with the window's activation, so this is tried
        // repeatedly instead of once.
        QTRY_VERIFY(text.hasFocus());

        QTreeWidgetItem* item = list->topLevelItem(div);
        // The clicks below use viewport coordinates, so the row has to be scrolled into view
        // before its rectangle is read.
        list->scrollToItem(item);
        const QPoint centre = list->visualItemRect(item).center();
        // A Qt item view takes a double-click as one only on the item that was pressed last. The
        // plain click first makes this row that item.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
        QCOMPARE(text.selectedBytes(), QByteArray("<div>"));

        // F1 in the panel opens the page about the check.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_F1);
        QCOMPARE(p.platform.helpRequests.size(), 1);
        QCOMPARE(p.platform.helpRequests[0].topic, QStringLiteral("CheckDock"));
        // The topic recorded is the dock's object name, and the help table must turn it into a
        // page. Renaming the dock would break that link.
        QCOMPARE(shell::helpTopics().pageForRequest(p.platform.helpRequests[0]), QStringLiteral("page-check.html"));
    }

    // The marks stand out from the paper, light or dark, and the panel
    // shows the results of the active document.
    void marksSuitThePaperAndThePanelFollowsTheDocument()
    {
        TestProgram p;
        p.start();
        document::DocumentWindow* first = p.active();
        ui::TextControl& text = *first->text();
        text.setAllBytes(kPage);
        trigger(*first, QStringLiteral("mnuCheckPage"));
        QTRY_VERIFY(!first->checker().isChecking());
        // Scintilla packs a colour with red in the lowest byte, then green, then blue, so the
        // bytes are taken apart in that order. Only the lightness, from 0 to 255, is compared, so
        // the hues may change freely.
        const auto foreLightness = [&text](int indicator) {
            const long c = text.SendScintilla(QsciScintillaBase::SCI_INDICGETFORE, indicator);
            return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)).lightness();
        };
        const auto paperLightness = [&text] {
            const long c = text.SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK,
                                              long(QsciScintillaBase::STYLE_DEFAULT));
            return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)).lightness();
        };
        QVERIFY(paperLightness() > 200);
        for (int indicator :
             {PageChecker::kErrorIndicator, PageChecker::kWarningIndicator, PageChecker::kAdviceIndicator})
            QVERIFY(paperLightness() - foreLightness(indicator) > 80);
        // Both the Scintilla style and the widget's palette are made dark. No check is run
        // afterwards, so marks that already exist must change colour from this alone. The paper's
        // lightness is now 32, so a mark needs more than 112.
        text.SendScintilla(QsciScintillaBase::SCI_STYLESETBACK, long(QsciScintillaBase::STYLE_DEFAULT),
                           long(0x202020));
        QPalette dark = text.palette();
        dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
        text.setPalette(dark);
        for (int indicator :
             {PageChecker::kErrorIndicator, PageChecker::kWarningIndicator, PageChecker::kAdviceIndicator})
            QVERIFY(foreLightness(indicator) - paperLightness() > 80);

        QTreeWidget* list = resultList(p);
        const int rows = list->topLevelItemCount();
        QVERIFY(rows > 0);
        shell::NewBlankDocument(p.app().documents(), p.app().mainWindow());
        QVERIFY(p.active() != first);
        // There is no waiting here: the list must be emptied by the time the new window is active.
        QCOMPARE(list->topLevelItemCount(), 0);
        QVERIFY(p.main().findChild<QLabel*>(QStringLiteral("CheckPanel"))->text().isEmpty());
        p.main().mdiArea()->setActiveSubWindow(first->subWindow());
        // The rows come back without another check command, so the first document's results must
        // have outlived the switch.
        QCOMPARE(list->topLevelItemCount(), rows);
    }

    // The setting is on when nothing is stored. Switching it reaches the menu item, the checker
    // and the settings file together, and a stored value is obeyed at the next start.
    void checkAsYouTypeIsKeptInTheSettingsFile()
    {
        {
            TestProgram p;
            p.start();
            QAction* item = p.active()->action(QStringLiteral("mnuCheckAsYouType"));
            QVERIFY(item && item->isCheckable() && item->isChecked());
            QVERIFY(p.active()->checker().checkAsYouType());
            trigger(*p.active(), QStringLiteral("mnuCheckAsYouType"));
            QVERIFY(!item->isChecked());
            QVERIFY(!p.active()->checker().checkAsYouType());
            QVERIFY(p.readIni().contains("[Miscellaneous]\r\nCheckAsYouType=off\r\n"));
        }
        // The file is written before start(), so this covers reading the setting. Switching back
        // on must write "on" and not merely drop the key.
        TestProgram again;
        again.writeIni("[Miscellaneous]\r\nCheckAsYouType=off\r\n");
        again.start();
        QVERIFY(!again.active()->action(QStringLiteral("mnuCheckAsYouType"))->isChecked());
        QVERIFY(!again.active()->checker().checkAsYouType());
        trigger(*again.active(), QStringLiteral("mnuCheckAsYouType"));
        QVERIFY(again.active()->checker().checkAsYouType());
        QVERIFY(again.readIni().contains("CheckAsYouType=on\r\n"));
    }

    // Typing while a check runs goes on at once; the old results move with
    // the text, the overtaken check is dropped, and what is finally marked
    // is what a check of the final text finds.
    void typingDuringACheckLeavesNoStaleMarks()
    {
        TestProgram p;
        p.start();
        ui::TextControl& text = *p.text();
        text.setAllBytes(kPage);
        PageChecker& checker = p.active()->checker();
        checker.check();
        QTRY_VERIFY(!checker.isChecking());
        const qint64 imageAt = kPage.indexOf("<img");
        QCOMPARE(marked(text, PageChecker::kWarningIndicator), QList<qint64>{imageAt});

        // A new line above, then ALT typed into the image, while a check of
        // the old text runs.
        checker.check();
        QVERIFY(checker.isChecking());
        const qint64 bodyAt = kPage.indexOf("<p>");
        text.setCaretPosition(bodyAt);
        QTest::keyClicks(&text, QStringLiteral("<p>new"));
        QTest::keyClick(&text, Qt::Key_Return);
        QVERIFY(checker.isChecking());
        // The growth is measured, because the length of a line end depends on the control. With a
        // two-byte line end it is 6 + 2 = 8, and the image moves from 69 to 77.
        const qint64 added = text.byteLength() - kPage.size();
        QCOMPARE(marked(text, PageChecker::kWarningIndicator), QList<qint64>{imageAt + added});
        const auto& kept = checker.report().results;
        const auto old = std::find_if(kept.begin(), kept.end(), [](const document::CheckResult& r) {
            return r.message.contains(QLatin1String("no ALT text"));
        });
        QVERIFY(old != kept.end());
        QCOMPARE(old->start, imageAt + added);
        QCOMPARE(old->line, 4);
        QVERIFY(indicatorAt(text, PageChecker::kWarningIndicator, imageAt + added));

        // Four bytes further is just behind "<img", so the ALT goes inside the tag and the tag's
        // own start does not move.
        text.setCaretPosition(imageAt + added + 4);
        QTest::keyClicks(&text, QStringLiteral(" alt=\"Look\""));
        // The check of the old text is dropped; the one a pause later reads the new.
        const qint64 imageNow = imageAt + added;
        // isChecking() alone is not enough: it can be false in the pause between the dropped check
        // and the next. The vanished warning shows that the new text has been read.
        QTRY_VERIFY_WITH_TIMEOUT(
            !checker.isChecking() && !indicatorAt(text, PageChecker::kWarningIndicator, imageNow), 10000);
        // An untitled page: only what it always says of its files.
        QVERIFY(checker.note().startsWith(QLatin1String("Local files were not looked for")));
        // A direct check of the final bytes gives the results to expect, so the test needs no list
        // of its own. The sizes are compared first, which keeps the index in the loop within both
        // reports.
        const document::CheckReport fresh = document::checkPage({text.allBytes(), false, QString()});
        QCOMPARE(checker.report().results.size(), fresh.results.size());
        QList<qint64> errors;
        for (size_t i = 0; i < fresh.results.size(); ++i) {
            QCOMPARE(checker.report().results[i].start, fresh.results[i].start);
            QCOMPARE(checker.report().results[i].message, fresh.results[i].message);
            if (fresh.results[i].level == document::CheckLevel::Error)
                errors << fresh.results[i].start;
        }
        // marked() goes through the text from front to back, so this holds only if the report
        // lists its errors in that order too.
        QCOMPARE(marked(text, PageChecker::kErrorIndicator), errors);
    }

    // Above the size where a check nears a second, typing starts none and
    // the panel says why; the command still checks.
    void aLargePageWaitsForTheCommand()
    {
        TestProgram p;
        p.start();
        ui::TextControl& text = *p.text();
        QByteArray large = kPage;
        // The padding alone is as long as the limit, so together with kPage the text is above it.
        // Blanks at the end leave the places of the results unchanged.
        large.append(QByteArray(PageChecker::kAsYouTypeLimit, ' '));
        text.setAllBytes(large);
        PageChecker& checker = p.active()->checker();
        QTest::keyClicks(&text, QStringLiteral("x"));
        QTRY_VERIFY(checker.note().contains(QLatin1String("checking as you type waits for Check Page (F9)")));
        QVERIFY(!checker.isChecking() && !checker.hasReport());
        checker.check();
        QTRY_VERIFY_WITH_TIMEOUT(!checker.isChecking(), 30000);
        QVERIFY(checker.hasReport());
        QVERIFY(rowHolding(resultList(p), QStringLiteral("no ALT text")) >= 0);
    }

    // The items keep their captions; the status text and tip add what replaces the markup.
    void obsoleteItemsSayWhatReplacesThem()
    {
        TestProgram p;
        p.start();
        QAction* center = p.active()->action(QStringLiteral("mnuCenter"));
        QCOMPARE(center->text(), QStringLiteral("&Center - <CENTER>"));
        const QString said = QStringLiteral(
            "Center - <CENTER>  Obsolete in HTML today: use CSS text-align: center, "
            "or margin: auto for a block.");
        // The status text is the caption without its "&", then two spaces, then the advice.
        QCOMPARE(center->statusTip(), said);
        QCOMPARE(center->toolTip(), said);
        QLabel* message = p.main().findChild<QLabel*>(QStringLiteral("Panel3D2"));
        center->showStatusText(p.main().menuBar());
        QCOMPARE(message->text(), said);
        // Leaving it clears the panel; an item with nothing to say leaves a note there.
        QStatusTipEvent leave{QString()};
        QApplication::sendEvent(p.main().menuBar(), &leave);
        QVERIFY(message->text().isEmpty());
        p.main().showStatusText(QStringLiteral("A note"));
        // Bold has no status tip, so it sends the same empty event as leaving the menu did. The
        // window must therefore tell a tip, which that event clears, from a note, which stays.
        p.active()->action(QStringLiteral("Bold"))->showStatusText(p.main().menuBar());
        QCOMPARE(message->text(), QStringLiteral("A note"));
        QVERIFY(p.active()->action(QStringLiteral("Bold"))->statusTip().isEmpty());
    }

    // A command check the text has changed under says so, and keeps the old results.
    void anOvertakenCommandCheckSaysSo()
    {
        TestProgram p;
        // With checking as you type on, a later check would read the new text and replace the note
        // this test looks for.
        p.writeIni("[Miscellaneous]\r\nCheckAsYouType=off\r\n");
        p.start();
        ui::TextControl& text = *p.text();
        text.setAllBytes(kPage);
        PageChecker& checker = p.active()->checker();
        checker.check();
        QTest::keyClicks(&text, QStringLiteral("x"));
        QTRY_VERIFY(!checker.isChecking());
        QVERIFY(checker.note().contains(QLatin1String("changed while it was being checked")));
        // No check had finished before, so the dropped one must leave the checker without any
        // report.
        QVERIFY(!checker.hasReport());
    }
};

QTEST_MAIN(PageCheckWindowTest)
#include "tst_pagecheckwindow.moc"
