// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtPlatform.h"

#include "ui/FileFilter.h"
#include "ui/HelpTopics.h"
#include "ui/HelpWindow.h"
#include "ui/NameOnlyIconProvider.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

namespace orr::ui {

namespace {

// Places a long word (a path, a name of 255 bytes) may wrap at, so that a
// message naming it stays as wide as its box: after each slash, and within
// a run of letters every so many of them. Invisible zero-width spaces.
QString wrappable(const QString& text)
{
    constexpr int kLongestRun = 40;
    constexpr QChar kMayBreak(0x200B);
    QString out;
    out.reserve(text.size() + text.size() / 16);
    int run = 0;
    for (const QChar c : text) {
        if (run >= kLongestRun && !c.isSpace() && !c.isLowSurrogate()) {
            out += kMayBreak;
            run = 0;
        }
        out += c;
        run = c.isSpace() ? 0 : run + 1;
        if (c == u'/') {
            out += kMayBreak;
            run = 0;
        }
    }
    return out;
}

}  // namespace

// Carries the program's requests to the desktop through Qt: dialogs run modally over the active
// window, and a cancelled choice comes back as an empty optional. Between calls the object keeps
// just the help topics and the help window. The topics have to be handed over before help is asked
// for, because the page is looked up in them at that moment.
QtPlatform::QtPlatform() = default;
// Defined here, where HelpWindow is a complete type; the header only declares it, and the
// unique_ptr cannot delete an incomplete type.
QtPlatform::~QtPlatform() = default;

Answer QtPlatform::message(const QString& text, const QString& title, Buttons buttons, Icon icon)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    // Messages quote tags and file names such as "x<b>y.htm": never markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(wrappable(text));
    switch (icon) {
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case Buttons::RecoverDiscard:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("QtPlatform", "&Recover"));
        box.button(QMessageBox::No)->setText(QCoreApplication::translate("QtPlatform", "&Discard"));
        break;
    }
    const int result = box.exec();
    switch (result) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    default:
        return buttons == Buttons::YesNo || buttons == Buttons::RecoverDiscard ? Answer::No
               : buttons == Buttons::Ok                                        ? Answer::Ok
                                                                               : Answer::Cancel;
    }
}

std::optional<QString> QtPlatform::fileDialog(const FileDialogRequest& request)
{
    // Listing a folder never reads the files in it: the icons come from the
    // names alone, set before the dialog is given a folder to list.
    NameOnlyIconProvider icons;
    QFileDialog dialog(QApplication::activeWindow(), request.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&icons);
    dialog.setDirectory(request.initialDir);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(request.kind == FileDialogRequest::Kind::Save ? QFileDialog::AcceptSave
                                                                       : QFileDialog::AcceptOpen);
    // A typed name of a missing file reaches the command, which reports it.
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = toQtNameFilters(request.filter);
    dialog.setNameFilters(filters);
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[request.filterIndex - 1]);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
}

std::optional<QColor> QtPlatform::colourDialog(const QColor& initial)
{
    const QColor colour = QColorDialog::getColor(initial, QApplication::activeWindow());
    // QColorDialog reports a cancelled dialog as an invalid colour.
    if (!colour.isValid())
        return std::nullopt;
    return colour;
}

std::optional<FontChoice> QtPlatform::fontDialog(const FontChoice& initial)
{
    QFont font(initial.family);
    font.setPointSizeF(initial.pointSize);
    font.setBold(initial.bold);
    font.setItalic(initial.italic);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, QApplication::activeWindow());
    // On cancel getFont hands back the initial font, so only the flag tells a cancelled dialog
    // from an unchanged choice.
    if (!ok)
        return std::nullopt;
    return FontChoice{chosen.family(), chosen.pointSizeF(), chosen.bold(), chosen.italic()};
}

QString QtPlatform::clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void QtPlatform::setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

bool QtPlatform::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

bool QtPlatform::startProgram(const QString& program, const QStringList& arguments)
{
    // A bare name (edited into the settings file by hand) is looked up on PATH.
    QString path = program;
    if (!path.contains(QLatin1Char('/')))
        path = QStandardPaths::findExecutable(program);
    const QFileInfo info(path);
    // findExecutable gives an empty path when nothing matches. The isFile test matters because a
    // directory can carry the execute permission too.
    if (path.isEmpty() || !info.exists() || !info.isFile() || !info.isExecutable())
        return false;
    // The arguments go as a list without a shell, so blanks in them need no quoting. The result
    // tells whether the program started, not how it ended.
    return QProcess::startDetached(info.absoluteFilePath(), arguments);
}

void QtPlatform::showHelp(const HelpRequest& request)
{
    // The window is made on the first request and then reused, so later requests change the page
    // in the same window.
    if (!help_) {
        help_ = std::make_unique<HelpWindow>();
        // Help left open must not keep the program running once the main window has closed.
        help_->setAttribute(Qt::WA_QuitOnClose, false);
    }
    help_->showPage(helpTopics_.pageForRequest(request));
}

QDateTime QtPlatform::now()
{
    return QDateTime::currentDateTime();
}

int QtPlatform::runModal(QDialog& dialog)
{
    return dialog.exec();
}

}  // namespace orr::ui
