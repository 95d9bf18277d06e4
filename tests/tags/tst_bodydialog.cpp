// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogFixture.h"
#include "DialogTestHelpers.h"
#include "document/Search.h"
#include "tags/BodyDialog.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace orr;
using orr::test::child;
using orr::test::choose;
using orr::test::click;
using orr::test::DialogFixture;
using orr::test::fill;

namespace {

// Runs the BODY dialog from opening to the finished document, with scripted answers in place of
// the file, colour and message boxes. Each test loads a page into a DialogFixture, queues a script
// and any answers, then calls showBodyDialog(), during which the script works the fields and
// buttons. The queues must be filled before that call, and answers are used in the order given.
// Results are read from the returned optional, the document bytes, the caret and the SearchState.
// This helper reads a sample frame's colour from its palette.
QColor sample(QDialog& d, const char* name)
{
    return child<QFrame>(d, name)->palette().color(QPalette::Window);
}

// The "<BODY" starts at 21 and ends at 26, the offset where the tests expect the attributes to go.
const QByteArray kPage = "<HTML><HEAD></HEAD>\r\n<BODY>\r\nText\r\n</BODY></HTML>";

}  // namespace

class BodyDialogTest : public QObject {
    Q_OBJECT
private slots:
    // The attributes go right after the "<BODY" nearest before the caret, the caret after them.
    void insideADocument_data()
    {
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("how");
        QTest::newRow("caret at the end, OK") << int(kPage.size()) << "Command2";
        // Caret 7 lies before the tag, so the search has to fall back to the one ahead.
        QTest::newRow("caret in the head, Enter in Text1") << 7 << "Text1";
        QTest::newRow("Enter in Text2") << 30 << "Text2";
        QTest::newRow("Enter in Text3") << 30 << "Text3";
        QTest::newRow("Enter in Text4") << 30 << "Text4";
    }
    void insideADocument()
    {
        QFETCH(int, caret);
        QFETCH(QString, how);
        DialogFixture f;
        f.setText(kPage, caret, caret);
        // The path is cut to its file name, with its case kept: "/img/Back.GIF" gives "Back.GIF".
        f.platform.fileAnswers = {QStringLiteral("/img/Back.GIF")};
        f.platform.colourAnswers = {QColor(255, 0, 0)};
        document::SearchState search;
        // A QCOMPARE that fails in here leaves only the lambda, not the test function.
        f.script([&](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Background/BGColor"));
            click(d, "Command4");
            click(d, "Command7");
            fill(d, QStringLiteral("Text4"), QStringLiteral("800080"));
            if (how == u"Command2")
                click(d, "Command2");
            else
                orr::test::pressEnter(d, how);
        });
        // With 0 the attributes are written into the document as well as returned; 1, used further
        // down, only returns them.
        const std::optional<QString> attributes = tags::showBodyDialog(f.context(), search, 0);
        const QByteArray written = " BACKGROUND=\"Back.GIF\" BGCOLOR=\"#FF0000\" VLINK=\"#800080\"";
        QCOMPARE(attributes.value_or(QString()).toUtf8(), written);
        // insert() changes the array it is called on, so a copy of kPage is used.
        QCOMPARE(f.bytes(), QByteArray(kPage).insert(26, written));
        QCOMPARE(f.text.caretPosition(), 26 + written.size());
        QVERIFY(!f.text.hasSelection());
        QCOMPARE(search.findText, QByteArray("<BODY"));
        QCOMPARE(search.findDirection, document::Direction::Up);
    }

