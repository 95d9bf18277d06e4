// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFigures.h"

#include "Actions.h"
#include "Baselines.h"
#include "CheckFigures.h"
#include "EditTagFigures.h"
#include "Generator.h"
#include "Screen.h"

#include "document/DocumentWindow.h"
#include "document/TextAids.h"
#include "shell/App.h"
#include "shell/Startup.h"
#include "shell/FileCommands.h"
#include "shell/Recovery.h"
#include "shell/FindCommands.h"
#include "shell/CommandTable.h"
#include "shell/MainCommands.h"
#include "shell/Toolbar.h"
#include "shell/StripperCommand.h"
#include "ui/HtmlColouring.h"
#include "ui/TextControl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>

namespace orr::bench {

namespace {

// Times what the program does with generated pages against plain work on the same bytes, or
// against the same action on a small page. The constructor starts one App and run() takes the
// figures in turn: a method opens its document, collects seconds in Samples and returns medians,
// or a failure text when a check on the result fails. The checks matter as much as the clock,
// since an action that did nothing would look fast. The methods share app_, its search settings
// and platform_, whose last message serves as evidence.
constexpr qint64 kTagSelection = 1000000;
// Ten minutes in milliseconds, for the waits in typing() that let the background wrapping of a
// large page finish.
constexpr int kQuietMaxMs = 600000;

// The runs of one figure and of its baseline.
struct Samples {
    QList<double> measured;
    QList<double> baseline;
};

// A target of 0 goes with the figures that are held to limitSeconds instead of a ratio; their
// callers set that limit right afterwards.
Figure figure(const char* name, const SizeFiles& files, double target)
{
    Figure f;
    f.name = QString::fromLatin1(name);
    f.sizeMb = QString::number(files.megabytes);
    f.targetRatio = target;
    return f;
}

// Takes the figure by value, so the caller's own copy stays without a failure text. That lets one
// failedAll lambda build its whole list from the same prepared figures.
Figure failed(Figure f, const QString& why)
{
    f.failure = why;
    return f;
}

Figure done(Figure f, const Samples& s)
{
    f.median = median(s.measured);
    f.baseline = median(s.baseline);
    return f;
}

// The window stays open for the caller, who closes it.
struct OpenDocument {
    OpenDocument(shell::App& app, const QString& path)
    {
        openAndShow(app, path, window);
        if (window)
            text = window->text();
    }
    // Takes over a window opened by the caller.
    explicit OpenDocument(document::DocumentWindow* opened) : window(opened), text(opened ? opened->text() : nullptr)
    {
    }
    ~OpenDocument() { closeDocument(window); }
    OpenDocument(const OpenDocument&) = delete;
    OpenDocument& operator=(const OpenDocument&) = delete;
    explicit operator bool() const { return window != nullptr; }

