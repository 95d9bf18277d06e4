// SPDX-License-Identifier: GPL-3.0-or-later
#include "Figure.h"

#include <QTest>

using namespace orr::bench;

// Checks which yardstick judges a benchmark figure (its ratio to a baseline, the length of a
// frame, or a fixed limit in seconds) and whether the figure passes. Two builders turn bare
// numbers into figures, the data rows pair each one with its expected basis and outcome, and a
// last test reads the printed table line. The declaration here lets a basis be stored in the data
// table.
Q_DECLARE_METATYPE(orr::bench::Basis)

namespace {

// In the rows below a targetRatio of 0 stands for no ratio target, and a limitSeconds of 0 for no
// fixed bound.
Figure seconds(double median, double baseline, double targetRatio, double limitSeconds = 0)
{
    Figure f;
    f.name = QStringLiteral("figure");
    f.sizeMb = QStringLiteral("1");
    f.median = median;
    f.baseline = baseline;
    f.targetRatio = targetRatio;
    f.limitSeconds = limitSeconds;
    return f;
}

Figure megabytes(double median, double baseline, double targetRatio)
{
    Figure f = seconds(median, baseline, targetRatio);
    f.megabytes = true;
    return f;
}

}  // namespace

class TestBenchVerdicts : public QObject {
    Q_OBJECT
private slots:
    void verdicts_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<Basis>("basis");
        QTest::addColumn<bool>("ok");
        QTest::newRow("measurable baseline, within its ratio") << seconds(0.30, 0.20, 1.5) << Basis::Ratio << true;
        QTest::newRow("measurable baseline, over its ratio") << seconds(0.40, 0.20, 1.5) << Basis::Ratio << false;
        QTest::newRow("60 times a tiny baseline, within a frame")
            << seconds(0.0073, 0.00012, 1.5) << Basis::Frame << true;
        QTest::newRow("tiny baseline, over a frame") << seconds(0.020, 0.00012, 1.5) << Basis::Frame << false;
        // Where the ratio allows just under a frame the frame judges, just over it the ratio.
        QTest::newRow("ratio allows less than a frame") << seconds(0.016, 0.0106, 1.5) << Basis::Frame << true;
        // The ratio allows 0.0108 * 1.5 = 0.0162 s here and 0.0106 * 1.5 = 0.0159 s in the row
        // above, so the two rows pin the switch between them.
        QTest::newRow("ratio allows more than a frame") << seconds(0.0165, 0.0108, 1.5) << Basis::Ratio << false;
        QTest::newRow("memory, however small, by its ratio") << megabytes(3, 1, 1.5) << Basis::Ratio << false;
        QTest::newRow("a bound alone, kept") << seconds(0.010, 0.001, 0, kFrameSeconds) << Basis::Limit << true;
        QTest::newRow("a bound alone, broken") << seconds(0.020, 0.001, 0, kFrameSeconds) << Basis::Limit << false;
        // The ratio of 1.2 is within 2, but 1.2 s breaks the 1 s bound, and a broken bound
        // decides.
        QTest::newRow("a bound broken beside a good ratio") << seconds(1.2, 1.0, 2, 1) << Basis::Limit << false;
        QTest::newRow("a bound kept, the ratio judges") << seconds(0.5, 0.2, 2, 1) << Basis::Ratio << false;
        // Well under a frame, yet it must fail: a missing baseline may not pass as a fast result.
        QTest::newRow("no baseline taken") << seconds(0.001, 0, 1.5) << Basis::Frame << false;
    }
    void verdicts()
    {
        QFETCH(Figure, figure);
        QFETCH(Basis, basis);
        QFETCH(bool, ok);
        QCOMPARE(figure.basis(), basis);
        QCOMPARE(figure.withinTarget(), ok);
    }

    // The line shows the ratio and the time in frames, and what judged.
    void lineShowsBothNumbers()
    {
        // 0.0073 / 0.00012 gives the 60.83.
        const QString line = tableLine(seconds(0.0073, 0.00012, 1.5));
        QVERIFY2(line.contains(QStringLiteral(" 60.83 ")) && line.contains(QStringLiteral(" 0.46 ")),
                 qPrintable(line));
        QVERIFY2(line.endsWith(QStringLiteral("ok (frame)")), qPrintable(line));
        const QString memory = tableLine(megabytes(3, 1, 1.5));
        QVERIFY2(memory.endsWith(QStringLiteral("over (ratio)")), qPrintable(memory));
    }
};

QTEST_GUILESS_MAIN(TestBenchVerdicts)
#include "tst_benchverdicts.moc"