    void enterElsewhereDoesNotConfirm_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("background image") << "Text9";
        QTest::newRow("active link") << "Text10";
    }
    void enterElsewhereDoesNotConfirm()
    {
        QFETCH(QString, field);
        DialogFixture f;
        f.setText(kPage);
        document::SearchState search;
        bool open = false;
        f.script([&](QDialog& d) {
            fill(d, field, QStringLiteral("x"));
            orr::test::pressEnter(d, field);
            // Visibility is noted inside the script, where the dialog is at hand, and checked
            // after the call.
            open = d.isVisible();
        });
        QVERIFY(!tags::showBodyDialog(f.context(), search, 0));
        QVERIFY(open);
        QCOMPARE(f.bytes(), kPage);
    }

    void colourPicksChosenAndCancelled()
    {
        DialogFixture f;
        f.setText(kPage);
        // One answer per press of a colour button: text colour, a cancelled pick, active link.
        f.platform.colourAnswers = {QColor(192, 192, 192), std::nullopt, QColor(0, 0, 255)};
        document::SearchState search;
        QStringList seen;
        f.script([&](QDialog& d) {
            const QColor grey(192, 192, 192);
            QCOMPARE(sample(d, "Text6"), grey);
            click(d, "Command3");  // text colour: exactly the dialog grey
            auto* caption = child<QLabel>(d, "Label2");
            seen << child<QLineEdit>(d, "Text2")->text() << orr::test::focusedField(d);
            QCOMPARE(caption->palette().color(QPalette::WindowText), grey);
            // Grey letters would vanish on the grey dialog, so the caption gets a black
            // background; for the blue pick below it stays grey.
            QCOMPARE(caption->palette().color(QPalette::Window), QColor(Qt::black));
            QCOMPARE(sample(d, "Text6"), grey);
            // Typing alone does not recolour the sample; after the cancelled pick it is still
            // grey.
            fill(d, QStringLiteral("Text2"), QStringLiteral("ABCDEF"));
            click(d, "Command3");  // cancelled: field, sample and caption stay
            seen << child<QLineEdit>(d, "Text2")->text();
            QCOMPARE(caption->palette().color(QPalette::Window), QColor(Qt::black));
            QCOMPARE(sample(d, "Text6"), grey);
            click(d, "Command8");  // active link
            QCOMPARE(child<QLabel>(d, "Label7")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            QCOMPARE(child<QLabel>(d, "Label7")->palette().color(QPalette::Window), grey);
            QCOMPARE(sample(d, "Text11"), QColor(0, 0, 255));
            click(d, "Command2");
        });
        tags::showBodyDialog(f.context(), search, 0);
        QCOMPARE(seen, (QStringList{"C0C0C0", "Text2", "ABCDEF"}));
        QCOMPARE(f.bytes(), QByteArray(kPage).insert(26, " TEXT=\"#ABCDEF\" ALINK=\"#0000FF\""));
    }

    void browseCancelledAndUppercase()
    {
        DialogFixture f;
        f.setText(kPage);
        f.settings.imageDir = QStringLiteral("/img");
        // The second browse is cancelled and must leave "tile.gif" in the field.
        f.platform.fileAnswers = {QStringLiteral("/img/tile.gif"), std::nullopt};
        document::SearchState search;
        QStringList seen;
        f.script([&](QDialog& d) {
            click(d, "Command7");
            click(d, "Command7");
            seen << child<QLineEdit>(d, "Text9")->text();
            // Command9 turns the name into capitals and puts the focus on the field.
            click(d, "Command9");
            seen << child<QLineEdit>(d, "Text9")->text() << orr::test::focusedField(d);
            click(d, "Command1");
        });
        QVERIFY(!tags::showBodyDialog(f.context(), search, 0));
        QCOMPARE(seen, (QStringList{"tile.gif", "TILE.GIF", "Text9"}));
        QCOMPARE(f.platform.fileRequests[0].initialDir, QStringLiteral("/img"));
        QCOMPARE(f.platform.fileRequests[0].filterIndex, 2);
        QCOMPARE(f.bytes(), kPage);
    }

    void emptyFieldsStillMoveTheCaret()
    {
        DialogFixture f;
        f.setText(kPage, 0, 0);
        document::SearchState search;
        f.script([&](QDialog& d) { click(d, "Command2"); });
        // An OK with nothing filled in returns an empty string, while a cancelled dialog returns
        // nothing at all, so callers can tell the two apart.
        QCOMPARE(tags::showBodyDialog(f.context(), search, 0), std::optional<QString>(QString()));
        QCOMPARE(f.bytes(), kPage);
        // The tag is found ahead of the caret at 0, which moves to 26 though no byte changes.
        QCOMPARE(f.text.caretPosition(), 26);
    }

    void noBodyTag()
    {
        DialogFixture f;
        f.setText("<HTML>text</HTML>", 3, 5);
        document::SearchState search;
        bool open = false;
        f.script([&](QDialog& d) {
            fill(d, QStringLiteral("Text1"), QStringLiteral("FFFFFF"));
            click(d, "Command2");
            // Without a tag the OK shows a message and keeps the dialog open, so Command1 is
            // needed to end it.
            open = d.isVisible();
            click(d, "Command1");
        });
        QVERIFY(!tags::showBodyDialog(f.context(), search, 0));
        QVERIFY(open);
        QCOMPARE(f.platform.messageTexts(), QStringList{"This document has no <BODY tag for the attributes."});
        QCOMPARE(f.platform.messages[0].title, QStringLiteral("Orrinta"));
        QCOMPARE(f.bytes(), QByteArray("<HTML>text</HTML>"));
    }

    void forANewDocumentOnlyGivesTheAttributes()
    {
        DialogFixture f;
        f.setText(kPage, 3, 3);
        document::SearchState search;
        f.script([&](QDialog& d) {
            fill(d, QStringLiteral("Text1"), QStringLiteral("000000"));
            click(d, "Command2");
        });
        QCOMPARE(tags::showBodyDialog(f.context(), search, 1), std::optional<QString>(" BGCOLOR=\"#000000\""));
        QCOMPARE(f.bytes(), kPage);
        QCOMPARE(f.text.caretPosition(), 3);
        // An empty findText shows that no search was made in the open document.
        QVERIFY(search.findText.isEmpty());
    }
};

QTEST_MAIN(BodyDialogTest)
#include "tst_bodydialog.moc"
