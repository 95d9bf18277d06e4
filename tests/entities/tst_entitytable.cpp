// SPDX-License-Identifier: GPL-3.0-or-later
// The character buttons of the three entity pickers: each one's face, the
// text it inserts and the character that text stands for.
#include "HtmlEntities.h"
#include "entities/EntityTable.h"

#include <QSet>
#include <QtTest>

using namespace orr;
using toolbox::EntityButton;
using toolbox::EntityPicker;

// Checks the static tables behind the entity pickers without opening a dialog. One data-driven
// test visits every button and requires its face, character code and inserted text to agree, using
// the separate helpers in HtmlEntities.h as reference. Others compare the tables with lists
// written out by hand: the faces and disabled buttons of each row, and the entities of the vowel
// form in element order. The last makes sure that no two buttons of a picker share a grid cell.
class TestEntityTable : public QObject {
    Q_OBJECT
private slots:
    void buttonTextStandsForItsFace_data();
    void buttonTextStandsForItsFace();
    void rowsShowTheirSigns_data();
    void rowsShowTheirSigns();
    void vowelsInsertTheirNamedEntities();
    void gridPositionsAreDistinct();
};

void TestEntityTable::buttonTextStandsForItsFace_data()
{
    // clang-format off
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<uint>("character");
    QTest::addColumn<QString>("text");
    // The rows come from the tables themselves, so a button added there is tested without a change
    // here.
    for (const EntityPicker* picker : toolbox::entityPickers()) {
        for (size_t i = 0; i < picker->buttons.size(); ++i) {
            const EntityButton& b = picker->buttons[i];
            // The tag joins form, button name and inserted text, which points a failure straight
            // at the table entry.
            QTest::addRow("%s %s %s", qPrintable(picker->formName),
                          qPrintable(toolbox::entityButtonName(int(i))), qPrintable(b.text))
                << b.face() << b.caption << uint(b.character) << b.text;
        }
    }
    // clang-format on
}

void TestEntityTable::buttonTextStandsForItsFace()
{
    QFETCH(QString, face);
    QFETCH(QString, caption);
    QFETCH(uint, character);
    QFETCH(QString, text);
    // QTest carries the code as uint; fromUcs4() needs a pointer to char32_t, hence the copy.
    const char32_t c = character;
    const QString sign = QString::fromUcs4(&c, 1);

    // The face is the sign itself; only a captioned button shows letters.
    QCOMPARE(face, caption.isEmpty() ? sign : caption);

    // An empty result means the text is not made up of valid references, and the text itself is
    // then printed as the failure message.
    const std::optional<QString> decoded = test::decodeCharacterReferences(text);
    QVERIFY2(decoded.has_value(), qPrintable(text));
    QCOMPARE(*decoded, sign);

    // Named where HTML 4 has a name, a numeric reference otherwise.
    const QString name = test::html4EntityName(c);
    // The numeric form is decimal. The phi variant U+03D5 has no HTML 4 name, so its button must
    // insert &#981;, while the plain phi U+03C6 must use its name.
    if (name.isEmpty())
        QCOMPARE(text, QStringLiteral("&#%1;").arg(character));
    else
        QCOMPARE(text, QLatin1Char('&') + name + QLatin1Char(';'));
}

void TestEntityTable::rowsShowTheirSigns_data()
{
    // clang-format off
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("faces");     // left to right, blank-separated
    QTest::addColumn<QString>("disabled");  // the faces shown disabled

    QTest::newRow("VOWELS A") << "VOWELS" << 0 << QStringLiteral("À Á Â Ä Ã Å Æ à á â ä ã å æ") << "";
    QTest::newRow("VOWELS E") << "VOWELS" << 1 << QStringLiteral("È É Ê Ë è é ê ë") << "";
    QTest::newRow("VOWELS I") << "VOWELS" << 2 << QStringLiteral("Ì Í Î Ï ì í î ï") << "";
    QTest::newRow("VOWELS O") << "VOWELS" << 3 << QStringLiteral("Ò Ó Ô Ö Õ ò ó ô ö õ") << "";
    QTest::newRow("VOWELS U") << "VOWELS" << 4 << QStringLiteral("Ù Ú Û Ü ù ú û ü") << "";
    QTest::newRow("VOWELS Y") << "VOWELS" << 5 << QStringLiteral("Ý ý ÿ") << "";
    // The last face is a caption of two letters, not the sign, so this row is compared by what the
    // button shows.
    QTest::newRow("VARIOUSC 1") << "VARIOUSC" << 0 << QStringLiteral("¹ ² ³ ° ¼ ½ ¾ ± © ® TM") << "";
    QTest::newRow("VARIOUSC 2") << "VARIOUSC" << 1 << QStringLiteral("¿ ¡ < > « » ¦ ¶ §") << "";
    QTest::newRow("VARIOUSC 3") << "VARIOUSC" << 2 << QStringLiteral("£ ¢ ¥ ¤ ¨ \" ´ ¸ µ &") << "";
    QTest::newRow("VARIOUSC 4") << "VARIOUSC" << 3 << QStringLiteral("Ç Ñ Ø Þ Ð ß") << "";
    QTest::newRow("VARIOUSC 5") << "VARIOUSC" << 4 << QStringLiteral("ç ñ ø þ ð") << "";
    // Each of the four letter rows has one disabled variant sign, which must also appear in the
    // list of all faces, at its place in the row.
    QTest::newRow("MATHCHAR 1") << "MATHCHAR" << 0 << QStringLiteral("Α Β Χ Δ Ε Φ Γ Η Ι ϑ Κ Λ Μ") << QStringLiteral("ϑ");
    QTest::newRow("MATHCHAR 2") << "MATHCHAR" << 1 << QStringLiteral("α β χ δ ε φ γ η ι ϕ κ λ μ") << QStringLiteral("ϕ");
    QTest::newRow("MATHCHAR 3") << "MATHCHAR" << 2 << QStringLiteral("Ν Ο Π Θ Ρ Σ Τ Υ ς Ω Ξ Ψ Ζ") << QStringLiteral("ς");
    QTest::newRow("MATHCHAR 4") << "MATHCHAR" << 3 << QStringLiteral("ν ο π θ ρ σ τ υ ϖ ω ξ ψ ζ") << QStringLiteral("ϖ");
    // Only the two membership signs at the end are enabled here.
    QTest::newRow("MATHCHAR 5") << "MATHCHAR" << 4 << QStringLiteral("∩ ∪ ⊃ ⊇ ⊂ ⊆ ⊄ ∈ ∉") << QStringLiteral("∩ ∪ ⊃ ⊇ ⊂ ⊆ ⊄");
    QTest::newRow("MATHCHAR 6") << "MATHCHAR" << 5 << QStringLiteral("< > ≤ ≥ ∅ ∞") << "";
    // clang-format on
}

