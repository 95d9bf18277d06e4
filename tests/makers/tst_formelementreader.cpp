// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomBytes.h"
#include "makers/FormElementReader.h"

#include <QRandomGenerator>
#include <QTest>

using namespace orr::toolbox;

namespace {

// Checks that form markup is read back into the fields it was made from. The shown overloads
// flatten each reader's result into a short string, so that data rows can state the expected
// outcome as text and a failed comparison is readable; "none" stands for a refused input. Fixed
// rows cover markup in the maker's own layout and markup typed by hand. A seeded random test then
// builds lines with formStart, inputLine and optionLine and feeds them to the matching readers,
// comparing the flattened forms.
QString shown(const std::optional<FormStartFields>& f)
{
    if (!f)
        return QStringLiteral("none");
    // A form with neither method shows "-", which keeps it apart from a refused one. If both flags
    // were set, get would win.
    return QString(f->get ? "get" : f->post ? "post" : "-") + ' ' + f->action;
}

QString shown(const OptionFields& o)
{
    // A selected Apple with value a gives "Apple=a*"; the equals sign stays when the value is
    // empty, as in "Pear=".
    return o.option + '=' + o.value + (o.selected ? "*" : "");
}

QString shown(const std::optional<OptionFields>& o)
{
    return o ? shown(*o) : QStringLiteral("none");
}

// Empty fields are left out, so a missing attribute and an empty one look the same to these tests.
// Fields that are set appear even if the type should not have them, so a stray value makes the
// comparison fail.
QString shown(const std::optional<FormElement>& e)
{
    if (!e)
        return QStringLiteral("none");
    const InputLineFields& f = e->fields;
    // The type's number indexes the name list, so the list must keep the order of the InputType
    // values.
    QStringList parts = {inputTypeNames().at(int(e->type))};
    const auto add = [&](const char* name, const QString& value) {
        if (!value.isEmpty())
            parts << QString::fromLatin1(name) + ':' + value;
    };
    add("text", f.formText);
    add("name", f.name);
    add("value", f.value);
    add("size", f.size);
    add("max", f.maxLength);
    add("src", f.src);
    add("rows", f.rows);
    add("cols", f.columns);
    if (f.checked)
        parts << "checked";
    if (f.multiple)
        parts << "multiple";
    for (const OptionFields& option : e->options)
        parts << "[" + shown(option) + "]";
    return parts.join(' ');
}

// Values without quotes, angle brackets or blanks.
QString randomValue(QRandomGenerator& random, int atLeast)
{
    // The pieces include characters that need care inside a tag, such as the equals sign and the
    // slash, and a ready-made entity that must come back undecoded.
    static const QStringList pieces = {"a", "F", "0", "9", ",", "#", "%", ".", "/", "\u00e9", "&amp;", "=", "-"};
    // bounded(5) yields 0 to 4, so between atLeast and atLeast + 4 pieces are asked for. With
    // atLeast 0 the value may be empty.
    QString text = orr::test::randomPieces(random, pieces, atLeast + random.bounded(5));
    return text;
}

// A quoted value or a text between tags may hold blanks and quotes of the other kind.
QString randomText(QRandomGenerator& random, int atLeast)
{
    QString text = randomValue(random, atLeast);
    // The insertion point lies strictly inside the text: for 4 characters it is 1, 2 or 3. A blank
    // at either end could be trimmed by the reader and spoil the comparison. The size test also
    // keeps the bound passed to bounded() above zero.
    if (text.size() > 1)
        text.insert(1 + random.bounded(int(text.size()) - 1), random.bounded(2) ? " " : "'");
    return text;
}

}  // namespace

class FormElementReaderTest : public QObject {
    Q_OBJECT
private slots:
    void readsFormStart_data()
    {
        // clang-format off
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("fields");
        // The line break after the tag is enough for a refusal; the next row is the same tag
        // without it.
        QTest::newRow("as written") << "<FORM METHOD=\"POST\" ACTION=\"/cgi-bin/mail\">\r\n" << "none";
        QTest::newRow("start tag") << "<FORM METHOD=\"POST\" ACTION=\"/cgi-bin/mail\">" << "post /cgi-bin/mail";
        // A whole form is accepted too, with unquoted values and the attributes in another order,
        // and only its start tag is read.
        QTest::newRow("whole form, by hand")
            << "<form id=f action=find.php method=get><input name=q></form>" << "get find.php";
        // An unknown method does not make the tag unreadable: neither flag is set and the action
        // is still returned.
        QTest::newRow("unknown method") << "<FORM METHOD=put ACTION=x>" << "- x";
        QTest::newRow("not a form") << "<INPUT NAME=\"a\">" << "none";
        // clang-format on
    }
    void readsFormStart()
    {
        QFETCH(QString, element);
        QFETCH(QString, fields);
        QCOMPARE(shown(readFormStart(element)), fields);
    }

