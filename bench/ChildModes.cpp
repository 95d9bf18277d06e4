// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChildModes.h"

#include "Actions.h"
#include "Baselines.h"
#include "BenchPlatform.h"
#include "Child.h"
#include "Generator.h"
#include "Screen.h"

#include "document/DocumentWindow.h"
#include "shell/App.h"
#include "shell/AppTools.h"
#include "shell/Startup.h"
#include "shell/FileCommands.h"
#include "shell/FindCommands.h"
#include "shell/MainWindow.h"
#include "shell/Recovery.h"
#include "ui/Settings.h"
#include "ui/TextControl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QMenu>
#include <QMenuBar>
#include <Qsci/qsciscintilla.h>

#include <functional>

namespace orr::bench {

namespace {

// How long the document stays open before the peak is read: the work the
// text control does in the background after the first paint counts.
constexpr int kSettleMs = 1000;

// Builds a line that childValue can parse. Twelve significant digits keep a byte count such as
// 4294967296 whole, where the default of six would give 4.29497e+09.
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
        // An action counts once, plus all that its submenu holds: three actions, one of them
        // opening a submenu of two, make 5. Separators are actions as well and are counted.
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
    // The shape is the text menuShape builds: "3,5" gives two menus with three and five entries.
    // Entries from submenus are laid flat, so the number of actions matches the program's but the
    // nesting does not.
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

// The program's settings file says whether documents are coloured.
void setColouring(const QString& dir, bool on)
{
    ui::WriteSyntaxColouring(QDir(dir).filePath(QStringLiteral("orrint.ini")), on);
}

int memory(const QString& dir, const QString& file, bool coloured)
{
    setColouring(dir, coloured);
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
    setColouring(dir, false);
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
    const double save = secondsOf(
        [&] { saved = shell::SaveDocument(app.platform(), app.stateDir(), *doc, savePath); });
    if (!saved || QFileInfo(savePath).size() != before + 1 + 2)
        return 1;
    const qint64 peak = peakResidentBytes();
    // Past the limit the file is refused with the open failure message.
    platform.lastMessage.clear();
    const bool refused = !shell::OpenDocumentFile(shell::documentTools(app), tooBig) &&
                         platform.lastMessage.startsWith(QStringLiteral("Can't open file: ") + tooBig);
    tellParent(line("open", open));
    tellParent(line("edit", edit));
    tellParent(line("editsmall", editSmall));
    tellParent(line("save", save));
    tellParent(line("peak", static_cast<double>(peak)));
    tellParent(line("refused", refused ? 1 : 0));
    return 0;
}

// A program holding FILE whole, painted and settled; no document when it
// did not open whole or paint.
struct SettledPage {
    BenchPlatform platform;
    shell::App app;
    document::DocumentWindow* doc = nullptr;

