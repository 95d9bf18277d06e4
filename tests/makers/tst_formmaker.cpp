// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogFixture.h"
#include "makers/FormElementDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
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

// Drives FormElementDialog through its widgets and checks what reaches the document, which
// messages appear and which fields show. A test sets up a DialogFixture, queues a script and only
// then opens the dialog; the script acts on the open dialog, and the fixture's bytes and messages
// are compared afterwards. Widgets are found by object name, so renaming one in the dialog breaks
// these tests. The lookup helper warns and returns null for an unknown name or a wrong type, and
// its callers use the result unchecked, so the warning is the clue to a crash that follows.
template <typename T>
T* child(QDialog& d, const QString& name)
{
    T* widget = d.findChild<T*>(name);
    if (!widget)
        qWarning("no child %s", qPrintable(name));
    return widget;
}

// Looks the widget up as QAbstractButton, so push buttons and radio buttons both match. click()
// runs the connected slots before it returns, so the result can be checked on the next line.
void click(QDialog& d, const char* name)
{
    child<QAbstractButton>(d, QString::fromLatin1(name))->click();
}

// Setting the text from code does not emit activated(), which Qt keeps for choices made by the
// user, so the type is applied through chooseType. The cast requires a FormElementDialog, which is
// what the tests in this file open.
void choose(QDialog& d, const QString& type)
{
    auto* list = child<QComboBox>(d, "Combo1");
    list->setCurrentText(type);
    static_cast<FormElementDialog&>(d).chooseType(list->currentIndex());
}

void setFormText(QDialog& d, const QString& text)
{
    child<QPlainTextEdit>(d, "Text1")->setPlainText(text);
}

// The order here is the order in which visibleFields reports names, so the expected lists in
// typesShowTheirFields_data must follow it.
const QStringList kAttributeFields = {"Nametxt", "Value", "Check3", "Size", "Maxlength",
                                      "checked", "Src",   "Text4",  "Text5"};

// isVisibleTo asks whether a field would show with the dialog on screen, so a field inside a
// hidden parent counts as hidden too.
QStringList visibleFields(QDialog& d)
{
    QStringList shown;
    for (const QString& name : kAttributeFields)
        if (child<QWidget>(d, name)->isVisibleTo(&d))
            shown << name;
    return shown;
}

// "R" or "O" per marked row that shows a marker, "-" for none.
QString markers(QDialog& d)
{
    QString out;
    for (int row = 0; row < 6; ++row) {
        const bool required = child<QLabel>(d, QStringLiteral("Label9_%1").arg(row))->isVisibleTo(&d);
        const bool optional = child<QLabel>(d, QStringLiteral("Label10_%1").arg(row))->isVisibleTo(&d);
        // A question mark means that both markers show in one row. No expected string contains it,
        // so such an overlap fails the comparison.
        out += required ? (optional ? u'?' : u'R') : (optional ? u'O' : u'-');
    }
    return out;
}

// The texts of the visible labels and buttons inside the preview frame.
QStringList previewTexts(QDialog& d)
{
    QStringList texts;
    // The search goes through all levels below the frame, and the texts come in the order it meets
    // the widgets. The expected preview lists rely on that order.
    for (QWidget* w : child<QWidget>(d, "Preview")->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&d))
            continue;
        // Other kinds of widget, such as a line edit, are passed over, so an empty result does not
        // mean an empty preview.
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << button->text();
    }
    return texts;
}

}  // namespace