    document::DocumentWindow* window = nullptr;
    ui::TextControl* text = nullptr;
};

}  // namespace

ProgramFigures::ProgramFigures(const QString& workDir, int runs, Report report)
    : workDir_(workDir), runs_(runs), report_(std::move(report))
{
    const QString programDir = QDir(workDir_).filePath(QStringLiteral("program"));
    QDir().mkpath(programDir);
    app_ = std::make_unique<shell::App>(platform_, programDir);
    shell::startUp(*app_);
    // The ordinary figures are taken plain; colouring() takes them coloured.
    app_->settings().SyntaxColouring = false;
    processPendingEvents();
}

// Defined here because the header only forward-declares App, and unique_ptr needs the complete
// type to delete it. Members are destroyed in reverse order, so app_ goes before the platform_ it
// was given.
ProgramFigures::~ProgramFigures() = default;

void ProgramFigures::run(const SizeFiles& files)
{
    report_(open(files));
    report_(find(files, false));
    report_(find(files, true));
    report_(replaceAll(files));
    report_(strip(files));
    report_(save(files));
    for (const Figure& f : typing(files))
        report_(f);
    report_(jumpAfterOpening(files));
    for (const Figure& f : oneLine(files))
        report_(f);
    for (const Figure& f : colouring(files))
        report_(f);
    for (const Figure& f : recoveryRecord(files))
        report_(f);
    for (const Figure& f : textAids(files))
        report_(f);
    for (const Figure& f : checkFigures(*app_, files, runs_))
        report_(f);
    for (const Figure& f : editTagFigures(*app_, files, runs_))
        report_(f);
}

Figure ProgramFigures::open(const SizeFiles& files)
{
    Figure f = figure("open", files, 10);
    // The generator may run past the size it was asked for, so the check for a whole document uses
    // the length on disk rather than the nominal megabytes.
    const qint64 size = QFileInfo(files.plain).size();
    Samples s;
    for (int k = 0; k < runs_; ++k) {
        qint64 read = 0;
        // The plain read and the program's open alternate within the loop, so a slow spell of the
        // machine tends to fall on both medians and not on one of them.
        s.baseline << secondsOf([&] { read = readFileIntoMemory(files.plain); });
        if (read < 0)
            return failed(f, QStringLiteral("the file cannot be read"));
        document::DocumentWindow* doc = nullptr;
        const double seconds = openAndShow(*app_, files.plain, doc);
        const bool whole = doc && doc->text()->byteLength() == size;
        // Closed before the checks, so a failed run leaves no window behind, and outside the timed
        // part, so closing is not counted.
        closeDocument(doc);
        if (seconds < 0 || !whole)
            return failed(f, QStringLiteral("the document did not open whole"));
        s.measured << seconds;
    }
    return done(f, s);
}

Figure ProgramFigures::find(const SizeFiles& files, bool matchCase)
{
    Figure f = figure(matchCase ? "find, match case" : "find, case ignored", files, 4);
    OpenDocument doc(*app_, files.plain);
    if (!doc)
        return failed(f, QStringLiteral("the document did not open"));
    const QByteArray word(kFinalWord);
    const QByteArray needle = matchCase ? word : word.toLower();
    Samples s;
    for (int k = 0; k < runs_; ++k) {
        qint64 expected = -1;
        s.baseline << secondsOf(
            [&] { expected = memmemOffset(doc.text->characterPointer(), doc.text->byteLength(), word); });
        doc.text->setCaretPosition(0);
        // The find text as typed: each search encodes it for its document.
        app_->search().findString = QString::fromLatin1(needle);
        app_->search().findText = needle;
        app_->search().findMatchCase = matchCase;
        app_->search().findDirection = document::Direction::Down;
        app_->search().findFirstTime = true;
        const double seconds = secondsUntilShown(
            *doc.text, [&] { shell::FindNextMatch(*doc.window, app_->search(), app_->platform()); });
        if (seconds < 0 || expected < 0 || doc.text->caretPosition() != expected ||
            doc.text->selectionLength() != needle.size())
            return failed(f, QStringLiteral("Find Next did not select the word at the end"));
        s.measured << seconds;
    }
    return done(f, s);
}

Figure ProgramFigures::replaceAll(const SizeFiles& files)
{
    Figure f = figure("replace all", files, 10);
    f.limitSeconds = 1;
    OpenDocument doc(*app_, files.replace);
    if (!doc)
        return failed(f, QStringLiteral("the document did not open"));
    Samples s;
    for (int k = 0; k < runs_; ++k) {
        // Every run turns the words of the run before back.
        const QByteArray find = k % 2 ? QByteArray(kOtherWord) : QByteArray(kRepeatedWord);
        const QByteArray replacement = k % 2 ? QByteArray(kRepeatedWord) : QByteArray(kOtherWord);
        const qint64 length = doc.text->byteLength();
        s.baseline << secondsOf(
            [&] { replaceIntoNewBuffer(doc.text->characterPointer(), length, find, replacement); });
        const qint64 hits = length - replaceIntoNewBuffer(doc.text->characterPointer(), length, find, "");
        const qint64 expected = hits / find.size();
        doc.text->setCaretPosition(0);
        app_->search().findMatchCase = false;
        app_->search().findDirection = document::Direction::Down;
        app_->search().findFirstTime = true;
        const double seconds = secondsUntilShown(*doc.text, [&] {
            shell::replaceAllCommand(*doc.window, app_->search(), app_->platform(), QString::fromLatin1(find),
                                     QString::fromLatin1(replacement));
        });
        const QString report = QStringLiteral("A total of ") + QString::number(expected) +
                               QStringLiteral(" replacements were made");
        if (seconds < 0 || expected == 0 || !platform_.lastMessage.contains(report))
            return failed(f, QStringLiteral("Replace All did not report every match"));
        s.measured << seconds;
        // The undo step holds both texts; the next run need not carry it.
        doc.text->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    }
    return done(f, s);
}

Figure ProgramFigures::strip(const SizeFiles& files)
{
    Figure f = figure("strip", files, 0.5);
    OpenDocument doc(*app_, files.plain);
    if (!doc)
        return failed(f, QStringLiteral("the document did not open"));
    const QString ours = QDir(workDir_).filePath(QStringLiteral("stripped.txt"));
    const QString sed = QDir(workDir_).filePath(QStringLiteral("sed.txt"));
    Samples s;
    for (int k = 0; k < runs_; ++k) {
        int status = -1;
        s.baseline << secondsOf([&] { status = runSedStrip(files.plain, sed); });
        QFile::remove(sed);
        if (status != 0)
            return failed(f, QStringLiteral("sed failed"));
        platform_.filePath = ours;
        platform_.lastMessage.clear();
        s.measured << secondsOf([this] { shell::runCommand(*app_, QStringLiteral("Strip")); });
        platform_.filePath.clear();
        const bool written = QFileInfo(ours).size() > 0 &&
                             platform_.lastMessage.contains(QLatin1String("stripped of its HTML code"));
        QFile::remove(ours);
        if (!written)
            return failed(f, QStringLiteral("the stripper wrote nothing"));
    }
    return done(f, s);
}

namespace {

// Keystrokes at the end of the text; false when one did not arrive whole.
bool typeAtEnd(const OpenDocument& doc, int runs, QList<double>& into)
{
    caretToEnd(*doc.text);
    for (int k = 0; k < runs * kKeystrokeRunsFactor; ++k) {
        const qint64 before = doc.text->byteLength();
        doc.window->setModified(false);
        const double seconds = typeCharacter(*doc.text);
        if (seconds < 0 || doc.text->byteLength() != before + 1 || !doc.window->isModified())
            return false;
        into << seconds;
    }
    return true;
}

// Ctrl+End from the start; false when the caret did not reach the end.
bool ctrlEndFromStart(const OpenDocument& doc, QList<double>& into)
{
    doc.text->setCaretPosition(0);
    // Lets the jump to the start be handled before the clock starts, so that the figure covers the
    // way to the end alone.
    processPendingEvents();
    const double seconds = pressCtrlEnd(*doc.text);
    if (seconds < 0 || doc.text->caretPosition() != doc.text->byteLength())
        return false;
    into << seconds;
    return true;
}

// Bold around the last megabyte; false when the tags did not arrive.
bool boldAtEnd(shell::App& app, const OpenDocument& doc, int runs, QList<double>& into)
{
    for (int k = 0; k < runs; ++k) {
        const qint64 length = doc.text->byteLength();
        doc.text->selectRange(length - kTagSelection, length);
        processPendingEvents();
        const double seconds = secondsUntilShown(*doc.text, [&app] {
            shell::runToolbarButton(app, *shell::findToolbarButton(QStringLiteral("Command3D9")));
        });
        if (seconds < 0 || doc.text->byteLength() != length + 7 || doc.text->caretPosition() != length + 7)
            return false;
        into << seconds;
    }
    return true;
}

}  // namespace

// Right after a document opens, its lines are wrapped in the background,
// from the top. The figures are taken in that state first, then once the
// wrapping is complete; the small baseline documents are wrapped whole by
// their first paint.
QList<Figure> ProgramFigures::typing(const SizeFiles& files)
{
    Figure pending = figure("keystroke, wrapping", files, 1.5);
    Figure keystroke = figure("keystroke", files, 1.5);
    Figure bold = figure("tag button (Bold)", files, 1.5);
    Samples p, k, b;
    // One failed step voids all three figures, including those whose samples were already
    // complete.
    const auto failedAll = [&](const QString& why) {
        return QList<Figure>{failed(pending, why), failed(keystroke, why), failed(bold, why)};
    };
    {
        // The inner scope closes the small document before the next one opens, so it does not stay
        // around while the large page is measured.
        OpenDocument small(*app_, files.oneKb);
        if (!small || !typeAtEnd(small, runs_, p.baseline) || !typeAtEnd(small, runs_, k.baseline))
            return failedAll(QStringLiteral("the keys did not arrive"));
    }
    {
        OpenDocument twoMb(*app_, files.twoMb);
        waitUntilQuiet(kQuietMaxMs);
        if (!twoMb || !boldAtEnd(*app_, twoMb, runs_, b.baseline))
            return failedAll(QStringLiteral("Bold did not wrap the selection"));
    }
    OpenDocument doc(*app_, files.plain);
    // No wait may come between the open and these keystrokes: they are meant to fall into the
    // background wrapping. The wait that follows separates them from the same keystrokes on a
    // settled page.
    if (!doc || !typeAtEnd(doc, runs_, p.measured))
        return failedAll(QStringLiteral("the keys did not arrive"));
    waitUntilQuiet(kQuietMaxMs);
    if (!typeAtEnd(doc, runs_, k.measured))
        return failedAll(QStringLiteral("the keys did not arrive"));
    if (!boldAtEnd(*app_, doc, runs_, b.measured))
        return failedAll(QStringLiteral("Bold did not wrap the selection"));
    return {done(pending, p), done(keystroke, k), done(bold, b)};
}

// Ctrl+End as the first thing after opening, while the lines past the first
// screens are not wrapped yet; the baseline is the same in a small document.
Figure ProgramFigures::jumpAfterOpening(const SizeFiles& files)
{
    Figure f = figure("Ctrl+End, right after open", files, 0);
    f.limitSeconds = kFrameSeconds;
    Samples s;
    for (int k = 0; k < runs_; ++k) {
        {
            // A freshly opened state can be used up only once, so each run opens both documents
            // anew instead of jumping repeatedly in one.
            OpenDocument small(*app_, files.oneKb);
            if (!small || !ctrlEndFromStart(small, s.baseline))
                return failed(f, QStringLiteral("Ctrl+End did not reach the end"));
        }
        OpenDocument doc(*app_, files.plain);
        if (!doc || !ctrlEndFromStart(doc, s.measured))
            return failed(f, QStringLiteral("Ctrl+End did not reach the end"));
    }
    return done(f, s);
}

// The page with no line break at all. Opening it is held against opening
// the ordinary page of the same size, a keystroke and Ctrl+End against one
// frame (baselines: the small document).
QList<Figure> ProgramFigures::oneLine(const SizeFiles& files)
{
    Figure open = figure("open, one line", files, 2);
    Figure keystroke = figure("keystroke, one line", files, 0);
    keystroke.limitSeconds = kFrameSeconds;
    Figure ctrlEnd = figure("Ctrl+End, one line", files, 0);
    ctrlEnd.limitSeconds = kFrameSeconds;
    const auto failedAll = [&](const QString& why) {
        return QList<Figure>{failed(open, why), failed(keystroke, why), failed(ctrlEnd, why)};
    };
    const qint64 size = QFileInfo(files.oneLine).size();
    Samples o, k, c;
    {
        OpenDocument small(*app_, files.oneKb);
        // A factor of 1 gives three keystrokes here and in the measured part below, whatever
        // --runs says.
        if (!small || !typeAtEnd(small, 1, k.baseline) || !ctrlEndFromStart(small, c.baseline))
            return failedAll(QStringLiteral("the keys did not arrive"));
    }
    for (int run = 0; run < kOneLineRuns; ++run) {
        document::DocumentWindow* doc = nullptr;
        const double plain = openAndShow(*app_, files.plain, doc);
        closeDocument(doc);
        // Drops the pointer to the window just closed, so a failed second open cannot be taken for
        // a document that is still there.
        doc = nullptr;
        const double seconds = openAndShow(*app_, files.oneLine, doc);
        const bool whole = doc && doc->text()->byteLength() == size;
        closeDocument(doc);
        if (plain < 0 || seconds < 0 || !whole)
            return failedAll(QStringLiteral("the document did not open whole"));
        o.baseline << plain;
        o.measured << seconds;
    }
    OpenDocument doc(*app_, files.oneLine);
    if (!doc)
        return failedAll(QStringLiteral("the document did not open"));
    for (int run = 0; run < kOneLineRuns; ++run) {
        if (!ctrlEndFromStart(doc, c.measured))
            return failedAll(QStringLiteral("Ctrl+End did not reach the end"));
    }
    // Typing comes after the jumps because it changes the text; the jumps are all measured on the
    // page as it was opened.
    if (!typeAtEnd(doc, 1, k.measured))
        return failedAll(QStringLiteral("the keys did not arrive"));
    return {done(open, o), done(keystroke, k), done(ctrlEnd, c)};
}

// The figures of HTML colouring: open, Ctrl+End right after opening, a
// keystroke at the end, Find of the last word and Replace All, each against
// the same with colouring off, on the page with the repeated word. Ctrl+End
// and the keystroke land far past the part coloured in order.
QList<Figure> ProgramFigures::colouring(const SizeFiles& files)
{
    Figure open = figure("open, coloured", files, 1.5);
    Figure jump = figure("Ctrl+End, coloured", files, 0);
    jump.limitSeconds = kFrameSeconds;
    Figure keystroke = figure("keystroke, coloured", files, 0);
    keystroke.limitSeconds = kFrameSeconds;
    Figure findLast = figure("find, coloured", files, 1.5);
    Figure replace = figure("replace all, coloured", files, 1.5);
    const auto failedAll = [&](const QString& why) {
        return QList<Figure>{failed(open, why), failed(jump, why), failed(keystroke, why), failed(findLast, why),
                             failed(replace, why)};
    };
    Samples o, j, k, f, r;
    const QString path = files.replace;
    const auto failedRestoring = [&](const QString& why) {
        app_->settings().SyntaxColouring = false;
        return failedAll(why);
    };
    for (int run = 0; run < runs_; ++run) {
        for (const bool coloured : {false, true}) {
            app_->settings().SyntaxColouring = coloured;
            document::DocumentWindow* window = nullptr;
            const double seconds = openAndShow(*app_, path, window);
            if (seconds < 0 || !window || window->text()->syntaxColouringShown() != coloured) {
                closeDocument(window);
                return failedRestoring(QStringLiteral("the page did not open as asked"));
            }
            (coloured ? o.measured : o.baseline) << seconds;
            OpenDocument doc(window);
            if (!ctrlEndFromStart(doc, coloured ? j.measured : j.baseline) ||
                !typeAtEnd(doc, 1, coloured ? k.measured : k.baseline))
                return failedRestoring(QStringLiteral("the keys did not arrive"));
            // Find Next of the last word, from the start.
            doc.text->setCaretPosition(0);
            const QByteArray word(kFinalWord);
            app_->search().findString = QString::fromLatin1(word);
            app_->search().findText = word;
            app_->search().findMatchCase = true;
            app_->search().findDirection = document::Direction::Down;
            app_->search().findFirstTime = true;
            (coloured ? f.measured : f.baseline) << secondsUntilShown(
                *doc.text, [&] { shell::FindNextMatch(*doc.window, app_->search(), app_->platform()); });
            if (doc.text->selectionLength() != word.size())
                return failedRestoring(QStringLiteral("Find Next did not select the word at the end"));
            doc.text->setCaretPosition(0);
            platform_.lastMessage.clear();
            app_->search().findMatchCase = false;
            app_->search().findFirstTime = true;
            (coloured ? r.measured : r.baseline) << secondsUntilShown(*doc.text, [&] {
                shell::replaceAllCommand(*doc.window, app_->search(), app_->platform(),
                                         QString::fromLatin1(kRepeatedWord), QString::fromLatin1(kOtherWord));
            });
            doc.window->setModified(false);
            if (!platform_.lastMessage.contains(QStringLiteral("A total of")))
                return failedRestoring(QStringLiteral("Replace All changed nothing"));
        }
    }
    app_->settings().SyntaxColouring = false;
    return {done(open, o), done(jump, j), done(keystroke, k), done(findLast, f), done(replace, r)};
}

// The recovery record. A keystroke in a document whose record is on disk:
// the typing thread is held by the keystroke, which adds the change to the
// record's journal, and by the turn of the event loop that hands the
// journal to the writer; the figure is the longer of the two, against the
// same keystroke with the record not following the window. A record begun
// afresh (the first keystroke after a save): the longest turn of the event
// loop while its base is copied, against a frame (baseline: the bare
// keystroke), and the time from the
// keystroke until it is on disk, against writing and syncing the same
// bytes plainly.
QList<Figure> ProgramFigures::recoveryRecord(const SizeFiles& files)
{
    Figure typed = figure("keystroke + record", files, 1.5);
    Figure copied = figure("longest turn, record's base", files, 0);
    copied.limitSeconds = kFrameSeconds;
    Figure written = figure("record on disk", files, 1.5);
    const auto failedAll = [&](const QString& why) {
        return QList<Figure>{failed(typed, why), failed(copied, why), failed(written, why)};
    };
    OpenDocument doc(*app_, files.plain);
    if (!doc)
        return failedAll(QStringLiteral("the document did not open"));
    shell::Recovery& recovery = app_->recovery();
    const QString plain = QDir(workDir_).filePath(QStringLiteral("written.htm"));
    const auto typeOne = [&] {
        const qint64 end = doc.text->byteLength();
        doc.text->replaceRange(end, end, QByteArrayLiteral("x"));
    };
    Samples t, c, w;
    for (int k = 0; k < runs_; ++k) {
        // A record begun afresh.
        doc.window->setModified(false);
        recovery.waitForDisk();
        double longest = 0;
        w.measured << secondsOf([&] {
            longest = secondsOf(typeOne);
            while (recovery.copying())
                longest = std::max(longest, secondsOf([] { QCoreApplication::processEvents(); }));
            recovery.flush();
        });
        c.measured << longest;
        qint64 wrote = -1;
        w.baseline << secondsOf(
            [&] { wrote = writeAndSync(plain, doc.text->characterPointer(), doc.text->byteLength()); });
        QFile::remove(plain);
        if (wrote < 0)
            return failedAll(QStringLiteral("the plain write failed"));
        // A keystroke into it as typing goes on, a pause before it as
        // before the bare one (the first after the base, which finds the
        // caches cold, is not taken, nor is it on the bare side).
        const auto handOver = [&] { recovery.writeSoon(*doc.window); };
        const auto pause = [&] {
            recovery.waitForDisk();
            QThread::msleep(20);
        };
        typeOne();
        handOver();
        pause();
        const double keystroke = secondsOf(typeOne);
        t.measured << std::max(keystroke, secondsOf(handOver));
        recovery.unwatch(*doc.window);
        typeOne();
        pause();
        t.baseline << secondsOf(typeOne);
        c.baseline << t.baseline.last();
        recovery.watch(*doc.window);
    }
    doc.window->setModified(false);
    recovery.waitForDisk();
    return {done(typed, t), done(copied, c), done(written, w)};
}

Figure ProgramFigures::save(const SizeFiles& files)
{
    Figure f = figure("save", files, 2);
    OpenDocument doc(*app_, files.plain);
    if (!doc)
        return failed(f, QStringLiteral("the document did not open"));
    const QString ours = QDir(workDir_).filePath(QStringLiteral("saved.htm"));
    const QString plain = QDir(workDir_).filePath(QStringLiteral("written.htm"));
    Samples s;
    for (int k = 0; k < runs_; ++k) {
        qint64 wrote = -1;
        s.baseline << secondsOf(
            [&] { wrote = writeAndSync(plain, doc.text->characterPointer(), doc.text->byteLength()); });
        QFile::remove(plain);
        if (wrote < 0)
            return failed(f, QStringLiteral("the plain write failed"));
        bool saved = false;
        s.measured << secondsOf(
            [&] { saved = shell::SaveDocument(app_->platform(), app_->stateDir(), *doc.window, ours); });
        const bool whole = QFileInfo(ours).size() == doc.text->byteLength() + 2;
        QFile::remove(ours);
        if (!saved || !whole)
            return failed(f, QStringLiteral("the document was not saved whole"));
    }
    return done(f, s);
}

}  // namespace orr::bench

