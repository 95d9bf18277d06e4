// SPDX-License-Identifier: GPL-3.0-or-later
// Built with the undefined-behaviour sanitizer's type check: loading a
// document must call Scintilla's loader through the type it really has.
#include "ui/TextControl.h"

#include <QtTest>

using orr::ui::TextControl;

class TestCheckedTextLoader : public QObject {
    Q_OBJECT
private slots:
    void loadsThroughScintillasLoader_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("NUL and lone CR") << QByteArray("a\0b\rc\r\n", 7);
        QTest::newRow("a megabyte") << QByteArray(1 << 20, 'x');
    }
    void loadsThroughScintillasLoader()
    {
        QFETCH(QByteArray, bytes);
        TextControl text;
        text.setAllBytes(bytes);
        QCOMPARE(text.allBytes(), bytes);
        // The loaded document collects undo steps again.
        text.replaceSelection("typed");
        text.undo();
        QCOMPARE(text.allBytes(), bytes);

        // The same text in pieces into a document no window holds yet, as
        // opening a file does, then into the control.
        orr::ui::TextLoad load(bytes.size());
        for (qsizetype at = 0; at < bytes.size(); at += 4096)
            QVERIFY(load.add(bytes.constData() + at, qMin<qsizetype>(4096, bytes.size() - at)));
        TextControl opened;
        QVERIFY(opened.setLoadedText(load));
        QCOMPARE(opened.allBytes(), bytes);
        opened.replaceSelection("typed");
        opened.undo();
        QCOMPARE(opened.allBytes(), bytes);
    }
};

QTEST_MAIN(TestCheckedTextLoader)
#include "checked_textloader.moc"