class FormMakerTest : public QObject {
    Q_OBJECT
private slots:
    // A whole form, piece by piece, with the dialog open throughout.
    void piecesFollowOneAnotherUntilDoneWithForm()
    {
        DialogFixture f;
        // The caret stands between the brackets, so the expected bytes also prove that the pieces
        // go in at the caret, one after another, and that the text around them survives.
        f.setText("[]", 1);
        f.script([](QDialog& d) {
            // The option button stays hidden until Select is the chosen type.
            QVERIFY(!child<QWidget>(d, "Command6")->isVisibleTo(&d));
            child<QRadioButton>(d, "Option3D2")->click();
            fill(d, "Text2", "/cgi-bin/order");
            // Writes the opening FORM tag; the dialog stays open for the pieces that follow.
            click(d, "Command4");
            choose(d, "Text");
            setFormText(d, "Name:");
            fill(d, "Nametxt", "user");
            fill(d, "Size", "20");
            click(d, "Command3");
            // A written element leaves its fields empty, so the next one does not inherit old
            // values.
            QVERIFY(child<QLineEdit>(d, "Nametxt")->text().isEmpty());
            QVERIFY(child<QPlainTextEdit>(d, "Text1")->toPlainText().isEmpty());
            choose(d, "Select");
            setFormText(d, "Pick");
            fill(d, "Nametxt", "cake");
            child<QCheckBox>(d, "Check3")->setChecked(true);
            click(d, "Command3");
            // While Select is chosen, three fields serve the options instead: Maxlength holds the
            // option text, Src its value and the check box its selected state. That is how "Apple
            // Pie", "apple" and a tick become the first OPTION line.
            fill(d, "Maxlength", "Apple Pie");
            fill(d, "Src", "apple");
            child<QCheckBox>(d, "checked")->setChecked(true);
            click(d, "Command6");
            QVERIFY(child<QLineEdit>(d, "Maxlength")->text().isEmpty());
            // The tick must be gone here, or the next option, Scone, would come out selected as
            // well.
            QVERIFY(!child<QCheckBox>(d, "checked")->isChecked());
            fill(d, "Maxlength", "Scone");
            click(d, "Command6");
            // Ends the menu with the closing SELECT tag and hides its own button, so the tag
            // cannot be added twice by clicking again.
            click(d, "Command7");
            QVERIFY(!child<QWidget>(d, "Command7")->isVisibleTo(&d));
            choose(d, "Reset");
            click(d, "Command3");
            // Writing an element keeps the dialog open; only the next click, which adds the
            // closing FORM tag, ends it.
            QVERIFY(d.isVisible());
            click(d, "Command2");
            QVERIFY(!d.isVisible());
        });
        tags::showDialog<FormElementDialog>(f.context());
        // The blanks in the Name line are those of skipped attributes: two before SIZE because
        // VALUE is empty, and one before the bracket because MAXLENGTH is. No line break follows
        // the closing FORM tag, so the bracket touches it.
        QCOMPARE(f.bytes(), QByteArray("[<FORM METHOD=\"POST\" ACTION=\"/cgi-bin/order\">\r\n"
                                       "Name: <INPUT TYPE=Text NAME=\"user\"  SIZE=\"20\" ><BR>\r\n"
                                       "Pick\r\n<SELECT NAME=\"cake\" MULTIPLE>\r\n"
                                       "<OPTION VALUE=\"apple\" SELECTED>Apple Pie\r\n"
                                       "<OPTION>Scone\r\n"
                                       "</SELECT>\r\n"
                                       "<INPUT TYPE=RESET >\r\n"
                                       "</FORM>]"));
        QVERIFY(f.platform.messages.isEmpty());
    }

    void methodAndActionMessages_data()
    {
        // clang-format off
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("get") << "Option3D1" << "a.cgi" << QStringList{}
                             << QByteArray("<FORM METHOD=\"GET\" ACTION=\"a.cgi\">\r\n");
        // An empty method stands for clicking neither radio button.
        QTest::newRow("no method") << "" << "a.cgi" << QStringList{"Choose a Form Method."} << QByteArray();
        QTest::newRow("no action") << "Option3D2" << "" << QStringList{"Input a Form Action in the text box."}
                                   << QByteArray();
        QTest::newRow("neither") << "" << ""
                                 << QStringList{"Choose a Form Method.", "Input a Form Action in the text box."}
                                 << QByteArray();
        // clang-format on
    }
    void methodAndActionMessages()
    {
        QFETCH(QString, method);
        QFETCH(QString, action);
        QFETCH(QStringList, messages);
        QFETCH(QByteArray, written);
        DialogFixture f;
        f.script([&](QDialog& d) {
            // The column holds the object name of the radio button, so it can be passed straight
            // to the lookup.
            if (!method.isEmpty())
                child<QRadioButton>(d, method)->click();
            fill(d, "Text2", action);
            click(d, "Command4");
            // The action stays in its box whether the tag was written or refused, so after a
            // message only the missing part has to be added.
            QCOMPARE(child<QLineEdit>(d, "Text2")->text(), action);
        });
        tags::showDialog<FormElementDialog>(f.context());
        QCOMPARE(f.platform.messageTexts(), messages);
        // The number of messages is already settled by the comparison above; this loop adds only
        // the title.
        for (const auto& m : f.platform.messages)
            QCOMPARE(m.title, QStringLiteral("Orrinta"));
        QCOMPARE(f.bytes(), written);
    }

