// SPDX-License-Identifier: GPL-3.0-or-later
#include "Runner.h"

#include "Actions.h"
#include "Baselines.h"
#include "Child.h"
#include "Figure.h"
#include "Generator.h"
#include "ProgramFigures.h"
#include "TableFigures.h"
#ifdef ORRINTA_PREVIEW
#include "PreviewFigures.h"
#endif

#include "ui/FileIo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace orr::bench {

namespace {

// As a qint64 it keeps products such as mb * kMegabyte in 64 bits. In plain int, any size above
// 2147 MB would overflow.
constexpr qint64 kMegabyte = 1000000;
constexpr qint64 kHugeBytes = 512 * kMegabyte;
// Fixed, whatever the options ask for, because each of these runs starts a program of its own and
// opens a large page in it. With three runs the median drops one stray reading.
constexpr int kMemoryRuns = 3;

// Prints each figure as it arrives and counts the failed ones for the exit status. The count lives
// in the object, so everything that reports must share one Printer and not a copy.
class Printer {
public:
    void header() { out(tableHeader()); }
    void operator()(const Figure& f)
    {
        out(tableLine(f));
        // Only a figure with failure text counts. One that was measured but misses its target
        // leaves the count as it is.
        if (!f.failure.isEmpty())
            ++failures_;
    }
    void note(const QString& text) { out(text); }
    int failures() const { return failures_; }

private:
    static void out(const QString& line)
    {
        // The temporary bytes made by qPrintable live until the end of this statement, which is
        // long enough for fputs.
        std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
        // Flushed line by line, so a finished figure shows at once even when stdout is a pipe, and
        // stays visible if a later step hangs or dies.
        std::fflush(stdout);
    }
    int failures_ = 0;
};

// Returns the one folder that the child programs share, creating it if needed. mkpath accepts a
// folder that already exists, so each figure can call this again.
QString programDir(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("program"));
    QDir().mkpath(path);
    return path;
}

// Process start to the main window shown, interleaved with the bare window.
Figure startup(const QTemporaryDir& dir, int runs)
{
    Figure f;
    f.name = QStringLiteral("start-up");
    f.sizeMb = QStringLiteral("-");
    f.targetRatio = 2;
    QList<double> measured, baseline;
    const QString program = programDir(dir);
    // The baseline window gets a menu bar of the program's own shape.
    const ChildRun shape = runChild({QStringLiteral("--child-menu-shape"), program});
    // The second output line holds the menu shape handed to the bare window below, so fewer than
    // two lines means there is no baseline to compare with.
    if (!shape.ok || shape.lines.size() < 2) {
        f.failure = QStringLiteral("the program did not show its menus");
        return f;
    }
    // Always an odd count, so the median is a real sample: 5 runs give 11 pairs. Starting the two
    // windows in turn spreads any drift in the machine's load over both lists.
    for (int k = 0; k < 2 * runs + 1; ++k) {
        const ChildRun bare = runChild({QStringLiteral("--child-bare"), shape.lines[1]});
        const ChildRun ours = runChild({QStringLiteral("--child-startup"), program});
        // One missing window gives up the whole figure, since its timing would have no partner in
        // the other list.
        if (!bare.ok || !ours.ok) {
            f.failure = QStringLiteral("a window did not show");
            return f;
        }
        baseline << bare.secondsToFirstLine;
        measured << ours.secondsToFirstLine;
    }
    f.median = median(measured);
    f.baseline = median(baseline);
    return f;
}

// Starts a child program and returns its peak memory in units of 1,000,000 bytes, or -1 if the
// child failed. Callers must test for a negative value before doing sums with it.
double peakMegabytes(const QString& program, const QString& file, bool coloured = false)
{
    QStringList arguments{coloured ? QStringLiteral("--child-memory-coloured") : QStringLiteral("--child-memory"),
                          program};
    // Without a file argument the child keeps its empty document, which is how the baseline for
    // memory() is taken.
    if (!file.isEmpty())
        arguments << file;
    const ChildRun run = runChild(arguments);
    return run.ok ? childValue(run, QStringLiteral("peak")) / 1e6 : -1;
}

