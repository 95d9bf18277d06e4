// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomBytes.h"
#include "document/Search.h"

#include <QtTest>

using namespace orr::document;
using orr::ui::TextEncoding;

// Checks the search routines from the bottom up: the table that folds a byte to upper case, the
// fast fold, the searches forward and backward, and findNext with the state it carries from one
// call to the next. The fast routines are held against slow ones that are easy to verify by
// reading, on random text and on matches planted at chosen distances. Tables of cases then pin
// what random text would hardly reach, such as Unicode letters, the first search, and a caret
// moved between searches. The metatype declaration lets test tables hold an encoding as a column.
Q_DECLARE_METATYPE(TextEncoding)

using orr::test::randomBytes;

namespace {

// Straightforward searches over the whole text, folded byte by byte.
bool matchesAt(const QByteArray& text, qint64 q, const QByteArray& needle, bool matchCase, TextEncoding enc)
{
    // A match has to lie wholly inside the text: nothing here checks the bounds, so both callers
    // limit `q` before they ask.
    const auto& up = upperCaseTable(enc);
    for (qint64 k = 0; k < needle.size(); ++k) {
        // Made unsigned before being used as an index, since a plain char may be negative for
        // bytes above 127.
        auto a = static_cast<unsigned char>(text[q + k]);
        auto b = static_cast<unsigned char>(needle[k]);
        if (!matchCase) {
            a = up[a];
            b = up[b];
        }
        if (a != b)
            return false;
    }
    return true;
}

qint64 naiveForward(const QByteArray& text, const QByteArray& needle, qint64 from, bool matchCase, TextEncoding enc)
{
    if (needle.isEmpty())
        return -1;
    // A negative start counts as 0. The end condition stops at the last place where the needle
    // still fits, so a needle longer than the text is never compared.
    for (qint64 q = std::max<qint64>(from, 0); q + needle.size() <= text.size(); ++q)
        if (matchesAt(text, q, needle, matchCase, enc))
            return q;
    return -1;
}

qint64 naiveBackward(const QByteArray& text, const QByteArray& needle, qint64 lastStart, bool matchCase,
                     TextEncoding enc)
{
    if (needle.isEmpty())
        return -1;
    // A start too near the end is pulled back to the last place that fits. With a needle longer
    // than the text that place is negative, and the loop does not run at all.
    for (qint64 q = std::min(lastStart, text.size() - needle.size()); q >= 0; --q)
        if (matchesAt(text, q, needle, matchCase, enc))
            return q;
    return -1;
}

// Upper and lower forms of letters both encodings fold differently, plus
// line breaks.
QByteArray alphabet()
{
    // F7 and D7 lie 20 hex apart like many letter pairs, yet are signs without case. In UTF-8 the
    // only possible continuation byte here is 9F, and the characters it can complete (C9 9F, D7
    // 9F, E9 9F 9F) have no case, so the byte-wise naive search holds for that encoding as well.
    return QByteArray("aAbB\r\n\xe9\xc9\xff\x9f\xf7\xd7");
}

}  // namespace

