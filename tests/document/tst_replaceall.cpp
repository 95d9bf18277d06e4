// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomBytes.h"
#include "document/ReplaceAll.h"
#include "ui/ReplacedSpan.h"

#include <QtTest>

using namespace orr::document;
using orr::ui::TextEncoding;

using orr::test::randomBytes;

namespace {

// Checks replaceAll against a plain loop that finds and replaces one match at a time. Both paths
// start from copies of the same document and SearchState, and must end with the same text, caret,
// selection, message, count and search state. stepByStep() is the reference, built on findNext,
// while fastPath() applies the single edit that replaceAll returns. Random documents from fixed
// seeds cover the broad comparison, and the small tests after them pin exact texts, positions and
// messages for cases worth reading.
struct Doc {
    QByteArray text;
    qint64 caret = 0;
    qint64 selection = 0;
};

// Replace All done the slow way, one step after the other, on a document
// with a caret and a selection. Returns the end message; `count` gets the
// number of replacements.
QString stepByStep(Doc& doc, const QByteArray& find, const QByteArray& replacement, SearchState& state,
                   TextEncoding enc, int& count)
{
    // The count starts at zero whatever an earlier search left, because both the report and the
    // end message depend on it.
    state.replaceCount = 0;
    state.findText = find;
    state.findEnded = 0;
    QString message;
    for (;;) {
        // The search goes on from the caret and from what the previous call left in `state`, so
        // neither may be reset inside the loop.
        const FindOutcome o = findNext(doc.text.constData(), doc.text.size(), doc.caret, state, enc);
        if (!o.found) {
            if (!silentWhenNotFound(state)) {
                state.findEnded = 1;
                // Must be asked before replaceCount is cleared below: with a count of zero the
                // message is the plain "finished searching" one instead of the report.
                message = endOfSearchMessage(state);
            }
            break;
        }
        doc.caret = o.matchStart;
        doc.selection = find.size();
        ++state.replaceCount;
        // Rebuilt after each replacement, so a run without any keeps the report of an earlier run.
        state.replaceReport = QStringLiteral(
                                  "Orrinta has completed searching the document.  "
                                  "A total of ") +
                              QString::number(state.replaceCount) + QStringLiteral(" replacements were made");
        doc.text.replace(doc.caret, doc.selection, replacement);
        // Going down, the caret ends up behind the inserted bytes, so a replacement that contains
        // the search text, such as "cats" for "cat", is not searched again.
        doc.caret += replacement.size();
        doc.selection = 0;
        // Going up, the caret returns to where the match started, and the next search looks at
        // what lies before it.
        if (state.findDirection != Direction::Down)
            doc.caret -= replacement.size();
    }
    count = state.replaceCount;
    state.replaceCount = 0;
    state.findEnded = 0;
    return message;
}

// The fast path, applied to the document as the dialog applies it.
ReplaceAllResult fastPath(Doc& doc, const QByteArray& find, const QByteArray& replacement, SearchState& state,
                          TextEncoding enc)
{
    ReplaceAllResult r = replaceAll(doc.text.constData(), doc.text.size(), doc.caret, doc.selection, find,
                                    replacement, state, enc);
    QByteArray replaced = r.replacement;
    // The result comes in one of two forms: either the finished bytes of the range, or the match
    // starts from which those bytes are put together here.
    if (!r.matchStarts.isEmpty()) {
        if (!r.replacement.isEmpty() || r.matchStarts.front() != r.editStart)
            qFatal("Replace All gave matches that do not start its range, or matches and bytes at once");
        orr::ui::ReplacedMatches matches{r.matchStarts, find.size(), replacement};
        // Copies the text between the matches and puts the replacement in place of each. It reads
        // from doc.text, so it has to run before the edit below changes that buffer.
        orr::ui::appendReplacedSpan(replaced, doc.text.constData() + r.editStart, matches, 0, r.matchStarts.size());
    }
    // editStart and editEnd are positions in the text before the edit, so one replace of that
    // range does the whole job even when the length changes.
    doc.text.replace(r.editStart, r.editEnd - r.editStart, replaced);
    doc.caret = r.caret;
    doc.selection = r.selectionLength;
    return r;
}

// Compares the fields one by one, so a field added to SearchState goes unchecked until it is added
// here too.
bool sameState(const SearchState& a, const SearchState& b)
{
    return a.findText == b.findText && a.findMatchCase == b.findMatchCase && a.findDirection == b.findDirection &&
           a.findFirstTime == b.findFirstTime && a.findLastPos == b.findLastPos && a.findEnded == b.findEnded &&
           a.replaceCount == b.replaceCount && a.replaceReport == b.replaceReport;
}

// A replacement made of the search text, parts of it and other bytes.
QByteArray randomReplacement(QRandomGenerator& rng, const QByteArray& find, const QByteArray& alphabet,
                             bool allowEmpty)
{
    QByteArray out;
    // The upper bound is exclusive: one to three pieces, or none to three when an empty
    // replacement is allowed.
    const int pieces = rng.bounded(allowEmpty ? 0 : 1, 4);
    for (int k = 0; k < pieces; ++k) {
        switch (rng.bounded(4)) {
        case 0:
            out += find;
            break;
        case 1:
            // From one byte to the whole search text. This needs a search text that is not empty,
            // which the caller provides with 1 to 3 bytes.
            out += find.left(rng.bounded(1, int(find.size()) + 1));
            break;
        case 2:
            // A tail of the search text, at least one byte long. Together with the heads above, it
            // makes replacements that can form new matches with the bytes around them.
            out += find.mid(rng.bounded(int(find.size())));
            break;
        default:
            out += randomBytes(rng, rng.bounded(1, 3), alphabet);
            break;
        }
    }
    if (out.isEmpty() && !allowEmpty)
        out = "a";
    return out;
}

const QString kFinished = QStringLiteral("Orrinta has finished searching the document.");

QString report(int count)
{
    return QStringLiteral(
               "Orrinta has completed searching the document.  A total of %1 "
               "replacements were made")
        .arg(count);
}

}  // namespace