namespace orr::bench {

namespace {

// Every aid of the text on or off, in the settings new windows read and in
// an open window.
void setTextAids(shell::App& app, document::DocumentWindow* window, bool on)
{
    app.settings().LineNumbers = on;
    app.settings().Folding = on;
    app.settings().AutoCloseTags = on;
    if (window) {
        window->text()->setLineNumbers(on);
        window->text()->setFoldingWanted(on);
        window->aids().setAutoCloseTags(on);
        window->aids().setMarkingTags(on);
    }
}

// A page of tables nested eight deep, block after block, rows of cells
// with text between them; where each block's outer end tag is, in `ends`.
bool writeNestedTables(const QString& path, qint64 size, QList<qint64>& ends)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block;
    QList<qint64> inBlock;
    const QByteArray row = "<tr><td class=\"c\">cell text &amp; more</td><td>x</td></tr>\r\n";
    for (int depth = 0; depth < 8; ++depth) {
        block += "<table border=\"1\">\r\n";
        for (int k = 0; k < 40; ++k)
            block += row;
        block += "<tr><td>\r\n";
    }
    for (int depth = 0; depth < 8; ++depth) {
        block += "</td></tr>\r\n";
        for (int k = 0; k < 40; ++k)
            block += row;
        if (depth == 7)
            inBlock << block.size();
        block += "</table>\r\n";
    }
    qint64 written = 0;
    file.write("<html><body>\r\n");
    written += 14;
    while (written < size) {
        ends << written + inBlock.front();
        if (file.write(block) != block.size())
            return false;
        written += block.size();
    }
    return file.write("</body></html>\r\n") > 0;
}

}  // namespace

