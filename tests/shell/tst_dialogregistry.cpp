// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpPages.h"
#include "TestSupport.h"

#include "document/TagMenuTable.h"
#include "shell/CommandTable.h"
#include "shell/DialogRegistry.h"
#include "shell/MenuTable.h"
#include "shell/Toolbar.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QDir>
#include <QHBoxLayout>
#include <QFile>
#include <QRegularExpression>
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
    // Closed dialogs can live on as hidden top-level widgets, so the name alone is not enough. A
    // visible widget of that name which is not a QDialog gives null through the cast.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == form && w->isVisible())
            return qobject_cast<QDialog*>(w);
    }
    return nullptr;
}

// Compares the whole text including the "&" of the shortcut key, so a button labelled plain
// "Cancel" is not found. Null is a normal result, and the caller then rejects the dialog instead.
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
    QString focus;           // the widget it opened on
    QString firstField;      // its first field in Tab order
    QStringList cutFields;   // single-line fields that would cut a long value
    QStringList unnamed;     // inputs a screen reader cannot name
};

QString describe(const QWidget* w)
{
    if (!w)
        return QStringLiteral("(none)");
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
}

bool takesTab(const QWidget* w, const QDialog& dialog)
{
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(&dialog) && !w->focusProxy();
}

bool layoutHolds(QLayout* layout, QWidget* w)
{
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w || layoutHolds(item->layout(), w))
            return true;
    }
    return false;
}

// The dialogs' shared layout has the fields at the left and a column of
// command buttons (and the help picture button) at the right.
bool isCommandButton(QDialog& dialog, QWidget* w)
{
    QLayout* outer = dialog.layout();
    if (qobject_cast<QHBoxLayout*>(outer) && outer->count() == 2 && layoutHolds(outer->itemAt(1)->layout(), w))
        return true;
    return dialog.layout() == nullptr && qobject_cast<QPushButton*>(w);
}

// The first field the Tab key reaches, or the first button of a dialog
// without fields.
QWidget* firstInTabOrder(QDialog& dialog)
{
    QWidget* firstButton = nullptr;
    for (QWidget* w = dialog.nextInFocusChain(); w != &dialog; w = w->nextInFocusChain()) {
        if (!takesTab(w, dialog))
            continue;
        if (!isCommandButton(dialog, w))
            return w;
        if (!firstButton)
            firstButton = w;
    }
    return firstButton;
}

QWidget* resolvedFocus(QWidget* w)
{
    while (w && w->focusProxy())
        w = w->focusProxy();
    return w;
}

// A field is named by its accessible name or by a label that points to it
// (the relation a screen reader reads); a button or box by its own text.
bool isNamed(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    if (!face)
        return false;
    // The toolkit takes a button's access key out of the name it gives.
    if (qobject_cast<QAbstractButton*>(w))
        return !face->text(QAccessible::Name).trimmed().isEmpty();
    // On Linux the toolkit names an editable combo box by its text ("http://"):
    // only a label pointing to it names it.
    if (!w->accessibleName().trimmed().isEmpty() && !qobject_cast<QComboBox*>(w))
        return true;
    for (const auto& [label, relation] : face->relations(QAccessible::Label)) {
        if (label && !label->text(QAccessible::Name).trimmed().isEmpty())
            return true;
    }
    return false;
}

// An empty item of a list is announced as a blank unless it says what it is.
QStringList blankItems(QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i).isEmpty() && box->itemData(i, Qt::AccessibleTextRole).toString().isEmpty())
            out << describe(box) + QStringLiteral(" item ") + QString::number(i);
    }
    return out;
}

void lookAtFields(QDialog& dialog, Seen& seen)
{
    seen.focus = describe(resolvedFocus(dialog.focusWidget() ? dialog.focusWidget() : firstInTabOrder(dialog)));
    seen.firstField = describe(firstInTabOrder(dialog));
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
        // 32767 is the toolkit's default; a field may choose a limit of its own.
        if (!edit->isReadOnly() && edit->maxLength() == 32767)
            seen.cutFields << describe(edit) + QLatin1Char(' ') + describe(edit->parentWidget());
    }
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&dialog) || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        const bool input = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                           qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                           qobject_cast<QAbstractItemView*>(w);
        // A combo box's own line edit is named through the combo box.
        if (!input || qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        if (!isNamed(w))
            seen.unnamed << describe(w);
        if (auto* box = qobject_cast<QComboBox*>(w))
            seen.unnamed << blankItems(box);
    }
}

