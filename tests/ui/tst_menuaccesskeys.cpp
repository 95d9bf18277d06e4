// SPDX-License-Identifier: GPL-3.0-or-later
// Access letters in the real document menus, driven by key presses.
#include "TestSupport.h"

#include "ui/MenuAccessKeys.h"

#include <QMenu>

using namespace orr;
using namespace orr::test;

namespace {

QMenu* shownMenu(TestProgram& p, const char* name)
{
    auto* menu = p.active()->findChild<QMenu*>(name);
    if (!menu)
        return nullptr;
    menu->popup(QPoint(10, 10));
    if (!QTest::qWaitForWindowExposed(menu))
        return nullptr;
    return menu;
}

QMenu* submenu(TestProgram& p, const char* name)
{
    return p.active()->findChild<QMenu*>(name);
}

}  // namespace

class TestMenuAccessKeys : public QObject {
    Q_OBJECT
private slots:
    void accessLetter_data()
    {
        // clang-format off
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("letter");
        QTest::newRow("first") << "&Structure Tags" << "s";
        QTest::newRow("inside, upper case") << "Physical &Style Tags" << "s";
        QTest::newRow("none") << "Plain" << "";
        QTest::newRow("escaped ampersand") << "A && B &Cee" << "c";
        QTest::newRow("only an escaped ampersand") << "A && B" << "";
        // clang-format on
    }
    void accessLetter()
    {
        QFETCH(QString, caption);
        QFETCH(QString, letter);
        const QChar found = ui::accessLetter(caption);
        QCOMPARE(found.isNull() ? QString() : QString(found), letter);
    }

    // "&Structure Tags" and "Physical &Style Tags" share S: S only moves the
    // highlight between them, Return opens the highlighted one.
    void sharedLetterMovesTheHighlight()
    {
        TestProgram p;
        p.start();
        p.text()->setAllBytes("x");
        p.text()->selectRange(0, 1);
        QMenu* insert = shownMenu(p, "InsertMenu");
        QVERIFY(insert);
        QMenu* structure = submenu(p, "HeadElements");
        QMenu* styles = submenu(p, "Styles");

        QTest::keyClick(insert, Qt::Key_S);
        QCOMPARE(insert->activeAction(), structure->menuAction());
        QVERIFY(!structure->isVisible());
        QTest::keyClick(insert, Qt::Key_S);
        QCOMPARE(insert->activeAction(), styles->menuAction());
        QVERIFY(!styles->isVisible());
        QVERIFY(!structure->isVisible());
        // And round again.
        QTest::keyClick(insert, Qt::Key_S);
        QCOMPARE(insert->activeAction(), structure->menuAction());
        QTest::keyClick(insert, Qt::Key_S);

        QTest::keyClick(insert, Qt::Key_Return);
        QTRY_VERIFY(styles->isVisible());
        // Inside, S is "&Subscript" alone: it acts at once.
        QTest::keyClick(styles, Qt::Key_S);
        QCOMPARE(p.text()->allBytes(), QByteArray("<SUB>x</SUB>"));
    }

    void sharedLetterThenRightOpensTheSubmenu()
    {
        TestProgram p;
        p.start();
        QMenu* insert = shownMenu(p, "InsertMenu");
        QVERIFY(insert);
        QTest::keyClick(insert, Qt::Key_S);
        QTest::keyClick(insert, Qt::Key_Right);
        QTRY_VERIFY(submenu(p, "HeadElements")->isVisible());
        QVERIFY(!submenu(p, "Styles")->isVisible());
    }

    // A letter only one item has opens its submenu at once, as before.
    void singleLetterActsAtOnce()
    {
        TestProgram p;
        p.start();
        QMenu* insert = shownMenu(p, "InsertMenu");
        QVERIFY(insert);
        QTest::keyClick(insert, Qt::Key_P);
        QTRY_VERIFY(submenu(p, "ParaTextElements")->isVisible());
    }
};

QTEST_MAIN(TestMenuAccessKeys)
#include "tst_menuaccesskeys.moc"