class TestSearch : public QObject {
    Q_OBJECT
private slots:
    void upperCaseTable_data()
    {
        QTest::addColumn<TextEncoding>("enc");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("upper");
        const auto w = TextEncoding::Windows1252;
        const auto u = TextEncoding::Utf8;
        QTest::newRow("1252 a") << w << int('a') << int('A');
        QTest::newRow("1252 z") << w << int('z') << int('Z');
        // The backquote is the byte just before a and the brace the one just after z, so these two
        // rows catch a range that is one too wide.
        QTest::newRow("1252 backquote") << w << int('`') << int('`');
        QTest::newRow("1252 brace") << w << int('{') << int('{');
        QTest::newRow("1252 A stays") << w << int('A') << int('A');
        QTest::newRow("1252 a grave") << w << 0xE0 << 0xC0;
        // Subtracting 20 hex, right for the letters around it, would turn the division sign into
        // the multiplication sign D7.
        QTest::newRow("1252 division stays") << w << 0xF7 << 0xF7;
        QTest::newRow("1252 thorn") << w << 0xFE << 0xDE;
        QTest::newRow("1252 sharp s stays") << w << 0xDF << 0xDF;
        QTest::newRow("1252 micro stays") << w << 0xB5 << 0xB5;
        // These letters lie 10 hex from their capitals, not 20, so they need a rule of their own.
        QTest::newRow("1252 s caron") << w << 0x9A << 0x8A;
        QTest::newRow("1252 oe") << w << 0x9C << 0x8C;
        QTest::newRow("1252 z caron") << w << 0x9E << 0x8E;
        // FF goes to 9F, not to DF as the letters before it would suggest; DF is the sharp s.
        QTest::newRow("1252 y diaeresis") << w << 0xFF << 0x9F;
        // Lies between two letters that do fold, 9A and 9C, so a rule for the whole range would be
        // wrong.
        QTest::newRow("1252 9B stays") << w << 0x9B << 0x9B;
        QTest::newRow("utf8 a") << u << int('a') << int('A');
        QTest::newRow("utf8 z") << u << int('z') << int('Z');
        // In UTF-8 a byte above 127 is only part of a character, so the byte table must leave it
        // alone. Folding such characters is tested with whole strings further down.
        QTest::newRow("utf8 E9 stays") << u << 0xE9 << 0xE9;
        QTest::newRow("utf8 9A stays") << u << 0x9A << 0x9A;
        QTest::newRow("utf8 FF stays") << u << 0xFF << 0xFF;
    }
    void upperCaseTable()
    {
        QFETCH(TextEncoding, enc);
        QFETCH(int, byte);
        QFETCH(int, upper);
        // Qualified in full because the test method has the same name and would hide the function.
        QCOMPARE(int(orr::document::upperCaseTable(enc)[byte]), upper);
    }

    // The vectorised fold must agree with the table on every byte, whatever
    // the alignment and the length of the tail.
    void foldAgreesWithTable()
    {
        for (auto enc : {TextEncoding::Utf8, TextEncoding::Windows1252}) {
            const auto& table = orr::document::upperCaseTable(enc);
            QByteArray all;
            for (int rep = 0; rep < 3; ++rep)
                for (int b = 0; b < 256; ++b)
                    all.append(char(b));
            // Starting 0, 1 or 7 bytes in changes the alignment of the source.
            for (qint64 skip : {0, 1, 7}) {
                // The 768 bytes less the skip and 3 give 765, 764 and 758. In blocks of 16 these
                // leave 13, 12 and 6 bytes over, so the code for the tail runs each time.
                const qint64 size = all.size() - skip - 3;
                QByteArray copy(size, '\0');
                foldToUpper(all.constData() + skip, size, copy.data(), enc);
                QByteArray inPlace = all.mid(skip, size);
                // Source and target are the same buffer here, so the fold may not read a byte
                // again after it has written it.
                foldToUpper(inPlace.constData(), size, inPlace.data(), enc);
                for (qint64 k = 0; k < size; ++k) {
                    const auto expected = char(table[static_cast<unsigned char>(all[skip + k])]);
                    QCOMPARE(copy[k], expected);
                    QCOMPARE(inPlace[k], expected);
                }
            }
        }
    }

    void emptyNeedleIsNeverFound()
    {
        const QByteArray text("abc");
        for (bool matchCase : {false, true}) {
            // An empty needle would fit at each position, so -1 has to be a rule of its own and
            // not the outcome of comparing.
            QCOMPARE(findForward(text.constData(), text.size(), "", 0, matchCase, TextEncoding::Utf8), -1);
            QCOMPARE(findBackward(text.constData(), text.size(), "", 2, matchCase, TextEncoding::Utf8), -1);
        }
    }

