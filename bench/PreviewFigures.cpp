// SPDX-License-Identifier: GPL-3.0-or-later
#include "PreviewFigures.h"

#include "Actions.h"
#include "BenchPlatform.h"
#include "Generator.h"
#include "ProgramFigures.h"
#include "Screen.h"

#include "document/DocumentWindow.h"
#include "preview/PreviewEngine.h"
#include "preview/PreviewPane.h"
#include "shell/App.h"
#include "shell/AppTools.h"
#include "shell/Startup.h"
#include "shell/FileCommands.h"
#include "shell/LivePreview.h"
#include "shell/MainWindow.h"
#include "ui/TextControl.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <algorithm>
#include <unistd.h>

namespace orr::bench {

namespace {

constexpr int kLoadTimeoutMs = 120000;

// The longest time between two turns of the event loop while it runs.
class LoopGaps : public QObject {
public:
    LoopGaps()
    {
        // A timer of interval 0 fires whenever the event loop has worked through its pending
        // events, so the time between two firings is how long something held the loop.
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, [this] { note(); });
    }
    void start()
    {
        longest_ = 0;
        clock_.start();
        last_ = 0;
        timer_.start();
    }
    double stop()
    {
        // Counts the stretch since the last firing too; a hold that lasts right up to the stop
        // would be missed otherwise.
        note();
        timer_.stop();
        return double(longest_) / 1e9;
    }

private:
    void note()
    {
        const qint64 now = clock_.nsecsElapsed();
        longest_ = std::max(longest_, now - last_);
        last_ = now;
    }
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

// Proportional set size in megabytes (shared pages split among their users).
double pssMegabytes(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    // A process that ended in the meantime, or one whose file may not be read, counts as 0.
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // The colon keeps out the other lines that begin with "Pss", such as "Pss_Anon:". From
        // "Pss:   123456 kB" the number 123456 is taken and gives 123.456.
        if (line.startsWith("Pss:"))
            return line.mid(4).trimmed().split(' ').value(0).toDouble() / 1000.0;
    }
    return 0;
}

// Every process started by this one, and by those, and so on.
QList<qint64> descendants(qint64 root)
{
    QHash<qint64, qint64> parents;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        if (!ok)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        // A process may end between the listing and this read; it is left out.
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // The name in parentheses may hold spaces: the fields follow its last ")".
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        // After the name come the state and then the parent: "42 (web proc) S 17 ..." leaves "S",
        // "17", ..., so field 1 is the parent, 17.
        parents.insert(pid, fields.value(1).toLongLong());
    }
    QList<qint64> out{root};
    // The list grows while it is walked, hence the index instead of an iterator. With 11 started
    // by 10 and 12 by 11, the root 10 brings in 11, and 11 then brings in 12. Each process has one
    // parent in the map, so none is added twice.
    for (qsizetype i = 0; i < out.size(); ++i) {
        for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
            if (it.value() == out[i])
                out << it.key();
        }
    }
    // The root itself is not its own descendant; the caller reports its memory separately.
    out.removeFirst();
    return out;
}

Figure named(const QString& name, const QString& size)
{
    Figure f;
    f.name = name;
    f.sizeMb = size;
    return f;
}

// Seconds the engine takes to load `path` from the file, as it would after a
// reload in a browser beside the editor.
QList<double> fileLoads(const QString& path, int runs, QSize size)
{
    QWebEngineView view;
    view.resize(size);
    view.show();
    QList<double> seconds;
    QSignalSpy loaded(view.page(), &QWebEnginePage::loadFinished);
    // The first load is not timed: it includes starting the engine's page, which the reloads after
    // it do not pay for.
    view.load(QUrl::fromLocalFile(path));
    if (!loaded.wait(kLoadTimeoutMs))
        return {};
    for (int k = 0; k < runs; ++k) {
        loaded.clear();
        QElapsedTimer clock;
        clock.start();
        view.page()->triggerAction(QWebEnginePage::Reload);
        // One load that times out discards them all; the caller takes the empty list as a failure.
        if (!loaded.wait(kLoadTimeoutMs))
            return {};
        seconds << double(clock.nsecsElapsed()) / 1e9;
    }
    return seconds;
}

}  // namespace