class TestReplaceAll : public QObject {
    Q_OBJECT
private:
    // Holds the fast path against the step-by-step one on random documents.
    void compareOnRandomDocuments(quint32 seed, int rounds, int maxSize, const QByteArray& alphabet,
                                  bool allowEmptyReplacement)
    {
        QRandomGenerator rng(seed);
        for (int round = 0; round < rounds; ++round) {
            Doc doc;
            doc.text = randomBytes(rng, rng.bounded(0, maxSize + 1), alphabet);
            // Anywhere from the start to just past the last byte; the selection then reaches at
            // most to the end of the text.
            doc.caret = rng.bounded(int(doc.text.size()) + 1);
            doc.selection = rng.bounded(int(doc.text.size() - doc.caret) + 1);
            const QByteArray find = randomBytes(rng, rng.bounded(1, 4), alphabet);
            const QByteArray replacement = randomReplacement(rng, find, alphabet, allowEmptyReplacement);
            const auto enc = rng.bounded(2) ? TextEncoding::Utf8 : TextEncoding::Windows1252;

            SearchState state;
            // Leftover search text, which both paths have to overwrite with `find`.
            state.findText = randomBytes(rng, 2, alphabet);
            state.findMatchCase = rng.bounded(2) != 0;
            state.findDirection = rng.bounded(2) ? Direction::Down : Direction::Up;
            state.findFirstTime = rng.bounded(2);
            const int lastPos = rng.bounded(4);
            // findNext treats a caret that still stands at findLastPos differently from one that
            // has moved. Random positions would rarely be equal in longer texts, so about a
            // quarter of the rounds make them equal on purpose.
            state.findLastPos = lastPos == 0 ? doc.caret : rng.bounded(int(doc.text.size()) + 1);
            state.findEnded = rng.bounded(2);
            state.replaceCount = rng.bounded(3);
            // A stale report must survive a run that replaces nothing and be overwritten by one
            // that replaces something.
            state.replaceReport = rng.bounded(2) ? QString() : report(7);

            Doc slow = doc;
            SearchState slowState = state;
            int slowCount = 0;
            const QString slowMessage = stepByStep(slow, find, replacement, slowState, enc, slowCount);

            Doc fast = doc;
            SearchState fastState = state;
            const ReplaceAllResult r = fastPath(fast, find, replacement, fastState, enc);

            // Percent encoding keeps line breaks and bytes above 127 readable in the failure
            // message.
            const auto show = [](const QByteArray& b) { return QString::fromLatin1(b.toPercentEncoding()); };
            // Describes the starting document and settings, so a failing round can be rebuilt by
            // hand as a small test. The values are captured by reference and turned into text only
            // on a failure.
            const auto where = [&] {
                return QStringLiteral("round ") + QString::number(round) + QStringLiteral(": text ") +
                       show(doc.text) + QStringLiteral(" caret ") + QString::number(doc.caret) +
                       QStringLiteral(" find ") + show(find) + QStringLiteral(" by ") + show(replacement) +
                       QStringLiteral(" direction ") +
                       (state.findDirection == Direction::Down ? QStringLiteral("down") : QStringLiteral("up")) +
                       QStringLiteral(" case ") + QString::number(state.findMatchCase) + QStringLiteral(" first ") +
                       QString::number(state.findFirstTime) + QStringLiteral(" last ") +
                       QString::number(state.findLastPos);
            };
            if (fast.text != slow.text || fast.caret != slow.caret || fast.selection != slow.selection ||
                r.endMessage != slowMessage || !sameState(fastState, slowState)) {
                QFAIL(qPrintable(where() + QStringLiteral(" gives ") + show(fast.text) +
                                 QStringLiteral(", step by step ") + show(slow.text)));
            }
            QCOMPARE(r.count, slowCount);
            // With nothing replaced, the edit must be an empty range with no bytes, so applying it
            // leaves the document alone.
            if (r.count == 0) {
                QCOMPARE(r.editStart, r.editEnd);
                QVERIFY(r.replacement.isEmpty());
            }
        }
    }

private slots:
    void agreesWithStepByStep_data()
    {
        // Each row fixes its seed, so a failure comes back in the same round on every run.
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("rounds");
        QTest::addColumn<int>("maxSize");
        QTest::addColumn<QByteArray>("alphabet");
        QTest::addColumn<bool>("allowEmptyReplacement");
        QTest::newRow("small texts") << 42u << 20000 << 12 << QByteArray("aAbB\r\n") << false;
        // Few letters: long runs of overlapping matches.
        QTest::newRow("two letters") << 7u << 10000 << 20 << QByteArray("aA") << false;
        // Windows-1252 folds E9 to C9 and FF to 9F, while the byte table for UTF-8 leaves all four
        // alone, so the random choice of encoding changes what matches.
        QTest::newRow("accented letters") << 99u << 5000 << 12 << QByteArray("a\xe9\xc9\xff\x9f", 5) << false;
        // Far fewer rounds, as the reference searches and moves the text anew for each
        // replacement.
        QTest::newRow("longer texts") << 5u << 150 << 3000 << QByteArray("aAbB\r\n") << false;
        // The dialog never passes an empty replacement; deleting still behaves.
        QTest::newRow("deleting") << 11u << 3000 << 12 << QByteArray("aAb") << true;
    }
    void agreesWithStepByStep()
    {
        QFETCH(quint32, seed);
        QFETCH(int, rounds);
        QFETCH(int, maxSize);
        QFETCH(QByteArray, alphabet);
        QFETCH(bool, allowEmptyReplacement);
        compareOnRandomDocuments(seed, rounds, maxSize, alphabet, allowEmptyReplacement);
    }