    void missingRequiredFieldWritesNothingAndClears()
    {
        DialogFixture f;
        f.script([](QDialog& d) {
            // hasFocus() is true only in the active window, so the focus check at the end of this
            // script needs the activation first.
            d.activateWindow();
            // Inside a script a failed QVERIFY leaves only the lambda. The test is marked as
            // failed, but the slot goes on to its own checks.
            QVERIFY(QTest::qWaitForWindowActive(&d));
            choose(d, "Checkbox");
            fill(d, "Nametxt", "pets");
            setFormText(d, "Cat");
            // A checkbox needs a value as well as a name, so this is refused. The fields are
            // cleared all the same, unlike the action box in the test above.
            click(d, "Command3");
            QVERIFY(child<QLineEdit>(d, "Nametxt")->text().isEmpty());
            QVERIFY(child<QPlainTextEdit>(d, "Text1")->toPlainText().isEmpty());
            fill(d, "Maxlength", "");
            choose(d, "Select");
            // With Select chosen, Maxlength is the option text. It is empty, so the option is
            // refused and the focus goes to that box.
            click(d, "Command6");
            QVERIFY(child<QWidget>(d, "Maxlength")->hasFocus());
        });
        tags::showDialog<FormElementDialog>(f.context());
        // One message for the refused checkbox and one for the refused option.
        QCOMPARE(f.platform.messageTexts(),
                 QStringList({"Please enter required attribute.", "Please enter required attribute."}));
        QVERIFY(f.bytes().isEmpty());
    }

