// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Stripper.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QtTest>

using namespace orr::document;
using orr::ui::TextEncoding;

// Checks stripHtml byte for byte against a table of small documents with their expected output,
// against naiveStrip on random documents, and against devices that refuse writes. strip() runs the
// function into memory and returns the bytes, while FailingDevice counts refusals. naiveStrip
// repeats the tag, entity and line-breaking rules in their plainest form, so a change to those
// rules has to be made there as well as in the table. The metatype declaration lets a TextEncoding
// travel through the enc column of the data tables.
Q_DECLARE_METATYPE(TextEncoding)

namespace {

// A failure comes back as a marker text instead of an assertion, so the caller's comparison fails
// and shows it. The marker cannot pass for a result, since the expected outputs end in CR LF.
QByteArray strip(const QByteArray& text, TextEncoding enc = TextEncoding::Windows1252)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    if (!stripHtml(text.constData(), text.size(), enc, out))
        return "write failed";
    return out.data();
}

// Accepts `budget` bytes, then fails every write.
class FailingDevice : public QIODevice {
public:
    explicit FailingDevice(qint64 budget) : m_budget(budget) { open(QIODevice::WriteOnly); }
    qint64 accepted = 0;
    int failedWrites = 0;

protected:
    // QIODevice leaves this pure virtual, so it has to exist although the device is opened for
    // writing.
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override
    {
        // A write is taken whole or refused whole: with a budget of 10 and 8 bytes accepted, a
        // write of 3 is refused and accepted stays at 8.
        if (accepted + size > m_budget) {
            ++failedWrites;
            return -1;
        }
        accepted += size;
        return size;
    }

private:
    qint64 m_budget;
};

// The walk one character at a time, keeping the pending line whole.
QByteArray naiveStrip(const QByteArray& t, TextEncoding enc)
{
    const QByteArray rule = "\r\n" + QByteArray(93, '-') + "\r\n";
    const QByteArray ntilde = enc == TextEncoding::Windows1252 ? "\xf1" : "\xc3\xb1";
    // The first name that matches wins, so order matters: "ouml;" must come before "o" and "amp;"
    // before "a". "ae" must come before "a" so that both letters are added in one step, which can
    // carry the count from 79 to 81 and past the break.
    const struct {
        QByteArray name, text;
    } entities[] = {{"quot;", "\""},     {"lt;", "<"}, {"gt;", ">"}, {"amp;", "&"}, {"ouml;", "o"},
                    {"ntilde;", ntilde}, {"ae", "ae"}, {"a", "a"},   {"e", "e"},    {"o", "o"},
                    {"u", "u"},          {"i", "i"},   {"c", "c"},   {"y", "y"}};
    // In UTF-8 a step is one character, and the line counts characters.
    const bool utf8 = enc == TextEncoding::Utf8;
    // Skips UTF-8 continuation bytes, which have the form 10xxxxxx. The bytes C3 A9 therefore
    // count as one character in UTF-8 and as two in Windows-1252.
    const auto characters = [utf8](const QByteArray& bytes) {
        qint64 n = 0;
        for (const char b : bytes)
            n += !utf8 || (static_cast<unsigned char>(b) & 0xC0) != 0x80;
        return n;
    };
    // p is the pending line and out holds the finished ones. A BR or HR does not finish a line in
    // this sense: its CR LF stays in p and is counted in pending.
    QByteArray out, p;
    qint64 pending = 0;
    for (qint64 i = 0; i < t.size(); ++i) {
        const qint64 before = p.size();
        if (t[i] == '<') {
            // Near the end mid() gives fewer than three bytes, so a document ending in "<BR"
            // matches nothing here and the tag is dropped.
            const QByteArray next = t.mid(i + 1, 3);
            if (next == "BR>") {
                p += "\r\n";
                // This puts i on the closing >, so the skipping loop below stops at once.
                i += 3;
            } else if (next == "HR>") {
                p += rule;
                i += 3;
            } else if (next == "IMG") {
                // i stays on the <, because the loop below still has to pass over the attributes.
                // The three letters alone decide, so an unclosed "<IMG" at the end also leaves its
                // marker.
                p += " [IMAGE] ";
            }
            // Without a closing > this runs to the end of the document, so "abc<def" keeps just
            // "abc".
            while (i < t.size() && t[i] != '>')
                ++i;
        } else if (t[i] == '&') {
            // When no name matches, only the & is dropped and the text after it is read as usual:
            // "&nbsp;x" becomes "nbsp;x".
            for (const auto& e : entities) {
                if (t.mid(i + 1, e.name.size()) == e.name) {
                    p += e.text;
                    i += e.name.size();
                    break;
                }
            }
        } else {
            p += t[i];
            // Takes the rest of a multi-byte character in the same step, so that a break cannot
            // fall inside it.
            while (utf8 && static_cast<unsigned char>(t[i]) >= 0xC0 && i + 1 < t.size() &&
                   (static_cast<unsigned char>(t[i + 1]) & 0xC0) == 0x80)
                p += t[++i];
        }
        pending += characters(p.mid(before));
        // The test is for exactly 80. A step that adds several characters can jump over it, as a
        // BR at 79 does by giving 81, and from then on the count only grows, so the rest of the
        // document stays one line. The 97 characters of a rule jump over it from any count.
        if (pending == 80) {
            out += p + "\r\n";
            p.clear();
            pending = 0;
        }
    }
    // The last line gets its CR LF even when it is empty, so an empty document gives one line
    // break and 160 plain characters end in a blank line.
    return out + p + "\r\n";
}