QList<Figure> previewFigures(const QString& workDir, int runs)
{
    QList<Figure> out;
    const QString reason = preview::PreviewEngine::unavailableReason();
    QDir().mkpath(workDir);
    // Declared before the app that is given it, so it is destroyed after the app.
    BenchPlatform platform;
    const QString programDir = QDir(workDir).filePath(QStringLiteral("preview-program"));
    QDir().mkpath(programDir);
    QFile ini(programDir + QStringLiteral("/orrint.ini"));
    // Written and closed before the app is created over the same directory, so the setting is
    // there from the start.
    if (ini.open(QIODevice::WriteOnly))
        ini.write("[Miscellaneous]\r\nLivePreview=on\r\n");
    ini.close();
    shell::App app(platform, programDir);
    shell::startUp(app);
    app.mainWindow().resize(1280, 900);
    processPendingEvents();

    struct Size {
        qint64 bytes;
        const char* label;
    };
    for (const Size size : {Size{100000, "0.1"}, Size{5000000, "5"}}) {
        const QString label = QString::fromLatin1(size.label);
        Figure shown = named(QStringLiteral("preview: keystroke to page"), label);
        shown.targetRatio = 1.5;
        Figure held = named(QStringLiteral("preview: longest hold"), label);
        held.limitSeconds = kFrameSeconds;
        // Both figures are still reported, with their targets, so the table keeps its lines where
        // the engine cannot run.
        if (!reason.isEmpty()) {
            shown.failure = held.failure = QStringLiteral("the engine cannot run here");
            out << shown << held;
            continue;
        }
        const QString path = QDir(workDir).filePath(QStringLiteral("preview-%1.htm").arg(size.bytes));
        DocumentShape shape;
        shape.size = size.bytes;
        if (!writeDocumentFile(shape, path)) {
            shown.failure = held.failure = QStringLiteral("cannot write the page");
            out << shown << held;
            continue;
        }
        shell::OpenDocumentFile(shell::documentTools(app), path);
        document::DocumentWindow* doc = app.ActiveDocument();
        auto* pane = doc ? doc->findChild<preview::PreviewPane*>(QStringLiteral("LivePreview")) : nullptr;
        if (!pane) {
            shown.failure = held.failure = QStringLiteral("no preview pane");
            out << shown << held;
            continue;
        }
        QSignalSpy pageShown(pane, &preview::PreviewPane::pageShown);
        // The first showing of the page is waited out, so that the runs below time a refresh and
        // not the opening.
        if (!pageShown.wait(kLoadTimeoutMs)) {
            shown.failure = held.failure = QStringLiteral("the page did not load");
            out << shown << held;
            closeDocument(doc);
            continue;
        }
        // The file still holds the bytes as generated, and the view gets the size of the pane, so
        // both sides lay out the same page for the same area. If this gives nothing, the loop
        // below does not run and the figures fail.
        const QList<double> loads = fileLoads(path, runs, pane->size());
        ui::TextControl& text = *doc->text();
        QList<double> toPage, holds, idleHolds;
        LoopGaps gaps;
        for (int k = 0; k < runs && !loads.isEmpty(); ++k) {
            caretToEnd(text);
            pageShown.clear();
            QElapsedTimer clock;
            clock.start();
            typeCharacter(text);
            // Started after the keystroke, so the time of the typing itself is in toPage but not
            // in the longest hold.
            gaps.start();
            if (!pageShown.wait(kLoadTimeoutMs))
                break;
            holds << gaps.stop();
            const double seconds = double(clock.nsecsElapsed()) / 1e9;
            toPage << seconds;
            // The same stretch of time with nothing to refresh.
            gaps.start();
            // A longer stretch has more chances of a long gap, so the idle side lasts as long as
            // the refresh did: 0.35 s gives 350 ms.
            idleFor(int(seconds * 1000));
            idleHolds << gaps.stop();
        }
        // A run that timed out left the loop early, so there are fewer samples than runs and no
        // median is taken from the rest.
        if (toPage.size() < runs || loads.isEmpty()) {
            shown.failure = held.failure = QStringLiteral("the pane did not show the change");
        } else {
            shown.median = median(toPage);
            // The pane waits for a pause in the typing before it refreshes, so the pause belongs
            // to the baseline. A pause of 300 ms and a load of 0.2 s would give 0.5 s, of which
            // the ratio of 1.5 allows 0.75 s.
            shown.baseline = shell::kPreviewPauseMs / 1000.0 + median(loads);
            held.median = median(holds);
            // Only the one-frame limit judges the hold; the idle gap is there to compare with,
            // though it must be above 0 for the figure to pass.
            held.baseline = median(idleHolds);
        }
        out << shown << held;
        // Taken once, while the large page is still open in the pane. The figure has no target:
        // the engine's memory stands beside the editor's own for the reader to compare.
        if (size.bytes == 5000000) {
            Figure memory = named(QStringLiteral("preview: engine memory (MB)"), label);
            memory.megabytes = true;
            double engine = 0;
            // Proportional sizes can be added up, since a page shared by several processes is
            // split among them and not counted whole for each.
            for (const qint64 pid : descendants(getpid()))
                engine += pssMegabytes(pid);
            memory.median = engine;
            memory.baseline = pssMegabytes(getpid());
            if (engine <= 0)
                memory.failure = QStringLiteral("no engine processes found");
            out << memory;
        }
        closeDocument(doc);
        QFile::remove(path);
    }
    return out;
}

}  // namespace orr::bench
