// SPDX-License-Identifier: GPL-3.0-or-later
// The three entity picker dialogs, driven through their real buttons.
#include "DialogFixture.h"
#include "HtmlEntities.h"
#include "entities/EntityPickerDialog.h"

#include <QCheckBox>
#include <QGlyphRun>
#include <QPushButton>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

using namespace orr;
using test::DialogFixture;
using toolbox::EntityButton;
using toolbox::EntityPicker;

namespace {

// True when every character of `text` has a glyph in `font` or in a font Qt
// falls back to: nothing would be drawn as the empty "missing" box.
bool drawsEveryGlyph(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    // glyphRuns() reports only text that has been laid out, so a line has to be created between
    // beginLayout() and endLayout() first.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (quint32 index : run.glyphIndexes()) {
            // Glyph index 0 is the font's own "missing" glyph, so one such index fails the whole
            // text.
            if (index == 0)
                return false;
            ++glyphs;
        }
    }
    // A text that yields no glyphs at all, such as an empty caption, counts as not drawn.
    return glyphs > 0;
}

// What a button caption shows: "&&" is a "&", a single "&" marks the access key.
QString shownText(const QString& caption)
{
    QString shown;
    // At an ampersand the index steps on to the next character, which is then copied whatever it
    // is: "&&" gives "&" and "&Close" gives "Close". A lone ampersand at the end stops the loop
    // before it reads past the string.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && ++i == caption.size())
            break;
        shown += caption[i];
    }
    return shown;
}

QPushButton* button(QDialog& dialog, int element)
{
    // Buttons are found by the object name that entityButtonName() builds from the element number.
    // The result is null when the dialog has no such button, so callers check it before use.
    return dialog.findChild<QPushButton*>(toolbox::entityButtonName(element));
}

}  // namespace

// One test compares each form with its table entries, one clicks every enabled button in a fresh
// dialog, and one keeps a dialog open for several characters. The first two run once per data row,
// so a failure names the form or the button concerned.
class TestEntityPickers : public QObject {
    Q_OBJECT
private slots:
    void formShowsEveryButton_data();
    void formShowsEveryButton();
    void enabledButtonInsertsAndCloses_data();
    void enabledButtonInsertsAndCloses();
    void tickedBoxKeepsTheDialogOpen();
};

void TestEntityPickers::formShowsEveryButton_data()
{
    // clang-format off
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("enabledButtons");
    QTest::newRow("VOWELS") << "VOWELS" << "Vowels" << 51;
    QTest::newRow("VARIOUSC") << "VARIOUSC" << "Various Characters" << 41;
    // The table holds 67 buttons for this form, of which 11 are disabled, which leaves 56.
    QTest::newRow("MATHCHAR") << "MATHCHAR" << "Math Symbols" << 56;
    // clang-format on
}

void TestEntityPickers::formShowsEveryButton()
{
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(int, enabledButtons);
    const EntityPicker* picker = toolbox::findEntityPicker(form);
    QVERIFY(picker);
    DialogFixture f;
    toolbox::EntityPickerDialog dialog(f.context(), *picker);
    // The dialog has to be shown first, because isVisible() is false for a child of a hidden
    // window.
    dialog.show();
    QCOMPARE(dialog.objectName(), form);
    QCOMPARE(dialog.windowTitle(), caption);
    // The count catches surplus buttons; the loop below, which looks each one up by its index,
    // catches missing or misnumbered ones.
    QCOMPARE(dialog.findChildren<QPushButton*>(QRegularExpression("^Command1_\\d+$")).size(),
             qsizetype(picker->buttons.size()));
    int enabled = 0;
    for (size_t i = 0; i < picker->buttons.size(); ++i) {
        const EntityButton& entry = picker->buttons[i];
        QPushButton* b = button(dialog, int(i));
        QVERIFY(b);
        // Compared after the access-key rules are undone, since the ampersand's own button needs a
        // doubled sign in its caption.
        const QString shown = shownText(b->text());
        QCOMPARE(shown, entry.face());
        QCOMPARE(b->isEnabled(), entry.enabled);
        QVERIFY(b->isVisible());
        QVERIFY2(drawsEveryGlyph(shown, b->font()),
                 qPrintable(QStringLiteral("no glyph for ") + shown + QStringLiteral(" in ") + b->font().family()));
        // Each true adds one, so the total can be held against the number in the data row.
        enabled += b->isEnabled();
    }
    QCOMPARE(enabled, enabledButtons);
    auto* check = dialog.findChild<QCheckBox*>(QStringLiteral("Check1"));
    QVERIFY(check);
    QVERIFY(!check->isChecked());
    QCOMPARE(check->text(), QStringLiteral("Click here if you want to insert more than one character."));
    auto* close = dialog.findChild<QPushButton*>(QStringLiteral("Command2"));
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("&Close"));
    QVERIFY(dialog.findChild<QWidget*>(QStringLiteral("Command3D1")));
}