    // Each text goes through both readers. The element column is for readFormElement, which wants
    // exactly one element, and the line column for readInputLine, which also takes the label and
    // line ending around it.
    void readsElements_data()
    {
        // clang-format off
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("line");
        // The label before the tag makes the element reader refuse. The line reader keeps it as
        // the form text, without the blank before the tag, and drops the closing BR and line
        // break.
        QTest::newRow("text line as written")
            << "Your name: <INPUT TYPE=Text NAME=\"who\"  SIZE=\"20\" MAXLENGTH=\"40\"><BR>\r\n" << "none"
            << "Text text:Your name: name:who size:20 max:40";
        // An input without a type counts as Text, single quotes may enclose double ones, and the
        // unknown class attribute is ignored.
        QTest::newRow("text input by hand") << "<input name=q value='a \"b\"' class=x>" << "Text name:q value:a \"b\""
                                            << "Text name:q value:a \"b\"";
        QTest::newRow("password") << "<INPUT TYPE=Password NAME=\"pw\"   >" << "Password name:pw"
                                  << "Password name:pw";
        // The line breaks next to the two tags belong to the layout, not the value; the one
        // between Street and Town is kept.
        QTest::newRow("text area as written")
            << "Address: <TEXTAREA  NAME=\"addr\" ROWS=4 COLS=40>\r\nStreet\r\nTown\r\n</TEXTAREA>" << "none"
            << "Textarea text:Address: name:addr value:Street\r\nTown rows:4 cols:40";
        // A tag inside a text area is plain content and must not end the value.
        QTest::newRow("text area element") << "<textarea name=n rows=\"2\" cols=3 wrap>x <b></textarea>"
                                           << "Textarea name:n value:x <b> rows:2 cols:3"
                                           << "Textarea name:n value:x <b> rows:2 cols:3";
        // For a check box the label follows the tag, so here the form text is taken from behind
        // it.
        QTest::newRow("check box as written")
            << "<INPUT TYPE=Checkbox NAME=\"tea\" VALUE=\"yes\" CHECKED>Tea<BR>\r\n" << "none"
            << "Checkbox text:Tea name:tea value:yes checked";
        QTest::newRow("radio button") << "<INPUT TYPE=radio NAME=\"c\" VALUE=\"red\">" << "Radio name:c value:red"
                                      << "Radio name:c value:red";
        QTest::newRow("select start as written")
            << "Which?\r\n<SELECT NAME=\"fruit\" SIZE=\"3\" MULTIPLE>\r\n" << "none"
            << "Select text:Which? name:fruit size:3 multiple";
        // The element reader gathers the options up to the end tag, whereas the line reader stops
        // at the start tag and reports none.
        QTest::newRow("whole select list")
            << "<SELECT NAME=\"fruit\">\r\n<OPTION VALUE=\"a\" SELECTED>Apple\r\n<OPTION>Pear\r\n</SELECT>"
            << "Select name:fruit [Apple=a*] [Pear=]" << "Select name:fruit";
        QTest::newRow("select by hand, closed options")
            << "<select name=s><option value=1>One</option> <option selected>Two</option></select>"
            << "Select name:s [One=1] [Two=*]" << "Select name:s";
        QTest::newRow("image") << "<INPUT TYPE=Image NAME=\"go\" SRC=\"go.gif\"><BR>\r\n" << "none"
                               << "Image name:go src:go.gif";
        QTest::newRow("hidden") << "<INPUT TYPE=Hidden NAME=\"id\" VALUE=\"7\">" << "Hidden name:id value:7"
                                << "Hidden name:id value:7";
        QTest::newRow("submit without fields") << "<INPUT TYPE=Submit  >" << "Submit" << "Submit";
        // The button text stands in the tag as bare words, and the line reader joins them into the
        // value. The element reader refuses because of the line break; the next row has the
        // ordinary value attribute.
        QTest::newRow("reset as written") << "<INPUT TYPE=RESET Start over>\r\n" << "none"
                                          << "Reset value:Start over";
        QTest::newRow("reset by hand") << "<input value=\"Clear\" type=reset>" << "Reset value:Clear"
                                       << "Reset value:Clear";
        // The type is known HTML but not one of the maker's, so both readers refuse instead of
        // falling back to Text.
        QTest::newRow("input type the maker has not") << "<INPUT TYPE=file NAME=\"f\">" << "none" << "none";
        // Without the end tag there is no complete element, but the start tag alone still
        // satisfies the line reader.
        QTest::newRow("unclosed select") << "<SELECT NAME=\"s\"><OPTION>a" << "none" << "Select name:s";
        QTest::newRow("not a form element") << "<BUTTON>a</BUTTON>" << "none" << "none";
        // clang-format on
    }
    void readsElements()
    {
        QFETCH(QString, text);
        QFETCH(QString, element);
        QFETCH(QString, line);
        QCOMPARE(shown(readFormElement(text)), element);
        QCOMPARE(shown(readInputLine(text)), line);
    }

