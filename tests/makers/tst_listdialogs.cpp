// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogFixture.h"
#include "makers/DescriptiveListDialog.h"
#include "makers/ItemListDialog.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace orr;
using namespace orr::toolbox;
using orr::test::DialogFixture;
using orr::test::fill;

namespace {

using Opener = void (*)(const tags::DialogContext&);

// Tests the four lists that take one text box and the descriptive list that takes two. Scripts are
// queued on a DialogFixture before a dialog opens, and the written bytes are compared after it
// closes. The buttons follow one pattern: Command1 writes the opening tag and first item, Command2
// a further item, Command3 the last item and closing tag, and Command4 leaves without writing. The
// four one-box lists share a test through a function pointer column. The lookup helper returns
// null after a warning, and its callers do not check for that.
template <typename T>
T* child(QDialog& d, const QString& name)
{
    T* widget = d.findChild<T*>(name);
    if (!widget)
        qWarning("no child %s", qPrintable(name));
    return widget;
}

void click(QDialog& d, const char* name)
{
    child<QAbstractButton>(d, QString::fromLatin1(name))->click();
}

// Replaces the whole content of the box, so passing an empty text clears it.
void type(QDialog& d, const char* box, const QString& text)
{
    child<QPlainTextEdit>(d, QString::fromLatin1(box))->setPlainText(text);
}

QString boxText(QDialog& d, const char* box)
{
    return child<QPlainTextEdit>(d, QString::fromLatin1(box))->toPlainText();
}

// Needed before any hasFocus() check, which holds only in the active window. A failed QVERIFY here
// returns from this helper alone, so the script that called it carries on.
void activate(QDialog& d)
{
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
}

}  // namespace

// Lets the function pointer be a column type; without it addColumn<Opener> does not compile.
Q_DECLARE_METATYPE(Opener)

class ListDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void oneBoxLists_data()
    {
        // clang-format off
        QTest::addColumn<Opener>("open");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("end");
        QTest::addColumn<QString>("emptyMessage");
        // The conversion to Opener matters: a bare function name would be taken as a function
        // type, not as the pointer type of the column.
        QTest::newRow("numbered") << Opener(showNumberedList) << "NUMBERED" << "Numbered (Ordered) List"
                                  << QByteArray("<OL>") << QByteArray("</OL>")
                                  << "Please enter text for a Numbered List item.";
        QTest::newRow("bulleted") << Opener(showBulletedList) << "BULLETED" << "Bulleted (Unordered) List"
                                  << QByteArray("<UL>") << QByteArray("</UL>")
                                  << "Please enter text for a Bulleted List item.";
        // Messages are compared letter for letter, so a change of wording in the dialog has to be
        // made here too.
        QTest::newRow("directory") << Opener(showDirectoryList) << "DIRECTRY" << "Directory List"
                                   << QByteArray("<DIR>") << QByteArray("</DIR>")
                                   << "Please enter text for an Directory List item.";
        QTest::newRow("menu") << Opener(showInteractiveMenu) << "INTERACT" << "Interactive Menu"
                              << QByteArray("<MENU>") << QByteArray("</MENU>")
                              << "Please enter text for an Interactive Menu item.";
        // clang-format on
    }
    // First, further and last items; an empty box refuses with the list's
    // message and keeps the dialog open until the last item.
    void oneBoxLists()
    {
        QFETCH(Opener, open);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, end);
        QFETCH(QString, emptyMessage);
        DialogFixture f;
        f.setText("[]", 1);
        f.script([&](QDialog& d) {
            activate(d);
            QCOMPARE(d.objectName(), form);
            QCOMPARE(d.windowTitle(), caption);
            // The box is still empty, so this is refused: a message appears, the focus goes to the
            // box, and no opening tag is written.
            click(d, "Command1");
            QVERIFY(child<QWidget>(d, "Text1")->hasFocus());
            type(d, "Text1", "Apples");
            click(d, "Command1");
            QVERIFY(boxText(d, "Text1").isEmpty());
            // The first item has just emptied the box, so this is the second refusal, this time
            // from the button for further items.
            click(d, "Command2");
            // The line break inside the item is written as CR LF, and the second line gets neither
            // an indent nor an LI of its own.
            type(d, "Text1", "Two\nlines");
            click(d, "Command2");
            QVERIFY(d.isVisible());
            type(d, "Text1", "Plums");
            click(d, "Command3");
            QVERIFY(!d.isVisible());
        });
        open(f.context());
        // A line break comes before the opening tag, but none follows the closing tag when the
        // last item has text, so the bracket stands right behind it.
        QCOMPARE(f.bytes(), "[\r\n" + start +
                                "\r\n     <LI> Apples\r\n     <LI> Two\r\nlines\r\n"
                                "     <LI> Plums\r\n" +
                                end + "]");
        // Exactly two refusals, from Command1 and Command2. The successful clicks add no message.
        QCOMPARE(f.platform.messageTexts(), QStringList({emptyMessage, emptyMessage}));
        QCOMPARE(f.platform.messages.front().title, QStringLiteral("Orrinta"));

        // The last item with an empty box ends the list with a line break;
        // Done/Cancel writes nothing.
        DialogFixture g;
        // One script is used per opening, in the order queued: the first serves the first open()
        // below and the second the other.
        g.script([](QDialog& d) { click(d, "Command3"); });
        g.script([](QDialog& d) {
            type(d, "Text1", "unused");
            click(d, "Command4");
        });
        open(g.context());
        open(g.context());
        // Both openings write to the same fixture, so these bytes show the closing tag from the
        // first and nothing from the second, although its box had text.
        QCOMPARE(g.bytes(), end + "\r\n");
    }

    void selectionBecomesTheFirstItem()
    {
        DialogFixture f;
        // The selection runs from position 1 up to, not including, 4, which is the three
        // characters of the tag. They fill the box, and the finished item replaces them between x
        // and y, with the angle brackets kept.
        f.setText("x<A>y", 1, 4);
        f.script([](QDialog& d) {
            QCOMPARE(boxText(d, "Text1"), QStringLiteral("<A>"));
            click(d, "Command1");
        });
        showDirectoryList(f.context());
        QCOMPARE(f.bytes(), QByteArray("x\r\n<DIR>\r\n     <LI> <A>\r\ny"));
    }

    void numberedTypeAndStart_data()
    {
        // clang-format off
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<bool>("message");
        QTest::newRow("small roman from 3") << "Option3D4" << "3" << QByteArray("<OL TYPE=i START=3>") << false;
        // A start of 1 is where a list begins anyway, so no START attribute is written; 3 and 5 in
        // the other rows do produce one.
        QTest::newRow("capitals from 1") << "Option3D1" << "1" << QByteArray("<OL TYPE=A>") << false;
        // An empty start brings up the message but does not stop the list: the tag is written
        // without START.
        QTest::newRow("start empty") << "" << "" << QByteArray("<OL>") << true;
        QTest::newRow("start 5") << "Option3D5" << "5" << QByteArray("<OL TYPE=1 START=5>") << false;
        // clang-format on
    }
    void numberedTypeAndStart()
    {
        QFETCH(QString, option);
        QFETCH(QString, start);
        QFETCH(QByteArray, tag);
        QFETCH(bool, message);
        DialogFixture f;
        f.script([&](QDialog& d) {
            // The start box opens with 1, so a list left alone gets a plain tag.
            QCOMPARE(child<QLineEdit>(d, "Text2")->text(), QStringLiteral("1"));
            if (!option.isEmpty())
                child<QRadioButton>(d, option)->click();
            fill(d, "Text2", start);
            type(d, "Text1", "i");
            click(d, "Command1");
        });
        showNumberedList(f.context());
        // The bytes are checked for the row with the message too, which proves that the item is
        // still written there.
        QCOMPARE(f.bytes(), "\r\n" + tag + "\r\n     <LI> i\r\n");
        QCOMPARE(f.platform.messageTexts(),
                 message ? QStringList{"The Netscape Start value must be equal to or greater than 1."}
                         : QStringList{});
    }

    void bulletedType()
    {
        DialogFixture f;
        f.script([](QDialog& d) {
            // The third option gives the square shape; with no option chosen the tag has no TYPE,
            // as oneBoxLists shows.
            child<QRadioButton>(d, "Option3D3")->click();
            type(d, "Text1", "Apples");
            click(d, "Command1");
        });
        showBulletedList(f.context());
        QCOMPARE(f.bytes(), QByteArray("\r\n<UL TYPE=square>\r\n     <LI> Apples\r\n"));
    }

    void doubleClickResetsTheTypes_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<int>("options");
        // The number is how many type buttons the dialog has. They are named Option3D1 upwards, so
        // it also names the last one.
        QTest::newRow("numbered") << Opener(showNumberedList) << 5;
        QTest::newRow("bulleted") << Opener(showBulletedList) << 3;
    }
    void doubleClickResetsTheTypes()
    {
        QFETCH(Opener, open);
        QFETCH(int, options);
        DialogFixture f;
        f.script([&](QDialog& d) {
            const QString last = QStringLiteral("Option3D%1").arg(options);
            child<QRadioButton>(d, last)->click();
            // Searches directly instead of using the helper, because a dialog without a start box
            // is a normal case here and should not print a warning.
            auto* start = d.findChild<QLineEdit*>("Text2");
            if (start)
                start->setText("7");
            QTest::mouseDClick(&d, Qt::LeftButton, {}, QPoint(2, 2));
            // Checks all the type buttons, not just the one that was clicked, so a reset that
            // merely moved the choice would fail.
            for (int i = 1; i <= options; ++i)
                QVERIFY(!child<QRadioButton>(d, QStringLiteral("Option3D%1").arg(i))->isChecked());
            // The start returns to 1, its opening value, and not to an empty box, which would
            // bring up the message.
            if (start)
                QCOMPARE(start->text(), QStringLiteral("1"));
        });
        open(f.context());
    }

    void descriptiveList()
    {
        DialogFixture f;
        f.script([](QDialog& d) {
            activate(d);
            QCOMPARE(d.windowTitle(), QStringLiteral("Descriptive List"));
            // Only the text is given, so the topic in Text1 is what is missing, and the focus goes
            // there.
            type(d, "Text2", "Purrs");
            click(d, "Command1");
            QVERIFY(child<QWidget>(d, "Text1")->hasFocus());
            type(d, "Text1", "Cat");
            // Now the topic is present and the text is not, which leads to the other message and
            // moves the focus to Text2.
            type(d, "Text2", "");
            click(d, "Command1");
            QVERIFY(child<QWidget>(d, "Text2")->hasFocus());
            type(d, "Text2", "Purrs");
            click(d, "Command1");
            // After a written pair both boxes are empty and the focus is back on the topic, ready
            // for the next pair.
            QVERIFY(boxText(d, "Text1").isEmpty() && boxText(d, "Text2").isEmpty());
            QVERIFY(child<QWidget>(d, "Text1")->hasFocus());
            type(d, "Text1", "Dog");
            type(d, "Text2", "Barks");
            click(d, "Command2");
            type(d, "Text1", "Cow");
            type(d, "Text2", "Moos");
            click(d, "Command3");
            QVERIFY(!d.isVisible());
        });
        tags::showDialog<DescriptiveListDialog>(f.context());
        // The topic is indented by five spaces and its text by ten. Unlike the one-box lists, a
        // line break follows the closing tag even when the last pair was complete.
        QCOMPARE(f.bytes(), QByteArray("\r\n<DL>\r\n     <DT> Cat\r\n          <DD> Purrs\r\n"
                                       "     <DT> Dog\r\n          <DD> Barks\r\n"
                                       "     <DT> Cow\r\n          <DD> Moos\r\n</DL>\r\n"));
        QCOMPARE(f.platform.messageTexts(), QStringList({"Please enter text for a Descriptive list Topic.",
                                                         "Please enter text for the Descriptive list Text."}));
    }

    void descriptiveLastWithoutTextDropsTheTopic()
    {
        DialogFixture f;
        f.script([](QDialog& d) {
            // With a topic but no text, the last-item button writes neither: the topic is dropped
            // without a message and only the closing tag goes out.
            type(d, "Text1", "Cat");
            click(d, "Command3");
        });
        // Serves the second opening, where a complete pair is typed and then abandoned.
        f.script([](QDialog& d) {
            type(d, "Text1", "Cat");
            type(d, "Text2", "x");
            click(d, "Command4");
        });
        tags::showDialog<DescriptiveListDialog>(f.context());
        tags::showDialog<DescriptiveListDialog>(f.context());
        // Holds the result of both openings: the closing tag from the first and nothing from the
        // second.
        QCOMPARE(f.bytes(), QByteArray("</DL>\r\n"));
        QVERIFY(f.platform.messages.isEmpty());
    }
};

// Widgets and window activation need a running application object, which this macro provides.
QTEST_MAIN(ListDialogsTest)
#include "tst_listdialogs.moc"
