// SPDX-License-Identifier: GPL-3.0-or-later
// The program started in German, as main() starts it for a German locale:
// menus, dialogs and messages speak German, while the names of the controls
// and the HTML the program writes stay exactly what the English run has.
#include "TestSupport.h"

#include "ui/Translators.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

#include <memory>

using namespace orr;
using namespace orr::test;

namespace {

const QLocale kGerman(QLocale::German, QLocale::Germany);

// Every named object of the running program: menus, their items, the
// toolbar, the panels, the document window and its text.
QStringList objectNames(TestProgram& p)
{
    QStringList names;
    for (const QObject* object : p.main().findChildren<QObject*>()) {
        if (!object->objectName().isEmpty())
            names << QString::fromLatin1(object->metaObject()->className()) + QLatin1Char(' ') +
                         object->objectName();
    }
    names.sort();
    return names;
}

// What the way of writing HTML named in `how` leaves in a new blank page,
// run in the language installed now.
QByteArray written(const QString& how)
{
    TestProgram p;
    p.start();
    triggerMain(p.main(), "mnuClean");
    if (!p.text())
        return "no document";
    if (how == QLatin1String("blank page"))
        return p.text()->allBytes();
    p.text()->setAllBytes("x");
    p.text()->selectRange(0, 1);
    if (how.startsWith(QLatin1String("Command3D")))
        p.main().toolbarButton(how)->click();
    else
        trigger(*p.active(), how);
    return p.text()->allBytes();
}

}  // namespace

class TestGerman : public QObject {
    Q_OBJECT
private slots:
    void speaksGerman()
    {
        const ui::Translators german(kGerman);
        QCOMPARE(german.language(), QStringLiteral("de"));
        TestProgram p;
        p.start();
        QCOMPARE(p.main().findChild<QMenu*>("mnuFile")->title(), QStringLiteral("&Datei"));
        triggerMain(p.main(), "mnuClean");
        QVERIFY(p.active());
        QCOMPARE(p.active()->findChild<QMenu*>("FileMenu")->title(), QStringLiteral("&Datei"));
        QCOMPARE(p.active()->action("FileSaveAs")->text(), QStringLiteral("Speichern &unter..."));
        QCOMPARE(p.active()->findChild<QMenu*>("InsertMenu")->title(), QStringLiteral("HTML &einfügen"));
        QVERIFY2(p.active()->windowTitle().startsWith("Unbenannt:"), qPrintable(p.active()->windowTitle()));

        // A dialog, its label and the message it gives.
        p.text()->setAllBytes("<P>Hallo</P>");
        p.text()->setCaretPosition(0);
        trigger(*p.active(), "mnuSFind");
        auto* find = p.main().findChild<QDialog*>("FIND");
        QVERIFY(find);
        QCOMPARE(find->windowTitle(), QStringLiteral("Suchen"));
        QCOMPARE(find->findChild<QLabel*>("Label1")->text(), QStringLiteral("Su&chen nach:"));
        find->findChild<QLineEdit*>("Text1")->setText("nirgends");
        find->findChild<QPushButton*>("cmdFind")->click();
        QCOMPARE(p.platform.messageTexts(), QStringList{"Orrinta hat das Dokument fertig durchsucht."});
        find->findChild<QPushButton*>("cmdcancel")->click();

        // The toolkit's own texts come in the same language.
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    }

    void noTranslationStaysEnglish()
    {
        // A language the program has no translation for takes none of the
        // toolkit's either, which has French: no mix of two languages.
        const ui::Translators french(QLocale(QLocale::French, QLocale::France));
        QCOMPARE(french.language(), QString());
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
        TestProgram p;
        p.start();
        QCOMPARE(p.main().findChild<QMenu*>("mnuFile")->title(), QStringLiteral("&File"));
    }

    void namesStayTheSame()
    {
        QStringList english;
        {
            TestProgram p;
            p.start();
            triggerMain(p.main(), "mnuClean");
            english = objectNames(p);
        }
        const ui::Translators german(kGerman);
        TestProgram p;
        p.start();
        triggerMain(p.main(), "mnuClean");
        QVERIFY(english.size() > 500);
        QCOMPARE(objectNames(p), english);
    }

    // The skeleton, a toolbar button, tag menu items and the date (from the
    // scripted clock) write the same bytes in both languages.
    void writtenHtmlStaysTheSame_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("blank page") << "blank page";
        QTest::newRow("bold button") << "Command3D9";
        QTest::newRow("address item") << "Address";
        QTest::newRow("centre item") << "mnuCenter";
        QTest::newRow("date and time") << "mnuDate";
    }
    void writtenHtmlStaysTheSame()
    {
        QFETCH(QString, how);
        const QByteArray english = written(how);
        QVERIFY(english != "x");
        const ui::Translators german(kGerman);
        QCOMPARE(written(how), english);
    }
};

QTEST_MAIN(TestGerman)
#include "tst_german.moc"