// The pieces include halves of tags and entities, so chance joins such as "<" with "BR>" or "&"
// with "ouml;" occur beside broken ones. The 40-digit piece brings the count near 80 quickly; two
// in a row from zero reach it exactly.
QByteArray randomDocument(QRandomGenerator& rng, int pieces)
{
    static const char* const kPieces[] = {
        "<",       ">",    "&",    "BR>",     "HR>",
        "IMG",     "<BR>", "<HR>", "<IMG x>", "<br>",
        "quot;",   "lt;",  "gt;",  "amp;",    "ouml;",
        "ntilde;", "ae",   "a",    "e",       "y",
        "x",       "text", "\r\n", "&q",      "0123456789012345678901234567890123456789",
        "\xc3\xa9"};
    QByteArray doc;
    for (int k = 0; k < pieces; ++k)
        doc += kPieces[rng.bounded(int(std::size(kPieces)))];
    return doc;
}

}  // namespace

class TestStripper : public QObject {
    Q_OBJECT
private slots:
    void output_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<TextEncoding>("enc");
        QTest::addColumn<QByteArray>("expected");
        const auto w = TextEncoding::Windows1252;
        const auto u = TextEncoding::Utf8;
        const QByteArray x79(79, 'x');
        const QByteArray rule = "\r\n" + QByteArray(93, '-') + "\r\n";

        QTest::newRow("empty document") << QByteArray() << w << QByteArray("\r\n");
        QTest::newRow("word in tags") << QByteArray("<B>bold</B>") << w << QByteArray("bold\r\n");
        QTest::newRow("BR") << QByteArray("a<BR>b") << w << QByteArray("a\r\nb\r\n");
        QTest::newRow("lower-case br") << QByteArray("a<br>b") << w << QByteArray("ab\r\n");
        QTest::newRow("BR with attribute") << QByteArray("a<BR CLEAR>b") << w
                                           << QByteArray("ab\r\n");
        QTest::newRow("HR") << QByteArray("a<HR>b") << w << "a" + rule + "b\r\n";
        QTest::newRow("IMG") << QByteArray("x<IMG SRC=\"a.gif\">y") << w
                             << QByteArray("x [IMAGE] y\r\n");
        QTest::newRow("lower-case img") << QByteArray("x<img src>y") << w << QByteArray("xy\r\n");
        QTest::newRow("unclosed tag at the end") << QByteArray("abc<def") << w
                                                 << QByteArray("abc\r\n");
        QTest::newRow("BR cut short at the end") << QByteArray("a<BR") << w << QByteArray("a\r\n");
        QTest::newRow("BR at the very end") << QByteArray("a<BR>") << w
                                            << QByteArray("a\r\n\r\n");
        QTest::newRow("unclosed IMG") << QByteArray("a<IMG") << w
                                      << QByteArray("a [IMAGE] \r\n");
        QTest::newRow("lone >") << QByteArray("a>b") << w << QByteArray("a>b\r\n");

