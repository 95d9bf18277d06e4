// SPDX-License-Identifier: GPL-3.0-or-later
#include "makers/FormElementText.h"

#include <QTest>

using namespace orr::toolbox;

// Checks the functions that build form markup as plain strings: formStart for the opening tag,
// inputLine for one control and optionLine for one menu entry. The slots work in pairs: a _data
// function fills a table, then Qt Test runs the slot of the same base name once per row, and
// QFETCH reads the columns by name. Expected text is compared character for character, spaces and
// line ends included. The metatype declarations let the enum and the field struct travel in those
// tables, and must stand at global scope before their first use as a column type.
Q_DECLARE_METATYPE(orr::toolbox::InputType)
Q_DECLARE_METATYPE(orr::toolbox::InputLineFields)

namespace {

// Every field filled, so each type shows which fields it leaves out.
InputLineFields allFields()
{
    // The strings all differ, so a value that lands in the wrong attribute shows up in the
    // comparison.
    InputLineFields f;
    f.formText = "Say";
    f.name = "n";
    f.value = "v";
    f.size = "3";
    f.maxLength = "9";
    f.checked = true;
    f.src = "s.gif";
    f.rows = "4";
    f.columns = "40";
    f.multiple = true;
    return f;
}

// Leaves the other fields at their defaults. With no second argument the value is empty, which the
// rows below treat as absent: named("user") gives a tag without VALUE.
InputLineFields named(const QString& name, const QString& value = {})
{
    InputLineFields f;
    f.name = name;
    f.value = value;
    return f;
}

}  // namespace

// Because this Q_OBJECT class lives in a .cpp file, the .moc include at the end is needed for it
// to link.
class FormElementTextTest : public QObject {
    Q_OBJECT
private slots:
    void formStarts_data()
    {
        // clang-format off
        QTest::addColumn<bool>("get");
        QTest::addColumn<bool>("post");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("text");
        const QString noMethod = "Choose a Form Method.";
        const QString noAction = "Input a Form Action in the text box.";
        // Values are streamed in the order the columns were added, and their types must match the
        // columns exactly.
        QTest::newRow("get") << true << false << "/cgi" << QStringList{}
                             << "<FORM METHOD=\"GET\" ACTION=\"/cgi\">\r\n";
        QTest::newRow("post") << false << true << "a b" << QStringList{} << "<FORM METHOD=\"POST\" ACTION=\"a b\">\r\n";
        // Any message goes with an empty text: a form start is never half written.
        QTest::newRow("no method") << false << false << "/cgi" << QStringList{noMethod} << "";
        QTest::newRow("no action") << true << false << "" << QStringList{noAction} << "";
        // Both problems are reported at once, the method first. The list comparison depends on
        // that order.
        QTest::newRow("neither") << false << false << "" << QStringList{noMethod, noAction} << "";
        // clang-format on
    }
    void formStarts()
    {
        QFETCH(bool, get);
        QFETCH(bool, post);
        QFETCH(QString, action);
        QFETCH(QStringList, messages);
        QFETCH(QString, text);
        // get and post are both bool, so swapping them would still compile; the "get" and "post"
        // rows would catch it.
        const FormStartResult result = formStart({get, post, action});
        QCOMPARE(result.messages, messages);
        QCOMPARE(result.text, text);
    }

