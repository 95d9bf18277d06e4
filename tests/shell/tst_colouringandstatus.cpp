// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "shell/DocumentCommands.h"
#include "shell/FileCommands.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace orr;
using namespace orr::test;

namespace {

QString panel(TestProgram& p, const char* name)
{
    return p.main().findChild<QLabel*>(QString::fromLatin1(name))->text();
}

int styleAt(ui::TextControl* text, qint64 position)
{
    return int(text->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, static_cast<unsigned long>(position)));
}

}  // namespace

class ColouringAndStatusTest : public QObject {
    Q_OBJECT
private slots:
    void colouringIsOnUntilSwitchedOffAndRemembered()
    {
        {
            TestProgram p;
            p.start();
            QAction* item = p.active()->action(QStringLiteral("mnuSyntaxColouring"));
            QVERIFY(item && item->isCheckable() && item->isChecked());
            QCOMPARE(item->text(), QStringLiteral("Syntax &Colouring"));
            QVERIFY(p.text()->syntaxColouringShown());
            ui::TextControl* text = p.text();
            // Coloured as it is drawn, without being asked.
            p.main().show();
            QTRY_VERIFY(styleAt(text, 1) != 0);  // inside "<HTML>"
            shell::NewBlankDocument(p.app());
            QCOMPARE(p.main().documentWindows().size(), 2);
            trigger(*p.active(), QStringLiteral("mnuSyntaxColouring"));
            for (document::DocumentWindow* doc : p.main().documentWindows()) {
                QVERIFY(!doc->action(QStringLiteral("mnuSyntaxColouring"))->isChecked());
                QVERIFY(!doc->text()->syntaxColouringShown());
            }
            QCOMPARE(styleAt(text, 1), 0);
            QVERIFY(p.readIni().contains("[Miscellaneous]\r\nSyntaxColouring=off\r\n"));
        }
        TestProgram again;
        again.writeIni("[Miscellaneous]\r\nSyntaxColouring=off\r\n");
        again.start();
        QVERIFY(!again.active()->action(QStringLiteral("mnuSyntaxColouring"))->isChecked());
        QVERIFY(!again.text()->syntaxColouringShown());
        trigger(*again.active(), QStringLiteral("mnuSyntaxColouring"));
        QVERIFY(again.text()->syntaxColouringShown());
        QVERIFY(again.readIni().contains("SyntaxColouring=on\r\n"));
    }

    void largeDocumentsStayPlainAndSaySo()
    {
        TestProgram p;
        const QString path = p.path(QStringLiteral("big.htm"));
        writeFile(path, QByteArray(int(ui::TextControl::kColouringLimit) + 10, 'x'));
        p.start();
        shell::OpenDocumentFile(p.app(), path);
        QVERIFY(!p.text()->syntaxColouringShown());
        QVERIFY(panel(p, "Panel3D2").startsWith(QStringLiteral("Syntax colouring is off for this document")));
    }

    void panelsFollowTheCaretAndTheDocument()
    {
        TestProgram p;
        const QString path = p.path(QStringLiteral("latin.htm"));
        writeFile(path, QByteArray("caf\xE9\r\nline two"));
        p.start();
        ui::TextControl* text = p.text();
        text->setAllBytes(QByteArray());
        QTest::keyClick(text, Qt::Key_H);
        QKeyEvent accented(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\u00e9"));
        QCoreApplication::sendEvent(text, &accented);
        QTRY_COMPARE(panel(p, "CaretPanel"), QStringLiteral("Ln 1, Col 3"));
        QTRY_COMPARE(panel(p, "EncodingPanel"), QStringLiteral("UTF-8"));
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClick(text, Qt::Key_A);
        QTRY_COMPARE(panel(p, "CaretPanel"), QStringLiteral("Ln 2, Col 2"));
        QTest::keyClick(text, Qt::Key_Up);
        QTest::keyClick(text, Qt::Key_End);
        QTRY_COMPARE(panel(p, "CaretPanel"), QStringLiteral("Ln 1, Col 3"));
        document::DocumentWindow* first = p.active();

        shell::OpenDocumentFile(p.app(), path);
        QCoreApplication::processEvents();
        QTRY_COMPARE(panel(p, "EncodingPanel"), QStringLiteral("Windows-1252"));
        QTRY_COMPARE(panel(p, "CaretPanel"), QStringLiteral("Ln 1, Col 1"));
        p.text()->setCaretPosition(4);
        QCoreApplication::processEvents();
        QTRY_COMPARE(panel(p, "CaretPanel"), QStringLiteral("Ln 1, Col 5"));

        auto* area = p.main().findChild<QMdiArea*>();
        area->setActiveSubWindow(first->subWindow());
        QTRY_COMPARE(panel(p, "EncodingPanel"), QStringLiteral("UTF-8"));
        QTRY_COMPARE(panel(p, "CaretPanel"), QStringLiteral("Ln 1, Col 3"));
    }
};

QTEST_MAIN(ColouringAndStatusTest)
#include "tst_colouringandstatus.moc"