// A keystroke at the end with every aid on (line numbers, folding, closing
// tags, the matching tags marked once the caret settles), timed until it is
// shown and marked, against the same with every aid off; opening with
// line numbers against without; the matching tags marked after the caret
// moves onto the outer end tag of nested tables, against the same move
// with marking off, held against a frame.
QList<Figure> ProgramFigures::textAids(const SizeFiles& files)
{
    Figure keystroke = figure("keystroke, every aid", files, 1.5);
    keystroke.limitSeconds = kFrameSeconds;
    Figure open = figure("open, line numbers", files, 1.1);
    Figure matching = figure("matching tag, nested tables", files, 0);
    matching.limitSeconds = kFrameSeconds;
    const auto failedAll = [&](const QString& why) {
        return QList<Figure>{failed(keystroke, why), failed(open, why), failed(matching, why)};
    };
    const bool lineNumbers = app_->settings().LineNumbers;
    const bool folding = app_->settings().Folding;
    const bool closing = app_->settings().AutoCloseTags;
    const auto restore = [&] {
        app_->settings().LineNumbers = lineNumbers;
        app_->settings().Folding = folding;
        app_->settings().AutoCloseTags = closing;
    };
    Samples k, o, m;
    for (const bool on : {false, true}) {
        setTextAids(*app_, nullptr, on);
        OpenDocument doc(*app_, files.plain);
        if (!doc) {
            restore();
            return failedAll(QStringLiteral("the page did not open"));
        }
        setTextAids(*app_, doc.window, on);
        caretToEnd(*doc.text);
        processPendingEvents();
        for (int run = 0; run < runs_ * kKeystrokeRunsFactor; ++run) {
            const qint64 before = doc.text->byteLength();
            double seconds = typeCharacter(*doc.text);
            // The marking the caret's move asks for, done now rather than
            // among the program's other idle work.
            if (on)
                seconds += secondsOf([&doc] { doc.window->aids().markMatchingTags(); });
            if (seconds < 0 || doc.text->byteLength() != before + 1) {
                restore();
                return failedAll(QStringLiteral("the keys did not arrive"));
            }
            (on ? k.measured : k.baseline) << seconds;
        }
        doc.window->setModified(false);
    }
    for (int run = 0; run < runs_; ++run) {
        for (const bool on : {false, true}) {
            app_->settings().LineNumbers = on;
            document::DocumentWindow* window = nullptr;
            const double seconds = openAndShow(*app_, files.plain, window);
            const bool shown = window && window->text()->lineNumbersShown() == on;
            closeDocument(window);
            if (seconds < 0 || !shown) {
                restore();
                return failedAll(QStringLiteral("the page did not open as asked"));
            }
            (on ? o.measured : o.baseline) << seconds;
        }
    }
    restore();
    const QString path = QDir(workDir_).filePath(QStringLiteral("tables.htm"));
    QList<qint64> ends;
    if (!writeNestedTables(path, qint64(files.megabytes) * 1024 * 1024, ends))
        return failedAll(QStringLiteral("the page could not be written"));
    {
        OpenDocument doc(*app_, path);
        if (!doc)
            return failedAll(QStringLiteral("the page did not open"));
        for (int run = 0; run < runs_ * kKeystrokeRunsFactor; ++run) {
            for (const bool on : {false, true}) {
                doc.window->aids().setMarkingTags(on);
                // From the middle of the page on, a different block each time.
                const qint64 end = ends[(ends.size() / 2 + run) % ends.size()];
                doc.text->setCaretPosition(end - 10);
                processPendingEvents();
                const double seconds = secondsOf([&] {
                    doc.text->setCaretPosition(end + 1);
                    processPendingEvents();
                });
                if (on && doc.text->matchingTagMarks().size() != 2)
                    return failedAll(QStringLiteral("the matching tags were not marked"));
                (on ? m.measured : m.baseline) << seconds;
            }
        }
    }
    QFile::remove(path);
    return {done(keystroke, k), done(open, o), done(matching, m)};
}

}  // namespace orr::bench