// The medians over the memory runs of `measuredPeak` against `baselinePeak`
// plus one byte per byte of the file (in MB; a negative peak is a failure).
Figure peaksAgainst(Figure f, const QString& file, const std::function<double()>& baselinePeak,
                    const std::function<double()>& measuredPeak)
{
    // The size is read from the disk in the same decimal megabytes as the peaks. With a 100 MB
    // file and a base of 80 MB the baseline is 180 MB, so a target ratio of 1.5 allows a peak of
    // 270 MB.
    const double fileMb = static_cast<double>(QFileInfo(file).size()) / 1e6;
    QList<double> measured, baseline;
    for (int k = 0; k < kMemoryRuns; ++k) {
        const double base = baselinePeak();
        const double peak = measuredPeak();
        // Tested before the file size is added: -1 + 100 would otherwise pass for a baseline of 99
        // MB.
        if (base < 0 || peak < 0) {
            f.failure = QStringLiteral("the program did not report its memory");
            return f;
        }
        baseline << base + fileMb;
        measured << peak;
    }
    f.median = median(measured);
    f.baseline = median(baseline);
    return f;
}

// Peak resident memory with the document open, against the program with its
// empty document plus the file's size.
Figure memory(const QTemporaryDir& dir, const QString& file, int megabytes, const char* name = "memory peak (MB)",
              double target = 1.5)
{
    Figure f;
    f.name = QString::fromLatin1(name);
    f.sizeMb = QString::number(megabytes);
    f.targetRatio = target;
    f.megabytes = true;
    const QString program = programDir(dir);
    // An empty path for the baseline and the real file for the measured peak. Both lambdas capture
    // by reference, which holds because peaksAgainst calls them before it returns.
    return peaksAgainst(
        f, file, [&] { return peakMegabytes(program, QString()); }, [&] { return peakMegabytes(program, file); });
}

// Peak resident memory with the document open and coloured, against the
// same plain plus one style byte per byte.
Figure colouredMemory(const QTemporaryDir& dir, const QString& file, int megabytes)
{
    Figure f;
    f.name = QStringLiteral("memory peak, coloured (MB)");
    f.sizeMb = QString::number(megabytes);
    f.targetRatio = 1.5;
    f.megabytes = true;
    const QString program = programDir(dir);
    // Both sides open the same file, so the document's own bytes are already in the baseline peak.
    // The file size that peaksAgainst adds then stands for the style bytes alone.
    return peaksAgainst(
        f, file, [&] { return peakMegabytes(program, file); }, [&] { return peakMegabytes(program, file, true); });
}

// The peak after a thousand keystrokes with the recovery record kept,
// against the peak with the document open.
Figure typingPeak(const QTemporaryDir& dir, const QString& file, int megabytes)
{
    Figure f;
    f.name = QStringLiteral("peak, 1,000 keys + record (MB)");
    f.sizeMb = QString::number(megabytes);
    f.targetRatio = 1.05;
    f.megabytes = true;
    const QString program = programDir(dir);
    QList<double> measured, baseline;
    // Both peaks come from the same process, so nothing is added for the file size. At 1.05, a
    // peak of 200 MB with the document open may grow to 210 MB.
    for (int k = 0; k < kMemoryRuns; ++k) {
        const ChildRun run = runChild({QStringLiteral("--child-typing-peak"), program, file});
        if (!run.ok) {
            f.failure = QStringLiteral("the keys did not arrive");
            return f;
        }
        measured << childValue(run, QStringLiteral("peak")) / 1e6;
        baseline << childValue(run, QStringLiteral("peakopen")) / 1e6;
    }
    f.median = median(measured);
    f.baseline = median(baseline);
    return f;
}

