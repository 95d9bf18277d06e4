// SPDX-License-Identifier: GPL-3.0-or-later
// The page the wizard writes, insert by insert, and the order it insists on.
#include "shell/WizardPage.h"

#include <QtTest>

using namespace orr;
using shell::WizardDone;
using shell::WizardFields;
using shell::WizardPart;

// Runs tables of rows against two functions: wizardPage, which builds the page text from the
// fields and a count of parts, and wizardOrderCheck, which says whether a part may go in yet. The
// page rows first raise the count from 0 to 6 with the same fields, so each step shows what one
// more insert adds; two further rows vary the fields. The metatype declarations let rows carry
// these types through QTest's columns to QFETCH.
Q_DECLARE_METATYPE(WizardPart)
Q_DECLARE_METATYPE(WizardFields)
Q_DECLARE_METATYPE(WizardDone)

class TestWizardPage : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name plus _data: the table is filled first,
    // then the test runs once per row. Rename both together, or QFETCH finds no data.
    void page_data();
    void page();
    void orderCheck_data();
    void orderCheck();
};

namespace {

// One different letter per field, so a swapped field shows up in the expected page. The values
// follow the member order: title, text, link words, link address, image address.
WizardFields typed()
{
    return {QStringLiteral("T"), QStringLiteral("X"), QStringLiteral("W"), QStringLiteral("U"), QStringLiteral("I")};
}

}  // namespace

void TestWizardPage::page_data()
{
    // clang-format off
    QTest::addColumn<WizardFields>("fields");
    QTest::addColumn<int>("parts");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing") << typed() << 0 << QString();
    // Seven line ends stand between the tags here, and later parts go in among them. The head
    // takes its place after the second, which leaves five behind it in the next row.
    QTest::newRow("html") << typed() << 1
                          << QStringLiteral("<HTML>\r\n\r\n\r\n\r\n\r\n\r\n\r\n</HTML>");
    QTest::newRow("head") << typed() << 2
                          << QStringLiteral("<HTML>\r\n\r\n<HEAD>\r\n<TITLE> T </TITLE>\r\n</HEAD>"
                                            "\r\n\r\n\r\n\r\n\r\n</HTML>");
    // The body splits the five line ends after the head into two and three, and brings four of its
    // own inside its tags.
    QTest::newRow("body") << typed() << 3
                          << QStringLiteral("<HTML>\r\n\r\n<HEAD>\r\n<TITLE> T </TITLE>\r\n</HEAD>\r\n"
                                            "\r\n<BODY>\r\n\r\n\r\n\r\n</BODY>\r\n\r\n\r\n</HTML>");
    // The text goes after the first of the body's four line ends and adds one: one before X, four
    // after it.
    QTest::newRow("text") << typed() << 4
                          << QStringLiteral("<HTML>\r\n\r\n<HEAD>\r\n<TITLE> T </TITLE>\r\n</HEAD>\r\n"
                                            "\r\n<BODY>\r\nX\r\n\r\n\r\n\r\n</BODY>\r\n\r\n\r\n</HTML>");
    QTest::newRow("link") << typed() << 5
                          << QStringLiteral("<HTML>\r\n\r\n<HEAD>\r\n<TITLE> T </TITLE>\r\n</HEAD>\r\n"
                                            "\r\n<BODY>\r\nX\r\n<A HREF=\"U\">W</A>\r\n\r\n\r\n\r\n"
                                            "</BODY>\r\n\r\n\r\n</HTML>");
    // Sixteen lines: the image line has no line end of its own.
    QTest::newRow("full page") << typed() << 6
                               << QStringLiteral("<HTML>\r\n\r\n<HEAD>\r\n<TITLE> T </TITLE>\r\n</HEAD>\r\n"
                                                 "\r\n<BODY>\r\nX\r\n<A HREF=\"U\">W</A>\r\n"
                                                 "<IMG SRC=\"I\">\r\n\r\n\r\n</BODY>\r\n\r\n\r\n</HTML>");
    // Empty fields drop no part: the title keeps its two spaces, and the empty text still leaves
    // its line end before the link.
    QTest::newRow("empty fields")
        << WizardFields{} << 6
        << QStringLiteral("<HTML>\r\n\r\n<HEAD>\r\n<TITLE>  </TITLE>\r\n</HEAD>\r\n\r\n<BODY>\r\n\r\n"
                          "<A HREF=\"\"></A>\r\n<IMG SRC=\"\">\r\n\r\n\r\n</BODY>\r\n\r\n\r\n</HTML>");
    // Typed text goes in as it is: no escaping, line ends kept, non-ASCII kept.
    QTest::newRow("as typed")
        << WizardFields{QStringLiteral("a<b & \"c\""), QStringLiteral("Zoë\r\nsays &amp; hi"),
                        QStringLiteral("<B>here</B>"), QStringLiteral("http://x/?a=1&b=\"2\""),
                        QStringLiteral("Ünï.gif")}
        << 6
        << QStringLiteral("<HTML>\r\n\r\n<HEAD>\r\n<TITLE> a<b & \"c\" </TITLE>\r\n</HEAD>\r\n\r\n<BODY>\r\n"
                          "Zoë\r\nsays &amp; hi\r\n<A HREF=\"http://x/?a=1&b=\"2\"\"><B>here</B></A>\r\n"
                          "<IMG SRC=\"Ünï.gif\">\r\n\r\n\r\n</BODY>\r\n\r\n\r\n</HTML>");
    // clang-format on
}

