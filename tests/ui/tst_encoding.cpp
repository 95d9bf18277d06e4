// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Encoding.h"

#include <QtTest>

using namespace orr::ui;

// Checks UTF-8 validation, whole and in pieces, and the conversions between QString and the
// document's bytes in both encodings, including what becomes of characters Windows-1252 lacks.
class TestEncoding : public QObject {
    Q_OBJECT
private slots:
    void utf8Validity_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty") << QByteArray() << true;
        // The explicit length keeps the bytes from the NUL on, which a plain C string would lose.
        QTest::newRow("ascii with NUL") << QByteArray("a\0b", 3) << true;
        QTest::newRow("two-byte") << QByteArray("caf\xc3\xa9") << true;
        QTest::newRow("four-byte") << QByteArray("\xf0\x9f\x98\x80") << true;
        QTest::newRow("lone continuation") << QByteArray("a\x80") << false;
        QTest::newRow("windows-1252 e acute") << QByteArray("caf\xe9") << false;
        // These two bytes would spell U+002F, which fits in one byte; UTF-8 allows only the
        // shortest form.
        QTest::newRow("overlong") << QByteArray("\xc0\xaf") << false;
        // These bytes would decode to U+D800, a surrogate, which UTF-8 may not encode.
        QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << false;
        QTest::newRow("truncated at end") << QByteArray("abcdefgh\xe2\x82") << false;
        // This would decode to 0x110000, one past the last code point.
        QTest::newRow("above U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
        QTest::newRow("characters of every length") << QByteArray("a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80z") << true;
        // The literal is split because a hex escape takes every hex digit that follows: "\x82ab"
        // would be read as a single escape.
        QTest::newRow("lead byte then ASCII") << QByteArray("\xe2\x82" "ab") << false;
        QTest::newRow("continuation past the character") << QByteArray("\xc3\xa9\xa9") << false;
        QTest::newRow("truncated four-byte at end") << QByteArray("\xf0\x9f\x98") << false;
        // clang-format on
    }
    void utf8Validity()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        QCOMPARE(isValidUtf8(bytes.constData(), bytes.size()), valid);
        // Files are checked as they are read: every cut into two pieces, and
        // byte by byte, must give the same answer as the whole text.
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
            // A cut may fall inside a character: with C3 A9 cut at 1, the check must remember
            // between the two calls that a continuation byte is due. The first and last cuts make
            // one piece empty, which must change nothing.
            Utf8Check check;
            check.add(bytes.constData(), cut);
            check.add(bytes.constData() + cut, bytes.size() - cut);
            QVERIFY2(check.valid() == valid, qPrintable(QStringLiteral("cut at %1").arg(cut)));
        }
        Utf8Check bytewise;
        for (const char c : bytes)
            bytewise.add(&c, 1);
        // Asked only after the last byte, since a character still unfinished at that point makes
        // the text invalid.
        QCOMPARE(bytewise.valid(), valid);
    }

    void windows1252RoundTripsEveryByte()
    {
        QByteArray all;
        // The counter is an int because a byte-sized one could not reach 256 and end the loop.
        for (int b = 0; b < 256; ++b)
            all.append(static_cast<char>(b));
        // The 256 bytes include the five to which Windows-1252 assigns no character (81, 8D, 8F,
        // 90 and 9D); they must survive the round trip as well.
        QCOMPARE(encodeWindows1252(decodeWindows1252(all)), all);
        QCOMPARE(decodeWindows1252("\x80\x93\xf1"), QString::fromUtf8("\u20ac\u201c\u00f1"));
    }

    // What the document cannot hold is written as a reference; a search text
    // it cannot hold has no bytes at all.
    void charactersWindows1252CannotHold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<bool>("exact");
        QTest::newRow("held") << QString::fromUtf8("caf\u00e9 \u20ac?") << QByteArray("caf\xe9 \x80?") << true;
        // The reference is the code point in decimal: U+2192 is 8594.
        QTest::newRow("arrow") << QString::fromUtf8("a\u2192b") << QByteArray("a&#8594;b") << false;
        // The two UTF-16 units of U+1F600 become one reference, 128512, not one for each half.
        QTest::newRow("outside the BMP") << QString::fromUtf8("\U0001F600") << QByteArray("&#128512;") << false;
        // Half a pair is no character, so it is written as U+FFFD, the replacement character,
        // which is 65533.
        QTest::newRow("half a surrogate pair") << QString(QChar(0xD800)) << QByteArray("&#65533;") << false;
    }
    void charactersWindows1252CannotHold()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, written);
        QFETCH(bool, exact);
        QCOMPARE(encode(text, TextEncoding::Windows1252), written);
        const auto searched = encodeExactly(text, TextEncoding::Windows1252);
        QCOMPARE(searched.has_value(), exact);
        // The comparison above has already ended the test if the value is missing, so it can be
        // dereferenced here.
        if (exact)
            QCOMPARE(*searched, written);
        QCOMPARE(*encodeExactly(text, TextEncoding::Utf8), text.toUtf8());
    }

    // Selections are copied and put into dialogs through decode(): valid UTF-8
    // must come back byte for byte, a byte-order mark at the start included.
    void utf8RoundTrips_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("byte-order mark first") << QByteArray("\xef\xbb\xbf<P>");
        QTest::newRow("byte-order mark alone") << QByteArray("\xef\xbb\xbf");
        QTest::newRow("NUL and CR") << QByteArray("a\0\rb", 4);
    }
    void utf8RoundTrips()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(encode(decode(bytes, TextEncoding::Utf8), TextEncoding::Utf8), bytes);
    }

    void documentTextKeepsWhatTheCodePageCannotHold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("windows1252");
        QTest::newRow("held") << QString::fromUtf8("caf\u00e9 \u20ac\u201c") << QByteArray("caf\xe9 \x80\x93");
        QTest::newRow("arrow") << QString::fromUtf8("a\u2192b") << QByteArray("a&#8594;b");
        // The text after the surrogate pair must carry on right behind the reference.
        QTest::newRow("outside the BMP") << QString::fromUtf8("\U0001F600!") << QByteArray("&#128512;!");
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("&#65533;");
    }
    void documentTextKeepsWhatTheCodePageCannotHold()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, windows1252);
        QCOMPARE(encode(text, TextEncoding::Windows1252), windows1252);
        QCOMPARE(encode(text, TextEncoding::Utf8), text.toUtf8());
    }
};

QTEST_GUILESS_MAIN(TestEncoding)
#include "tst_encoding.moc"
