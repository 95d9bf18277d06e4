// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpPages.h"
#include "TestSupport.h"

#include "document/TagMenuTable.h"
#include "shell/CommandTable.h"
#include "shell/DialogRegistry.h"
#include "shell/MenuTable.h"
#include "shell/Toolbar.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QToolButton>

using namespace orr;
using namespace orr::test;

namespace {

// The visible top-level window of that name: the modeless dialogs.
QDialog* shownDialog(const QString& form)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == form && w->isVisible())
            return qobject_cast<QDialog*>(w);
    }
    return nullptr;
}

QPushButton* cancelButton(QDialog& dialog)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == QLatin1String("&Cancel"))
            return button;
    }
    return nullptr;
}

// What a walked dialog showed before it was cancelled.
struct Seen {
    QString objectName;
    QString caption;
    QStringList helpTopics;  // asked for by its help picture button
};

// Clicks the help picture button if there is one, then "&Cancel" (or closes
// a dialog that has none, as Escape does).
void lookAndCancel(QDialog& dialog, Seen& seen, FakePlatform& platform)
{
    seen.objectName = dialog.objectName();
    seen.caption = dialog.windowTitle();
    if (auto* help = dialog.findChild<QToolButton*>(QStringLiteral("Command3D1"))) {
        const qsizetype before = platform.helpRequests.size();
        help->click();
        for (qsizetype i = before; i < platform.helpRequests.size(); ++i)
            seen.helpTopics << platform.helpRequests[i].topic;
    }
    if (QPushButton* cancel = cancelButton(dialog))
        cancel->click();
    else
        dialog.reject();
}

}  // namespace

class TestDialogRegistry : public QObject {
    Q_OBJECT
private slots:
    void formsAreListedOnce()
    {
        QSet<QString> forms;
        for (const shell::DialogRow& row : shell::dialogRegistry()) {
            QVERIFY2(!forms.contains(row.form), qPrintable(row.form));
            forms << row.form;
            QVERIFY2(!row.caption.isEmpty(), qPrintable(row.form));
            QVERIFY2(shell::findDialog(row.form) == &row, qPrintable(row.form));
        }
        QVERIFY(!shell::findDialog(QStringLiteral("NOSUCHFORM")));
        QVERIFY(!shell::isDialogBuilt(QStringLiteral("NOSUCHFORM")));
    }

    // Every dialog, tag row and command the menus and the toolbar name exists.
    void menusAndToolbarNameWhatExists()
    {
        for (const document::TagMenuRow& row : document::tagMenuTable()) {
            if (row.action.form == document::TagForm::Dialog)
                QVERIFY2(shell::findDialog(row.action.dialog), qPrintable(row.name));
        }
        for (const shell::MenuRow& row : shell::menuTable()) {
            if (row.command)
                QVERIFY2(shell::commandNamed(QString::fromLatin1(row.command)), row.key);
        }
        for (const shell::ToolbarButton& button : shell::toolbarButtons()) {
            if (button.tagRow)
                QVERIFY2(document::findTagMenuRow(QString::fromLatin1(button.tagRow)), button.name);
            else
                QVERIFY2(shell::commandNamed(QString::fromLatin1(button.command)), button.name);
        }
    }

    void everyTopicPageExists()
    {
        const ui::HelpTopics topics = shell::helpTopics();
        for (const shell::DialogRow& row : shell::dialogRegistry()) {
            QCOMPARE(topics.pageForTopic(row.form), row.helpPage);
            const QString problem = checkHelpReference(row.helpPage);
            QVERIFY2(problem.isEmpty(), qPrintable(row.form + QStringLiteral(": ") + problem));
        }
    }

    void topicPage_data()
    {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("page");
        QTest::newRow("main window") << "HTMLMDI" << "main-window.html";
        QTest::newRow("document") << "MDICHILD" << "document-window.html";
        QTest::newRow("find") << "FIND" << "find.html";
        QTest::newRow("replace") << "REPLACE" << "replace.html";
        QTest::newRow("start") << "START" << "start-dialog.html";
        QTest::newRow("title") << "TITLE" << "title-dialog.html";
        QTest::newRow("about") << "ABOUT" << "about.html";
        QTest::newRow("favourites") << "FAVURLS" << "favorite-urls.html";
        QTest::newRow("preferences") << "OPTIONS" << "menus-options.html#preferences";
        QTest::newRow("help window") << "HelpWindow" << "index.html";
        QTest::newRow("unknown") << "NOSUCHFORM" << "index.html";
        QTest::newRow("empty") << "" << "index.html";
        QTest::newRow("case matters") << "find" << "index.html";
    }
    void topicPage()
    {
        QFETCH(QString, objectName);
        QFETCH(QString, page);
        QCOMPARE(shell::helpTopics().pageForTopic(objectName), page);
        // The program hands the same table to its platform.
        TestProgram p;
        p.start();
        QCOMPARE(p.platform.helpTopics.pageForTopic(objectName), page);
    }

