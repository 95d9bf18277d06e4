// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogFixture.h"
#include "DialogTestHelpers.h"
#include "tags/LinkDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace orr;
using orr::test::child;
using orr::test::choose;
using orr::test::click;
using orr::test::DialogFixture;
using orr::test::fill;

namespace {

// Reads a field by name whichever kind it is. Combo boxes are tried first, so a name that belongs
// to one never reaches the line edit lookup.
QString text(QDialog& d, const char* name)
{
    if (auto* combo = d.findChild<QComboBox*>(QString::fromLatin1(name)))
        return combo->currentText();
    return child<QLineEdit>(d, name)->text();
}

// Confirms by the named field's Enter key, or by the button when the name is one.
void confirmBy(QDialog& d, const QString& how)
{
    if (auto* button = d.findChild<QPushButton*>(how))
        button->click();
    else
        orr::test::pressEnter(d, how);
}

}  // namespace

// Drives the real dialogs over a small document. Each test sets the text and selection, queues a
// script that runs inside the dialog, opens it, and then checks the document's bytes and the
// messages. What a script sees is mostly kept in local variables and compared after the dialog has
// closed.
class LinkDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // The button and the Enter key in either field must lead to the same result, so one test body
    // serves all three.
    void hypertext_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << "LtextOK";
        QTest::newRow("Enter in the text") << "Ltext1";
        QTest::newRow("Enter in the URL") << "httpsite";
    }
    void hypertext()
    {
        QFETCH(QString, how);
        DialogFixture f;
        // Fills the entry that the script later picks from the list by its index 1.
        f.settings.favouriteUrls[1] = QStringLiteral("http://fav/");
        // The last two numbers are the selection's start and end: 4 to 8 covers "Home". It is
        // offered as the link text and replaced by the link.
        f.setText("see Home now", 4, 8);
        QString prefilled;
        f.script([&](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Insert HyperText"));
            // Taken before the favourite is chosen, because that changes the address field.
            prefilled = text(d, "Ltext1") + QLatin1Char('|') + text(d, "httpsite");
            auto* url = child<QComboBox>(d, "httpsite");
            url->setCurrentIndex(1);  // a favourite chosen from the list
            confirmBy(d, how);
        });
        tags::showDialog<tags::LinkTextDialog>(f.context());
        QCOMPARE(prefilled, QStringLiteral("Home|http://"));
        QCOMPARE(f.bytes(), QByteArray("see <A HREF=\"http://fav/\">Home</A> now"));
        QVERIFY(f.platform.messages.isEmpty());
    }

    void hypertextRefusals()
    {
        DialogFixture f;
        // Start and end are equal, so this is only a caret between the two letters. With nothing
        // selected the text field starts empty, which the first refusal depends on.
        f.setText("ab", 1, 1);
        QStringList seen;
        f.script([&](QDialog& d) {
            child(d, "httpsite")->setFocus();
            orr::test::pressEnter(d, QStringLiteral("httpsite"));  // no text yet
            orr::test::fill(d, QStringLiteral("Ltext1"), QStringLiteral("x"));
            // The focus is placed here so that the check below can tell whether the refusal moved
            // it.
            child(d, "httpsite")->setFocus();
            child<QPushButton>(d, "LtextOK")->click();  // URL still "http://"
            // A refusal must leave the dialog open for another try.
            seen << (d.isVisible() ? "open" : "closed");
            // The focus stays where it was.
            seen << orr::test::focusedField(d);
            child<QPushButton>(d, "Command2")->click();
        });
        tags::showDialog<tags::LinkTextDialog>(f.context());
        // One message for each attempt, in the order they were made: the text is missing first,
        // then the address.
        QCOMPARE(f.platform.messageTexts(),
                 (QStringList{"Please enter text to be linked in the box below.",
                              "Please enter Web site to be linked in the appropriate box"}));
        QCOMPARE(f.platform.messages[0].title, QStringLiteral("Orrinta"));
        QCOMPARE(seen, (QStringList{"open", "httpsite"}));
        QCOMPARE(f.bytes(), QByteArray("ab"));
    }

    // Values go in as typed; a single-byte document gets references for what it cannot hold.
    void typedValuesInAWindows1252Document()
    {
        DialogFixture f;
        f.text.setEncoding(ui::TextEncoding::Windows1252);
        f.script([&](QDialog& d) {
            // The first letter fits into one byte, E9, and is written so. The arrow does not, and
            // becomes its decimal number, hexadecimal 2192 being 8594. The tag and the reference
            // typed by the user are left as they are.
            fill(d, QStringLiteral("Ltext1"), QStringLiteral("caf\u00e9 \u2192 <b>&amp;"));
            fill(d, QStringLiteral("httpsite"), QStringLiteral("a\"b.html"));
            child<QPushButton>(d, "LtextOK")->click();
        });
        tags::showDialog<tags::LinkTextDialog>(f.context());
        QCOMPARE(f.bytes(), QByteArray("<A HREF=\"a\"b.html\">caf\xE9 &#8594; <b>&amp;</A>"));
    }

    void anchorWithoutAMode()
    {
        DialogFixture f;
        f.setText("w", 0, 1);
        // Starts as false, so the check at the end also fails if the script never ran.
        bool disabled = false;
        f.script([&](QDialog& d) {
            // Until one of the two modes is chosen, neither the fields nor the graphic box can be
            // used.
            disabled = !child(d, "Source")->isEnabled() && !child(d, "Target")->isEnabled() &&
                       !child(d, "Check3D1")->isEnabled();
            // Confirming without a mode is refused with a message and leaves the dialog open, so
            // the next click can cancel it.
            child<QPushButton>(d, "Command1")->click();
            child<QPushButton>(d, "Command2")->click();
        });
        tags::showDialog<tags::AnchorDialog>(f.context());
        QVERIFY(disabled);
        QCOMPARE(f.platform.messageTexts(),
                 QStringList{"Please enter Anchor text to be linked in the appropriate box"});
        QCOMPARE(f.bytes(), QByteArray("w"));
    }

    void anchorDestination_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<int>("selectionEnd");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QByteArray>("result");
        // The selected word is offered as the name and then replaced by the anchor. "part2" moves
        // into NAME and only " text" remains after the tag.
        QTest::newRow("selected word") << QByteArray("part2 text") << 5 << "part2"
                                       << QByteArray("<A NAME=\"part2\"></A> text");
        // A placeholder is offered when nothing is selected, and it is accepted unchanged if the
        // user simply confirms.
        QTest::newRow("nothing selected") << QByteArray("text") << 0 << "[destination anchor text]"
                                          << QByteArray("<A NAME=\"[destination anchor text]\"></A>text");
    }
    void anchorDestination()
    {
        QFETCH(QByteArray, document);
        QFETCH(int, selectionEnd);
        QFETCH(QString, offered);
        QFETCH(QByteArray, result);
        DialogFixture f;
        f.setText(document, 0, selectionEnd);
        QString target;
        bool focused = false;
        f.script([&](QDialog& d) {
            // Choosing the mode fills the target and moves the focus there, while the source stays
            // disabled because a destination has none.
            child<QRadioButton>(d, "Option3D2")->click();
            target = text(d, "Target");
            focused = d.focusWidget() == child(d, "Target");
            QVERIFY(!child(d, "Source")->isEnabled());
            QCOMPARE(child<QLabel>(d, "Label1")->text(),
                     QStringLiteral("In the above box, enter the anchor name that will serve as a bookmark in the "
                                    "destination document"));
            orr::test::pressEnter(d, QStringLiteral("Target"));
        });
        tags::showDialog<tags::AnchorDialog>(f.context());
        QCOMPARE(target, offered);
        QVERIFY(focused);
        QCOMPARE(f.bytes(), result);
    }

    void anchorSource()
    {
        DialogFixture f;
        f.setText("Go", 0, 2);
        QStringList seen;
        f.script([&](QDialog& d) {
            auto* source = child<QRadioButton>(d, "Option3D1");
            source->click();
            // In source mode the selection is offered as the source, and the target shows a
            // pattern to be overwritten.
            seen << text(d, "Source") + QLatin1Char('|') + text(d, "Target") + QLatin1Char('|') +
                        child<QLabel>(d, "Panel3D2")->text();
            orr::test::fill(d, QStringLiteral("Source"), QStringLiteral("typed"));
            // Changing the mode discards what was typed. The source is emptied and the selection
            // "Go" is now offered as the target.
            child<QRadioButton>(d, "Option3D2")->click();
            seen << text(d, "Source") + QLatin1Char('|') + text(d, "Target");
            source->click();  // back: the fields are offered afresh
            seen << text(d, "Source") + QLatin1Char('|') + text(d, "Target");
            // With an empty source and a valid target, confirming is refused. The focus is put on
            // the target first, so finding it on the source afterwards shows that the refusal
            // moved it.
            orr::test::fill(d, QStringLiteral("Source"), QString());
            orr::test::fill(d, QStringLiteral("Target"), QStringLiteral("b.html#x"));
            child(d, "Target")->setFocus();
            orr::test::pressEnter(d, QStringLiteral("Target"));
            seen << orr::test::focusedField(d);
            // The same dialog goes on after the refusal. With the box ticked the source is taken
            // as a picture, and its name keeps its upper case.
            child<QCheckBox>(d, "Check3D1")->click();
            orr::test::fill(d, QStringLiteral("Source"), QStringLiteral("Pic.GIF"));
            orr::test::pressEnter(d, QStringLiteral("Source"));
        });
        tags::showDialog<tags::AnchorDialog>(f.context());
        const QString pattern = QStringLiteral("http://www...document.html#[destination anchor name]");
        QCOMPARE(seen, (QStringList{"Go|" + pattern + "|Enter Hyperlink text or graphic", "|Go", "Go|" + pattern,
                                    "Source"}));
        // A single message means that the second confirmation went through.
        QCOMPARE(f.platform.messageTexts(), QStringList{"Please enter text to be linked in the box below."});
        QCOMPARE(f.bytes(), QByteArray("<A HREF=\"b.html#x\"><IMG SRC=\"Pic.GIF\"></A>"));
    }

    void mailto_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << "Command1";
        QTest::newRow("Enter in the address") << "Email";
        QTest::newRow("Enter in the text") << "MailToText";
    }
    void mailto()
    {
        QFETCH(QString, how);
        DialogFixture f;
        // A caret behind the "x" with nothing selected, so the lead gets its standard text and the
        // tag is added after the letter.
        f.setText("x", 1, 1);
        QString lead;
        f.script([&](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("MailTo:"));
            lead = text(d, "MailToText");
            // The first attempt uses the same way of confirming as the second, so each way is
            // tested for both refusal and success.
            confirmBy(d, how);  // no address yet
            QVERIFY(d.isVisible());
            orr::test::fill(d, QStringLiteral("Email"), QStringLiteral("me@a.org"));
            confirmBy(d, how);
        });
        tags::showDialog<tags::MailtoDialog>(f.context());
        QCOMPARE(lead, QStringLiteral("You can email me at"));
        // Exactly one message: the lead was already filled in, so only the missing address was
        // refused.
        QCOMPARE(f.platform.messageTexts(), QStringList{"Please enter Email Address in the box below."});
        QCOMPARE(f.bytes(),
                 QByteArray("x<ADDRESS>You can email me at <A HREF=\"mailto:me@a.org\">me@a.org</A></ADDRESS>"));
    }

    void mailtoSelectionIsTheLeadAndCancelWritesNothing()
    {
        DialogFixture f;
        // The selection 0 to 8 covers the whole text and takes the place of the standard lead.
        f.setText("Write to", 0, 8);
        QString lead;
        f.script([&](QDialog& d) {
            lead = text(d, "MailToText");
            // With the address filled in, confirming would have been accepted, so the unchanged
            // document is due to cancelling alone.
            orr::test::fill(d, QStringLiteral("Email"), QStringLiteral("me@a.org"));
            child<QPushButton>(d, "Command2")->click();
        });
        tags::showDialog<tags::MailtoDialog>(f.context());
        QCOMPARE(lead, QStringLiteral("Write to"));
        QCOMPARE(f.bytes(), QByteArray("Write to"));
    }
};

QTEST_MAIN(LinkDialogsTest)
#include "tst_linkdialogs.moc"