// Replace All through the Replace dialog, from the click to the result
// message with the text painted, each run in a program of its own (the undo
// step stays): against the plain pass that builds the replaced text, and
// its peak against the peak with the document open. Coloured, the page is
// coloured to the end first, so the colours carry over.
QList<Figure> replaceThroughDialog(const QTemporaryDir& dir, const QString& file, int megabytes, bool coloured)
{
    // Each child run feeds two figures, one for time and one for memory, so the costly replace is
    // done only once per sample.
    Figure time;
    time.name = coloured ? QStringLiteral("replace all, dialog, coloured")
                         : QStringLiteral("replace all, dialog to message");
    time.sizeMb = QString::number(megabytes);
    time.targetRatio = 10;
    time.limitSeconds = 0.5;
    Figure peak;
    peak.name = coloured ? QStringLiteral("peak, replace all coloured (MB)")
                         : QStringLiteral("memory peak, replace all (MB)");
    peak.sizeMb = time.sizeMb;
    peak.targetRatio = 2;
    peak.megabytes = true;
    const QString program = programDir(dir);
    QList<double> t, tb, p, pb;
    for (int k = 0; k < kMemoryRuns; ++k) {
        QStringList arguments{QStringLiteral("--child-replace"), program, file, QString::fromLatin1(kRepeatedWord),
                              QString::fromLatin1(kOtherWord)};
        if (coloured)
            arguments << QStringLiteral("coloured");
        const ChildRun run = runChild(arguments);
        // A finished run still fails unless the child reports that Undo brought the text back. The
        // inner choice of message tells the two cases apart: run.ok being true here means that
        // only the undo check failed.
        if (!run.ok || childValue(run, QStringLiteral("undone")) != 1) {
            // Both figures carry the failure, so both rows are still printed and the Printer
            // counts two failures.
            time.failure = peak.failure = run.ok ? QStringLiteral("Undo did not bring the text back")
                                                 : QStringLiteral("Replace All did not report every match");
            return {time, peak};
        }
        t << childValue(run, QStringLiteral("seconds"));
        tb << childValue(run, QStringLiteral("plain"));
        p << childValue(run, QStringLiteral("peak")) / 1e6;
        pb << childValue(run, QStringLiteral("peakopen")) / 1e6;
    }
    time.median = median(t);
    time.baseline = median(tb);
    peak.median = median(p);
    peak.baseline = median(pb);
    return {time, peak};
}

// Writes one generated page of the given size. An empty repeated word asks for the ordinary page,
// and false means that a file could not be written.
bool generate(const QString& path, qint64 size, const QByteArray& repeated = {}, bool oneLine = false)
{
    DocumentShape shape;
    shape.size = size;
    shape.repeatedWord = repeated;
    shape.oneLine = oneLine;
    return writeDocumentFile(shape, path);
}

