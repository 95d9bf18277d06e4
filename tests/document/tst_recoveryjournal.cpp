// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/RecoveryJournal.h"
#include "document/RecoveryRecord.h"

#include <QtTest>

using namespace orr::document;

namespace {

// Builds recovery records byte by byte and checks that decodeRecord gives back the text, the time
// of the last change and the header they were made from. A list of Change values is turned into
// journal entries, which journaled() puts after a header and the base text. One test feeds
// decodeRecord whole, cut, garbled and ill-fitting records from a table. The other replays
// thousands of random changes and compares the result with QByteArray::replace. Positions count
// bytes in the text as the earlier changes left it, so the order of a list matters.
struct Change {
    qint64 position;
    qint64 removed;
    QByteArray inserted;
};

RecoveryRecord header()
{
    // The change time of 1000 ms lies below the 2000 + n of the entries, so a decoded time tells
    // whether the base or an entry supplied it.
    return {QStringLiteral("/site/page.htm"),
            0,
            orr::ui::TextEncoding::Windows1252,
            QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC),
            {},
            DiskStamp{true, 7, 8, 9, 10}};
}

// A record of `base` and its journal of `changes`, the n-th made at time 2000 + n.
QByteArray journaled(const QByteArray& base, const QList<Change>& changes)
{
    QByteArray journal;
    for (qsizetype n = 0; n < changes.size(); ++n)
        appendJournalEntry(journal, changes[n].position, changes[n].removed, changes[n].inserted.constData(),
                           changes[n].inserted.size(), 2000 + n);
    // The header carries the length of the base, which is how a reader knows where the base stops
    // and the journal starts.
    return encodeJournaledHeader(header(), base.size()) + base + journal;
}

}  // namespace