    SettledPage(const QString& dir, const QString& file) : app(platform, dir)
    {
        shell::startUp(app, QStringList{file});
        document::DocumentWindow* opened = app.ActiveDocument();
        if (!opened || opened->text()->byteLength() != QFileInfo(file).size())
            return;
        PaintWatch watch(opened->text());
        if (!watch.wait())
            return;
        idleFor(kSettleMs);
        doc = opened;
    }
};

// Replace All as the user gives it: the Replace dialog's fields filled in
// and its button clicked, until the result message is out and the text
// painted. The peak is read with the document open and again after.
int replaceThroughDialog(const QString& dir, const QString& file, const QString& find, const QString& replacement,
                         bool coloured)
{
    setColouring(dir, coloured);
    SettledPage page(dir, file);
    if (!page.doc)
        return 1;
    BenchPlatform& platform = page.platform;
    shell::App& app = page.app;
    document::DocumentWindow* doc = page.doc;
    ui::TextControl& text = *doc->text();
    // Coloured, the whole page first: the colours of the old text then
    // carry over to the new one.
    while (coloured && text.SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED) < text.byteLength())
        QCoreApplication::processEvents();
    const QByteArray findBytes = find.toLatin1();
    const QByteArray replacementBytes = replacement.toLatin1();
    const qint64 peakOpen = peakResidentBytes();
    // Counting the matches takes no memory; the plain pass, which does, runs last.
    qint64 hits = 0;
    for (qint64 at = memmemOffset(text.characterPointer(), text.byteLength(), findBytes); at >= 0;) {
        ++hits;
        const qint64 next = memmemOffset(text.characterPointer() + at + findBytes.size(),
                                         text.byteLength() - at - findBytes.size(), findBytes);
        at = next < 0 ? -1 : at + findBytes.size() + next;
    }
    text.setCaretPosition(0);
    shell::replaceCommand({app.search(), app.platform(), app.mainWindow()}, app.replaceDialog(), doc);
    auto* dialog = app.replaceDialog().data();
    auto* findField = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("Text1")) : nullptr;
    auto* replacementField = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("Text2")) : nullptr;
    auto* replaceAll = dialog ? dialog->findChild<QPushButton*>(QStringLiteral("Command3")) : nullptr;
    if (!findField || !replacementField || !replaceAll)
        return 1;
    findField->setText(find);
    replacementField->setText(replacement);
    platform.lastMessage.clear();
    const double seconds = secondsUntilShown(text, [&] { replaceAll->click(); });
    const qint64 peak = peakResidentBytes();
    const QString report = QStringLiteral("A total of ") + QString::number(hits) +
                           QStringLiteral(" replacements were made");
    if (seconds < 0 || hits == 0 || !platform.lastMessage.contains(report))
        return 1;
    // One Undo takes the whole replacement back.
    const qint64 replacedLength = text.byteLength();
    text.SendScintilla(QsciScintillaBase::SCI_UNDO);
    const bool undone = text.byteLength() == QFileInfo(file).size() &&
                        replaceIntoNewBuffer(text.characterPointer(), text.byteLength(), findBytes,
                                             replacementBytes) == replacedLength;
    const double plain = secondsOf(
        [&] { replaceIntoNewBuffer(text.characterPointer(), text.byteLength(), findBytes, replacementBytes); });
    tellParent(line("seconds", seconds));
    tellParent(line("plain", plain));
    tellParent(line("peakopen", static_cast<double>(peakOpen)));
    tellParent(line("peak", static_cast<double>(peak)));
    tellParent(line("undone", undone ? 1 : 0));
    return 0;
}

// A thousand keystrokes at the end of FILE with the recovery record kept
// as typing goes (each key and the events it leaves): the peak with the
// document open, and after the keys and the last record on disk.
int typingPeak(const QString& dir, const QString& file)
{
    setColouring(dir, false);
    SettledPage page(dir, file);
    if (!page.doc)
        return 1;
    shell::App& app = page.app;
    document::DocumentWindow* doc = page.doc;
    const qint64 peakOpen = peakResidentBytes();
    ui::TextControl& text = *doc->text();
    caretToEnd(text);
    const qint64 before = text.byteLength();
    for (int k = 0; k < 1000; ++k) {
        QTest::keyClick(&text, 'a');
        QCoreApplication::processEvents();
    }
    while (app.recovery().copying())
        QCoreApplication::processEvents();
    app.recovery().flush();
    if (text.byteLength() != before + 1000)
        return 1;
    tellParent(line("peakopen", static_cast<double>(peakOpen)));
    tellParent(line("peak", static_cast<double>(peakResidentBytes())));
    doc->setModified(false);
    return 0;
}

}  // namespace

// Index 0 is the program itself. The prefix alone decides, so an unknown mode also counts as a
// child run and gets its exit status from runChildMode.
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
        return memory(arguments[2], arguments.value(3), false);
    if (mode == QLatin1String("--child-memory-coloured") && arguments.size() == 4)
        return memory(arguments[2], arguments[3], true);
    if (mode == QLatin1String("--child-huge") && arguments.size() == 7)
        return huge(arguments[2], arguments[3], arguments[4], arguments[5], arguments[6]);
    if (mode == QLatin1String("--child-typing-peak") && arguments.size() == 4)
        return typingPeak(arguments[2], arguments[3]);
    if (mode == QLatin1String("--child-write-page") && arguments.size() == 5) {
        DocumentShape shape;
        shape.size = arguments[3].toLongLong() * 1000000;
        shape.repeatedWord = arguments[4].toLatin1();
        return writeDocumentFile(shape, arguments[2]) ? 0 : 1;
    }
    if (mode == QLatin1String("--child-replace") && (arguments.size() == 6 || arguments.size() == 7))
        return replaceThroughDialog(arguments[2], arguments[3], arguments[4], arguments[5],
                                    arguments.value(6) == QLatin1String("coloured"));
    return 2;
}

}  // namespace orr::bench