// Takes every figure for each requested size in turn. A status of 1 means only that documents
// could not be written; failed figures are counted by the Printer, and runBenchmark joins the two.
int runSizes(const Options& options, const QTemporaryDir& dir, Printer& print)
{
    SizeFiles files;
    files.oneKb = dir.filePath(QStringLiteral("page-1kb.htm"));
    files.twoMb = dir.filePath(QStringLiteral("page-2mb.htm"));
    // These two baseline pages do not depend on the size under test, so they are written once and
    // kept for the whole run.
    if (!generate(files.oneKb, 1000) || !generate(files.twoMb, 2 * kMegabyte)) {
        print.note(QStringLiteral("cannot write the documents to ") + dir.path());
        return 1;
    }
    QStringList sizes;
    for (const int mb : options.sizesMb)
        sizes << QString::number(mb);
    print.note(QStringLiteral("orrinta-bench: pages of %1 MB; each figure the median of %2 runs "
                              "(keystrokes %3, one-line figures %4), next to its baseline on the same bytes")
                   .arg(sizes.join(QLatin1String(", ")))
                   .arg(options.runs)
                   .arg(kKeystrokeRunsFactor * options.runs)
                   .arg(kOneLineRuns));
    print.header();
    print(startup(dir, options.runs));
    // std::ref is essential: std::function would otherwise store a copy of the Printer, and
    // failures reported through it would be missing from the count. The object sits outside the
    // loop, so one running program serves all sizes.
    ProgramFigures program(dir.filePath(QStringLiteral("work")), options.runs, std::ref(print));
    for (const int mb : options.sizesMb) {
        files.megabytes = mb;
        files.plain = dir.filePath(QStringLiteral("page-%1mb.htm").arg(mb));
        files.replace = dir.filePath(QStringLiteral("words-%1mb.htm").arg(mb));
        files.oneLine = dir.filePath(QStringLiteral("line-%1mb.htm").arg(mb));
        if (!generate(files.plain, mb * kMegabyte) || !generate(files.replace, mb * kMegabyte, kRepeatedWord) ||
            !generate(files.oneLine, mb * kMegabyte, {}, true)) {
            print.note(QStringLiteral("cannot write the documents to ") + dir.path());
            return 1;
        }
        program.run(files);
        // Kept in a variable because its ratio becomes the target of the one-line page. A plain
        // ratio of 1.3 sets a target of 1.3, while 0.9 is raised to 1.0.
        const Figure plainMemory = memory(dir, files.plain, mb);
        print(plainMemory);
        // A single line may take no more memory for its size than the ordinary page.
        print(memory(dir, files.oneLine, mb, "memory peak, one line (MB)", std::max(plainMemory.ratio(), 1.0)));
        print(colouredMemory(dir, files.plain, mb));
        print(typingPeak(dir, files.plain, mb));
        for (const bool coloured : {false, true}) {
            for (const Figure& f : replaceThroughDialog(dir, files.replace, mb, coloured))
                print(f);
        }
        // Removed before the next size is generated, so the disk holds the pages of one size at a
        // time. If a step above returns early, the temporary folder takes them along when it is
        // destroyed.
        QFile::remove(files.plain);
        QFile::remove(files.replace);
        QFile::remove(files.oneLine);
    }
    for (const Figure& f : tableFigures(options.runs))
        print(f);
#ifdef ORRINTA_PREVIEW
    // Uses the same work folder as the ProgramFigures object, which is still alive at this point.
    for (const Figure& f : previewFigures(dir.filePath(QStringLiteral("work")), options.runs))
        print(f);
    print.note(
        QStringLiteral("The preview's memory row: the engine's processes (proportional set size) "
                       "beside the editor's own process, with the 5 MB page shown; no target."));
#endif
    print.note(
        QStringLiteral("The targets are set for 100 MB; on smaller pages the fixed costs of a window "
                       "and a paint weigh more. A time whose target ratio allows less than a frame "
                       "(16 ms) is judged by the frame instead (\"(frame)\"); \"frames\" is each "
                       "time in frames."));
    return 0;
}

// Builds a figure from one reading, so the median field holds that single value. A negative time
// or a baseline of zero or less marks it as not measured, which lets callers pass -1 for a step
// that failed.
Figure hugeFigure(const char* name, double seconds, double baseline, double target)
{
    Figure f;
    f.name = QString::fromLatin1(name);
    f.sizeMb = QString::number(kHugeBytes / kMegabyte);
    f.median = seconds;
    f.baseline = baseline;
    f.targetRatio = target;
    if (seconds < 0 || baseline <= 0)
        f.failure = QStringLiteral("not measured");
    return f;
}

