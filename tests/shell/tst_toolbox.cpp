// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "shell/DialogRegistry.h"
#include "shell/DocumentCommands.h"
#include "shell/ToolboxHost.h"
#include "toolbox/ToolboxPanels.h"
#include "toolbox/ToolboxWindow.h"
#include "ui/Profile.h"
#include "ui/Twips.h"

#include <QAccessible>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>

using namespace orr;
using namespace orr::test;

namespace {

toolbox::ToolboxWindow& box(TestProgram& p)
{
    return p.app().toolbox().window();
}

QPushButton* boxButton(TestProgram& p, const QString& name)
{
    auto* button = box(p).findChild<QPushButton*>(name);
    if (!button)
        qWarning("no toolbox button %s", qPrintable(name));
    return button;
}

// Where the toolbox stands, in twips of its document window.
QPoint placeInTwips(TestProgram& p)
{
    const double dpi = p.main().dpi();
    return {ui::pixelsToTwips(box(p).x(), dpi), ui::pixelsToTwips(box(p).y(), dpi)};
}

// Every document window's item shows the same mark.
bool ticksAre(TestProgram& p, bool on)
{
    for (document::DocumentWindow* doc : p.main().documentWindows()) {
        if (doc->action(QStringLiteral("mnuToolbox"))->isChecked() != on)
            return false;
    }
    return true;
}

void activate(TestProgram& p, document::DocumentWindow* doc)
{
    p.main().mdiArea()->setActiveSubWindow(doc->subWindow());
}

bool shownIn(TestProgram& p, document::DocumentWindow* doc)
{
    return box(p).isVisible() && box(p).parentWidget() == doc;
}

const QByteArray kIni = "[Window]\r\nToolboxLeft= 300\r\nToolboxTop= 150\r\n";

}  // namespace

class TestToolbox : public QObject {
    Q_OBJECT
private slots:
    // Hidden at start; the menu item, the toolbar button and the registry
    // row run one toggle, and every window's mark follows it.
    void toggles()
    {
        TestProgram p;
        p.writeIni(kIni);
        p.start();
        QVERIFY(!box(p).isVisible());
        QCOMPARE(p.app().shell().ToolboxOn, 0);
        QVERIFY(ticksAre(p, false));

        trigger(*p.active(), QStringLiteral("mnuToolbox"));
        QVERIFY(shownIn(p, p.active()));
        QCOMPARE(p.app().shell().ToolboxOn, 1);
        QVERIFY(ticksAre(p, true));
        QCOMPARE(box(p).currentPanel(), QStringLiteral("Command4"));
        QVERIFY(p.platform.messages.isEmpty());

        QToolButton* button = p.main().toolbarButton(QStringLiteral("Command3D26"));
        QVERIFY(button->isEnabled());
        button->click();
        QVERIFY(!box(p).isVisible());
        QCOMPARE(p.app().shell().ToolboxOn, 0);
        QVERIFY(ticksAre(p, false));

        shell::openDialog(p.app(), QStringLiteral("TOOLBOX"));
        QVERIFY(shownIn(p, p.active()));
        QVERIFY(ticksAre(p, true));
        trigger(*p.active(), QStringLiteral("mnuToolbox"));
        QVERIFY(!box(p).isVisible());
        QVERIFY(ticksAre(p, false));
        QCOMPARE(box(p).windowTitle(), shell::findDialog(QStringLiteral("TOOLBOX"))->caption);
    }

    void missingSettingsFileIsReportedAndTheToolboxShown()
    {
        TestProgram p;
        p.start();
        trigger(*p.active(), QStringLiteral("mnuToolbox"));
        QCOMPARE(p.platform.messageTexts(), QStringList{"INI file not found."});
        QVERIFY(shownIn(p, p.active()));
        QVERIFY(!QFile::exists(p.app().iniPath()));
    }