        QTest::newRow("quot") << QByteArray("&quot;x") << w << QByteArray("\"x\r\n");
        QTest::newRow("lt gt") << QByteArray("&lt;B&gt;") << w << QByteArray("<B>\r\n");
        QTest::newRow("amp") << QByteArray("&amp;") << w << QByteArray("&\r\n");
        QTest::newRow("ouml") << QByteArray("&ouml;") << w << QByteArray("o\r\n");
        // The literal is split after \xf1 because a hex escape takes in all hex digits that
        // follow, and the "a" of "ana" is one.
        QTest::newRow("ntilde windows-1252") << QByteArray("ma&ntilde;ana") << w
                                             << QByteArray("ma\xf1" "ana\r\n");
        QTest::newRow("ntilde utf-8") << QByteArray("ma&ntilde;ana") << u
                                      << QByteArray("ma\xc3\xb1" "ana\r\n");
        QTest::newRow("ae keeps the rest") << QByteArray("&aelig;") << w
                                           << QByteArray("aelig;\r\n");
        QTest::newRow("one letter keeps the rest") << QByteArray("&eacute;") << w
                                                   << QByteArray("eacute;\r\n");
        QTest::newRow("the other letters") << QByteArray("&o&u&i&c&y") << w
                                           << QByteArray("ouicy\r\n");
        // "ouml;" does not match without its semicolon, so "o" does, and "uml" follows as plain
        // text.
        QTest::newRow("ouml needs its semicolon") << QByteArray("&ouml") << w
                                                  << QByteArray("ouml\r\n");
        QTest::newRow("unknown entity drops the &") << QByteArray("&nbsp;x") << w
                                                    << QByteArray("nbsp;x\r\n");
        QTest::newRow("entity is case-sensitive") << QByteArray("&AMP;") << w
                                                  << QByteArray("AMP;\r\n");
        QTest::newRow("& at the end") << QByteArray("a&") << w << QByteArray("a\r\n");
        QTest::newRow("two &") << QByteArray("&&amp;") << w << QByteArray("&\r\n");

