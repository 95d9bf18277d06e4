// SPDX-License-Identifier: GPL-3.0-or-later
// File names as the system gives them: bytes, not always UTF-8.
#include "ui/PathName.h"

#include <QtTest>

#include <cstdio>

using namespace orr::ui;

class TestPathName : public QObject {
    Q_OBJECT
private slots:
    void everyByteComesBack_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ASCII") << QByteArray("/tmp/page.htm") << QStringLiteral("/tmp/page.htm");
        QTest::newRow("UTF-8") << QByteArray("/tmp/caf\xc3\xa9 \xf0\x9f\x98\x80.htm")
                               << QString::fromUtf8("/tmp/caf\xc3\xa9 \xf0\x9f\x98\x80.htm");
        QTest::newRow("Latin-1 byte") << QByteArray("/tmp/caf\xe9.html") << QString::fromUtf8("/tmp/caf\xef\xbf\xbd.html");
        QTest::newRow("sequence cut short at the end") << QByteArray("a\xe2\x82") << QString::fromUtf8("a\xef\xbf\xbd\xef\xbf\xbd");
        QTest::newRow("overlong slash") << QByteArray("a\xc0\xaf") << QString::fromUtf8("a\xef\xbf\xbd\xef\xbf\xbd");
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << QString::fromUtf8("\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd");
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << QString(4, QChar(0xFFFD));
        QTest::newRow("lone continuation") << QByteArray("\x80x") << QString::fromUtf8("\xef\xbf\xbdx");
        // A valid character whose code is what an escaped byte would be.
        QTest::newRow("U+FFFD itself") << QByteArray("\xef\xbf\xbd") << QString(QChar(0xFFFD));
        // clang-format on
    }
    void everyByteComesBack()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        const QString path = decodePath(bytes);
        QCOMPARE(encodePath(path), bytes);
        QCOMPARE(displayPath(path), shown);
    }

    // The toolkit turns the bytes it cannot read into U+FFFD; the file is found again.
    void existingFileIsFoundFromItsReadableName()
    {
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path());
        const QByteArray name = folder + "/caf\xe9.html";
        auto create = [](const QByteArray& path) {
            FILE* made = std::fopen(path.constData(), "w");
            if (made)
                std::fclose(made);
            return made != nullptr;
        };
        QVERIFY(create(name));
        const QString readable = QString::fromUtf8(name);
        QVERIFY(readable.contains(QChar(0xFFFD)));
        QCOMPARE(encodePath(existingPath(readable)), name);
        // Two names that read alike: neither is guessed.
        QVERIFY(create(folder + "/caf\xe8.html"));
        QCOMPARE(existingPath(readable), readable);
    }
};

QTEST_GUILESS_MAIN(TestPathName)
#include "tst_pathname.moc"
