// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit menu's entity commands on a document's selection.
#include "TestSupport.h"
#include "document/DocumentWindow.h"
#include "ui/TextControl.h"

#include <QtTest>

using namespace orr;

class TestEntityCommands : public QObject {
    Q_OBJECT
private slots:
    // Both ways over the selection only, which stays selected; in a
    // Windows-1252 document a character it cannot hold stays an entity.
    void bothWays_data()
    {
        // clang-format off
        QTest::addColumn<bool>("singleByte");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("entities");
        QTest::addColumn<QByteArray>("characters");
        QTest::newRow("UTF-8") << false << QByteArray("<P>\xc3\xa9\xe2\x86\x92</P>")
                               << QByteArray("<P>&eacute;&rarr;</P>") << QByteArray("<P>\xc3\xa9\xe2\x86\x92</P>");
        QTest::newRow("Windows-1252") << true << QByteArray("<P>\xe9\x80</P>")
                                      << QByteArray("<P>&eacute;&euro;</P>") << QByteArray("<P>\xe9\x80</P>");
        // clang-format on
    }
    void bothWays()
    {
        QFETCH(bool, singleByte);
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, entities);
        QFETCH(QByteArray, characters);
        test::TestProgram p;
        p.start();
        ui::TextControl& text = *p.text();
        text.setEncoding(singleByte ? ui::TextEncoding::Windows1252 : ui::TextEncoding::Utf8);
        text.setAllBytes(page);
        text.selectRange(3, page.size() - 4);
        test::trigger(*p.active(), QStringLiteral("mnuToEntities"));
        QCOMPARE(text.allBytes(), entities);
        QCOMPARE(text.selectedBytes(), entities.mid(3, entities.size() - 7));
        test::trigger(*p.active(), QStringLiteral("mnuFromEntities"));
        QCOMPARE(text.allBytes(), characters);
        // A reference the document cannot hold stays as written.
        if (singleByte) {
            text.setAllBytes("&#8594;");
            text.selectRange(0, 7);
            test::trigger(*p.active(), QStringLiteral("mnuFromEntities"));
            QCOMPARE(text.allBytes(), QByteArray("&#8594;"));
        }
    }
};

QTEST_MAIN(TestEntityCommands)
#include "tst_entitycommands.moc"