        QTest::newRow("160 without a break") << QByteArray(160, 'x') << w
                                             << QByteArray(80, 'x') + "\r\n" + QByteArray(80, 'x')
                                                    + "\r\n\r\n";
        // 79 plus the two characters of the line break is 81, so the 100 y's are not broken
        // either.
        QTest::newRow("79 then BR jumps to 81: one long last line")
            << x79 + "<BR>" + QByteArray(100, 'y') << w
            << x79 + "\r\n" + QByteArray(100, 'y') + "\r\n";
        // The first CR LF comes from the BR and brings the count to 80; the second is the break
        // itself. Counting then starts again, which is why the y's split into 80 and 20.
        QTest::newRow("78 then BR makes 80")
            << QByteArray(78, 'x') + "<BR>" + QByteArray(100, 'y') << w
            << QByteArray(78, 'x') + "\r\n\r\n" + QByteArray(80, 'y') + "\r\n"
                   + QByteArray(20, 'y') + "\r\n";
        QTest::newRow("79 then HR") << x79 + "<HR>z" << w << x79 + rule + "z\r\n";
        QTest::newRow("80 reached by an entity") << x79 + "&amp;z" << w
                                                 << x79 + "&\r\nz\r\n";
        // The document's own CR is the 80th character, so the inserted CR LF lands between it and
        // its LF.
        QTest::newRow("document line break counts") << x79 + "\r\nz" << w
                                                    << x79 + "\r\r\n\nz\r\n";
        QTest::newRow("ntilde windows-1252 makes 80") << x79 + "&ntilde;z" << w
                                                      << x79 + "\xf1\r\nz\r\n";
        // The two bytes of the letter count as one character, so the break comes at the same place
        // as in Windows-1252.
        QTest::newRow("ntilde utf-8 makes 80") << x79 + "&ntilde;z" << u
                                               << x79 + "\xc3\xb1\r\nz\r\n";
        QTest::newRow("utf-8 counts characters") << QByteArray("\xc3\xa9").repeated(81) << u
                                                 << QByteArray("\xc3\xa9").repeated(80) + "\r\n"
                                                        + "\xc3\xa9\r\n";
        QTest::newRow("utf-8 character at the break stays whole")
            << x79 + "\xc3\xa9\xc3\xa9" << u << x79 + "\xc3\xa9\r\n\xc3\xa9\r\n";
        QTest::newRow("four-byte character at the break")
            << x79 + "\xf0\x9f\x98\x80z" << u << x79 + "\xf0\x9f\x98\x80\r\nz\r\n";
        // The same two bytes are two characters here: C3 is the 80th and A9 starts the next line.
        QTest::newRow("windows-1252 counts bytes") << x79 + "\xc3\xa9" << w
                                                   << x79 + "\xc3\r\n\xa9\r\n";
        // clang-format on
    }
    void output()
    {
        QFETCH(QByteArray, text);
        QFETCH(TextEncoding, enc);
        QFETCH(QByteArray, expected);
        QCOMPARE(strip(text, enc), expected);
    }

    // Random documents, two of them larger than the output buffer, against
    // the walk done one character at a time.
    void agreesWithCharacterWalk()
    {
        // The fixed seed gives the same documents on each run, so a round number in a failure
        // message can be reproduced.
        QRandomGenerator rng(2024);
        for (int round = 0; round < 2002; ++round) {
            // The first 2000 rounds use 0 to 59 pieces. Rounds 2000 and 2001 use 200000, and since
            // the encoding alternates with the round, each encoding gets one large document.
            const QByteArray doc = randomDocument(rng, round < 2000 ? rng.bounded(0, 60) : 200000);
            const auto enc = round % 2 ? TextEncoding::Utf8 : TextEncoding::Windows1252;
            const QByteArray expected = naiveStrip(doc, enc);
            if (strip(doc, enc) != expected)
                QFAIL(qPrintable(QStringLiteral("round %1: ").arg(round) +
                                 QString::fromLatin1(doc.left(200).toPercentEncoding())));
        }
    }

    // A long last line must come out whole however large it grows.
    void longPendingLineIsStreamed()
    {
        // The BR at 79 takes the count to 81, so no break follows and the three million y's all
        // belong to the pending line.
        const QByteArray body = QByteArray(79, 'x') + "<BR>" + QByteArray(3 << 20, 'y');
        const QByteArray out = strip(body);
        QCOMPARE(out.size(), qsizetype(79 + 2 + (3 << 20) + 2));
        QVERIFY(out.endsWith("yy\r\n"));
        // One line feed comes from the BR and one from the end of the document; a third would mean
        // that the long line had been broken.
        QCOMPARE(out.count('\n'), qsizetype(2));
    }

    void writeFailureReturnsFalse_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qint64>("budget");
        QTest::newRow("small document, nothing accepted") << QByteArray("<B>x</B>") << qint64(0);
        // The output is longer than the 5 MiB of input because of the added breaks, so a budget of
        // 2 MiB must run out before the end.
        QTest::newRow("fails part way") << QByteArray(5 << 20, 'x') << qint64(2 << 20);
    }
    void writeFailureReturnsFalse()
    {
        QFETCH(QByteArray, text);
        QFETCH(qint64, budget);
        FailingDevice device(budget);
        QVERIFY(!stripHtml(text.constData(), text.size(), TextEncoding::Utf8, device));
        // It stops at the first failure instead of trying on.
        QCOMPARE(device.failedWrites, 1);
    }
};

QTEST_GUILESS_MAIN(TestStripper)
#include "tst_stripper.moc"