void TestEntityTable::rowsShowTheirSigns()
{
    QFETCH(QString, form);
    QFETCH(int, row);
    QFETCH(QString, faces);
    QFETCH(QString, disabled);
    const EntityPicker* picker = toolbox::findEntityPicker(form);
    QVERIFY(picker);
    QStringList shown, shownDisabled;
    // Starting at -1 lets a first button in column 0 pass.
    int lastColumn = -1;
    for (const EntityButton& b : picker->buttons) {
        // Buttons of all rows share one list, so those of other rows are skipped without touching
        // lastColumn.
        if (b.row != row)
            continue;
        // The strict comparison rejects a repeated column as well as a step back. Gaps are
        // allowed, since only the order counts.
        QVERIFY2(b.column > lastColumn, "a row runs left to right in element order");
        lastColumn = b.column;
        shown << b.face();
        if (!b.enabled)
            shownDisabled << b.face();
    }
    // Joined with blanks to match the data, so a missing, extra or swapped face shows up as a text
    // difference.
    QCOMPARE(shown.join(u' '), faces);
    // A row without disabled buttons joins to an empty string, which is what its data row holds.
    QCOMPARE(shownDisabled.join(u' '), disabled);
}

void TestEntityTable::vowelsInsertTheirNamedEntities()
{
    // The order is part of the check: for each letter the capitals come first and then the small
    // ones, 51 entries in all. Reordering the table breaks this test even if every button stays
    // correct.
    const QStringList expected = {
        "&Agrave;", "&Aacute;", "&Acirc;",  "&Auml;",   "&Atilde;", "&Aring;",  "&AElig;",  "&agrave;", "&aacute;",
        "&acirc;",  "&auml;",   "&atilde;", "&aring;",  "&aelig;",  "&Egrave;", "&Eacute;", "&Ecirc;",  "&Euml;",
        "&egrave;", "&eacute;", "&ecirc;",  "&euml;",   "&Igrave;", "&Iacute;", "&Icirc;",  "&Iuml;",   "&igrave;",
        "&iacute;", "&icirc;",  "&iuml;",   "&Ograve;", "&Oacute;", "&Ocirc;",  "&Ouml;",   "&Otilde;", "&ograve;",
        "&oacute;", "&ocirc;",  "&ouml;",   "&otilde;", "&Ugrave;", "&Uacute;", "&Ucirc;",  "&Uuml;",   "&ugrave;",
        "&uacute;", "&ucirc;",  "&uuml;",   "&Yacute;", "&yacute;", "&yuml;"};
    QStringList texts;
    for (const EntityButton& b : toolbox::vowelsPicker().buttons)
        texts << b.text;
    QCOMPARE(texts, expected);
}

void TestEntityTable::gridPositionsAreDistinct()
{
    for (const EntityPicker* picker : toolbox::entityPickers()) {
        // A set keeps one copy of equal pairs, so two buttons on the same cell leave it smaller
        // than the button list. It is made anew for each picker, because different forms may use
        // the same cells.
        QSet<QPair<int, int>> cells;
        for (const EntityButton& b : picker->buttons)
            cells.insert({b.row, b.column});
        QCOMPARE(size_t(cells.size()), picker->buttons.size());
    }
}

// No application object is needed, as only table data and strings are touched.
QTEST_APPLESS_MAIN(TestEntityTable)
#include "tst_entitytable.moc"
