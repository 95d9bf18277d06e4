// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogFixture.h"
#include "DialogTestHelpers.h"
#include "tags/ImageMapDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

using namespace orr;
using orr::test::child;
using orr::test::click;
using orr::test::DialogFixture;
using orr::test::fill;

namespace {

// Works through the image map dialog, which writes to the document while it is still open. Each
// insertion adds one AREA line, the first preceded by the opening MAP line, and the done button
// adds the closing tag. Captions, focus and the shared MapStarted state are therefore checked
// inside the script, the document once the dialog has closed. This helper fills coordinates by
// position, the first value going to Text2; the tests pick a shape before calling it, because the
// fields are hidden until then.
void fillCoordinates(QDialog& dialog, const QStringList& values)
{
    for (int i = 0; i < values.size(); ++i)
        fill(dialog, QStringLiteral("Text%1").arg(i + 2), values[i]);
}

// The captions of the coordinate fields now shown, in field order.
QStringList shownCaptions(QDialog& dialog)
{
    QStringList captions;
    for (int i = 2; i <= 7; ++i) {
        // LabelN belongs to TextN, and both must be shown or hidden together.
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("Label%1").arg(i));
        const bool fieldShown = dialog.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i))->isVisible();
        // A mismatch comes back as a caption, so the caller's comparison fails and prints which
        // pair is wrong.
        if (label->isVisible() != fieldShown)
            return {QStringLiteral("caption and field disagree at %1").arg(i)};
        if (fieldShown)
            captions << label->text();
    }
    return captions;
}

}  // namespace

class ImageMapDialogTest : public QObject {
    Q_OBJECT
private slots:
    // One map of three shapes: the opening line once, one line per area,
    // the closing tag from "&Done".
    void wholeMap()
    {
        DialogFixture f;
        // Position 8 is just after "<BODY>" and its line break, so the map goes between the two
        // lines.
        f.setText("<BODY>\r\n</BODY>", 8);
        f.state.MapStarted = 1;  // left from an earlier map: each opening starts afresh
        f.script([&](QDialog& d) {
            QVERIFY(!child<QToolButton>(d, "Command3D1")->isVisible());
            QCOMPARE(shownCaptions(d), QStringList());
            QCOMPARE(child<QComboBox>(d, "Combo1")->currentText(), QStringLiteral("http://"));
            fill(d, "Text1", "nav");
            click(d, "Option3D1");
            QCOMPARE(shownCaptions(d),
                     (QStringList{"Circle center X-coordinate:", "Circle center Y-coordinate:", "Circle radius:"}));
            // The first two values are joined by a comma and the radius follows a blank: "50,50
            // 20".
            fillCoordinates(d, {"50", "50", "20"});
            fill(d, "Combo1", "home.htm");
            click(d, "Command3");
            // Inserting keeps the dialog open for the next area. The coordinates are cleared and
            // the map name stays.
            QVERIFY(d.isVisible());
            QCOMPARE(f.state.MapStarted, 1);
            QCOMPARE(child<QLineEdit>(d, "Text2")->text(), QString());
            QCOMPARE(child<QLineEdit>(d, "Text1")->text(), QStringLiteral("nav"));

            click(d, "Option3D2");
            QCOMPARE(shownCaptions(d).size(), 4);
            QCOMPARE(shownCaptions(d).last(), QStringLiteral("Lower right Y-coordinate:"));
            // The opening line is already written, so this name must appear nowhere in the result.
            fill(d, "Text1", "ignored once started");
            fillCoordinates(d, {"10", "20", "110", "80"});
            fill(d, "Combo1", "page.htm");
            fill(d, "Text9", "main");
            click(d, "Command3");

            click(d, "Option3D3");
            QCOMPARE(shownCaptions(d).size(), 6);
            // The URL is not typed again, and the third area still links to page.htm, so inserting
            // does not clear it.
            fillCoordinates(d, {"0", "0", "40", "0", "20", "30"});
            // With the target emptied, the third line has no TARGET at all.
            fill(d, "Text9", "");
            click(d, "Command3");
            QVERIFY(d.isVisible());
            // The closing tag is written without a line break, so "</BODY>" follows it directly.
            click(d, "Command2");
        });
        tags::showDialog<tags::ImageMapDialog>(f.context());
        QCOMPARE(f.platform.modalDialogs, QStringList{"USEMAP"});
        QCOMPARE(f.bytes(),
                 QByteArray("<BODY>\r\n"
                            "<MAP NAME=\"nav\">\r\n"
                            "<AREA SHAPE=Circle COORDS=\"50,50 20\" HREF=\"home.htm\">\r\n"
                            "<AREA SHAPE=Rect COORDS=\"10,20 110,80\" HREF=\"page.htm\" TARGET=\"main\">\r\n"
                            "<AREA SHAPE=Poly COORDS=\"0,0 40,0 20,30\" HREF=\"page.htm\">\r\n"
                            "</MAP></BODY>"));
        QVERIFY(f.platform.messages.isEmpty());
    }

