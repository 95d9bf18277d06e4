// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogFixture.h"
#include "DialogTestHelpers.h"
#include "entities/EntityPickerDialog.h"
#include "makers/FormElementDialog.h"
#include "makers/ItemListDialog.h"
#include "makers/TableSizeDialog.h"
#include "tags/ImageDialogs.h"
#include "tags/LinkDialogs.h"
#include "tags/MultimediaDialogs.h"
#include "toolbox/ToolboxWindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <functional>

using namespace orr;
using orr::test::child;
using orr::test::choose;
using orr::test::click;
using orr::test::DialogFixture;
using orr::test::fill;

namespace {

// Runs each dialog twice with the same script, first in English and then under a translator that
// puts this mark before every text. The page must come out byte for byte the same, while titles,
// messages and visible captions must all carry the mark. A Drive holds what a row does, run()
// carries it out on a fresh fixture and gathers a Run, and the test compares the two Runs. The
// toolbox window, which has no script, gets a test of its own. The mark must not begin any English
// text, or an untranslated caption would pass as translated.
const QString kMark = QStringLiteral("§");

// Gives every text a marked form: a caption shown untranslated lacks the
// mark, and markup that followed the language would carry it.
class MarkingTranslator : public QTranslator {
public:
    // No translation file is loaded, so the base class would answer true here, and
    // installTranslator() reports failure for an empty translator.
    bool isEmpty() const override { return false; }
    // Context, disambiguation and plural number are ignored, so the same source text gets the same
    // result wherever it is used: Slide becomes §Slide.
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return kMark + QString::fromUtf8(source);
    }
};

// Queues the scripts of the dialogs a run opens; then opens the first.
struct Drive {
    // Takes the fixture, so that a row can set the page text and its selection and queue as many
    // dialog scripts as it opens dialogs.
    std::function<void(DialogFixture&)> script;
    std::function<void(const tags::DialogContext&)> open;
};

// What a run leaves on the page and shows on its way.
struct Run {
    QByteArray page;
    QStringList messages;
    QStringList titles;
    // Collected in both runs but checked only in the translated one; in English nearly every
    // caption lands here.
    QStringList unmarked;  // "name=caption" of visible captions without the mark
};

// Visible captions without the mark, but those of widgets whose names
// begin with one of `kept` (captions that are markup or signs).
QStringList unmarkedCaptions(QWidget& window, const QStringList& kept)
{
    QStringList found;
    const auto check = [&](QWidget* widget, const QString& text) {
        // isVisibleTo() asks whether the widget would show once the window does, so a control
        // hidden inside the dialog is left out without the window having to be on screen.
        if (!widget->isVisibleTo(&window) || text.isEmpty() || text.startsWith(kMark))
            return;
        // This is a prefix test, not an exact match: Command1_ excuses Command1_3 but not
        // Command1, and Option3D1 would excuse an Option3D10 too. A widget without an object name
        // matches no prefix and is reported as "=caption".
        for (const QString& prefix : kept)
            if (widget->objectName().startsWith(prefix))
                return;
        found << widget->objectName() + QLatin1Char('=') + text;
    };
    for (auto* label : window.findChildren<QLabel*>())
        check(label, label->text());
    // QAbstractButton takes in push buttons, tool buttons, check boxes and radio buttons at once.
    // Entries of combo boxes are not examined.
    for (auto* button : window.findChildren<QAbstractButton*>())
        check(button, button->text());
    for (auto* group : window.findChildren<QGroupBox*>())
        check(group, group->title());
    return found;
}