void TestWizardPage::page()
{
    QFETCH(WizardFields, fields);
    QFETCH(int, parts);
    QFETCH(QString, expected);
    QCOMPARE(shell::wizardPage(fields, parts), expected);
}

void TestWizardPage::orderCheck_data()
{
    // clang-format off
    QTest::addColumn<WizardPart>("part");
    QTest::addColumn<WizardDone>("done");
    QTest::addColumn<QString>("message");  // empty: may go in
    // Compared only when a refusal is expected, so the empty focus in the accepted rows is never
    // looked at.
    QTest::addColumn<QString>("focus");

    const QString html = QStringLiteral(
        "Go to Previous Web Wizard screen and insert <HTML></HTML> tags before inserting the Title.");
    const QString head = QStringLiteral("Go to Previous Web Wizard screen and insert <HTML></HTML> and "
                                        "<HEAD> tags before inserting the BODY tags.");
    const QString text = QStringLiteral(
        "Go to Previous Web Wizard screens and insert required HTML tags before inserting the text.");
    const QString link = QStringLiteral("Go to Previous Web Wizard screens and insert required HTML tags "
                                        "before inserting the hypertext.");
    const QString image = QStringLiteral(
        "Go to Previous Web Wizard screens and insert required HTML tags before inserting the image.");
    // Flags stand in the order html, head, body, text, link, and those left out of the braces are
    // false. {true, true} thus means html and head are in and the body is not.
    const WizardDone none{};
    const WizardDone upToHtml{true};
    const WizardDone upToHead{true, true};
    const WizardDone upToBody{true, true, true};
    const WizardDone upToText{true, true, true, true};
    const WizardDone upToLink{true, true, true, true, true};

    QTest::newRow("html first") << WizardPart::Html << none << "" << "";
    QTest::newRow("title before html") << WizardPart::Head << none << html << "TitleText";
    QTest::newRow("title after html") << WizardPart::Head << upToHtml << "" << "";
    QTest::newRow("body before html") << WizardPart::Body << none << head << "";
    QTest::newRow("body before head") << WizardPart::Body << upToHtml << head << "";
    // Only the buttons it names count: head without html still refuses.
    QTest::newRow("body, head alone") << WizardPart::Body << WizardDone{false, true} << head << "";
    QTest::newRow("body after head") << WizardPart::Body << upToHead << "" << "";
    // From here on each refused row lacks just the step directly before its part, so it proves
    // that this step is asked for.
    QTest::newRow("text before body") << WizardPart::Text << upToHead << text << "TextBox";
    QTest::newRow("text after body") << WizardPart::Text << upToBody << "" << "";
    QTest::newRow("link before text") << WizardPart::Link << upToBody << link << "Link";
    QTest::newRow("link after text") << WizardPart::Link << upToText << "" << "";
    QTest::newRow("image before link") << WizardPart::Image << upToText << image << "ImageText";
    QTest::newRow("image after link") << WizardPart::Image << upToLink << "" << "";
    // clang-format on
}

void TestWizardPage::orderCheck()
{
    QFETCH(WizardPart, part);
    QFETCH(WizardDone, done);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    const std::optional<tags::BuildFailure> failure = shell::wizardOrderCheck(part, done);
    if (message.isEmpty()) {
        QVERIFY(!failure);
        return;
    }
    // Leaves the function when nothing was refused, so the two lines below never read an empty
    // optional.
    QVERIFY(failure);
    QCOMPARE(failure->message, message);
    QCOMPARE(failure->focusField, focus);
}

QTEST_APPLESS_MAIN(TestWizardPage)
#include "tst_wizardpage.moc"