// Goes once through a page of 512,000,000 bytes, without repeated runs. It takes the plain read
// and write times first, then has a single child do all the work on the document.
int runHuge(const QTemporaryDir& dir, Printer& print)
{
    const QString file = dir.filePath(QStringLiteral("page-512mb.htm"));
    const QString small = dir.filePath(QStringLiteral("page-1kb.htm"));
    const QString saved = dir.filePath(QStringLiteral("saved.htm"));
    const QString tooBig = dir.filePath(QStringLiteral("too-big.htm"));
    if (!generate(file, kHugeBytes) || !generate(small, 1000)) {
        print.note(QStringLiteral("cannot write the documents to ") + dir.path());
        return 1;
    }
    // A sparse file one byte past the limit: nothing needs to be written.
    {
        // The limit is the constant from the ui code, so this check follows any change to it. The
        // block closes the file before the child is asked to open it.
        QFile big(tooBig);
        if (!big.open(QIODevice::WriteOnly) || !big.resize(ui::kMaxDocumentBytes + 1)) {
            print.note(QStringLiteral("cannot write ") + tooBig);
            return 1;
        }
    }
    const qint64 size = QFileInfo(file).size();
    print.note(
        QStringLiteral("512 MB check: a %1-byte page opens, takes a keystroke at its end and saves").arg(size));
    print.header();

    qint64 read = -1;
    // The result is kept outside the timed lambda, so a failed read can be told from a fast one
    // when the open figure is built.
    const double readSeconds = secondsOf([&] { read = readFileIntoMemory(file); });
    double writeSeconds = -1;
    {
        QFile in(file);
        if (in.open(QIODevice::ReadOnly)) {
            // Read before the clock starts, so only the write and sync are timed. The buffer of
            // 512 MB is freed at the end of this block, before the child program starts.
            const QByteArray bytes = in.readAll();
            const QString plain = dir.filePath(QStringLiteral("written.htm"));
            qint64 wrote = -1;
            writeSeconds = secondsOf([&] { wrote = writeAndSync(plain, bytes.constData(), bytes.size()); });
            // A short write would look faster than it is, so its time is thrown away and the save
            // figure becomes "not measured".
            if (wrote != bytes.size())
                writeSeconds = -1;
            QFile::remove(plain);
        }
    }
    const QString program = programDir(dir);
    const double emptyMb = peakMegabytes(program, QString());
    const ChildRun run = runChild({QStringLiteral("--child-huge"), program, file, small, saved, tooBig});
    // Removed before the result is checked, so the saved copy goes whether or not the child
    // succeeded.
    QFile::remove(saved);
    if (!run.ok) {
        print.note(QStringLiteral("the program did not open, edit and save the document"));
        return 1;
    }
    print(hugeFigure("open", childValue(run, QStringLiteral("open")), read < 0 ? -1 : readSeconds, 10));
    // The baseline is the same edit on the 1 KB page: a keystroke at the end of the huge page may
    // take at most 1.5 times as long.
    print(hugeFigure("keystroke, first", childValue(run, QStringLiteral("edit")),
                     childValue(run, QStringLiteral("editsmall")), 1.5));
    print(hugeFigure("save", childValue(run, QStringLiteral("save")), writeSeconds, 2));
    // The baseline is the program with its empty document plus one byte per byte of the file, as
    // in memory(), but from a single run.
    Figure mem = hugeFigure("memory peak (MB)", childValue(run, QStringLiteral("peak")) / 1e6,
                            emptyMb + static_cast<double>(size) / 1e6, 1.5);
    mem.megabytes = true;
    print(mem);
    const bool refused = childValue(run, QStringLiteral("refused")) == 1;
    print.note(QStringLiteral("a file of %1 bytes (1 GiB + 1) is refused with \"Can't open file: \": %2")
                   .arg(ui::kMaxDocumentBytes + 1)
                   .arg(refused ? QStringLiteral("ok") : QStringLiteral("failed")));
    // Only the refusal decides this status. Figures marked as not measured reach the exit code
    // through the Printer's count.
    return refused ? 0 : 1;
}

}  // namespace

int runBenchmark(const Options& options)
{
    // Holds every generated file and the programs' folders, and deletes them when this function
    // returns, so it must outlive both kinds of run.
    QTemporaryDir dir(QDir::temp().filePath(QStringLiteral("orrinta-bench-XXXXXX")));
    if (!dir.isValid()) {
        std::fputs("cannot create a temporary folder\n", stderr);
        return 1;
    }
    Printer print;
    const int status = options.huge ? runHuge(dir, print) : runSizes(options, dir, print);
    // The condition groups as (status != 0 || failures > 0), so either a run that stopped early or
    // a single failed figure gives exit code 1.
    return status != 0 || print.failures() > 0 ? 1 : 0;
}

}  // namespace orr::bench
