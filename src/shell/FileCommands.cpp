// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FileCommands.h"

#include "document/DiskStamp.h"
#include "document/DocumentTable.h"
#include "document/DocumentWindow.h"
#include "shell/AppState.h"
#include "shell/DocumentTools.h"
#include "ui/FileFilter.h"
#include "ui/FileIo.h"
#include "ui/Platform.h"
#include "ui/Settings.h"
#include "ui/PathName.h"
#include "shell/MainWindow.h"
#include "shell/OutsideChanges.h"
#include "shell/RecentFiles.h"
#include "ui/TextControl.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiSubWindow>

#include <optional>

namespace orr::shell {

namespace {

const QString kTitle = QStringLiteral("Orrinta");

// Shows the wait cursor for as long as the object lives, early returns included. Qt stacks
// override cursors, so each set needs exactly one restore; a copy would restore twice, hence no
// copying.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Before a file has been chosen there is no folder to go back to, and the current directory is
// used.
QString dialogStartDir(const ShellState& shell)
{
    if (shell.LastDialogFile.isEmpty())
        return QDir::currentPath();
    return QFileInfo(shell.LastDialogFile).absolutePath();
}

QString filesFilter()
{
    return ui::translatedFilterList(
        "FileCommands",
        QT_TRANSLATE_NOOP("FileCommands", "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm)|*.htm"));
}

// The file dialogs of the file commands start in the last chosen file's folder
// with the HTML filter preselected.
std::optional<QString> askFile(ui::Platform& platform, const ShellState& shell, ui::FileDialogRequest::Kind kind,
                               const QString& title, const QString& filter)
{
    ui::FileDialogRequest request;
    request.kind = kind;
    request.title = title;
    request.filter = filter;
    // Counted from 1: the third entry of filesFilter() is the HTML one. Entries put in front of it
    // would change what is preselected; the template entry that OpenCommand adds goes at the end
    // and leaves it alone.
    request.filterIndex = 3;
    request.initialDir = dialogStartDir(shell);
    return platform.fileDialog(request);
}

QString cannotOpenMessage(const QString& path)
{
    return QCoreApplication::translate("FileCommands", "Can't open file: %1").arg(ui::displayPath(path));
}

QString tooLargeMessage(const QString& path)
{
    // Bytes to whole megabytes: 67108864 shifted right by 20 gives 64.
    return cannotOpenMessage(path) +
           QCoreApplication::translate("FileCommands",
                                       "\n\nThe file is too large: a document can hold %1 MB at most.")
               .arg(ui::kMaxDocumentBytes >> 20);
}

void applyConfiguredFont(const MainWindow& main)
{
    if (document::DocumentWindow* doc = main.activeDocument())
        doc->applyEditorFont();
}

// Does nothing when no document is active, as after a failed open with no other window.
void focusActiveText(const MainWindow& main)
{
    if (document::DocumentWindow* doc = main.activeDocument())
        doc->text()->giveFocus();
}

}  // namespace

void OpenCommand(const DocumentTools& tools, ShellState& shell, const RecentFileTools& recent)
{
    const auto chosen = askFile(
        tools.platform, shell, ui::FileDialogRequest::Kind::Open,
        QCoreApplication::translate("FileCommands", "Open"),
        filesFilter() + QLatin1Char('|') +
            ui::translatedFilterList("FileCommands",
                                     QT_TRANSLATE_NOOP("FileCommands", "Orrinta Template (*.ort)|*.ort")));
    // Cancelled: the remembered folder and the recent files stay as they were.
    if (!chosen) {
        applyConfiguredFont(tools.main);
        return;
    }
    // Remembered before the file is opened, so the next dialog starts in this folder even if
    // opening fails. The recent files take the name only after success.
    shell.LastDialogFile = *chosen;
    if (OpenDocumentFile(tools, *chosen))
        NoteRecentFile(recent, *chosen);
    focusActiveText(tools.main);
}

bool OpenDocumentFile(const DocumentTools& tools, const QString& named)
{
    // The file dialog, a drop or the settings file may have lost bytes of the
    // name that were not UTF-8.
    const QString path = ui::existingPath(named);
    // Straight into the editor's document, checked for UTF-8 on the way: the
    // file is held in memory once.
    std::optional<ui::TextLoad> load;
    // The load stays empty until the reader reports the file's size, so it may be used only after
    // the result has been checked below.
    ui::ReadResult read;
    // Taken before reading: a change made meanwhile is then noticed later.
    const document::DiskStamp stamp = document::readDiskStamp(path);
    {
        // The block ends before the messages, so the wait cursor is gone by the time one of them
        // is shown.
        BusyCursor busy;
        // The first callback gets the size and sets up the load for it; the second hands over
        // piece after piece, its result telling the reader whether the piece was taken.
        read = ui::readFileInPieces(
            path, [&load, &tools](qint64 size) { load.emplace(size, nullptr, tools.settings.SyntaxColouring); },
            [&load](const char* data, qint64 size) { return load->add(data, size); });
    }
    // Only a file read whole opens: an empty window named after the file
    // would wipe it at the next Save.
    if (read == ui::ReadResult::TooLarge) {
        tools.platform.message(tooLargeMessage(path), kTitle, ui::Buttons::Ok, ui::Icon::Exclamation);
        return false;
    }
    if (read != ui::ReadResult::Read) {
        tools.platform.message(cannotOpenMessage(path), kTitle, ui::Buttons::Ok);
        return false;
    }
    // The table and the main window are touched only from here on, so a failed read leaves both
    // unchanged. As with a blank document, the question must come before the window is created.
    if (!tools.documents.AnyDocumentOpen())
        tools.main.EnableDocumentButtons();
    BusyCursor busy;
    const int n = tools.documents.FindFreeEntry();
    document::DocumentWindow* doc = tools.main.createDocumentWindow(n);
    const bool isTemplate = path.right(3).compare(QLatin1String("ORT"), Qt::CaseInsensitive) == 0;
    // The configured font before the text: a font set afterwards lays the
    // text out again, and a line of many megabytes takes a second.
    doc->applyEditorFont();
    // A template opens unnamed, so Save asks for a new name.
    doc->takeLoadedText(*load, isTemplate ? QString() : path);
    // The stamp taken before reading fills both places, so the window starts out level with its
    // file. A template's window is not tied to the file it came from and gets no stamp.
    if (!isTemplate)
        doc->fileOnDisk() = {stamp, stamp};
    return true;
}

QString AskSaveFileName(ui::Platform& platform, ShellState& shell)
{
    const auto chosen = askFile(platform, shell, ui::FileDialogRequest::Kind::Save,
                                QCoreApplication::translate("FileCommands", "Save As"), filesFilter());
    // An empty name stands for a cancelled dialog; callers must test for it before they save.
    if (!chosen)
        return QString();
    shell.LastDialogFile = *chosen;
    return *chosen;
}

bool SaveDocument(ui::Platform& platform, const QString& stateDir, document::DocumentWindow& window,
                  const QString& path)
{
    // Asked before anything is written. On a refusal the file and the remembered stamp stay
    // untouched and the user is back in the text.
    if (!mayOverwrite(platform, window, path)) {
        window.text()->giveFocus();
        return false;
    }
    // saveTo is handed this directory, so it is created first, missing parents included. One that
    // exists already is left as it is.
    QDir().mkpath(stateDir);
    if (!window.saveTo(path, stateDir))
        return false;
    // Renewed only after a successful write, since the write itself changes the file; the old
    // stamp would make this save look like a change from outside.
    rememberDiskStamp(window, path);
    return true;
}

void SaveCommand(ui::Platform& platform, ShellState& shell, const QString& stateDir,
                 document::DocumentWindow& window)
{
    // Only an unnamed document asks for a name. Cancelling gives an empty one, and nothing is
    // saved.
    const QString name = window.isUnnamed() ? AskSaveFileName(platform, shell) : window.path();
    if (!name.isEmpty())
        SaveDocument(platform, stateDir, window, name);
}

void SaveAsCommand(ui::Platform& platform, ShellState& shell, const QString& stateDir, const RecentFileTools& recent,
                   document::DocumentWindow& window)
{
    const QString name = AskSaveFileName(platform, shell);
    if (name.isEmpty())
        return;
    // The name goes among the recent files only once the file has really been written, not when
    // the overwrite was refused or the save failed.
    if (SaveDocument(platform, stateDir, window, name))
        NoteRecentFile(recent, name);
}

void InsertFileCommand(ui::Platform& platform, const ShellState& shell, document::DocumentWindow& window)
{
    document::DocumentWindow* doc = &window;
    const auto chosen = askFile(platform, shell, ui::FileDialogRequest::Kind::Open,
                                QCoreApplication::translate("FileCommands", "Insert File..."), filesFilter());
    if (!chosen) {
        doc->text()->giveFocus();
        return;
    }
    QByteArray bytes;
    const ui::ReadResult read = ui::readWholeFile(*chosen, bytes);
    // Told apart from the other failures to give a message that names the file. Each failing
    // branch returns the focus to the text and leaves the document unchanged.
    if (read == ui::ReadResult::NotOrdinary) {
        platform.message(cannotOpenMessage(*chosen), kTitle, ui::Buttons::Ok);
        doc->text()->giveFocus();
        return;
    }
    // A file that is small enough alone can still be too much together with the text already
    // there. The selection about to be replaced counts in full: with a limit of 100, a document of
    // 80 takes at most 20 more.
    if (read == ui::ReadResult::TooLarge || doc->text()->byteLength() + bytes.size() > ui::kMaxDocumentBytes) {
        platform.message(tooLargeMessage(*chosen), kTitle, ui::Buttons::Ok, ui::Icon::Exclamation);
        doc->text()->giveFocus();
        return;
    }
    if (read != ui::ReadResult::Read) {
        platform.message(QCoreApplication::translate("FileCommands",
                                                     "Error encountered while trying to open file.  File could be "
                                                     "too large or not a text file."),
                         QCoreApplication::translate("FileCommands", "Open Error"), ui::Buttons::Ok,
                         ui::Icon::Exclamation);
        doc->text()->giveFocus();
        return;
    }
    // Reached only with the file read whole and the total within the limit, so no partly read file
    // ends up in the document.
    doc->text()->replaceSelection(bytes);
}

}  // namespace orr::shell