    void typesShowTheirFields_data()
    {
        // clang-format off
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("markers");
        QTest::addColumn<QStringList>("preview");
        const QString question = "Which do you like better?";
        // A marker string has one place for each of six rows: name, value or Check3, Size,
        // Maxlength, checked, Src. Text shows the first four, with only the name required, which
        // gives ROOO and two dashes.
        QTest::newRow("Text") << "Text" << QStringList{"Nametxt", "Value", "Size", "Maxlength"} << "ROOO--"
                              << QStringList{"Enter your name:"};
        // Text4 and Text5 are visible but have no marker row, so they leave no trace in the marker
        // string.
        QTest::newRow("Textarea") << "Textarea" << QStringList{"Nametxt", "Value", "Text4", "Text5"} << "RO----"
                                  << QStringList{"Enter your address:"};
        // Maxlength is required here, though optional for Text, because it now holds the option
        // text. Check3 takes the second place instead of Value.
        QTest::newRow("Select") << "Select" << QStringList{"Nametxt", "Check3", "Size", "Maxlength", "checked", "Src"}
                                << "ROOROO" << QStringList{question};
        QTest::newRow("Password") << "Password" << QStringList{"Nametxt", "Value", "Size", "Maxlength"} << "ROOO--"
                                  << QStringList{"Enter Password:"};
        QTest::newRow("Checkbox") << "Checkbox" << QStringList{"Nametxt", "Value", "checked"} << "RR--O-"
                                  << QStringList{question, "History", "Science"};
        QTest::newRow("Radio") << "Radio" << QStringList{"Nametxt", "Value", "checked"} << "RR--O-"
                               << QStringList{question, "Chocolate Cake", "Strawberry Ice Cream"};
        // Image and Hidden expect no preview texts. For Image the last marker is the required Src.
        QTest::newRow("Image") << "Image" << QStringList{"Nametxt", "Src"} << "R----R" << QStringList{};
        QTest::newRow("Hidden") << "Hidden" << QStringList{"Nametxt", "Value"} << "RR----" << QStringList{};
        QTest::newRow("Submit") << "Submit" << QStringList{"Nametxt", "Value"} << "OO----"
                                << QStringList{"Submit!", "Press this button to submit this form!"};
        QTest::newRow("Reset") << "Reset" << QStringList{"Value"} << "-O----"
                               << QStringList{"Reset!", "Click this to reset all form values to zero."};
        // clang-format on
    }
    void typesShowTheirFields()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, fields);
        QFETCH(QString, markers);
        QFETCH(QStringList, preview);
        DialogFixture f;
        f.script([&](QDialog& d) {
            // Select first, so every type is seen after the one that changes labels most.
            choose(d, "Select");
            // For the Select row this picks the same type twice, which must leave the display
            // unchanged.
            choose(d, type);
            QCOMPARE(visibleFields(d), fields);
            // The local column variable hides the helper of the same name, so the call needs the
            // global scope prefix.
            QCOMPARE(::markers(d), markers);
            QCOMPARE(previewTexts(d), preview);
            const bool select = type == "Select";
            QCOMPARE(child<QWidget>(d, "Command6")->isVisibleTo(&d), select);
            QCOMPARE(child<QWidget>(d, "Command7")->isVisibleTo(&d), select);
            // Finds a caption through its buddy, the field it belongs to, since the caption itself
            // changes with the type. If no label has that buddy the result is empty and the
            // comparison fails.
            auto labelOf = [&](const char* field) {
                for (QLabel* label : d.findChildren<QLabel*>())
                    if (label->buddy() == child<QWidget>(d, field))
                        return label->text();
                return QString();
            };
            // The three captions must change for Select and change back for the others. Going
            // through Select first is what tests the way back.
            QCOMPARE(labelOf("Maxlength"), select ? QStringLiteral("Option:") : QStringLiteral("Maxlength:"));
            QCOMPARE(labelOf("checked"), select ? QStringLiteral("Selected:") : QStringLiteral("Checked:"));
            QCOMPARE(labelOf("Src"), select ? QStringLiteral("Value:") : QStringLiteral("Src:"));
        });
        tags::showDialog<FormElementDialog>(f.context());
    }

    void doubleClickClearsTheFormFields()
    {
        DialogFixture f;
        f.script([](QDialog& d) {
            child<QRadioButton>(d, "Option3D1")->click();
            fill(d, "Text2", "a.cgi");
            for (const char* name : {"Nametxt", "Value", "Size", "Maxlength", "Src"})
                fill(d, name, "x");
            setFormText(d, "t");
            child<QCheckBox>(d, "checked")->setChecked(true);
            // The point near the top left corner is meant to hit the dialog itself. The event is
            // sent straight to the dialog, so no child widget takes it.
            QTest::mouseDClick(&d, Qt::LeftButton, {}, QPoint(2, 2));
            for (const char* name : {"Text2", "Nametxt", "Value", "Size", "Maxlength", "Src"})
                QVERIFY2(child<QLineEdit>(d, name)->text().isEmpty(), name);
            QVERIFY(child<QPlainTextEdit>(d, "Text1")->toPlainText().isEmpty());
            QVERIFY(!child<QCheckBox>(d, "checked")->isChecked());
            // Neither method may stay chosen, so the dialog is back in the state in which the
            // method message appears.
            QVERIFY(!child<QRadioButton>(d, "Option3D1")->isChecked());
            QVERIFY(!child<QRadioButton>(d, "Option3D2")->isChecked());
        });
        tags::showDialog<FormElementDialog>(f.context());
    }

    void cancelWritesNothing()
    {
        DialogFixture f;
        f.script([](QDialog& d) {
            choose(d, "Hidden");
            // Something is typed first, to show that cancelling drops it rather than writing it.
            fill(d, "Nametxt", "n");
            click(d, "Command1");
        });
        // Calls run() directly because this test needs the result code as well as the bytes.
        QCOMPARE(FormElementDialog(f.context()).run(), int(QDialog::Rejected));
        QVERIFY(f.bytes().isEmpty());
    }
};

// These tests create widgets, so they need the application object that this macro sets up.
QTEST_MAIN(FormMakerTest)
#include "tst_formmaker.moc"