class TestRecoveryJournal : public QObject {
    Q_OBJECT
private slots:
    // A record is its base with the journal replayed in order, up to the
    // first entry a crash cut short or garbled; an entry that does not fit
    // the text makes it damaged. Its last change is its last entry's.
    void recordGivesBackTheText_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qint64>("changedMs");
        const QByteArray base("middle", 6);
        // Step by step: "<start>middle", "<start>middle<end>" (13 was the end),
        // "start>middle<end>", "start>middle<en" and, with "rt>" at 3 replaced, "staMIDmiddle<en".
        // The fifth entry is made at 2000 + 4.
        const QList<Change> ends{{0, 0, "<start>"}, {13, 0, "<end>"}, {0, 1, ""}, {15, 2, ""}, {3, 3, "MID"}};
        const QByteArray atEnds = journaled(base, ends);
        // The size of an entry that inserts three bytes, as the last of `ends` does; the rows
        // below use it to find where that entry starts.
        const qint64 lastEntry = journalEntrySize(3);
        QTest::newRow("inserts and removals at both ends, in order")
            << atEnds << true << QByteArray("staMIDmiddle<en") << 2004LL;
        QTest::newRow("no entries: the base") << journaled(base, {}) << true << base << 1000LL;
        // The lengths are given because a QByteArray made from a plain literal would stop at the
        // first NUL.
        QTest::newRow("NUL, CR and LF bytes")
            << journaled(QByteArray("a\0b\r", 4), {{1, 1, QByteArray("\r\n\0", 3)}, {5, 0, QByteArray("\0", 1)}})
            << true << QByteArray("a\r\n\0b\0\r", 7) << 2001LL;
        QTest::newRow("everything removed, then typed")
            << journaled(base, {{0, 6, ""}, {0, 0, "x"}}) << true << QByteArray("x") << 2001LL;
        // Ten bytes of the last entry remain. The four entries before it still count, so the time
        // falls back to 2003.
        QTest::newRow("last entry cut in its fields")
            << atEnds.chopped(lastEntry - 10) << true << QByteArray("start>middle<en") << 2003LL;
        QTest::newRow("last entry cut in its checksum")
            << atEnds.chopped(1) << true << QByteArray("start>middle<en") << 2003LL;
        QByteArray garbled = atEnds;
        garbled[garbled.size() - lastEntry + 2] = 'x';  // the position of the last entry
        QTest::newRow("last entry garbled") << garbled << true << QByteArray("start>middle<en") << 2003LL;
        QTest::newRow("zeros after the last entry")
            << atEnds + QByteArray(100, '\0') << true << QByteArray("staMIDmiddle<en") << 2004LL;
        QByteArray early = journaled(base, {{0, 0, "one"}, {0, 0, "two"}, {0, 0, "three"}});
        // Stepping back over "three" and "two" reaches the start of the second entry, and 32 bytes
        // on lie its inserted bytes. The third entry is intact but is not replayed either, since
        // its position assumes the second was applied.
        early[early.size() - journalEntrySize(5) - journalEntrySize(3) + 32] = 'X';  // "two"
        QTest::newRow("a garbled entry ends the replay") << early << true << QByteArray("onemiddle") << 2000LL;
        // The base has 6 bytes, so 6 would still be a valid place to insert and 7 is the first
        // that is not.
        QTest::newRow("an entry past the end: damaged")
            << journaled(base, {{7, 0, "x"}}) << false << QByteArray() << 0LL;
        // Position 2 is inside the text, but 2 + 5 = 7 runs past its 6 bytes.
        QTest::newRow("a removal past the end: damaged")
            << journaled(base, {{2, 5, ""}}) << false << QByteArray() << 0LL;
        QTest::newRow("base cut short: damaged") << journaled(base, {}).chopped(1) << false << QByteArray() << 0LL;
        // Records of the format before journals hold the whole text.
        RecoveryRecord whole = header();
        whole.bytes = QByteArray("<P>\r\n\0</P>", 10);
        QTest::newRow("whole-text record") << encodeRecord(whole) << true << whole.bytes << 1000LL;
        QTest::newRow("whole-text record with bytes after it: damaged")
            << encodeRecord(whole) + journaled(base, {}).right(lastEntry) << false << QByteArray() << 0LL;
    }
    void recordGivesBackTheText()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, readable);
        QFETCH(QByteArray, text);
        QFETCH(qint64, changedMs);
        const std::optional<RecoveryRecord> record = decodeRecord(data);
        QCOMPARE(record.has_value(), readable);
        // A damaged record has no fields to compare, and reading the empty optional would be
        // undefined.
        if (!record)
            return;
        QCOMPARE(record->bytes, text);
        QCOMPARE(record->changed.toMSecsSinceEpoch(), changedMs);
        // The header survives as it was written.
        RecoveryRecord expected = header();
        expected.bytes = text;
        // The decoded time was checked above and may be an entry's, so it is copied to let the
        // comparison cover the remaining fields.
        expected.changed = record->changed;
        QCOMPARE(*record, expected);
    }

    // The replay keeps a gap where the last change was: random changes all
    // over the text give what a plain replacement gives.
    void replayIsPlainReplacement()
    {
        QRandomGenerator random(26);
        QByteArray text(5000, 'a');
        for (char& c : text)
            c = char(random.bounded(256));
        const QByteArray base = text;
        QList<Change> changes;
        for (int k = 0; k < 3000; ++k) {
            // The upper bound of bounded() is exclusive, so + 1 lets a change fall at the very end
            // of the text.
            const qint64 position = random.bounded(text.size() + 1);
            // At most 50 bytes, and never more than follow the position, so each entry fits the
            // text it applies to.
            const qint64 removed = random.bounded(std::min<qint64>(text.size() - position, 50) + 1);
            // Every 500th change may insert up to 8999 bytes, the others up to 39, which mixes
            // sudden growth with small edits.
            QByteArray inserted(random.bounded(k % 500 == 0 ? 9000 : 40), '\0');
            for (char& c : inserted)
                c = char(random.bounded(256));
            text.replace(position, removed, inserted);
            changes.append({position, removed, inserted});
        }
        const std::optional<RecoveryRecord> record = decodeRecord(journaled(base, changes));
        QVERIFY(record);
        QVERIFY(record->bytes == text);
    }
};

QTEST_APPLESS_MAIN(TestRecoveryJournal)
#include "tst_recoveryjournal.moc"