    void catByDogReplacesAllThree()
    {
        SearchState state;
        state.findDirection = Direction::Down;
        state.findFirstTime = true;
        Doc doc{QByteArray("The cat sat; a Cat ran; CAT."), 0, 0};
        const ReplaceAllResult r = fastPath(doc, "cat", "dog", state, TextEncoding::Utf8);
        QCOMPARE(doc.text, QByteArray("The dog sat; a dog ran; dog."));
        QCOMPARE(r.count, 3);
        QCOMPARE(r.endMessage, report(3));
        QCOMPARE(state.replaceReport, report(3));
        QCOMPARE(state.replaceCount, 0);
        QCOMPARE(state.findEnded, 0);
        // The last match starts at 24, and "dog" is as long as "cat", so the caret stands at 24 +
        // 3.
        QCOMPARE(doc.caret, qint64(27));
        QCOMPARE(doc.selection, qint64(0));
        // One edit from the first match to the end of the last.
        QCOMPARE(r.editStart, qint64(4));
        // The range counts in the old text; here the new text happens to have the same length.
        QCOMPARE(r.editEnd, qint64(27));
    }

    void noneAfterTheCaretChangesNothing()
    {
        SearchState state;
        state.findDirection = Direction::Down;
        state.findFirstTime = true;
        state.replaceReport = report(5);
        // The only "cat" starts at 0, before the caret, and the search does not wrap round to it.
        // The two selected bytes must stay selected.
        Doc doc{QByteArray("cat then nothing"), 4, 2};
        const ReplaceAllResult r = fastPath(doc, "cat", "dog", state, TextEncoding::Utf8);
        QCOMPARE(doc.text, QByteArray("cat then nothing"));
        QCOMPARE(r.count, 0);
        QCOMPARE(r.endMessage, kFinished);
        QCOMPARE(doc.caret, qint64(4));
        QCOMPARE(doc.selection, qint64(2));
        QCOMPARE(state.findLastPos, qint64(4));
        QCOMPARE(state.replaceReport, report(5));  // only a replacement rebuilds it
    }

