// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogFixture.h"
#include "tags/AttributeText.h"
#include "tags/FieldPieces.h"
#include "tags/TagDialog.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace orr;
using namespace orr::tags;
using orr::test::DialogFixture;

namespace {

// The smallest dialog on the kit: one required field, one optional, a colour
// and a file field.
class ProbeDialog : public TagDialog {
public:
    // The base receives PROBE, which the tests below expect back both as the object name and as
    // the help topic. addTextField() supplies the two text fields, while the colour and file
    // fields are made here and then put into rows() by hand.
    explicit ProbeDialog(const DialogContext& context)
        : TagDialog(context, QStringLiteral("PROBE"), QStringLiteral("Probe"))
    {
        // Text1 and the other short strings like it are object names. The tests find the widgets
        // by them, so a name changed here must change in the lookups below too.
        name_ = addTextField(QStringLiteral("Text1"), QStringLiteral("&Name:"));
        // Enter in this field must leave the dialog open, whereas Text1 keeps the default and
        // confirms. enterOnlyInListedFields() rests on that difference.
        note_ = addTextField(QStringLiteral("Text2"), QStringLiteral("N&ote:"), {.enterConfirms = false});
        // The three names go to the line edit, the sample frame and the button that asks for a
        // colour, in that order.
        colour_ = new ColourField(context, QStringLiteral("Text3"), QStringLiteral("Picture1"),
                                  QStringLiteral("Command2"), this);
        rows()->addRow(QStringLiteral("Colour:"), colour_);
        // The filter string pairs each caption with its pattern, with bars between them. The GIF
        // pair is the second, and fileBrowsing() expects the request to carry index 2.
        file_ = new FileField(context, QStringLiteral("Text4"), QStringLiteral("Command3"),
                              QStringLiteral("All Files (*.*)|*.*|GIF Files (*.gif)|*.gif"), this);
        rows()->addRow(QStringLiteral("File:"), file_);
    }

protected:
    BuildResult build() override
    {
        // Only a truly empty name is refused: the text is not trimmed, so two spaces pass. The
        // second argument names the field that has the focus after the message.
        if (name_->text().isEmpty())
            return BuildResult::refuse(QStringLiteral("A name is required."), QStringLiteral("Text1"));
        // attribute() brings its own leading space and yields nothing for an empty value, so a
        // blank note leaves no NOTE= behind. The colour and the file do not take part in the
        // markup.
        return BuildResult::success(QStringLiteral("<P") + attribute(u"NAME", name_->text()) +
                                    attribute(u"NOTE", note_->text()) + QStringLiteral(">"));
    }

private:
    QLineEdit* name_;
    QLineEdit* note_;
    // The dialog is the Qt parent of this field and of the file field and deletes them with
    // itself, so there is no destructor here.
    ColourField* colour_;
    FileField* file_;
};

// Matches on type as well as name, and gives null when no line edit is called that. Callers use
// the result unchecked, so pass only names the dialog gives to a line edit.
QLineEdit* edit(QDialog& dialog, const char* name)
{
    return dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
}

}  // namespace

// Each dialog test queues a script on the fixture, builds a ProbeDialog on the fixture's context
// and calls run(), which plays the script against the open dialog. The script has to be queued
// before run(), and the page, the messages and the requests are read from the fixture afterwards.
class TagDialogTest : public QObject {
    Q_OBJECT
private slots:
    void confirmWritesAndCloses()
    {
        DialogFixture f;
        // The numbers are the ends of the selection: 1 to 2 covers the b, which the markup then
        // replaces.
        f.setText("ab", 1, 2);
        f.script([](QDialog& d) {
            orr::test::fill(d, QStringLiteral("Text1"), QStringLiteral("x\u2192"));
            orr::test::fill(d, QStringLiteral("Text2"), QStringLiteral("n"));
            d.findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
        });
        ProbeDialog dialog(f.context());
        QCOMPARE(dialog.run(), int(QDialog::Accepted));
        // The arrow arrives as its three UTF-8 bytes, E2 86 92, and the values stand without
        // quotes.
        QCOMPARE(f.bytes(), QByteArray("a<P NAME=x\xE2\x86\x92 NOTE=n>"));
        QCOMPARE(dialog.objectName(), QStringLiteral("PROBE"));
    }