    void inputLines_data()
    {
        // clang-format off
        QTest::addColumn<InputType>("type");
        QTest::addColumn<InputLineFields>("fields");
        QTest::addColumn<QString>("text");
        // A skipped attribute still leaves its separating space: the three blanks before the
        // bracket stand for VALUE, SIZE and MAXLENGTH. The leading blank is the one that follows
        // the form text, here empty.
        QTest::newRow("text, name only") << InputType::Text << named("user")
                                         << " <INPUT TYPE=Text NAME=\"user\"   ><BR>\r\n";
        QTest::newRow("text, all") << InputType::Text << allFields()
                                   << "Say <INPUT TYPE=Text NAME=\"n\" VALUE=\"v\" SIZE=\"3\" MAXLENGTH=\"9\"><BR>\r\n";
        QTest::newRow("password") << InputType::Password << allFields()
                                  << "Say <INPUT TYPE=Password NAME=\"n\" VALUE=\"v\" SIZE=\"3\" MAXLENGTH=\"9\"><BR>\r\n";
        // Rows and columns are set because a textarea is refused without them; see
        // missingRequired_data.
        InputLineFields area = named("addr");
        area.rows = "4";
        area.columns = "40";
        // The empty value still gets its own line, hence two line breaks in a row between the
        // tags.
        QTest::newRow("textarea, no value") << InputType::Textarea << area
                                            << " <TEXTAREA  NAME=\"addr\" ROWS=4 COLS=40>\r\n\r\n</TEXTAREA>";
        // The value becomes the content between the tags, not a VALUE attribute, and no line break
        // follows the closing tag.
        QTest::newRow("textarea, all") << InputType::Textarea << allFields()
                                       << "Say <TEXTAREA  NAME=\"n\" ROWS=4 COLS=40>\r\nv\r\n</TEXTAREA>";
        // For a checkbox the form text goes after the tag, while for text, password, textarea and
        // select it goes before.
        InputLineFields pets = named("pets", "cat");
        pets.checked = true;
        pets.formText = "Cat";
        QTest::newRow("checkbox") << InputType::Checkbox << pets
                                  << "<INPUT TYPE=Checkbox NAME=\"pets\" VALUE=\"cat\" CHECKED>Cat<BR>\r\n";
        // The blank before the bracket is the place where CHECKED would stand.
        QTest::newRow("radio, unchecked") << InputType::Radio << named("r", "1")
                                          << "<INPUT TYPE=Radio NAME=\"r\" VALUE=\"1\" ><BR>\r\n";
        // Only the opening tag is built here. The value and the maximum length are left out
        // although both are filled.
        QTest::newRow("select, all") << InputType::Select << allFields()
                                     << "Say\r\n<SELECT NAME=\"n\" SIZE=\"3\" MULTIPLE>\r\n";
        // Unlike the text line, a select leaves no blanks for missing attributes. The line break
        // after the form text stays even when that text is empty.
        QTest::newRow("select, name only") << InputType::Select << named("s") << "\r\n<SELECT NAME=\"s\">\r\n";
        QTest::newRow("image") << InputType::Image << allFields()
                               << "<INPUT TYPE=Image NAME=\"n\" SRC=\"s.gif\"><BR>\r\n";
        QTest::newRow("hidden") << InputType::Hidden << allFields()
                                << "<INPUT TYPE=Hidden NAME=\"n\" VALUE=\"v\"><BR>\r\n";
        // Submit has no required field, so a wholly empty struct still counts as a success.
        QTest::newRow("submit, empty") << InputType::Submit << InputLineFields{}
                                       << "<INPUT TYPE=Submit  ><BR>\r\n";
        QTest::newRow("submit, all") << InputType::Submit << allFields()
                                     << "<INPUT TYPE=Submit NAME=\"n\" VALUE=\"v\"><BR>\r\n";
        // Reset differs from the other INPUT lines: its type is in capitals, no BR follows, and a
        // name is ignored, as the next row shows.
        QTest::newRow("reset, empty") << InputType::Reset << InputLineFields{} << "<INPUT TYPE=RESET >\r\n";
        QTest::newRow("reset, value") << InputType::Reset << allFields() << "<INPUT TYPE=RESET VALUE=\"v\">\r\n";
        // Names and values are copied as given. Turning the quote, the ampersand or the angle
        // brackets into entities would change the output and fail this row.
        QTest::newRow("quote kept") << InputType::Hidden << named("a\"b", "<&>")
                                    << "<INPUT TYPE=Hidden NAME=\"a\"b\" VALUE=\"<&>\"><BR>\r\n";
        // clang-format on
    }
    void inputLines()
    {
        QFETCH(InputType, type);
        QFETCH(InputLineFields, fields);
        QFETCH(QString, text);
        const auto result = inputLine(type, fields);
        QVERIFY(result.ok());
        QCOMPARE(result.text, text);
    }

    void missingRequired_data()
    {
        // clang-format off
        QTest::addColumn<InputType>("type");
        QTest::addColumn<InputLineFields>("fields");
        QTest::addColumn<QString>("message");
        const QString required = "Please enter required attribute.";
        // Starting from all fields and clearing one makes that field the only possible reason for
        // the refusal.
        InputLineFields noName = allFields();
        noName.name.clear();
        // The enum value is used as an index into inputTypeNames, so the two must keep the same
        // order for the row labels to be right. Submit and Reset are absent because they accept an
        // empty name.
        for (InputType type : {InputType::Text, InputType::Textarea, InputType::Select, InputType::Checkbox,
                               InputType::Radio, InputType::Image, InputType::Hidden})
            QTest::addRow("%s without name", qPrintable(inputTypeNames().at(int(type)))) << type << noName << required;
        // Password is kept out of the loop because its message is a different one.
        QTest::newRow("password without name") << InputType::Password << noName << "Please enter Name text.";
        InputLineFields noRows = allFields();
        noRows.rows.clear();
        QTest::newRow("textarea without rows") << InputType::Textarea << noRows << required;
        InputLineFields noColumns = allFields();
        noColumns.columns.clear();
        QTest::newRow("textarea without columns") << InputType::Textarea << noColumns << required;
        QTest::newRow("checkbox without value") << InputType::Checkbox << named("n") << required;
        QTest::newRow("hidden without value") << InputType::Hidden << named("n") << required;
        // A value is given here so that only the missing source can cause the refusal.
        QTest::newRow("image without src") << InputType::Image << named("n", "v") << required;
        // clang-format on
    }
    void missingRequired()
    {
        QFETCH(InputType, type);
        QFETCH(InputLineFields, fields);
        QFETCH(QString, message);
        const auto result = inputLine(type, fields);
        // QVERIFY leaves the slot when it fails, so failure is read only once the result is known
        // to hold one.
        QVERIFY(!result.ok());
        QCOMPARE(result.failure->message, message);
    }

    void options_data()
    {
        // clang-format off
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "Pie" << "" << false << "<OPTION>Pie\r\n";
        QTest::newRow("value and selected") << "Pie" << "p" << true << "<OPTION VALUE=\"p\" SELECTED>Pie\r\n";
        // A value and a selected flag do not make up for a missing option text.
        QTest::newRow("no option") << "" << "p" << true << "";
        // clang-format on
    }
    void options()
    {
        QFETCH(QString, option);
        QFETCH(QString, value);
        QFETCH(bool, selected);
        QFETCH(QString, text);
        const auto result = optionLine(option, value, selected);
        // The expected text also tells the expected outcome: empty means refused. A successful row
        // must therefore have some text.
        QCOMPARE(result.ok(), !text.isEmpty());
        QCOMPARE(result.text, text);
        if (!result.ok())
            QCOMPARE(result.failure->message, QString("Please enter required attribute."));
    }
};

// No application object is created, which is enough while these tests touch only strings and no
// widgets.
QTEST_APPLESS_MAIN(FormElementTextTest)
#include "tst_formelementtext.moc"