    // It moves into the window that becomes active, keeps its place there,
    // and its panel; a new window shows it at once and carries the mark.
    void followsTheActiveWindow()
    {
        TestProgram p;
        p.writeIni(kIni);
        p.start();
        document::DocumentWindow* first = p.active();
        trigger(*first, QStringLiteral("mnuToolbox"));
        boxButton(p, QStringLiteral("Command8"))->click();
        box(p).moveTo(QPoint(40, 30));

        shell::NewBlankDocument(p.app().documents(), p.app().mainWindow());
        document::DocumentWindow* second = p.active();
        QVERIFY(second != first);
        QVERIFY(shownIn(p, second));
        QCOMPARE(box(p).pos(), QPoint(40, 30));
        QCOMPARE(box(p).currentPanel(), QStringLiteral("Command17"));
        QVERIFY(ticksAre(p, true));

        activate(p, first);
        QVERIFY(shownIn(p, first));
        // What the buttons write goes to the window they stand in.
        p.text()->setAllBytes("abcd");
        p.text()->selectRange(1, 3);
        boxButton(p, QStringLiteral("Command17_0"))->click();
        QCOMPARE(first->text()->allBytes(), QByteArray("a<B>bc</B>d"));
        QCOMPARE(second->text()->allBytes(), QByteArray());
    }

    // Closing the window that holds it writes its place and hands it to the
    // next active window; closing another window leaves it alone; closing
    // the last one switches it off.
    void closingWindows()
    {
        TestProgram p;
        p.writeIni(kIni);
        p.start();
        document::DocumentWindow* first = p.active();
        shell::NewBlankDocument(p.app().documents(), p.app().mainWindow());
        document::DocumentWindow* second = p.active();
        shell::NewBlankDocument(p.app().documents(), p.app().mainWindow());
        document::DocumentWindow* third = p.active();
        trigger(*third, QStringLiteral("mnuToolbox"));
        box(p).moveTo(QPoint(60, 45));

        first->subWindow()->close();
        QVERIFY(shownIn(p, third));
        QCOMPARE(p.readIni(), kIni);

        trigger(*third, QStringLiteral("FileClose"));
        QCOMPARE(p.readIni(), QByteArray("[Window]\r\nToolboxLeft= ") +
                                  QByteArray::number(ui::pixelsToTwips(60, p.main().dpi())) + "\r\nToolboxTop= " +
                                  QByteArray::number(ui::pixelsToTwips(45, p.main().dpi())) + "\r\n");
        QCOMPARE(p.active(), second);
        QVERIFY(shownIn(p, second));
        QCOMPARE(box(p).pos(), QPoint(60, 45));
        QCOMPARE(p.app().shell().ToolboxOn, 1);
        QVERIFY(ticksAre(p, true));

        trigger(*second, QStringLiteral("FileClose"));
        QVERIFY(!p.active());
        QCOMPARE(p.app().shell().ToolboxOn, 0);
        QVERIFY(!p.main().toolbarButton(QStringLiteral("Command3D26"))->isEnabled());
        shell::NewBlankDocument(p.app().documents(), p.app().mainWindow());
        QVERIFY(!box(p).isVisible());
        QVERIFY(ticksAre(p, false));
    }