void TestEntityPickers::enabledButtonInsertsAndCloses_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("element");
    for (const EntityPicker* picker : toolbox::entityPickers()) {
        for (size_t i = 0; i < picker->buttons.size(); ++i) {
            const EntityButton& entry = picker->buttons[i];
            // Disabled buttons get no row: click() does nothing on them, so the dialog would
            // insert nothing and stay open.
            if (entry.enabled)
                QTest::addRow("%s %s", qPrintable(picker->formName), qPrintable(entry.face()))
                    << picker->formName << int(i);
        }
    }
}

void TestEntityPickers::enabledButtonInsertsAndCloses()
{
    QFETCH(QString, form);
    QFETCH(int, element);
    const EntityPicker* picker = toolbox::findEntityPicker(form);
    const EntityButton& entry = picker->buttons.at(size_t(element));
    DialogFixture f;
    f.setText("a-b", 1, 2);  // the click replaces the selected "-"
    QString face;
    bool closed = false;
    // The script is set up before the dialog opens and captures locals by reference, so it has to
    // run within this test. A failed QVERIFY inside leaves only the lambda; closed then stays
    // false and the check after the dialog fails too.
    f.script([&](QDialog& d) {
        QPushButton* b = button(d, element);
        QVERIFY(b);
        face = shownText(b->text());
        b->click();
        closed = !d.isVisible();
    });
    toolbox::showEntityPicker(f.context(), *picker);
    QVERIFY2(closed, "an unticked check box closes the dialog after one character");

    const QByteArray bytes = f.bytes();
    // The neighbours of the selection must survive. With them confirmed, everything between is the
    // inserted text: "a&eacute;b" has 10 bytes, and the middle 8 are the entity.
    QVERIFY(bytes.startsWith('a') && bytes.endsWith('b'));
    const QString inserted = QString::fromUtf8(bytes.mid(1, bytes.size() - 2));
    QCOMPARE(inserted, entry.text);
    // Decoding the inserted text ties it to the face the user saw, independently of the table's
    // own text field.
    const std::optional<QString> decoded = test::decodeCharacterReferences(inserted);
    QVERIFY(decoded);
    // The face shows the sign itself; the trade mark button spells it out.
    QCOMPARE(*decoded, face == u"TM" ? QStringLiteral("\u2122") : face);
}

void TestEntityPickers::tickedBoxKeepsTheDialogOpen()
{
    DialogFixture f;
    f.setText("x", 1);
    int open = 0;
    f.script([&](QDialog& d) {
        d.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
        for (const QString& face : {QStringLiteral("\u00D6"), QStringLiteral("\u00FF")}) {
            // Buttons are picked by the face they show, so this test does not depend on element
            // numbers.
            for (QPushButton* b : d.findChildren<QPushButton*>(QRegularExpression("^Command1_")))
                if (shownText(b->text()) == face)
                    b->click();
            // Counted after each face, so the expected total of 2 means the dialog survived both
            // clicks.
            open += d.isVisible();
        }
        // With the box ticked a character click no longer ends the dialog, so the script has to
        // close it itself.
        d.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    });
    toolbox::showVowels(f.context());
    QCOMPARE(open, 2);
    // The second entity follows the first, which shows that the cursor moves past each insertion.
    QCOMPARE(f.bytes(), QByteArray("x&Ouml;&yuml;"));
    // A single entry proves that both characters came from one dialog, not from one reopened for
    // the second.
    QCOMPARE(f.platform.modalDialogs, QStringList{QStringLiteral("VOWELS")});
}

QTEST_MAIN(TestEntityPickers)
#include "tst_entitypickers.moc"
