// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableFigures.h"

#include "Actions.h"
#include "BenchPlatform.h"
#include "Screen.h"

#include "document/Insertion.h"
#include "tags/DialogContext.h"
#include "makers/TableDialog.h"
#include "makers/TableGridModel.h"
#include "ui/TextControl.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <memory>

namespace orr::bench {

namespace {

// Times the grid dialog at two sizes and reports each large figure beside a small or plain
// baseline, so that the ratio shows how cost grows with the grid. One TableBench serves the whole
// run: openGrid builds dialogs from it, typeInCell and moveBetweenCells reuse the last pair
// opened, and the large dialog then writes the filled table into the shared text control. The
// steps depend on each other in that order.
constexpr int kLargest = toolbox::kMaxTableCount;
constexpr int kSmall = 10;

// What a table dialog is handed, without the rest of the program.
struct TableBench {
    BenchPlatform platform;
    ui::TextControl text;
    tags::TagState state;
    tags::DialogSettings settings;
    tags::DialogContext context() { return {platform, text, state, settings, nullptr}; }
};

// Leaves median and baseline for tableFigures to fill in once its runs are done. The size column
// gets a dash, as these figures do not depend on a document's size.
Figure figure(const char* name, double target)
{
    Figure f;
    f.name = QString::fromLatin1(name);
    f.sizeMb = QStringLiteral("-");
    f.targetRatio = target;
    return f;
}

QTableView* gridOf(toolbox::TableDialog& dialog)
{
    return dialog.findChild<QTableView*>(QStringLiteral("Grid1"));
}

// Creates the grid dialog of that size and shows it; the seconds until its
// grid has painted, or -1.
double openGrid(TableBench& bench, int count, std::unique_ptr<toolbox::TableDialog>& dialog)
{
    bench.state.TableRows = count;
    bench.state.TableCols = count;
    return secondsOf([&] {
        dialog = std::make_unique<toolbox::TableDialog>(bench.context());
        // The watch has to exist before show(), or a paint could come and go uncounted. On a
        // timeout the dialog is dropped, and tableFigures recognises the failure by the null
        // pointer.
        PaintWatch watch(gridOf(*dialog)->viewport());
        dialog->show();
        if (!watch.wait())
            dialog.reset();
    });
}

// One character typed into the content box of a middle cell, until the grid
// shows it.
bool typeInCell(toolbox::TableDialog& dialog, int count, int runs, QList<double>& seconds)
{
    // Cells count from 1, so this is cell 6 of 10 or cell 500 of 999, with neighbours on every
    // side for the arrow keys that follow.
    dialog.setCurrentCell({count / 2 + 1, count / 2 + 1});
    // The repaint caused by changing cells is done here, so that it does not count towards the
    // first keystroke.
    processPendingEvents();
    auto* content = dialog.findChild<QLineEdit*>(QStringLiteral("Text7"));
    QTableView* grid = gridOf(dialog);
    for (int k = 0; k < runs; ++k) {
        PaintWatch watch(grid->viewport());
        seconds << secondsOf([&] {
            QTest::keyClick(content, Qt::Key_X);
            watch.wait();
        });
    }
    // Each run types one character into a cell that starts empty, so five runs must leave five
    // characters.
    return dialog.grid().cellText(dialog.currentCell()).size() == runs;
}

// The arrow keys on the grid, down and up by turns, until the content box
// shows the new cell.
bool moveBetweenCells(toolbox::TableDialog& dialog, int runs, QList<double>& seconds)
{
    QTableView* grid = gridOf(dialog);
    auto* content = dialog.findChild<QLineEdit*>(QStringLiteral("Text7"));
    for (int k = 0; k < runs; ++k) {
        const toolbox::CellPosition before = dialog.currentCell();
        PaintWatch watch(grid->viewport());
        seconds << secondsOf([&] {
            // Even rounds go down and odd ones up, so from row 500 the cell alternates between 501
            // and 500 and never reaches an edge however many runs there are.
            QTest::keyClick(grid, k % 2 ? Qt::Key_Up : Qt::Key_Down);
            watch.wait();
        });
        if (dialog.currentCell() == before || content->text() != dialog.grid().cellText(dialog.currentCell()))
            return false;
    }
    return true;
}

}  // namespace

QList<Figure> tableFigures(int runs)
{
    Figure open = figure("table grid 999x999", 2);
    open.limitSeconds = 1;
    Figure typing = figure("table cell keystroke", 1.5);
    Figure moving = figure("table cell move", 1.5);
    Figure writing = figure("table write, 1M cells", 3);
    QList<double> openMeasured, openBase, typeMeasured, typeBase, moveMeasured, moveBase;
    // The later figures use the dialogs opened for the first one, so a failure at one step marks
    // all four.
    auto failedAll = [&](const QString& why) {
        for (Figure* f : {&open, &typing, &moving, &writing})
            f->failure = why;
        return QList<Figure>{open, typing, moving, writing};
    };

    TableBench bench;
    std::unique_ptr<toolbox::TableDialog> small, large;
    for (int k = 0; k < runs; ++k) {
        openBase << openGrid(bench, kSmall, small);
        openMeasured << openGrid(bench, kLargest, large);
        if (!small || !large)
            return failedAll(QStringLiteral("the grid did not show"));
        // Closing the pair between rounds keeps the old dialogs' destruction out of the next
        // timing. The last pair stays open for the typing and moving steps.
        if (k + 1 < runs) {
            small.reset();
            large.reset();
            processPendingEvents();
        }
    }
    if (!typeInCell(*small, kSmall, runs, typeBase) || !typeInCell(*large, kLargest, runs, typeMeasured))
        return failedAll(QStringLiteral("the typed keys did not reach the cell"));
    if (!moveBetweenCells(*small, runs, moveBase) || !moveBetweenCells(*large, runs, moveMeasured))
        return failedAll(QStringLiteral("the current cell did not move"));
    small.reset();
    open.median = median(openMeasured);
    open.baseline = median(openBase);
    typing.median = median(typeMeasured);
    typing.baseline = median(typeBase);
    moving.median = median(moveMeasured);
    moving.baseline = median(moveBase);

    // Every cell filled, the worst case for the writer.
    for (int row = 1; row <= kLargest; ++row)
        for (int column = 1; column <= kLargest; ++column)
            large->grid().setCellText({row, column}, QStringLiteral("<TD> x</TD>"));
    auto* insert = large->findChild<QPushButton*>(QStringLiteral("Command1"));
    QList<double> writeMeasured, writeBase;
    QByteArray written;
    for (int k = 0; k < runs; ++k) {
        bench.text.setAllBytes(QByteArray());
        large->show();
        writeMeasured << secondsOf([&] { insert->click(); });
        written = bench.text.allBytes();
        // The grid has 998,001 cells, so anything under 19,960,020 bytes counts as a failed write.
        if (written.size() < qint64(kLargest) * kLargest * 20)
            return failedAll(QStringLiteral("the table was not written"));
        bench.text.setAllBytes(QByteArray());
        // The baseline inserts the very bytes the dialog wrote, so the ratio shows what building
        // the table costs beyond inserting its text.
        writeBase << secondsOf([&] { document::InsertTextAtSelection(bench.text, written); });
        if (bench.text.byteLength() != written.size())
            return failedAll(QStringLiteral("the baseline text was not inserted"));
    }
    writing.median = median(writeMeasured);
    writing.baseline = median(writeBase);
    return {open, typing, moving, writing};
}

}  // namespace orr::bench