// Clicks the help picture button if there is one, then "&Cancel" (or closes
// a dialog that has none, as Escape does).
void lookAndCancel(QDialog& dialog, Seen& seen, FakePlatform& platform)
{
    seen.objectName = dialog.objectName();
    seen.caption = dialog.windowTitle();
    lookAtFields(dialog, seen);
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

// The text without comments and blanks, so a line of the README's example
// can be found in a source however it is laid out there.
QString withoutCommentsAndBlanks(const QString& text)
{
    static const QRegularExpression comment(QStringLiteral("(^|\\s)//[^\n]*"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QString out = text;
    out.replace(comment, QStringLiteral("\\1"));
    out.remove(blanks);
    return out;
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
    }

    // Every dialog, tag row and command the menus and the toolbar name exists.
    void menusAndToolbarNameWhatExists()
    {
        for (const document::TagMenuRow& row : document::tagMenuTable()) {
            // Only rows of this form name a dialog; the others are skipped because they have
            // nothing to look up.
            if (row.action.form == document::TagForm::Dialog)
                QVERIFY2(shell::findDialog(row.action.dialog), qPrintable(row.name));
        }
        for (const shell::MenuRow& row : shell::menuTable()) {
            // The command is a plain C string that may be null, for rows which run nothing.
            if (row.command)
                QVERIFY2(shell::commandNamed(QString::fromLatin1(row.command)), row.key);
        }
        for (const shell::ToolbarButton& button : shell::toolbarButtons()) {
            // A button works through a tag row or through a command, and the tag row is looked at
            // first. One with neither fails in the else branch, as no command has an empty name.
            if (button.tagRow)
                QVERIFY2(document::findTagMenuRow(QString::fromLatin1(button.tagRow)), button.name);
            else
                QVERIFY2(shell::commandNamed(QString::fromLatin1(button.command)), button.name);
        }
    }

    // README's recipe for adding a dialog is a real one: the files it names
    // exist and every line of its examples stands in them.
    void readmeRecipeIsTheRealOne()
    {
        const QDir root(QStringLiteral(ORRINTA_TEST_DATA "/../.."));
        QFile readme(root.filePath(QStringLiteral("README.md")));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        const QString all = QString::fromUtf8(readme.readAll());
        const qsizetype start = all.indexOf(QStringLiteral("Adding a dialog"));
        QVERIFY(start >= 0);
        const QString recipe = all.mid(start, all.indexOf(QStringLiteral("\n## "), start) - start);

        static const QRegularExpression path(QStringLiteral("\\b(?:src|tests)/[\\w/]+\\.(?:h|cpp)\\b"));
        QString sources;
        for (auto it = path.globalMatch(recipe); it.hasNext();) {
            const QString name = it.next().captured();
            QFile file(root.filePath(name));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
            sources += withoutCommentsAndBlanks(QString::fromUtf8(file.readAll()));
        }
        QVERIFY(!sources.isEmpty());
        static const QRegularExpression block(QStringLiteral("```cpp\\n(.*?)```"),
                                              QRegularExpression::DotMatchesEverythingOption);
        int lines = 0;
        for (auto it = block.globalMatch(recipe); it.hasNext();) {
            for (const QString& line : it.next().captured(1).split(QLatin1Char('\n'))) {
                const QString code = withoutCommentsAndBlanks(line);
                if (code.isEmpty())
                    continue;
                ++lines;
                QVERIFY2(sources.contains(code), qPrintable(line));
            }
        }
        QVERIFY(lines > 0);
        // The registry row of the example is the registry's.
        const shell::DialogRow* mailto = shell::findDialog(QStringLiteral("MAILTO"));
        QVERIFY(mailto);
        QVERIFY(recipe.contains(QStringLiteral("\"") + mailto->helpPage + QStringLiteral("\"")));
    }

    void everyTopicPageExists()
    {
        const ui::HelpTopics topics = shell::helpTopics();
        for (const shell::DialogRow& row : shell::dialogRegistry()) {
            // The topic is the form's own name, so this proves that the help table and the
            // registry agree. The next check then asks whether the page can really be found; an
            // empty string means no problem.
            QCOMPARE(topics.pageForTopic(row.form), row.helpPage);
            const QString problem = checkHelpReference(row.helpPage);
            QVERIFY2(problem.isEmpty(), qPrintable(row.form + QStringLiteral(": ") + problem));
        }
    }

    void topicPage_data()
    {
        // clang-format off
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
        // A page may carry a section after "#", and the lookup returns the whole reference.
        QTest::newRow("preferences") << "OPTIONS" << "menus-options.html#preferences";
        QTest::newRow("help window") << "HelpWindow" << "index.html";
        // This row and the two after it fix the fallback: an unknown, an empty or a wrongly cased
        // name leads to the index page. "FIND" gives find.html, but "find" gives index.html.
        QTest::newRow("unknown") << "NOSUCHFORM" << "index.html";
        QTest::newRow("empty") << "" << "index.html";
        QTest::newRow("case matters") << "find" << "index.html";
        // clang-format on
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

    // Every menu item and toolbar button that opens a dialog is enabled.
    void itemsFollowTheRegistry()
    {
        TestProgram p;
        p.start();
        for (const document::TagMenuRow& row : document::tagMenuTable()) {
            if (row.action.form != document::TagForm::Dialog)
                continue;
            QAction* item = p.active()->action(row.name);
            QVERIFY2(item, qPrintable(row.name));
            QVERIFY2(item->isEnabled(), qPrintable(row.name));
        }
        for (const shell::ToolbarButton& button : shell::toolbarButtons()) {
            QToolButton* face = p.main().toolbarButton(QString::fromLatin1(button.name));
            QVERIFY2(face, button.name);
            QVERIFY2(face->isEnabled() == shell::isToolbarButtonBuilt(button), button.name);
        }
    }

    // Every item of both windows' menus is enabled exactly when its command
    // is built (but for one that follows the caret); the main window carries no command that needs a document.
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
                // "Edit Tag..." is enabled by the tag at the caret, tested with the command.
                if (QLatin1String(row.documentName) != QLatin1String("mnuEditTag"))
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
            const shell::Command* command = row.command ? shell::commandNamed(QString::fromLatin1(row.command))
                                                        : nullptr;
            if (command && command->needsDocument())
                shell::runCommand(p.app(), QString::fromLatin1(row.command));
        }
        QVERIFY(!p.active());
        QVERIFY(p.platform.messages.isEmpty());
        QVERIFY(p.platform.fileRequests.isEmpty());
        QVERIFY(p.platform.modalDialogs.isEmpty());
        QCOMPARE(p.readIni(), ini);
    }

    // A caption that goes on in a label below its box is read as one name,
    // and an empty favourite as what it is.
    void namesOfSplitCaptions_data()
    {
        // clang-format off
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("name");
        QTest::newRow("image link") << "LINKGRPH" << "Check3D1"
                                    << "Link Inline Image to URL, External image, ImageMap file or Sound file, etc.  "
                                       "Enter appropriate item below:";
        QTest::newRow("source anchor") << "ANCHOR1" << "Option3D1"
                                       << "Enter Source Anchor Name in the Source Document A";
        QTest::newRow("destination anchor") << "ANCHOR1" << "Option3D2"
                                            << "Enter Destination Anchor Name in the Destination Document B";
        QTest::newRow("file name box beside its Browse button") << "LINKGRPH" << "GraphText" << "Enter filename of Inline Image:";
        // clang-format on
    }
    void namesOfSplitCaptions()
    {
        QFETCH(QString, form);
        QFETCH(QString, widget);
        QFETCH(QString, name);
        TestProgram p;
        p.start();
        QString announced;
        p.platform.modalScripts.push_back([&](QDialog& dialog) {
            auto* w = dialog.findChild<QWidget*>(widget);
            QVERIFY(w);
            announced = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        });
        shell::openDialog(p.app(), form);
        QCOMPARE(announced, name);
    }

    void emptyFavouritesAreAnnounced()
    {
        TestProgram p;
        p.writeIni("[FavoriteURLs]\r\nURL1=http://a.example/\r\n");
        p.start();
        QStringList items;
        p.platform.modalScripts.push_back([&](QDialog& dialog) {
            auto* box = dialog.findChild<QComboBox*>(QStringLiteral("httpsite"));
            QVERIFY(box);
            for (int i = 0; i < 3; ++i)
                items << box->itemText(i) + QLatin1Char('|') + box->itemData(i, Qt::AccessibleTextRole).toString();
        });
        shell::openDialog(p.app(), QStringLiteral("LINKTEXT"));
        QCOMPARE(items, (QStringList{"http://a.example/|", "|Favorite URL 2, empty", "|Favorite URL 3, empty"}));
    }

    void builtDialogs_data()
    {
        QTest::addColumn<QString>("form");
        for (const shell::DialogRow& row : shell::dialogRegistry()) {
            // The toolbox is a palette inside the document window, switched
            // on and off rather than cancelled: tst_toolbox drives it.
            if (row.form != QLatin1String("TOOLBOX"))
                QTest::newRow(qPrintable(row.form)) << row.form;
        }
    }
    // Each dialog opens under its own name and caption, on its first field,
    // with every input named and no field that cuts what is pasted; its
    // help button asks for its own topic, and Cancel leaves the document and the settings
    // file as they were.
    void builtDialogs()
    {
        QFETCH(QString, form);
        const shell::DialogRow* row = shell::findDialog(form);
        QVERIFY(row);
        TestProgram p;
        p.writeIni("[FavoriteURLs]\r\nURL1=http://a.example/\r\n");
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
        // It opens on its first field, keeps a pasted value whole in every
        // single-line field, and names every input for a screen reader.
        QCOMPARE(seen.focus, seen.firstField);
        QVERIFY2(seen.cutFields.isEmpty(), qPrintable(seen.cutFields.join(QStringLiteral(", "))));
        QVERIFY2(seen.unnamed.isEmpty(), qPrintable(seen.unnamed.join(QStringLiteral(", "))));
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