    // Random texts long enough to cross several scan windows, against the
    // naive search.
    void forwardAndBackwardAgreeWithNaiveSearch()
    {
        QRandomGenerator rng(1234);
        for (int round = 0; round < 600; ++round) {
            // 500 short texts test the edges closely, then 100 of up to 8999 bytes give longer
            // scans.
            const qint64 size = round < 500 ? rng.bounded(0, 80) : rng.bounded(400, 9000);
            const QByteArray text = randomBytes(rng, size, alphabet());
            const QByteArray needle = randomBytes(rng, rng.bounded(1, 5), alphabet());
            const bool matchCase = rng.bounded(2);
            const auto enc = rng.bounded(2) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
            for (int probe = 0; probe < 8; ++probe) {
                // From -3 to size + 3, so starts outside the text on either side are tried too.
                // Forward it is the first start allowed, backward the last.
                const qint64 pos = rng.bounded(-3, int(size) + 4);
                QCOMPARE(findForward(text.constData(), text.size(), needle, pos, matchCase, enc),
                         naiveForward(text, needle, pos, matchCase, enc));
                QCOMPARE(findBackward(text.constData(), text.size(), needle, pos, matchCase, enc),
                         naiveBackward(text, needle, pos, matchCase, enc));
            }
        }
    }

    // A single match planted at many distances from either end, across the
    // edges of the scan windows, in a text where partial matches abound.
    void findsLoneMatchAtAnyDistance()
    {
        // 138240 bytes, enough for the largest distance, 131073, to fit when counted from either
        // end.
        const qint64 size = 135 * 1024;
        const QByteArray needle("aab");
        QList<qint64> distances;
        // Every distance up to 139 covers each offset within small blocks; the values beside 65536
        // and 131072 cover the edges of large windows.
        for (qint64 d = 0; d < 140; ++d)
            distances << d;
        for (qint64 d : {65535, 65536, 65537, 131071, 131072, 131073})
            distances << d;
        // With nothing but a in the text, "aa" fits nearly everywhere and only the third byte
        // decides. The b planted below is the only one, so exactly one match exists.
        QByteArray text(size, 'a');
        for (bool matchCase : {false, true}) {
            for (qint64 d : distances) {
                // Once `d` bytes from the start and once with `d` bytes left after the match, as
                // the needle is three long.
                for (qint64 at : {d, size - 3 - d}) {
                    // When case is ignored, the planted bytes are capitals, so the match can be
                    // found only by folding.
                    text[at] = matchCase ? 'a' : 'A';
                    text[at + 2] = matchCase ? 'b' : 'B';
                    const char* p = text.constData();
                    const auto enc = TextEncoding::Utf8;
                    QCOMPARE(findForward(p, size, needle, 0, matchCase, enc), at);
                    // Starting one byte later must miss, which shows that the start limit is
                    // exact; the backward search below does the same from the other side. With the
                    // match at 0, that limit is -1.
                    QCOMPARE(findForward(p, size, needle, at + 1, matchCase, enc), -1);
                    QCOMPARE(findBackward(p, size, needle, size, matchCase, enc), at);
                    QCOMPARE(findBackward(p, size, needle, at - 1, matchCase, enc), -1);
                    // Put back, or the next distance would find two matches.
                    text[at] = text[at + 2] = 'a';
                }
            }
        }
    }

    // Ignore case folds whole characters in UTF-8 by Unicode's simple case
    // mapping; in Windows-1252 by its own table.
    void ignoreCaseFoldsUnicodeInUtf8_data()
    {
        // clang-format off
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<int>("characterAt");  // -1: not found
        QTest::newRow("e acute") << "caf\u00e9 x" << "CAF\u00c9" << 0;
        QTest::newRow("upper case text") << "x CAF\u00c9" << "caf\u00e9" << 2;
        // Both forms of the small sigma, the one within a word and the one at its end, have the
        // same capital.
        QTest::newRow("greek sigma") << "\u03b1\u03c3\u03c2" << "\u0391\u03a3\u03a3" << 0;
        QTest::newRow("cyrillic") << "ab \u0434\u043e\u043c" << "\u0414\u041e\u041c" << 3;
        QTest::newRow("three-byte letters") << "\u1e01x" << "\u1e00X" << 0;
        QTest::newRow("outside the BMP") << "\U00010428" << "\U00010400" << 0;
        // Its capital form is two letters, SS, which is not a simple mapping from one character to
        // one.
        QTest::newRow("sharp s has no simple upper case") << "stra\u00dfe" << "STRASSE" << -1;
        QTest::newRow("other letters stay apart") << "caf\u00e8" << "CAF\u00c9" << -1;
        // clang-format on
    }
    void ignoreCaseFoldsUnicodeInUtf8()
    {
        QFETCH(QString, text);
        QFETCH(QString, needle);
        QFETCH(int, characterAt);
        const QByteArray bytes = text.toUtf8();
        const QByteArray find = needle.toUtf8();
        // The table counts in UTF-16 units of the text, but the searches return bytes, so the part
        // before the match is encoded and measured.
        const qint64 at = characterAt < 0 ? -1 : text.left(characterAt).toUtf8().size();
        const auto enc = TextEncoding::Utf8;
        QCOMPARE(findForward(bytes.constData(), bytes.size(), find, 0, false, enc), at);
        QCOMPARE(findBackward(bytes.constData(), bytes.size(), find, bytes.size(), false, enc), at);
        // A long ASCII run in front takes the block-at-a-time path first.
        const QByteArray longer = QByteArray(100, 'a') + bytes;
        QCOMPARE(findForward(longer.constData(), longer.size(), find, 0, false, enc), at < 0 ? -1 : at + 100);
        // No row holds its needle in exactly the same form, so with case matched each of these
        // searches has to miss.
        QCOMPARE(findForward(bytes.constData(), bytes.size(), find, 0, true, enc),
                 text.indexOf(needle) < 0 ? -1 : at);
    }

