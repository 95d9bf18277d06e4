// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditTagFigures.h"

#include "Actions.h"
#include "ProgramFigures.h"

#include "document/DocumentWindow.h"
#include "shell/App.h"
#include "shell/CommandTable.h"
#include "shell/DialogRegistry.h"
#include "shell/EditTagCommand.h"
#include "makers/TableText.h"
#include "ui/TextControl.h"

namespace orr::bench {

namespace {

constexpr int kTableRows = 1000;
constexpr int kTableColumns = 4;

QByteArray tableOfRows()
{
    toolbox::TableCells cells(kTableRows, kTableColumns);
    for (int row = 1; row <= kTableRows; ++row)
        for (int column = 1; column <= kTableColumns; ++column)
            cells.setText({row, column}, QStringLiteral("<TD> row %1 cell %2</TD>").arg(row).arg(column));
    toolbox::TableAttributes attributes;
    attributes.border = true;
    attributes.caption = QStringLiteral("Figures");
    return QByteArray("\r\n") + toolbox::tableText(attributes, cells).toUtf8();
}

Figure editFigure(const char* name, const SizeFiles& files)
{
    Figure f;
    f.name = QString::fromLatin1(name);
    f.sizeMb = QString::number(files.megabytes);
    f.limitSeconds = kFrameSeconds;
    return f;
}

}  // namespace

QList<Figure> editTagFigures(shell::App& app, const SizeFiles& files, int runs)
{
    Figure find = editFigure("tag at caret, 1,000-row table", files);
    Figure open = editFigure("Edit Tag, 1,000-row table", files);
    document::DocumentWindow* opened = nullptr;
    openAndShow(app, files.plain, opened);
    if (!opened) {
        find.failure = open.failure = QStringLiteral("the page did not open");
        return {find, open};
    }
    ui::TextControl& text = *opened->text();
    const qint64 tableStart = text.byteLength() + 2;
    const QByteArray table = tableOfRows();
    text.replaceRange(text.byteLength(), text.byteLength(), table);
    text.setCaretPosition(tableStart + 3);  // inside "<TABLE ...>"
    QList<double> found, edited, empty;
    for (int k = 0; k < runs; ++k) {
        bool located = false;
        found << secondsOf([&] { located = shell::editTargetAtCaret(text).has_value(); });
        if (!located) {
            closeDocument(opened);
            find.failure = open.failure = QStringLiteral("no dialog edits the table");
            return {find, open};
        }
        // The bench's platform closes every modal dialog as it opens.
        edited << secondsOf([&] { shell::runCommand(app, QStringLiteral("EditTag"), opened); });
        empty << secondsOf([&] { shell::openDialog(app, QStringLiteral("TABLE")); });
    }
    closeDocument(opened);
    find.median = median(found);
    open.median = median(edited);
    find.baseline = open.baseline = median(empty);
    return {find, open};
}

}  // namespace orr::bench