// The order matters: the row's script fills the fixture's queue, the loop wraps what is queued,
// and only then does the dialog open. The page and messages are read last, and the fixture ends
// with the call, so nothing passes from the English run to the translated one.
Run run(const Drive& drive, const QStringList& kept)
{
    DialogFixture f;
    Run result;
    drive.script(f);
    // Each dialog is looked at as it opens, before its script changes it.
    for (auto& script : f.platform.modalScripts) {
        // The queued script is moved into the wrapper before the wrapper takes its slot, so it is
        // still run, after the captions are read. The reference to result holds because the
        // dialogs open and close within this function.
        script = [inner = std::move(script), &result, kept](QDialog& d) {
            result.titles << d.windowTitle();
            result.unmarked << unmarkedCaptions(d, kept);
            inner(d);
        };
    }
    drive.open(f.context());
    result.page = f.bytes();
    result.messages = f.platform.messageTexts();
    return result;
}

// The form the translator gives to each text, in the same order, so one comparison checks the
// wording, the count and the order.
QStringList marked(const QStringList& texts)
{
    QStringList out;
    for (const QString& text : texts)
        out << kMark + text;
    return out;
}

}  // namespace

// Lets QtTest carry a Drive in a data column. The macro specialises a Qt template, so it stands at
// global scope, outside the unnamed namespace, and before the first column that uses the type.
Q_DECLARE_METATYPE(Drive)

class TranslatedDialogsTest : public QObject {
    Q_OBJECT

    static void addRow(const char* name, std::function<void(const tags::DialogContext&)> open,
                       const QStringList& kept, std::function<void(DialogFixture&)> script)
    {
        // Drive lists the script before the opener, the reverse of the parameters here. The values
        // must follow the order of the addColumn() calls: drive, then kept. Being a plain static
        // function and not a slot, addRow() is not run as a test.
        QTest::newRow(name) << Drive{std::move(script), std::move(open)} << kept;
    }

private slots:
    void writeTheSameMarkupInAnotherLanguage_data()
    {
        QTest::addColumn<Drive>("drive");
        QTest::addColumn<QStringList>("kept");

        addRow("inline image", tags::showDialog<tags::ImageDialog>, {}, [](DialogFixture& f) {
            // Selects "cat", the characters from 2 up to 5. The scripts name widgets by object
            // name, which no translator touches, so one script serves both languages.
            f.setText("a cat", 2, 5);
            f.script([](QDialog& d) {
                fill(d, "GraphText", "cat.gif");
                fill(d, "Text1", "10");
                choose(d, "Combo1", "Top");
                click(d, "Check3D1");
                fill(d, "XimageLink", "cats.htm");
                click(d, "LgraphOK");
            });
        });
        // Refused first (no URL): the message follows the language.
        addRow("hypertext", tags::showDialog<tags::LinkTextDialog>, {}, [](DialogFixture& f) {
            f.setText("Home", 0, 4);
            f.script([](QDialog& d) {
                // With the URL emptied, the first click is refused and the dialog stays open, so
                // the same script can fill the field and confirm again.
                fill(d, "httpsite", "");
                click(d, "LtextOK");
                fill(d, "httpsite", "http://example.org/");
                click(d, "LtextOK");
            });
        });
        // The placeholder the dialog puts in the target field is markup.
        addRow("anchor", tags::showDialog<tags::AnchorDialog>, {}, [](DialogFixture& f) {
            f.script([](QDialog& d) {
                click(d, "Option3D1");
                fill(d, "Source", "Go");
                click(d, "Command1");
            });
        });
        // So is the mail link's lead text.
        addRow("mail link", tags::showDialog<tags::MailtoDialog>, {}, [](DialogFixture& f) {
            f.script([](QDialog& d) {
                fill(d, "Email", "me@example.org");
                click(d, "Command1");
            });
        });
        addRow("marquee", tags::showDialog<tags::MarqueeDialog>, {}, [](DialogFixture& f) {
            f.script([](QDialog& d) {
                child<QPlainTextEdit>(d, "Text1")->setPlainText(QStringLiteral("News"));
                // These choices have captions that are translated, so a dialog that wrote the
                // shown caption to the page would put the mark there and fail the comparison.
                choose(d, "Combo2", "Slide");
                choose(d, "Combo1", "Bottom(Default)");
                choose(d, "Combo3", "Infinite");
                click(d, "Option3D1");
                click(d, "Command1");
            });
        });
        addRow("table maker", toolbox::showTableSize, {}, [](DialogFixture& f) {
            // Two dialogs open one after the other, so two scripts are queued in the order of
            // opening: this one gives the size, the next one works in the dialog that follows.
            // Both titles are recorded.
            f.script([](QDialog& d) {
                fill(d, "Text9", "1");
                fill(d, "Text10", "2");
                click(d, "OKButton");
            });
            f.script([](QDialog& d) {
                fill(d, "Text7", "A");
                child<QCheckBox>(d, "Check3D2")->setChecked(true);
                click(d, "Command3");
                child<QCheckBox>(d, "Check3D1")->setChecked(true);
                fill(d, "Text1", "Prices");
                click(d, "Option3D2");
                click(d, "Command1");
            });
        });
        // The methods' captions are what the form writes.
        addRow("form maker", tags::showDialog<toolbox::FormElementDialog>, {"Option3D1", "Option3D2"},
               [](DialogFixture& f) {
                   f.script([](QDialog& d) {
                       click(d, "Option3D1");
                       fill(d, "Text2", "/cgi-bin/ask");
                       click(d, "Command4");
                       choose(d, "Combo1", "Text");
                       fill(d, "Nametxt", "who");
                       click(d, "Command3");
                       click(d, "Command2");
                   });
               });
        addRow("numbered list", toolbox::showNumberedList, {}, [](DialogFixture& f) {
            f.setText("one", 0, 3);
            f.script([](QDialog& d) {
                click(d, "Option3D1");
                click(d, "Command1");
                child<QPlainTextEdit>(d, "Text1")->setPlainText(QStringLiteral("two"));
                click(d, "Command3");
            });
        });
        // The pickers' buttons show the signs they insert.
        addRow("entity picker", toolbox::showVowels, {"Command1_"},
               [](DialogFixture& f) { f.script([](QDialog& d) { click(d, "Command1_3"); }); });
    }

