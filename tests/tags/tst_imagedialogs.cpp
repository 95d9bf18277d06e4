// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogFixture.h"
#include "DialogTestHelpers.h"
#include "tags/ImageDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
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
using orr::test::pressEnter;

namespace {

}  // namespace

// Plays a user's actions in the image dialog, and in the video dialog opened from it, then checks
// the bytes left in the document. A test queues scripts on its fixture before calling
// showDialog(); each opening dialog takes the next script, so the queue must follow the order of
// opening. Every script ends with an action that closes its dialog, and only then can the test go
// on to compare text, messages and file requests. What a script sees on the way is collected in
// locals captured by reference.
class ImageDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void enterInEachListedField_data()
    {
        // clang-format off
        QTest::addColumn<QString>("field");
        // The fields in which Enter confirms the dialog. The map name, Text7, is not among them;
        // fullTag() checks that Enter does nothing there.
        for (const char* name : {"GraphText", "Alt", "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "XimageLink"})
            QTest::newRow(name) << QString::fromLatin1(name);
        // clang-format on
    }
    void enterInEachListedField()
    {
        QFETCH(QString, field);
        DialogFixture f;
        f.script([&](QDialog& d) {
            // The URL box is disabled until the link is checked, and it has to be enabled to take
            // Enter when its own row runs.
            click(d, "Check3D1");
            fill(d, QStringLiteral("XimageLink"), QStringLiteral("big.gif"));
            // This Enter reaches the confirmation and is refused for the missing file name, so the
            // dialog must still be open afterwards.
            pressEnter(d, field);  // no file name yet
            QVERIFY(d.isVisible());
            fill(d, QStringLiteral("GraphText"), QStringLiteral("a.gif"));
            pressEnter(d, field);
        });
        tags::showDialog<tags::ImageDialog>(f.context());
        // Exactly one message: the first Enter was refused and the second went through.
        QCOMPARE(f.platform.messageTexts(), QStringList{"Please enter text to be linked in the box below."});
        QCOMPARE(f.bytes(), QByteArray("<A HREF=\"big.gif\"><IMG SRC=\"a.gif\"></A>"));
    }

    // A pasted value longer than the toolkit's 32,767 characters stays whole,
    // in a plain field, a file name box and a URL box alike.
    void longPastedValuesStayWhole_data()
    {
        // clang-format off
        QTest::addColumn<QString>("field");
        // The placeholder marks where the whole value must reappear.
        QTest::addColumn<QString>("written");  // with %1 for the pasted value
        QTest::newRow("file name box") << "GraphText" << "<IMG SRC=\"%1\">";
        QTest::newRow("alternative text") << "Alt" << "<IMG SRC=\"a.gif\" ALT=\"%1\">";
        QTest::newRow("URL box") << "XimageLink" << "<A HREF=\"%1\"><IMG SRC=\"a.gif\"></A>";
        // clang-format on
    }
    void longPastedValuesStayWhole()
    {
        QFETCH(QString, field);
        QFETCH(QString, written);
        // The prefix has 22 characters, so the value is 40,022 long, well past the 32,767 a
        // QLineEdit accepts by default.
        const QString value = QStringLiteral("data:image/png;base64,") + QString(40000, QLatin1Char('A'));
        DialogFixture f;
        f.script([&](QDialog& d) {
            // Without some file name the dialog would refuse to confirm, so one is supplied unless
            // that box is the one being tested.
            if (field != QLatin1String("GraphText"))
                fill(d, QStringLiteral("GraphText"), QStringLiteral("a.gif"));
            if (field == QLatin1String("XimageLink"))
                click(d, "Check3D1");
            // The URL field is a combo box, so the paste goes into the line edit inside it.
            QLineEdit* edit = field == QLatin1String("XimageLink") ? child<QComboBox>(d, "XimageLink")->lineEdit()
                                                                   : child<QLineEdit>(d, qPrintable(field));
            edit->clear();
            edit->insert(value);  // what a paste does
            click(d, "LgraphOK");
        });
        tags::showDialog<tags::ImageDialog>(f.context());
        QCOMPARE(f.platform.messageTexts(), QStringList());
        QCOMPARE(f.bytes(), written.arg(value).toUtf8());
    }

    void fullTag()
    {
        DialogFixture f;
        // The selection runs from 1 up to 7, which is "A logo" without the brackets. It is offered
        // as the alternative text, and the tag replaces it while the brackets stay.
        f.setText("[A logo]", 1, 7);
        QString alt;
        QStringList preview;
        f.script([&](QDialog& d) {
            alt = child<QLineEdit>(d, "Alt")->text();
            click(d, "Option3D2");
            fill(d, QStringLiteral("GraphText"), QStringLiteral("Logo.GIF"));
            fill(d, QStringLiteral("Text6"), QStringLiteral("images\\"));
            // The five numbers all differ, so two fields swapped on their way to the attributes
            // would show: Text2 is the height, Text1 the width, Text5 the horizontal and Text4 the
            // vertical space, Text3 the border.
            fill(d, QStringLiteral("Text2"), QStringLiteral("20"));
            fill(d, QStringLiteral("Text1"), QStringLiteral("40"));
            fill(d, QStringLiteral("Text5"), QStringLiteral("2"));
            fill(d, QStringLiteral("Text4"), QStringLiteral("3"));
            fill(d, QStringLiteral("Text3"), QStringLiteral("0"));
            click(d, "Check3D2");
            click(d, "Check3D3");  // ISMAP gives way to USEMAP
            preview << QString::number(child<QCheckBox>(d, "Check3D2")->isChecked())
                    << QString::number(child(d, "Text7")->isEnabled());
            // The name comes after the check box, so USEMAP has to be formed from what the field
            // holds on confirming, not at the moment of the click.
            fill(d, QStringLiteral("Text7"), QStringLiteral("#nav"));  // typed after checking
            // Choosing twice makes sure the second entry replaces the first, both in the preview
            // and in the written attribute.
            choose(d, "Combo1", QStringLiteral("Absmiddle"));
            choose(d, "Combo1", QStringLiteral("Bottom(Default)"));
            // isVisibleTo() asks whether the widget is hidden within the dialog, whatever the
            // state of the dialog's own window.
            preview << QString::number(child(d, "Redtext")->isVisibleTo(&d))
                    << QString::number(child(d, "Leftimage")->isVisibleTo(&d))
                    << QString::number(child(d, "Leftimage2")->isVisibleTo(&d))
                    << child<QLabel>(d, "Label12")->text();
            // Enter in the map name does not confirm.
            pressEnter(d, QStringLiteral("Text7"));
            QVERIFY(d.isVisible());
            click(d, "LgraphOK");
        });
        tags::showDialog<tags::ImageDialog>(f.context());
        QCOMPARE(alt, QStringLiteral("A logo"));
        // In order: the ISMAP box is cleared, the map name is enabled, Redtext and Leftimage are
        // shown, and Leftimage2 is hidden.
        QCOMPARE(preview, (QStringList{"0", "1", "1", "1", "0",
                                       "Aligns the bottom of the image with the baseline of the text."}));
        QCOMPARE(f.bytes(),
                 QByteArray("[<FIG SRC=\"images/Logo.GIF\" ALT=\"A logo\" ALIGN=Bottom WIDTH=40 HEIGHT=20 "
                            "BORDER=0 VSPACE=3 HSPACE=2 USEMAP=\"#nav\">]"));
    }

    void linkNeedsItsTarget()
    {
        DialogFixture f;
        QStringList seen;
        f.script([&](QDialog& d) {
            // Each entry joins two digits, the URL box and then its browse button, so "00" means
            // both are disabled.
            seen << QString::number(child(d, "XimageLink")->isEnabled()) +
                        QString::number(child(d, "Command1")->isEnabled());
            click(d, "Check3D1");
            seen << QString::number(child(d, "XimageLink")->isEnabled()) +
                        QString::number(child(d, "Command1")->isEnabled());
            fill(d, QStringLiteral("GraphText"), QStringLiteral("a.gif"));
            // Focus is parked elsewhere first, so that finding it in XimageLink afterwards is the
            // work of the refusal.
            child(d, "Alt")->setFocus();
            click(d, "LgraphOK");  // the URL box still holds "http://"
            seen << orr::test::focusedField(d);
            // The refusal left the dialog open, and cancelling it must leave the document empty.
            click(d, "CANCELBUT");
        });
        tags::showDialog<tags::ImageDialog>(f.context());
        QCOMPARE(seen, (QStringList{"00", "11", "XimageLink"}));
        QCOMPARE(f.platform.messageTexts(),
                 QStringList{"Please enter URL or the filename of an External image or Sound to be linked in the "
                             "appropriate box"});
        QCOMPARE(f.bytes(), QByteArray());
    }

    void browsing()
    {
        DialogFixture f;
        f.settings.imageDir = QStringLiteral("/srv/img");
        // One answer per click on a browse button, used in order; nullopt is a cancelled file
        // dialog.
        f.platform.fileAnswers = {QStringLiteral("/srv/img/Photo.JPG"), std::nullopt, QStringLiteral("/srv/Song.AU"),
                                  std::nullopt};
        QStringList seen;
        f.script([&](QDialog& d) {
            click(d, "Command3");
            // Only the file name is taken over, with its case kept, and the folder it was picked
            // from is dropped.
            seen << child<QLineEdit>(d, "GraphText")->text();
            click(d, "Command3");  // cancelled: the name stays
            seen << child<QLineEdit>(d, "GraphText")->text();
            click(d, "Check3D1");
            click(d, "Command1");
            seen << child<QComboBox>(d, "XimageLink")->currentText();
            // Cancelled as well, and the target chosen before must survive.
            click(d, "Command1");
            seen << child<QComboBox>(d, "XimageLink")->currentText();
            click(d, "LgraphOK");
        });
        tags::showDialog<tags::ImageDialog>(f.context());
        QCOMPARE(seen, (QStringList{"Photo.JPG", "Photo.JPG", "Song.AU", "Song.AU"}));
        // Cancelled requests are recorded too, so index 0 is the first image request and index 2
        // the first link request.
        QCOMPARE(f.platform.fileRequests.size(), 4);
        QCOMPARE(f.platform.fileRequests[0].filter,
                 QStringLiteral("All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|BMP Files (*.bmp)|*.bmp|JPEG Files "
                                "(*.jpg)|*.jpg"));
        QCOMPARE(f.platform.fileRequests[2].filter,
                 QStringLiteral("All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|BMP Files (*.bmp)|*.bmp|AU Files "
                                "(*.au)|*.au|HTML Files (*.htm)|*.htm"));
        // Browsing for a link target also starts in the image folder.
        QCOMPARE(f.platform.fileRequests[2].initialDir, QStringLiteral("/srv/img"));
        QCOMPARE(f.bytes(), QByteArray("<A HREF=\"Song.AU\"><IMG SRC=\"Photo.JPG\"></A>"));
    }

    void insertWritesOnlyAttributes()
    {
        DialogFixture f;
        // Position 16 lies between the closing quote and ">", so the new attributes land inside
        // the existing tag.
        f.setText("<IMG SRC=\"a.gif\">", 16, 16);
        f.script([&](QDialog& d) {
            // A folder has no place in the attributes-only text, so it must not turn up in the
            // result.
            fill(d, QStringLiteral("Text6"), QStringLiteral("ignored"));
            fill(d, QStringLiteral("Alt"), QStringLiteral("Cat"));
            fill(d, QStringLiteral("Text3"), QStringLiteral("1"));
            click(d, "Check3D2");
            choose(d, "Combo1", QStringLiteral("None"));
            // This button writes the attributes without asking for a file name, then closes the
            // dialog.
            click(d, "Command2");
        });
        tags::showDialog<tags::ImageDialog>(f.context());
        QCOMPARE(f.bytes(), QByteArray("<IMG SRC=\"a.gif\" ALT=\"Cat\" BORDER=1 ISMAP>"));
    }

    void videoOnTopOfTheImage()
    {
        DialogFixture f;
        f.platform.fileAnswers = {QStringLiteral("/v/Clip.AVI")};
        QStringList seen;
        // Written first but queued second, because the image dialog opens before the video dialog.
        auto video = [&](QDialog& v) {
            seen << v.objectName();
            // Refused for lack of a clip, with focus sent to Text1. The dialog stays open for the
            // steps that follow.
            click(v, "Command2");  // no clip yet
            seen << orr::test::focusedField(v);
            click(v, "Command3");
            fill(v, QStringLiteral("Text2"), QStringLiteral("media"));
            choose(v, "Combo2", QStringLiteral("Infinite Loop"));
            choose(v, "Combo1", QStringLiteral("FileOpen and MouseOver"));
            click(v, "Check3D1");
            // Enter in the folder field confirms the clip and returns to the image dialog.
            pressEnter(v, QStringLiteral("Text2"));
        };
        f.script([&](QDialog& d) {
            click(d, "Command4");
            fill(d, QStringLiteral("GraphText"), QStringLiteral("still.gif"));
            click(d, "LgraphOK");
        });
        f.script(video);
        tags::showDialog<tags::ImageDialog>(f.context());
        QCOMPARE(seen, (QStringList{"VIDEO", "Text1"}));
        QCOMPARE(f.platform.messageTexts(), QStringList{"Please enter filename of Video clip."});
        QCOMPARE(f.platform.fileRequests[0].filter, QStringLiteral("All Files (*.*)|*.*|AVI Files (*.avi)|*.avi"));
        QCOMPARE(f.bytes(),
                 QByteArray("<IMG SRC=\"still.gif\" DYNSRC=\"media/Clip.AVI\" CONTROLS START=FileOpen and "
                            "MouseOver LOOP=Infinite Loop>"));

        // The next opening of the image dialog forgets the clip.
        f.setText("");
        // The same fixture is used again, with the document emptied so that only the second tag is
        // compared.
        f.script([&](QDialog& d) {
            fill(d, QStringLiteral("GraphText"), QStringLiteral("b.gif"));
            click(d, "LgraphOK");
        });
        tags::showDialog<tags::ImageDialog>(f.context());
        QCOMPARE(f.bytes(), QByteArray("<IMG SRC=\"b.gif\">"));
    }

    void videoEnter_data()
    {
        QTest::addColumn<QString>("field");
        for (const char* name : {"Text1", "Text2", "Combo1", "Combo2", "Check3D1"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    // Enter in each listed field of the video dialog confirms it; Cancel on a
    // second visit keeps the clip.
    void videoEnter()
    {
        QFETCH(QString, field);
        DialogFixture f;
        // The video dialog is opened twice, so three scripts are queued: this one, the visit that
        // sets the clip and the visit that is cancelled.
        f.script([&](QDialog& d) {
            click(d, "Command4");
            click(d, "Command4");
            fill(d, QStringLiteral("GraphText"), QStringLiteral("s.gif"));
            click(d, "LgraphOK");
        });
        f.script([&](QDialog& v) {
            fill(v, QStringLiteral("Text1"), QStringLiteral("a.avi"));
            if (field == u"Check3D1") {
                auto* controls = child<QCheckBox>(v, "Check3D1");
                // Return goes straight to the focused check box. It must confirm without ticking
                // it, since the expected tag has no CONTROLS.
                controls->setFocus();
                QTest::keyClick(controls, Qt::Key_Return);
            } else {
                pressEnter(v, field);
            }
            QVERIFY(!v.isVisible());
        });
        f.script([&](QDialog& v) {
            // Typed and then cancelled, so "a.avi" from the first visit must still be the clip.
            fill(v, QStringLiteral("Text1"), QStringLiteral("other.avi"));
            click(v, "Command1");
        });
        tags::showDialog<tags::ImageDialog>(f.context());
        QCOMPARE(f.bytes(), QByteArray("<IMG SRC=\"s.gif\" DYNSRC=\"a.avi\">"));
    }
};

// Widgets need a running QApplication, which this macro creates.
QTEST_MAIN(ImageDialogsTest)
#include "tst_imagedialogs.moc"