    void readsOptionLines_data()
    {
        // clang-format off
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("option");
        QTest::newRow("as written") << "<OPTION VALUE=\"b\" SELECTED>Banana\r\n" << "Banana=b*";
        QTest::newRow("without value") << "<OPTION>Kiwi\r\n" << "Kiwi=";
        // A line holds one option, so a second start tag refuses the line instead of becoming part
        // of the text.
        QTest::newRow("two options") << "<OPTION>a<OPTION>b" << "none";
        QTest::newRow("not an option") << "Kiwi<OPTION>" << "none";
        // clang-format on
    }
    void readsOptionLines()
    {
        QFETCH(QString, line);
        QFETCH(QString, option);
        QCOMPARE(shown(readOptionLine(line)), option);
    }

    void readsBackWhatWasBuilt()
    {
        // The fixed seed makes all 400 rounds identical on each run, so a failure can be repeated.
        // Adding or reordering a draw changes every value after it.
        QRandomGenerator random(20270108);
        for (int round = 0; round < 400; ++round) {
            FormStartFields start;
            // One draw decides both flags, so exactly one method is set.
            start.get = random.bounded(2);
            start.post = !start.get;
            start.action = randomText(random, 1);
            // formStart ends its text with a line break, which readFormStart refuses, so the last
            // two characters are cut off first.
            QCOMPARE(shown(readFormStart(formStart(start).text.chopped(2))), shown(std::optional(start)));

            // bounded() excludes its limit, so the draw covers the numbers 0 to kInputTypeCount -
            // 1.
            const auto type = static_cast<InputType>(random.bounded(kInputTypeCount));
            // Every field is filled whatever the type, to show that the builder leaves out those
            // the type has no place for.
            InputLineFields all;
            all.formText = randomText(random, 1);
            all.name = randomText(random, 1);
            all.value = randomText(random, 1);
            // Size and maximum length may be empty, which exercises lines where the attribute is
            // absent.
            all.size = randomText(random, 0);
            all.maxLength = randomText(random, 0);
            all.checked = random.bounded(2);
            all.src = randomText(random, 1);
            // Rows and columns are written without quotes, as in ROWS=4, so a blank inside would
            // end the value early. That is why they use randomValue.
            all.rows = randomValue(random, 1);
            all.columns = randomValue(random, 1);
            all.multiple = random.bounded(2);
            // What each type's line holds; the rest does not enter it.
            FormElement expected;
            expected.type = type;
            InputLineFields& f = expected.fields;
            // These types carry their label before the tag; check boxes and radio buttons carry it
            // after. The others have none, so their expected form text stays empty.
            const bool textBefore = type == InputType::Text || type == InputType::Password ||
                                    type == InputType::Textarea || type == InputType::Select;
            const bool textAfter = type == InputType::Checkbox || type == InputType::Radio;
            if (textBefore || textAfter)
                f.formText = all.formText;
            // A Reset line holds nothing but its button text, which is kept in the value.
            if (type != InputType::Reset)
                f.name = all.name;
            if (type != InputType::Select && type != InputType::Image)
                f.value = all.value;
            if (type == InputType::Text || type == InputType::Password || type == InputType::Select)
                f.size = all.size;
            if (type == InputType::Text || type == InputType::Password)
                f.maxLength = all.maxLength;
            if (textAfter)
                f.checked = all.checked;
            if (type == InputType::Image)
                f.src = all.src;
            if (type == InputType::Textarea) {
                f.rows = all.rows;
                f.columns = all.columns;
            }
            if (type == InputType::Select)
                f.multiple = all.multiple;
            const orr::tags::BuildResult line = inputLine(type, all);
            // Checked before the text is used, so a refused build is reported as such and not as a
            // reading error.
            QVERIFY(line.ok());
            QCOMPARE(shown(readInputLine(line.text)), shown(std::optional(expected)));

            const OptionFields option{randomText(random, 1), randomText(random, 0), bool(random.bounded(2))};
            // Nothing is cut off here, because readOptionLine accepts the line break that closes
            // an option line.
            QCOMPARE(shown(readOptionLine(optionLine(option.option, option.value, option.selected).text)),
                     shown(option));
        }
    }
};

QTEST_APPLESS_MAIN(FormElementReaderTest)
#include "tst_formelementreader.moc"