    void requiredFieldKeepsTheDialogOpen()
    {
        DialogFixture f;
        f.setText("ab", 1, 1);
        bool stillOpen = false;
        bool focused = false;
        f.script([&](QDialog& d) {
            d.activateWindow();
            // The focus is moved off Text1 first, so finding it there later is not just the state
            // the dialog opened in.
            edit(d, "Text2")->setFocus();
            orr::test::pressEnter(d, QStringLiteral("Text1"));
            // A result of 0 is also what a dialog has before it finishes, so it only rules out
            // acceptance; isVisible() is what shows that the dialog has not closed. Both findings
            // are stored and checked after run(), so the script reaches its Cancel click even when
            // they are wrong.
            stillOpen = d.isVisible() && d.result() == 0;
            focused = d.focusWidget() == edit(d, "Text1");
            d.findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
        });
        ProbeDialog dialog(f.context());
        QCOMPARE(dialog.run(), int(QDialog::Rejected));
        QVERIFY(stillOpen);
        QVERIFY(focused);
        // Exactly one message: the refusal gives it, and Cancel adds none.
        QCOMPARE(f.platform.messages.size(), 1);
        QCOMPARE(f.platform.messages[0].text, QStringLiteral("A name is required."));
        QCOMPARE(f.platform.messages[0].title, QStringLiteral("Orrinta"));
        QCOMPARE(f.platform.messages[0].buttons, ui::Buttons::Ok);
        QCOMPARE(f.platform.messages[0].icon, ui::Icon::None);
        QCOMPARE(f.bytes(), QByteArray("ab"));
    }

    // The buttons are made first, yet the dialog opens on its first field
    // and Tab reaches the buttons after the fields.
    void opensOnTheFirstField()
    {
        DialogFixture f;
        QString focused;
        QStringList afterLastField;
        f.script([&](QDialog& d) {
            focused = orr::test::focusedField(d);
            QWidget* w = d.findChild<QWidget*>(QStringLiteral("Command3"));
            // Walks three stops on from the file field's button, the last control among the
            // fields. The focus chain also holds widgets that take no focus, which the inner loop
            // passes over. It is a ring, so that loop ends as long as one widget in it accepts
            // focus.
            for (int i = 0; i < 3; ++i) {
                w = w->nextInFocusChain();
                while (w->focusPolicy() == Qt::NoFocus)
                    w = w->nextInFocusChain();
                afterLastField << w->objectName();
            }
        });
        ProbeDialog dialog(f.context());
        dialog.run();
        QCOMPARE(focused, QStringLiteral("Text1"));
        QCOMPARE(afterLastField, (QStringList{"OKButton", "CancelButton", "Command3D1"}));
    }

    void enterOnlyInListedFields()
    {
        DialogFixture f;
        f.script([](QDialog& d) {
            // Two spaces count as a name, so the later Enter in Text1 can succeed. With an empty
            // field it would be refused and the test would not show which field confirms.
            orr::test::fill(d, QStringLiteral("Text1"), QStringLiteral("  "));
            orr::test::pressEnter(d, QStringLiteral("Text2"));
            QVERIFY(d.isVisible());
            orr::test::pressEnter(d, QStringLiteral("Text1"));
        });
        ProbeDialog dialog(f.context());
        QCOMPARE(dialog.run(), int(QDialog::Accepted));
        QCOMPARE(f.bytes(), QByteArray("<P NAME=  >"));
    }

    void helpButtonOpensTheDialogsPage()
    {
        DialogFixture f;
        f.script([](QDialog& d) {
            auto* help = d.findChild<QToolButton*>(QStringLiteral("Command3D1"));
            QVERIFY(help);
            // A button that has a text must have an icon as well; one without text passes either
            // way.
            QVERIFY(help->text().isEmpty() || !help->icon().isNull());
            help->click();
            d.reject();
        });
        ProbeDialog dialog(f.context());
        dialog.run();
        QCOMPARE(f.platform.helpRequests.size(), 1);
        QCOMPARE(f.platform.helpRequests[0].kind, ui::HelpRequest::Kind::Topic);
        QCOMPARE(f.platform.helpRequests[0].topic, QStringLiteral("PROBE"));
    }