    // A menu item or toolbar button that opens a dialog is enabled exactly
    // when the dialog is built.
    void itemsFollowTheRegistry()
    {
        TestProgram p;
        p.start();
        for (const document::TagMenuRow& row : document::tagMenuTable()) {
            if (row.action.form != document::TagForm::Dialog)
                continue;
            QAction* item = p.active()->action(row.name);
            QVERIFY2(item, qPrintable(row.name));
            QVERIFY2(item->isEnabled() == shell::isDialogBuilt(row.action.dialog), qPrintable(row.name));
        }
        for (const shell::ToolbarButton& button : shell::toolbarButtons()) {
            QToolButton* face = p.main().toolbarButton(QString::fromLatin1(button.name));
            QVERIFY2(face, button.name);
            QVERIFY2(face->isEnabled() == shell::isToolbarButtonBuilt(button), button.name);
        }
    }

    // Every item of both windows' menus is enabled exactly when its command
    // is built; the main window carries no command that needs a document.
    void menuItemsFollowTheCommands()
    {
        TestProgram p;
        p.start();
        QList<QAction*> mainItems;
        for (QMenu* menu : p.main().mainMenus())
            mainItems += menu->findChildren<QAction*>();
        for (const shell::MenuRow& row : shell::menuTable()) {
            if (row.kind != shell::MenuRowKind::Item)
                continue;
            const shell::Command* command = shell::commandNamed(QString::fromLatin1(row.command));
            QVERIFY2(command, row.key);
            if (row.documentName) {
                QAction* item = p.active()->action(QString::fromLatin1(row.documentName));
                QVERIFY2(item, row.documentName);
                QVERIFY2(item->isEnabled() == command->built(), row.documentName);
            }
            if (row.mainName) {
                QVERIFY2(!command->needsDocument(), row.mainName);
                QAction* item = nullptr;
                for (QAction* a : mainItems) {
                    if (a->objectName() == QLatin1String(row.mainName))
                        item = a;
                }
                QVERIFY2(item, row.mainName);
                QVERIFY2(item->isEnabled() == command->built(), row.mainName);
            }
        }
    }

    // Without a document, a document command does nothing at all.
    void documentCommandsNeedADocument()
    {
        TestProgram p;
        p.start();
        trigger(*p.active(), "mnuCloseAll");
        QVERIFY(!p.active());
        const QByteArray ini = p.readIni();
        for (const shell::MenuRow& row : shell::menuTable()) {
            const shell::Command* command = row.command ? shell::commandNamed(QString::fromLatin1(row.command)) : nullptr;
            if (command && command->needsDocument())
                shell::runCommand(p.app(), QString::fromLatin1(row.command));
        }
        QVERIFY(!p.active());
        QVERIFY(p.platform.messages.isEmpty());
        QVERIFY(p.platform.fileRequests.isEmpty());
        QVERIFY(p.platform.modalDialogs.isEmpty());
        QCOMPARE(p.readIni(), ini);
    }

    void builtDialogs_data()
    {
        QTest::addColumn<QString>("form");
        for (const shell::DialogRow& row : shell::dialogRegistry()) {
            // The toolbox is a palette inside the document window, switched
            // on and off rather than cancelled: tst_toolbox drives it.
            if (row.built() && row.form != QLatin1String("TOOLBOX"))
                QTest::newRow(qPrintable(row.form)) << row.form;
        }
    }
    // Each built dialog opens under its own name and caption, its help button
    // asks for its own topic, and Cancel leaves the document and the settings
    // file as they were.
    void builtDialogs()
    {
        QFETCH(QString, form);
        const shell::DialogRow* row = shell::findDialog(form);
        QVERIFY(row);
        TestProgram p;
        p.writeIni("[Favorite URLS]\r\nURL1=http://a.example/\r\n");
        p.start();
        QVERIFY(p.active());
        const QByteArray text("<P>one two</P>");
        p.text()->setAllBytes(text);
        p.text()->selectRange(3, 6);
        p.app().documents().window(p.active()->entry())->setModified(false);
        const QByteArray ini = p.readIni();

        Seen seen;
        p.platform.modalScripts.push_back([&](QDialog& dialog) { lookAndCancel(dialog, seen, p.platform); });
        shell::openDialog(p.app(), form);
        if (QDialog* modeless = shownDialog(form)) {
            p.platform.modalScripts.clear();
            lookAndCancel(*modeless, seen, p.platform);
        }
        QCOMPARE(seen.objectName, form);
        QCOMPARE(seen.caption, row->caption);
        for (const QString& topic : seen.helpTopics)
            QCOMPARE(topic, form);
        QVERIFY(p.platform.modalScripts.empty());
        QVERIFY(!shownDialog(form));

        QVERIFY(p.active());
        QCOMPARE(p.text()->allBytes(), text);
        QVERIFY(!p.app().documents().window(p.active()->entry())->isModified());
        QCOMPARE(p.readIni(), ini);
    }
};

QTEST_MAIN(TestDialogRegistry)
#include "tst_dialogregistry.moc"