    void runTwiceThenAgainFromTheTop()
    {
        SearchState state;
        state.findDirection = Direction::Down;
        state.findFirstTime = true;
        Doc doc{QByteArray("cat cat"), 0, 0};
        ReplaceAllResult r = fastPath(doc, "cat", "cats", state, TextEncoding::Utf8);
        QCOMPARE(doc.text, QByteArray("cats cats"));
        QCOMPARE(r.endMessage, report(2));

        // The caret was left at 9, the end of "cats cats", so the second run has nothing to
        // search.
        r = fastPath(doc, "cat", "cats", state, TextEncoding::Utf8);
        QCOMPARE(r.count, 0);
        QCOMPARE(r.endMessage, kFinished);
        QCOMPARE(doc.text, QByteArray("cats cats"));

        // Back at the top, the "cat" inside each "cats" is a match again and gains another s.
        doc.caret = 0;
        r = fastPath(doc, "cat", "cats", state, TextEncoding::Utf8);
        QCOMPARE(doc.text, QByteArray("catss catss"));
        QCOMPARE(r.endMessage, report(2));
    }

    void upwardsAByAaEndsAfterOnePass()
    {
        SearchState state;
        state.findDirection = Direction::Up;
        state.findFirstTime = true;
        // Up from 3 looks from position 1 down: the two a there are doubled,
        // the one right before the caret and the text after it are not.
        Doc doc{QByteArray("aaa|aa"), 3, 0};
        const ReplaceAllResult r = fastPath(doc, "a", "aa", state, TextEncoding::Utf8);
        QCOMPARE(doc.text, QByteArray("aaaaa|aa"));
        QCOMPARE(r.count, 2);
        QCOMPARE(doc.caret, qint64(0));
        QCOMPARE(state.findLastPos, qint64(0));
    }

    // Upwards, a match may run into the text just inserted behind it.
    void upwardsMatchRunsIntoTheReplacement()
    {
        SearchState state;
        state.findDirection = Direction::Up;
        state.findMatchCase = true;
        state.findFirstTime = true;
        Doc doc{QByteArray("aaab"), 4, 0};
        // The search starts two bytes before the caret, at 2, and the text goes "aaab", "aab",
        // "ab", "b". The later matches use the b just inserted, so they cannot be found by
        // searching the old text alone.
        const ReplaceAllResult r = fastPath(doc, "ab", "b", state, TextEncoding::Utf8);
        QCOMPARE(doc.text, QByteArray("b"));  // ab -> b makes a new ab each time
        QCOMPARE(r.count, 3);
        QCOMPARE(r.editStart, qint64(0));
        // All four original bytes were consumed, though each match was only two bytes long.
        QCOMPARE(r.editEnd, qint64(4));
    }

    // A miss on "<BODY" says nothing, in Replace All as in Find.
    void bodyTagMissIsSilent()
    {
        SearchState state;
        // findFirstTime and the other fields keep their defaults, as the silence depends on the
        // search text alone.
        state.findDirection = Direction::Down;
        Doc doc{QByteArray("<html>"), 0, 0};
        const ReplaceAllResult r = fastPath(doc, "<BODY", "<BODY X", state, TextEncoding::Utf8);
        QCOMPARE(r.count, 0);
        QVERIFY(r.endMessage.isEmpty());
        QCOMPARE(state.findEnded, 0);
    }
};

QTEST_GUILESS_MAIN(TestReplaceAll)
#include "tst_replaceall.moc"