    void colourPicking()
    {
        DialogFixture f;
        // One answer for each click on the button, in order: a colour, then nothing, which stands
        // for a cancelled choice.
        f.platform.colourAnswers = {QColor(18, 52, 5), std::nullopt};
        f.script([&](QDialog& d) {
            auto* select = d.findChild<QPushButton*>(QStringLiteral("Command2"));
            auto* sample = d.findChild<QFrame*>(QStringLiteral("Picture1"));
            select->click();
            // Two hex digits for each of red, green and blue: 18 is 12, 52 is 34, and 5 is padded
            // to 05.
            QCOMPARE(edit(d, "Text3")->text(), QStringLiteral("123405"));
            QCOMPARE(sample->palette().color(QPalette::Window), QColor(18, 52, 5));
            QCOMPARE(f.state.PickedColourText, QStringLiteral("123405"));
            // Setting the text by hand does not repaint the sample, which still shows the picked
            // colour in the checks after the second click.
            edit(d, "Text3")->setText(QStringLiteral("typed"));
            select->click();  // cancelled: the field and the sample stay
            QCOMPARE(edit(d, "Text3")->text(), QStringLiteral("typed"));
            QCOMPARE(sample->palette().color(QPalette::Window), QColor(18, 52, 5));
            QCOMPARE(f.state.PickedColourValue, 0u);
            d.reject();
        });
        ProbeDialog dialog(f.context());
        dialog.run();
    }

    void fileBrowsing()
    {
        DialogFixture f;
        f.settings.imageDir = QStringLiteral("/srv/images");
        f.platform.fileAnswers = {QStringLiteral("/srv/images/Photo.JPG"), std::nullopt};
        f.script([&](QDialog& d) {
            auto* browse = d.findChild<QPushButton*>(QStringLiteral("Command3"));
            browse->click();
            // Only the file name goes into the field, with its case kept; the folder is dropped.
            // The second, cancelled browse must leave it alone.
            QCOMPARE(edit(d, "Text4")->text(), QStringLiteral("Photo.JPG"));
            browse->click();
            QCOMPARE(edit(d, "Text4")->text(), QStringLiteral("Photo.JPG"));
            d.reject();
        });
        ProbeDialog dialog(f.context());
        dialog.run();
        QCOMPARE(f.platform.fileRequests.size(), 2);
        const ui::FileDialogRequest& request = f.platform.fileRequests[0];
        QCOMPARE(request.title, QStringLiteral("Browse..."));
        QCOMPARE(request.filterIndex, 2);
        QCOMPARE(request.initialDir, QStringLiteral("/srv/images"));
        QCOMPARE(f.state.PickedFileTitle, QStringLiteral("Photo.JPG"));
    }

    void urlComboListsTheFavourites()
    {
        DialogFixture f;
        // Only the first and the last of the fifteen slots are filled, so the blank ones between
        // show that empty favourites keep their place in the list.
        f.settings.favouriteUrls[0] = QStringLiteral("http://a/");
        f.settings.favouriteUrls[14] = QStringLiteral("http://z/");
        QWidget parent;
        QComboBox* combo = makeUrlCombo(f.context(), QStringLiteral("httpsite"), &parent);
        QCOMPARE(combo->count(), 15);
        QCOMPARE(combo->itemText(0), QStringLiteral("http://a/"));
        QCOMPARE(combo->itemText(1), QString());
        QCOMPARE(combo->itemText(14), QStringLiteral("http://z/"));
        // The edit text starts with the bare scheme, which is none of the listed entries, so the
        // first favourite is not preselected.
        QCOMPARE(combo->currentText(), QStringLiteral("http://"));
    }
};

QTEST_MAIN(TagDialogTest)
#include "tst_tagdialog.moc"