    void placedAtTheSavedPlace_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<bool>("inside");
        QTest::newRow("inside the window") << 1500 << 750 << true;
        QTest::newRow("right of the window") << 30000 << 750 << false;
        QTest::newRow("above and left of it") << -600 << -1500 << false;
    }
    // Shown at the stored twips, in the document window's coordinates, or
    // moved inside when they lie outside; Exit writes where it stands, and
    // the next start shows it there again.
    void placedAtTheSavedPlace()
    {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(bool, inside);
        QByteArray written;
        QPoint place;
        {
            TestProgram p;
            p.writeIni("[Window]\r\nToolboxLeft=" + ui::formatNumber(left).toUtf8() +
                       "\r\nToolboxTop=" + ui::formatNumber(top).toUtf8() + "\r\n");
            p.start();
            QVERIFY(p.main().isVisible());
            trigger(*p.active(), QStringLiteral("mnuToolbox"));
            const QRect area = p.active()->rect();
            QVERIFY(area.contains(box(p).geometry()));
            if (inside)
                QCOMPARE(placeInTwips(p), QPoint(left, top));
            else
                QVERIFY(placeInTwips(p) != QPoint(left, top));
            place = placeInTwips(p);
            trigger(*p.active(), QStringLiteral("FileExit"));
            written = p.readIni();
            QVERIFY(written.contains("ToolboxLeft=" + ui::formatNumber(place.x()).toUtf8() + "\r\n"));
            QVERIFY(written.contains("ToolboxTop=" + ui::formatNumber(place.y()).toUtf8() + "\r\n"));
        }
        TestProgram again;
        again.writeIni(written);
        again.start();
        trigger(*again.active(), QStringLiteral("mnuToolbox"));
        QCOMPARE(placeInTwips(again), place);
    }

    // The custom buttons take the settings file's entries; their texts go
    // in exactly, and they keep them after the toolbox followed a window
    // that closed.
    void customButtonsInsertTheirTexts()
    {
        TestProgram p;
        p.writeIni("[ToolBox Buttons]\r\nButton4=Bold,<B></B>\r\nButton5=Sign,\xE2\x82\xAC, and \"more\"\r\n");
        p.start();
        document::DocumentWindow* first = p.active();
        shell::NewBlankDocument(p.app().documents(), p.app().mainWindow());
        trigger(*p.active(), QStringLiteral("mnuToolbox"));
        QCOMPARE(boxButton(p, QStringLiteral("Command4_0"))->text(), QStringLiteral("Bold"));
        QCOMPARE(boxButton(p, QStringLiteral("Command4_1"))->text(), QStringLiteral("Sign"));
        QCOMPARE(boxButton(p, QStringLiteral("Command4_2"))->text(), QString());
        // A screen reader names each button, set or not.
        const auto announced = [&](const char* name) {
            return QAccessible::queryAccessibleInterface(boxButton(p, QString::fromLatin1(name)))
                ->text(QAccessible::Name);
        };
        QCOMPARE(announced("Command4_0"), QStringLiteral("Bold"));
        QCOMPARE(announced("Command4_2"), QStringLiteral("Button 6, not set"));

        trigger(*p.active(), QStringLiteral("FileClose"));
        QCOMPARE(p.active(), first);
        QVERIFY(shownIn(p, first));
        QCOMPARE(boxButton(p, QStringLiteral("Command4_1"))->text(), QStringLiteral("Sign"));
        p.text()->setAllBytes("xy");
        p.text()->selectRange(1, 1);
        boxButton(p, QStringLiteral("Command4_1"))->click();
        boxButton(p, QStringLiteral("Command4_0"))->click();
        QCOMPARE(p.text()->allBytes(), QByteArray("x\xE2\x82\xAC, and \"more\"<B></B>y"));
        QVERIFY(p.active()->isModified());
    }

    // Pointing at a button describes it in the status text panel; the
    // reference buttons run the document window's item of that name, and
    // nothing when the item is disabled.
    void descriptionsAndReferenceButtons()
    {
        TestProgram p;
        p.writeIni(kIni);
        p.start();
        trigger(*p.active(), QStringLiteral("mnuToolbox"));
        auto* status = p.main().findChild<QLabel*>(QStringLiteral("Panel3D2"));
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(boxButton(p, QStringLiteral("Command9")), &enter);
        QCOMPARE(status->text(), QStringLiteral("Displays toolbox of Netscape Extensions to HTML"));

        boxButton(p, QStringLiteral("Command9"))->click();
        p.text()->setAllBytes("ab");
        p.text()->selectRange(0, 2);
        boxButton(p, QStringLiteral("Command18_1"))->click();
        QCOMPARE(p.text()->allBytes(), QByteArray("<CENTER>ab</CENTER>"));
        p.active()->action(QStringLiteral("mnuCenter"))->setEnabled(false);
        p.text()->selectRange(0, 2);
        boxButton(p, QStringLiteral("Command18_1"))->click();
        QCOMPARE(p.text()->allBytes(), QByteArray("<CENTER>ab</CENTER>"));
    }

    // Every reference button names an item of the document window's menus.
    void referenceButtonsNameMenuItems()
    {
        TestProgram p;
        p.start();
        for (const toolbox::ToolboxCategory& category : toolbox::toolboxCategories()) {
            for (const toolbox::PanelButton& button : category.buttons)
                QVERIFY2(p.active()->action(QString::fromLatin1(button.command)), button.caption);
        }
    }
};

QTEST_MAIN(TestToolbox)
#include "tst_toolbox.moc"
