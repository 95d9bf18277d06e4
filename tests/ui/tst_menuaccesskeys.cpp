// SPDX-License-Identifier: GPL-3.0-or-later
// Access letters in the real document menus, driven by key presses.
#include "TestSupport.h"

#include "ui/MenuAccessKeys.h"
#include "ui/Translators.h"

#include <QMenu>

using namespace orr;
using namespace orr::test;

namespace {

// popup() returns at once, unlike exec(), so the test can go on to send keys. The wait is needed
// because the menu must be on screen before it is given any. Returns null if there is no such menu
// or it does not appear.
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

// Only looks the submenu up and leaves it closed, so that the tests can see whether a key opened
// it.
QMenu* submenu(TestProgram& p, const char* name)
{
    return p.active()->findChild<QMenu*>(name);
}

// The access letter of each item of each menu of both windows (the menu bar
// of each window counted as a menu of its own), by the items' names.
using Letters = QMap<QString, QMap<QString, QChar>>;

void addMenu(Letters& letters, const QString& group, const QList<QAction*>& items)
{
    for (const QAction* item : items) {
        if (!item->isSeparator() && !item->objectName().isEmpty())
            letters[group][item->objectName()] = ui::accessLetter(item->text());
    }
}

Letters menuLetters()
{
    TestProgram p;
    p.start();
    Letters letters;
    QList<QAction*> mainBar;
    for (QMenu* menu : p.main().mainMenus()) {
        mainBar << menu->menuAction();
        QList<QMenu*> menus = menu->findChildren<QMenu*>();
        menus << menu;
        for (QMenu* sub : menus)
            addMenu(letters, QStringLiteral("main ") + sub->objectName(), sub->actions());
    }
    addMenu(letters, QStringLiteral("main bar"), mainBar);
    QList<QAction*> documentBar;
    for (QMenu* menu : p.active()->findChildren<QMenu*>()) {
        if (!qobject_cast<QMenu*>(menu->parent()))
            documentBar << menu->menuAction();
        addMenu(letters, menu->objectName(), menu->actions());
    }
    addMenu(letters, QStringLiteral("document bar"), documentBar);
    return letters;
}

// The pairs of items of one menu that share a letter, "a b" with a before b.
QStringList sharedLetters(const QMap<QString, QChar>& items)
{
    QStringList pairs;
    for (auto a = items.cbegin(); a != items.cend(); ++a) {
        for (auto b = std::next(a); b != items.cend(); ++b) {
            if (!a.value().isNull() && a.value() == b.value())
                pairs << a.key() + QLatin1Char(' ') + b.key();
        }
    }
    return pairs;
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
        // "&&" stands for a plain ampersand, so both signs are passed over and the letter is the C
        // after the single one, given in lower case.
        QTest::newRow("escaped ampersand") << "A && B &Cee" << "c";
        QTest::newRow("only an escaped ampersand") << "A && B" << "";
        // clang-format on
    }
    void accessLetter()
    {
        QFETCH(QString, caption);
        QFETCH(QString, letter);
        const QChar found = ui::accessLetter(caption);
        // A null QChar made into a QString would be one character long, so it is turned into an
        // empty string to match the "" rows.
        QCOMPARE(found.isNull() ? QString() : QString(found), letter);
    }

    // "&Structure Tags" and "Physical &Style Tags" share S: S only moves the
    // highlight between them, Return opens the highlighted one.
    void sharedLetterMovesTheHighlight()
    {
        TestProgram p;
        p.start();
        p.text()->setAllBytes("x");
        // The selected "x" is what the subscript tags are put around at the end.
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
        // The fourth press goes from Structure Tags back to Physical Style Tags, so Return opens
        // that one.
        QTest::keyClick(insert, Qt::Key_S);

        QTest::keyClick(insert, Qt::Key_Return);
        // The submenu may open a moment later, so the check is repeated until it does or time runs
        // out.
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
        // One S has highlighted the first of the two items, and Right opens its submenu just as
        // Return would.
        QTest::keyClick(insert, Qt::Key_Right);
        QTRY_VERIFY(submenu(p, "HeadElements")->isVisible());
        QVERIFY(!submenu(p, "Styles")->isVisible());
    }

    // In German every item keeps an access letter, and two items of a menu
    // share one only where their English captions do (as "&Structure Tags"
    // and "Physical &Style Tags" do).
    void germanMenusKeepTheirLettersApart()
    {
        const Letters english = menuLetters();
        const ui::Translators german(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(!german.language().isEmpty());
        const Letters translated = menuLetters();
        QCOMPARE(translated.keys(), english.keys());
        QVERIFY(english.size() > 20);
        for (auto menu = english.cbegin(); menu != english.cend(); ++menu) {
            const QMap<QString, QChar>& items = translated.value(menu.key());
            QCOMPARE(items.keys(), menu.value().keys());
            for (auto item = items.cbegin(); item != items.cend(); ++item)
                QVERIFY2(menu.value().value(item.key()).isNull() || !item.value().isNull(), qPrintable(item.key()));
            const QStringList allowed = sharedLetters(menu.value());
            for (const QString& pair : sharedLetters(items))
                QVERIFY2(allowed.contains(pair), qPrintable(menu.key() + QStringLiteral(": ") + pair));
        }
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
