// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChildModes.h"

#include "Actions.h"
#include "BenchPlatform.h"
#include "Child.h"
#include "Screen.h"

#include "document/DocumentWindow.h"
#include "shell/App.h"
#include "shell/Startup.h"
#include "shell/FileCommands.h"
#include "shell/MainWindow.h"
#include "ui/TextControl.h"

#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <Qsci/qsciscintilla.h>

#include <functional>

namespace orr::bench {

namespace {

// How long the document stays open before the peak is read: the work the
// text control does in the background after the first paint counts.
constexpr int kSettleMs = 1000;

QByteArray line(const char* key, double value)
{
    return QByteArray(key) + ' ' + QByteArray::number(value, 'g', 12);
}

int startupProgram(const QString& dir)
{
    BenchPlatform platform;
    shell::App app(platform, dir);
    shell::startUp(app);
    PaintWatch watch(&app.mainWindow());
    if (!watch.wait())
        return 1;
    tellParent("shown");
    return 0;
}

// The menu bar as the program shows it at start: per top-level menu, the
// number of its entries (those of its submenus included), comma-separated.
QByteArray menuShape(QMenuBar* bar)
{
    const std::function<int(QMenu*)> entries = [&entries](QMenu* menu) {
        int n = 0;
        for (QAction* action : menu->actions())
            n += 1 + (action->menu() ? entries(action->menu()) : 0);
        return n;
    };
    QList<QByteArray> counts;
    for (QAction* action : bar->actions()) {
        if (action->menu() && action->isVisible())
            counts << QByteArray::number(entries(action->menu()));
    }
    return counts.join(',');
}

int menuShapeOfProgram(const QString& dir)
{
    BenchPlatform platform;
    shell::App app(platform, dir);
    shell::startUp(app);
    PaintWatch watch(&app.mainWindow());
    if (!watch.wait())
        return 1;
    tellParent("shape");
    tellParent(menuShape(app.mainWindow().menuBar()));
    return 0;
}

// The fair baseline for the program's start: a main window holding the same
// text control and a menu bar of the program's shape, without the program.
int startupBare(const QString& shape)
{
    QMainWindow window;
    window.setCentralWidget(new QsciScintilla);
    int number = 0;
    for (const QString& count : shape.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&Menu %1").arg(++number));
        for (int k = 0; k < count.toInt(); ++k)
            menu->addAction(QStringLiteral("Entry %1").arg(k));
    }
    window.show();
    PaintWatch watch(&window);
    if (!watch.wait())
        return 1;
    tellParent("shown");
    return 0;
}

int memory(const QString& dir, const QString& file)
{
    BenchPlatform platform;
    shell::App app(platform, dir);
    shell::startUp(app, file.isEmpty() ? QStringList() : QStringList{file});
    document::DocumentWindow* doc = app.ActiveDocument();
    if (!doc || (!file.isEmpty() && doc->text()->byteLength() != QFileInfo(file).size()))
        return 1;
    PaintWatch watch(doc->text());
    if (!watch.wait())
        return 1;
    idleFor(kSettleMs);
    tellParent(line("peak", static_cast<double>(peakResidentBytes())));
    return 0;
}

int huge(const QString& dir, const QString& file, const QString& small, const QString& savePath,
         const QString& tooBig)
{
    BenchPlatform platform;
    shell::App app(platform, dir);
    shell::startUp(app);
    // The keystroke's baseline: the same at the end of a small document.
    double editSmall = -1;
    {
        document::DocumentWindow* doc = nullptr;
        if (openAndShow(app, small, doc) < 0)
            return 1;
        caretToEnd(*doc->text());
        editSmall = typeCharacter(*doc->text());
        closeDocument(doc);
    }
    document::DocumentWindow* doc = nullptr;
    const double open = openAndShow(app, file, doc);
    if (!doc || doc->text()->byteLength() != QFileInfo(file).size())
        return 1;
    ui::TextControl& text = *doc->text();
    caretToEnd(text);
    const qint64 before = text.byteLength();
    const double edit = typeCharacter(text);
    if (edit < 0 || text.byteLength() != before + 1)
        return 1;
    bool saved = false;
    const double save = secondsOf([&] { saved = shell::SaveDocument(app, *doc, savePath); });
    if (!saved || QFileInfo(savePath).size() != before + 1 + 2)
        return 1;
    const qint64 peak = peakResidentBytes();
    // Past the limit the file is refused with the open failure message.
    platform.lastMessage.clear();
    const bool refused = !shell::OpenDocumentFile(app, tooBig)
        && platform.lastMessage.startsWith(QStringLiteral("Can't open file: ") + tooBig);
    tellParent(line("open", open));
    tellParent(line("edit", edit));
    tellParent(line("editsmall", editSmall));
    tellParent(line("save", save));
    tellParent(line("peak", static_cast<double>(peak)));
    tellParent(line("refused", refused ? 1 : 0));
    return 0;
}

}  // namespace

bool isChildMode(const QStringList& arguments)
{
    return arguments.size() > 1 && arguments[1].startsWith(QLatin1String("--child-"));
}

int runChildMode(const QStringList& arguments)
{
    const QString mode = arguments.value(1);
    if (mode == QLatin1String("--child-startup") && arguments.size() == 3)
        return startupProgram(arguments[2]);
    if (mode == QLatin1String("--child-bare") && arguments.size() == 3)
        return startupBare(arguments[2]);
    if (mode == QLatin1String("--child-menu-shape") && arguments.size() == 3)
        return menuShapeOfProgram(arguments[2]);
    if (mode == QLatin1String("--child-memory") && (arguments.size() == 3 || arguments.size() == 4))
        return memory(arguments[2], arguments.value(3));
    if (mode == QLatin1String("--child-huge") && arguments.size() == 7)
        return huge(arguments[2], arguments[3], arguments[4], arguments[5], arguments[6]);
    return 2;
}

}  // namespace orr::bench