    void windows1252FoldsByItsTable()
    {
        const QByteArray ansi("caf\xe9");
        QCOMPARE(findForward(ansi.constData(), ansi.size(), "CAF\xc9", 0, false, TextEncoding::Windows1252), 0);
        QCOMPARE(findForward(ansi.constData(), ansi.size(), "CAF\xc9", 0, true, TextEncoding::Windows1252), -1);
    }

    // Repeated searches, each applied as the dialog would: the caret moves to
    // a match, stays put on a miss. -1 in the list is a miss.
    void findNextSequence_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("find");
        QTest::addColumn<int>("matchCase");
        QTest::addColumn<int>("direction");
        QTest::addColumn<qint64>("caret");
        QTest::addColumn<bool>("firstTime");
        QTest::addColumn<qint64>("lastPos");
        QTest::addColumn<QList<qint64>>("matches");
        using L = QList<qint64>;
        // After the match at 0 the search resumes at 1, not behind the match, so overlapping
        // matches are found. A second miss shows that a miss does not start the search over.
        QTest::newRow("overlapping down") << QByteArray("aaa") << QByteArray("aa") << 0 << 1
                                          << qint64(0) << true << qint64(0) << L{0, 1, -1, -1};
        QTest::newRow("ignore case finds every form")
            << QByteArray("TABLE Table table") << QByteArray("table") << 0 << 1 << qint64(0)
            << true << qint64(0) << L{0, 6, 12, -1};
        QTest::newRow("match case finds only the same form")
            << QByteArray("TABLE Table table") << QByteArray("table") << 1 << 1 << qint64(0)
            << true << qint64(0) << L{12, -1};
        // There is a match at 0, but nothing lies before the caret and the search does not wrap.
        QTest::newRow("up from the start finds nothing")
            << QByteArray("abab") << QByteArray("ab") << 0 << 0 << qint64(0) << true << qint64(0)
            << L{-1};
        // From 8, the first start tried is 6. After that, each search starts one byte before the
        // last match.
        QTest::newRow("up walks back without wrapping")
            << QByteArray("ab ab ab") << QByteArray("ab") << 0 << 0 << qint64(8) << false
            << qint64(0) << L{6, 3, 0, -1};
        QTest::newRow("up overlapping") << QByteArray("aaaa") << QByteArray("aa") << 0 << 0
                                        << qint64(4) << false << qint64(0) << L{2, 1, 0, -1};
        // Direction 2 is "up" as well: only 1 means down.
        QTest::newRow("other direction is up")
            << QByteArray("ab ab") << QByteArray("ab") << 0 << 2 << qint64(5) << false
            << qint64(0) << L{3, 0, -1};
        // The caret equals the last position, which would normally skip the match at 2; the
        // first-time flag makes the search start at the caret itself.
        QTest::newRow("first time finds the selection again")
            << QByteArray("x word word") << QByteArray("word") << 0 << 1 << qint64(2) << true
            << qint64(2) << L{2, 7, -1};
        QTest::newRow("after a match down starts past its first byte")
            << QByteArray("x word word") << QByteArray("word") << 0 << 1 << qint64(2) << false
            << qint64(2) << L{7, -1};
        // The same text and caret as in the row above, but the last position is 5, so the caret
        // counts as moved and the match at 2 is found.
        QTest::newRow("moved caret: down starts at the caret")
            << QByteArray("x word word") << QByteArray("word") << 0 << 1 << qint64(2) << false
            << qint64(5) << L{2, 7, -1};
        // With the caret moved to 3, the match at 2 starts one before it and
        // is skipped: up looks from the second byte before the caret.
        QTest::newRow("moved caret: up skips the byte before the caret")
            << QByteArray("aaaaaa") << QByteArray("a") << 0 << 0 << qint64(3) << false
            << qint64(0) << L{1, 0, -1};
        // The caret equals the last position, so without the flag the search would start at 2;
        // with it, the start is two bytes back, at 1.
        QTest::newRow("up with the first time flag") << QByteArray("aaaaaa") << QByteArray("a")
                                                     << 0 << 0 << qint64(3) << true << qint64(3)
                                                     << L{1, 0, -1};
        // The caret stands at the end of the text and the search would start one byte further;
        // that must be a miss and not a read past the end.
        QTest::newRow("caret at the end down") << QByteArray("abc") << QByteArray("c") << 0 << 1
                                               << qint64(3) << false << qint64(3) << L{-1};
        QTest::newRow("line breaks count two bytes")
            << QByteArray("a\r\nb\r\nb") << QByteArray("\r\nb") << 1 << 1 << qint64(0) << true
            << qint64(0) << L{1, 4, -1};
        // clang-format on
    }
    void findNextSequence()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, find);
        QFETCH(int, matchCase);
        QFETCH(int, direction);
        QFETCH(qint64, caret);
        QFETCH(bool, firstTime);
        QFETCH(qint64, lastPos);
        QFETCH(QList<qint64>, matches);

        SearchState state;
        state.findText = find;
        state.findMatchCase = matchCase != 0;
        // The routines tell only Down from every other direction.
        state.findDirection = direction == 1 ? Direction::Down : Direction::Up;
        state.findFirstTime = firstTime;
        state.findLastPos = lastPos;
        // Set beforehand, so the check below proves that findNext clears it, on a miss too.
        state.findEnded = 1;
        for (qint64 expected : matches) {
            const FindOutcome o = findNext(text.constData(), text.size(), caret, state, TextEncoding::Windows1252);
            QCOMPARE(o.found, expected >= 0);
            if (o.found) {
                QCOMPARE(o.matchStart, expected);
                // Moving the caret is left to the caller; without this step the next search would
                // take the caret as moved and find the same match again.
                caret = o.matchStart;
            }
            // On a miss this is the caret where it already stood, so the next search still sees it
            // as not moved.
            QCOMPARE(state.findLastPos, caret);
            QCOMPARE(state.findFirstTime, false);
            QCOMPARE(state.findEnded, 0);
        }
    }

    void silentOnlyForTheBodyTag()
    {
        SearchState state;
        state.findText = "<BODY";
        QVERIFY(silentWhenNotFound(state));
        // The comparison is exact, with regard to case and to any byte after the tag name, even
        // though the search itself ignores case by default.
        state.findText = "<body";
        QVERIFY(!silentWhenNotFound(state));
        state.findText = "<BODY ";
        QVERIFY(!silentWhenNotFound(state));
    }

    void endMessageFollowsTheReplaceCount()
    {
        SearchState state;
        QCOMPARE(endOfSearchMessage(state), QStringLiteral("Orrinta has finished searching the document."));
        state.replaceCount = 2;
        state.replaceReport = QStringLiteral("report");
        // Once something has been replaced, the stored report is returned as it is, without being
        // checked against the count.
        QCOMPARE(endOfSearchMessage(state), QStringLiteral("report"));
    }
};

QTEST_GUILESS_MAIN(TestSearch)
#include "tst_search.moc"
