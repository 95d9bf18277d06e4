// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Utf8Count.h"

#include "RandomBytes.h"

#include <Qsci/qsciscintillabase.h>

#include <QtTest>

using orr::ui::countUtf8Characters;

namespace {

using Sci = QsciScintillaBase;

// The editor's own count of the same bytes, followed by `next` (none: at the end).
qint64 editorCount(const QByteArray& bytes, const QByteArray& next)
{
    QsciScintillaBase editor;
    // The code page is set before any text goes in, so that the editor steps over the bytes by its
    // UTF-8 rules.
    editor.SendScintilla(Sci::SCI_SETCODEPAGE, Sci::SC_CP_UTF8);
    const QByteArray text = bytes + next;
    editor.SendScintilla(Sci::SCI_APPENDTEXT, static_cast<unsigned long>(text.size()), text.constData());
    // The range ends at bytes.size(), so `next` is never counted itself. It only decides what the
    // editor sees after a character that the end of `bytes` cuts short.
    return editor.SendScintilla(Sci::SCI_COUNTCHARACTERS, 0UL, static_cast<long>(bytes.size()));
}

}  // namespace

class Utf8CountTest : public QObject {
    Q_OBJECT
private slots:
    void countsAsTheEditorSteps_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("characters");
        QTest::newRow("ASCII, more than a word") << QByteArray("<p>tea for two</p>") << qint64(18);
        QTest::newRow("two to four bytes") << QByteArray("caf\xC3\xA9 \xE2\x86\x92 \xF0\x9F\x98\x80") << qint64(8);
        // No overlong form is taken as a character, so each byte counts as one: 2 + 2 + 3 + 4 =
        // 11.
        QTest::newRow("overlong forms") << QByteArray("\xC0\xAF\xC1\xBF\xE0\x80\xAF\xF0\x80\x80\xAF") << qint64(11);
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << qint64(3);
        // Noncharacters also count byte by byte: 3 + 3 + 3 + 4 = 13. The next row holds valid
        // neighbours of the same lengths, which count one each.
        QTest::newRow("noncharacters") << QByteArray("\xEF\xBF\xBE\xEF\xBF\xBF\xEF\xB7\x90\xF0\x9F\xBF\xBF") << qint64(13);
        QTest::newRow("beside noncharacters") << QByteArray("\xEF\xBF\xBD\xEF\xB7\xB0\xF0\x9F\xBF\xBD") << qint64(3);
        // F4 90 80 80 would be U+110000, so it counts as 4, and F4 8F BF BD is U+10FFFD, which
        // counts as 1.
        QTest::newRow("past the last code point") << QByteArray("\xF4\x90\x80\x80\xF4\x8F\xBF\xBD") << qint64(5);
        QTest::newRow("leads past F4") << QByteArray("\xF5\x80\x80\x80\xFF") << qint64(5);
        // The literal is split because \xBF would otherwise take the following letters as more hex
        // digits.
        QTest::newRow("stray trail bytes") << QByteArray("a\x80\xBF" "bcdefgh") << qint64(10);
        // Two bytes of three, "a", three bytes of four, "b" and a lone lead: 2 + 1 + 3 + 1 + 1 =
        // 8.
        QTest::newRow("cut short by ASCII") << QByteArray("\xE2\x86" "a\xF0\x9F\x98" "b\xC3") << qint64(8);
        // clang-format on
    }
    void countsAsTheEditorSteps()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, characters);
        QCOMPARE(countUtf8Characters(bytes.constData(), bytes.size()), characters);
        QCOMPARE(editorCount(bytes, "x"), characters);
        QCOMPARE(editorCount(bytes, QByteArray()), characters);
    }

    // Random bytes, most of them where the rules have edges, against the
    // editor's count with an ASCII byte after them or at the text's end.
    void randomBytesCountAsTheEditorSteps()
    {
        // The fixed seed gives the same sequence on every run, so a failing round can be repeated.
        QRandomGenerator random(21);
        const QByteArray alphabet("ab \xC2\xDF\xE0\xED\xEF\xF0\xF4\xF5\x80\x8F\x90\x9F\xA0\xB7\xBE\xBF\xC0\xC1\xFF",
                                  22);
        for (int round = 0; round < 300; ++round) {
            const QByteArray bytes = orr::test::randomBytes(random, random.bounded(1, 200), alphabet);
            const qint64 counted = countUtf8Characters(bytes.constData(), bytes.size());
            QVERIFY2(counted == editorCount(bytes, round % 2 ? QByteArray("x") : QByteArray()),
                     qPrintable(QString::fromLatin1(bytes.toHex(' '))));
            // A count of the first bytes reads nothing after them, even inside a character.
            const qint64 cut = random.bounded(qint64(bytes.size()));
            // The editor gets an "x" after the cut, while countUtf8Characters still has the real
            // bytes behind it in memory. With E2 86 92 cut to 2 the count must be 2; reading on
            // would complete the character and give 1.
            QVERIFY2(countUtf8Characters(bytes.constData(), cut) == editorCount(bytes.left(cut), "x"),
                     qPrintable(QString::fromLatin1(bytes.toHex(' ')) + QStringLiteral(", first %1").arg(cut)));
        }
    }
};

QTEST_MAIN(Utf8CountTest)
#include "tst_utf8count.moc"
