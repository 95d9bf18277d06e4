// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/EditTagCommand.h"

#include "document/DocumentWindow.h"
#include "document/TagReader.h"
#include "shell/DialogRegistry.h"
#include "entities/EntityConversion.h"
#include "ui/Encoding.h"
#include "ui/TextControl.h"

#include <QCoreApplication>
#include <QAction>
#include <QTimer>

#include <algorithm>

namespace orr::shell {

namespace {

// How long the caret rests before the item's state is worked out.
constexpr int kCaretRestMs = 150;

const char* const kEditTagAction = "mnuEditTag";

QString statusFor(const std::optional<EditTarget>& target)
{
    if (!target)
        return QCoreApplication::translate("EditTag", "No dialog edits the tag at the caret");
    // The table row knows only the dialog's form name; the caption comes from the registry. A form
    // the registry does not know gives an empty caption instead of a null access.
    const DialogRow* dialog = findDialog(QString::fromLatin1(target->row->form));
    return QCoreApplication::translate("EditTag", "Opens the tag at the caret in the \"%1\" dialog")
        .arg(dialog ? QCoreApplication::translate("Dialogs", qPrintable(dialog->caption)) : QString());
}

// The converted text stays selected, ready to be turned back.
void replaceKeepingSelected(ui::TextControl& text, const QByteArray& bytes)
{
    // Read before the replacement, which moves the selection. The new end follows from the new
    // byte count, not the old: three bytes at 10 replaced by eight leave 10 to 18 selected.
    const qint64 start = text.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
    text.replaceSelection(bytes);
    text.selectRange(start, start + bytes.size());
}

}  // namespace

std::optional<EditTarget> editTargetAtCaret(const ui::TextControl& text)
{
    const qint64 caret = text.caretPosition();
    const qint64 length = text.byteLength();
    // The stretch reaches equally far to both sides of the caret and is cut short at the
    // document's ends, so the cost of a lookup does not grow with the document.
    const qint64 from = std::max<qint64>(0, caret - document::kTagScanBound);
    const qint64 to = std::min(length, caret + document::kTagScanBound);
    // One byte more than the stretch is reserved for the copy and cut off again afterwards: from
    // 100 to 350 reserves 251 bytes and keeps 250. The scan then sees document bytes only.
    QByteArray copy(to - from + 1, Qt::Uninitialized);
    text.copyBytes(from, to, copy.data());
    copy.truncate(to - from);
    // The stretch's start goes along so that places found in the copy can be turned back into
    // places in the document.
    return editTargetAt(copy, from, caret, [&text](const QByteArray& bytes) { return text.decodeText(bytes); });
}

void editTagCommand(App& app, document::DocumentWindow& doc)
{
    // Worked out anew and not taken from the menu item, whose state can lag behind the caret by
    // the rest interval. The target may therefore be missing even though the item was enabled.
    const std::optional<EditTarget> target = editTargetAtCaret(*doc.text());
    if (!target)
        return;
    openDialogOn(app, QString::fromLatin1(target->row->form), target->element);
}

void watchEditTag(document::DocumentWindow& doc)
{
    QAction* item = doc.action(QString::fromLatin1(kEditTagAction));
    if (!item)
        return;
    // Owned by the window, so the timer and its pending update go away with it.
    auto* rest = new QTimer(&doc);
    rest->setObjectName(QStringLiteral("EditTagRest"));
    // Starting a running timer begins its interval again, so a burst of moves and edits costs one
    // update: events at 0, 100 and 200 ms lead to a single scan at about 350 ms.
    rest->setSingleShot(true);
    rest->setInterval(kCaretRestMs);
    const auto update = [item, text = doc.text()] {
        const std::optional<EditTarget> target = editTargetAtCaret(*text);
        item->setEnabled(target.has_value());
        item->setStatusTip(statusFor(target));
    };
    // The item is the connection's context object, so the update is no longer called once the item
    // is destroyed.
    QObject::connect(rest, &QTimer::timeout, item, update);
    QObject::connect(&doc, &document::DocumentWindow::caretMoved, rest, qOverload<>(&QTimer::start));
    QObject::connect(&doc, &document::DocumentWindow::textEdited, rest, qOverload<>(&QTimer::start));
    // Disabled until the first rest is over; the start below then decides for the caret's initial
    // place without waiting for a move.
    item->setEnabled(false);
    item->setStatusTip(statusFor(std::nullopt));
    rest->start();
}

void selectionToEntitiesCommand(document::DocumentWindow& doc)
{
    ui::TextControl& text = *doc.text();
    if (!text.hasSelection())
        return;
    const QString converted = toolbox::charactersToEntities(text.decodeText(text.selectedBytes()));
    replaceKeepingSelected(text, text.encodeText(converted));
}

void entitiesToCharactersCommand(document::DocumentWindow& doc)
{
    ui::TextControl& text = *doc.text();
    if (!text.hasSelection())
        return;
    const ui::TextEncoding encoding = text.encoding();
    // The callback tells which characters may take the place of their entity. In a Windows-1252
    // document a Greek alpha is turned down, since that encoding has no byte for it; in other
    // encodings each character is accepted.
    const QString converted = toolbox::entitiesToCharacters(
        text.decodeText(text.selectedBytes()), [encoding](char32_t c) {
            return encoding != ui::TextEncoding::Windows1252 || ui::fitsWindows1252(QString::fromUcs4(&c, 1));
        });
    replaceKeepingSelected(text, text.encodeText(converted));
}

}  // namespace orr::shell