    // The checks in their order, each with its message and focus, and
    // nothing written until all pass.
    void refusals()
    {
        DialogFixture f;
        QStringList focused;
        f.script([&](QDialog& d) {
            d.activateWindow();
            const auto insertAndSeeFocus = [&] {
                click(d, "Command3");
                focused << (d.focusWidget() ? d.focusWidget()->objectName() : QString());
            };
            // Two things are missing at once, which shows that the URL is checked before the name.
            insertAndSeeFocus();  // URL still "http://", name empty
            fill(d, "Combo1", "a.htm");
            insertAndSeeFocus();  // name empty
            fill(d, "Text1", "m");
            // URL and name are now filled in, so only the shape is left to refuse.
            insertAndSeeFocus();  // no shape chosen in this dialog
            // A refused insertion must not mark the map as started, or the next one would lack its
            // opening line.
            QCOMPARE(f.state.MapStarted, 0);
            // Enter in the fields does nothing of its own.
            click(d, "Option3D1");
            // The message list compared below still has just three entries, so none of these keys
            // set off another insertion.
            for (const char* field : {"Text1", "Text2", "Combo1", "Text9"})
                orr::test::pressEnter(d, QString::fromLatin1(field));
            QVERIFY(d.isVisible());
            click(d, "Command1");
        });
        tags::showDialog<tags::ImageMapDialog>(f.context());
        QCOMPARE(f.platform.messageTexts(),
                 (QStringList{"Enter URL to link image area to.", "Enter a name for your image map.",
                              "Choose the shape of the image area."}));
        QCOMPARE(f.platform.messages[0].title, QStringLiteral("Orrinta"));
        QCOMPARE(focused, (QStringList{"Combo1", "Text1", "Option3D1"}));
        QCOMPARE(f.bytes(), QByteArray());
    }

    void doneAndCancel_data()
    {
        // clang-format off
        QTest::addColumn<bool>("insertFirst");
        QTest::addColumn<QByteArray>("closeButton");
        QTest::addColumn<QByteArray>("text");
        // The closing tag is written even when no area was inserted.
        QTest::newRow("done alone") << false << QByteArray("Command2") << QByteArray("</MAP>");
        // Empty coordinates are not refused: a circle keeps just its separators, ", ". Cancelling
        // neither takes back the lines already written nor closes the map.
        QTest::newRow("cancel keeps the lines") << true << QByteArray("Command1")
                                                << QByteArray("<MAP NAME=\"m\">\r\n<AREA SHAPE=Circle COORDS=\", \" "
                                                              "HREF=\"a.htm\">\r\n");
        // clang-format on
    }
    void doneAndCancel()
    {
        QFETCH(bool, insertFirst);
        QFETCH(QByteArray, closeButton);
        QFETCH(QByteArray, text);
        DialogFixture f;
        f.script([&](QDialog& d) {
            if (insertFirst) {
                fill(d, "Text1", "m");
                fill(d, "Combo1", "a.htm");
                click(d, "Option3D1");
                click(d, "Command3");
            }
            click(d, closeButton.constData());
        });
        tags::showDialog<tags::ImageMapDialog>(f.context());
        QCOMPARE(f.bytes(), text);
    }
};

// The macro creates the QApplication that the dialog's widgets need.
QTEST_MAIN(ImageMapDialogTest)
#include "tst_imagemapdialog.moc"