    void writeTheSameMarkupInAnotherLanguage()
    {
        QFETCH(Drive, drive);
        QFETCH(QStringList, kept);
        const Run english = run(drive, kept);
        // Two empty pages would compare equal and prove nothing, so the English run must have
        // written something.
        QVERIFY(!english.page.isEmpty());

        MarkingTranslator translator;
        // Goes in after the English run and before the next dialog is built, since that is when
        // captions are looked up. It comes out again before the checks, which may leave the
        // function early.
        QCoreApplication::installTranslator(&translator);
        const Run translated = run(drive, kept);
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(translated.page, english.page);
        QCOMPARE(translated.titles, marked(english.titles));
        QCOMPARE(translated.messages, marked(english.messages));
        QCOMPARE(translated.unmarked, QStringList());
    }

    // Every panel's captions, the custom ones aside (the user's own) and the
    // quick buttons that show the tags they write.
    void toolboxCaptionsFollowTheLanguage()
    {
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // The window takes its captions while it is being built, so the translator is needed only
        // for this line; the marks stay on the buttons after it is removed.
        toolbox::ToolboxWindow box;
        QCoreApplication::removeTranslator(&translator);
        QStringList unmarked;
        for (auto* button : box.findChildren<QPushButton*>()) {
            const QString text = button->text();
            // Empty captions are passed over, which covers custom buttons that have been given no
            // caption.
            if (!text.isEmpty() && !text.startsWith(kMark))
                unmarked << button->objectName() + QLatin1Char('=') + text;
        }
        // The list is compared in findChildren() order, so it also depends on the order in which
        // these buttons join the window.
        QCOMPARE(unmarked, (QStringList{"Command1=<P>", "Command2=<HR>", "Command3=<BR>"}));
        QCOMPARE(box.windowTitle(), kMark + QStringLiteral("ToolBox"));
    }
};

QTEST_MAIN(TranslatedDialogsTest)
#include "tst_translateddialogs.moc"
