// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditTagFigures.h"

#include "Actions.h"
#include "ProgramFigures.h"

#include "document/DocumentWindow.h"
#include "shell/App.h"
#include "shell/CommandTable.h"
#include "shell/DialogRegistry.h"
#include "shell/EditTagCommand.h"
#include "makers/ListText.h"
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

constexpr int kListEntries = 1000;

// The last entry's DT is the farthest from the list's start tag, which the
// entry's lookup finds going back over every entry before it.
QByteArray descriptiveListOfEntries()
{
    std::vector<toolbox::DescriptiveEntry> entries;
    for (int k = 1; k <= kListEntries; ++k)
        entries.push_back({QStringLiteral("Topic %1").arg(k), QStringLiteral("The text of entry %1").arg(k)});
    return QByteArray("\r\n") + toolbox::descriptiveList(entries).toUtf8();
}

Figure editFigure(const QString& name, const SizeFiles& files)
{
    Figure f;
    f.name = name;
    f.sizeMb = QString::number(files.megabytes);
    f.limitSeconds = kFrameSeconds;
    return f;
}

// With `markup` at the end of the page and the caret `caret` bytes into it:
// finding what a dialog edits there, and "Edit Tag..." opening `form`
// filled in, each beside opening `form` empty.
QList<Figure> editTagOn(shell::App& app, const SizeFiles& files, int runs, const QString& what,
                        const QByteArray& markup, qint64 caret, const QString& form)
{
    Figure find = editFigure(QStringLiteral("tag at caret, ") + what, files);
    Figure open = editFigure(QStringLiteral("Edit Tag, ") + what, files);
    document::DocumentWindow* opened = nullptr;
    openAndShow(app, files.plain, opened);
    if (!opened) {
        find.failure = open.failure = QStringLiteral("the page did not open");
        return {find, open};
    }
    ui::TextControl& text = *opened->text();
    const qint64 markupStart = text.byteLength();
    text.replaceRange(text.byteLength(), text.byteLength(), markup);
    text.setCaretPosition(markupStart + caret);
    QList<double> found, edited, empty;
    for (int k = 0; k < runs; ++k) {
        bool located = false;
        found << secondsOf([&] { located = shell::editTargetAtCaret(text).has_value(); });
        if (!located) {
            closeDocument(opened);
            find.failure = open.failure = QStringLiteral("no dialog edits the ") + what;
            return {find, open};
        }
        // The bench's platform closes every modal dialog as it opens.
        edited << secondsOf([&] { shell::runCommand(app, QStringLiteral("EditTag"), opened); });
        empty << secondsOf([&] { shell::openDialog(app, form); });
    }
    closeDocument(opened);
    find.median = median(found);
    open.median = median(edited);
    find.baseline = open.baseline = median(empty);
    return {find, open};
}

}  // namespace

QList<Figure> editTagFigures(shell::App& app, const SizeFiles& files, int runs)
{
    // The caret inside "<TABLE ...>", after the line break before it.
    QList<Figure> figures = editTagOn(app, files, runs, QStringLiteral("1,000-row table"), tableOfRows(), 5,
                                      QStringLiteral("TABLE"));
    const QByteArray list = descriptiveListOfEntries();
    figures += editTagOn(app, files, runs, QStringLiteral("1,000-entry DL"), list, list.lastIndexOf("<DT>") + 1,
                         QStringLiteral("DESCRIPT"));
    return figures;
}

}  // namespace orr::bench
