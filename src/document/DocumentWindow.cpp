// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/DocumentWindow.h"

#include "document/PageChecker.h"
#include "document/TextAids.h"
#include "ui/FileIo.h"
#include "ui/PathName.h"
#include "ui/Platform.h"
#include "ui/Settings.h"
#include "ui/TextControl.h"
#include "ui/TextLoad.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace orr::document {

// Holds one document: its text control, path, modified mark and page checker, and the loading,
// saving and closing that keep them in step. An edit arrives from the text control in
// textChanged(), which marks the window modified and passes the news on by signals. A successful
// load or save names the window and clears the mark again. closeEvent() reads the mark to decide
// whether to ask, and saves through the callback given to setSaveOnClose(). The settings are held
// by reference and must outlive the window.
DocumentWindow::DocumentWindow(ui::Platform& platform, const ui::Settings& settings, QString programCaption,
                               int entry, QWidget* parent)
    : QWidget(parent),
      platform_(platform),
      settings_(settings),
      programCaption_(std::move(programCaption)),
      entry_(entry),
      text_(new ui::TextControl),
      aids_(new TextAids(*text_)),
      splitter_(new QSplitter(Qt::Horizontal, this))
{
    setObjectName(QStringLiteral("MDICHILD"));
    // A screen reader names the text after its document, as the title does.
    connect(this, &QWidget::windowTitleChanged, text_, &QWidget::setAccessibleName);
    // Comes after the connection above, so that the first title, with the entry number in it, also
    // becomes the text's accessible name.
    setPath(QString());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    splitter_->setObjectName(QStringLiteral("textAndPane"));
    splitter_->setChildrenCollapsible(false);
    splitter_->addWidget(text_);
    layout->addWidget(splitter_);
    setFocusProxy(text_);

    // Right-click, the Menu key and Shift+F10 offer the Edit commands, which
    // use the program's clipboard path.
    text_->viewport()->installEventFilter(this);
    // Key presses go to the control with the focus, while a right-click arrives at its viewport,
    // so both objects are watched.
    text_->installEventFilter(this);
    connect(text_, &ui::TextControl::textChanged, this, &DocumentWindow::textChanged);
    connect(text_, &ui::TextControl::focusGained, this, &DocumentWindow::textFocused);
    connect(text_, &ui::TextControl::mouseMoved, this, &DocumentWindow::pointerMovedOverText);
    connect(text_, &ui::TextControl::caretMoved, this, &DocumentWindow::caretMoved);
    connect(text_, &ui::TextControl::colouringHeldBack, this, [this] {
        // Folding needs the colouring: one notice says both.
        emit notice(text_->foldingWanted()
                        ? tr("Syntax colouring and folding start for this document when it is opened "
                             "again.")
                        : tr("Syntax colouring starts for this document when it is opened again."));
    });
    text_->setLineNumbers(settings.LineNumbers);
    text_->setFoldingWanted(settings.Folding);
    aids_->setAutoCloseTags(settings.AutoCloseTags);
    text_->setSyntaxColouring(settings.SyntaxColouring);
    // Links resolve against the file's folder; a page never saved has none.
    checker_ = new PageChecker(
        *text_, [this] { return isUnnamed() ? QString() : QFileInfo(path()).absolutePath(); }, this);
    checker_->setCheckAsYouType(settings.CheckAsYouType);
}

DocumentWindow::~DocumentWindow() = default;

void DocumentWindow::setMenus(const QList<QMenu*>& menus)
{
    menus_ = menus;
    QList<QKeySequence> shortcuts;
    // The shortcuts are gathered from the actions found below this window in the object tree, not
    // from the list passed in. The actions must therefore already belong to the window when this
    // is called.
    const QList<QAction*> actions = findChildren<QAction*>();
    for (QAction* action : actions)
        shortcuts += action->shortcuts();
    text_->releaseKeys(shortcuts);
}

void DocumentWindow::setModified(bool modified)
{
    // The signal goes out only when the mark flips, so typing on in a modified document does not
    // repeat it.
    if (modified_ == modified)
        return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

void DocumentWindow::setPath(const QString& path)
{
    path_ = path;
    // The title is a readable form for display; file access must use path_, which keeps the name
    // as it was given.
    setWindowTitle(path.isEmpty() ? tr("Untitled:%1").arg(entry_) : ui::displayPath(path));
}

bool DocumentWindow::takeLoadedText(ui::TextLoad& load, const QString& path)
{
    // The new encoding is set before the text goes in, so the old one is remembered and put back
    // if the load turns out to have failed.
    const ui::TextEncoding previous = text_->encoding();
    text_->setEncoding(load.encoding());
    if (!text_->setLoadedText(load)) {
        text_->setEncoding(previous);
        return false;
    }
    setPath(path);
    // Must follow setLoadedText(): a textChanged signal raised while the text goes in would set
    // the mark.
    setModified(false);
    return true;
}

bool DocumentWindow::saveTo(const QString& path, const QString& safetyCopyDir)
{
    const QString title = QStringLiteral("Orrinta");
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ui::SaveResult result = ui::writeFileSafely(path, text_->characterPointer(), text_->byteLength(),
                                                      QByteArrayLiteral("\r\n"), &error, safetyCopyDir);
    // Restored before the result is looked at, so that the message boxes below do not appear under
    // a wait cursor.
    QApplication::restoreOverrideCursor();
    switch (result) {
    case ui::SaveResult::ReadOnly:
        platform_.message(tr("Read only file.  Use Save As to save the file."), title, ui::Buttons::Ok);
        text_->giveFocus();
        return false;
    case ui::SaveResult::Failed:
        platform_.message(
            tr("Can't save file: %1\n\n%2\n\nThe file was not saved.").arg(ui::displayPath(path), error), title,
            ui::Buttons::Ok, ui::Icon::Exclamation);
        text_->giveFocus();
        return false;
    case ui::SaveResult::Saved:
        break;
    }
    // Reached only after a successful write. A failed save under a new name thus keeps the old
    // path and the modified mark.
    setPath(path);
    setModified(false);
    text_->giveFocus();
    return true;
}

QAction* DocumentWindow::action(const QString& objectName) const
{
    // Searches all descendants by object name and gives null when none matches.
    return findChild<QAction*>(objectName);
}

QMdiSubWindow* DocumentWindow::subWindow() const
{
    // Null unless the direct parent is an MDI subwindow.
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

bool DocumentWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != text_ && watched != text_->viewport())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is dropped before the exact comparison, so it cannot keep the menu from
        // opening; any other extra modifier still does.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
            (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
            showTextMenu(caretMenuPoint());
            // Returning true ends the event here, so the text control does not handle the same key
            // as well.
            return true;
        }
    }
    if (event->type() == QEvent::ContextMenu) {
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        // Only a mouse request carries a useful pointer position; one from the keyboard opens at
        // the caret.
        showTextMenu(menuEvent->reason() == QContextMenuEvent::Mouse ? menuEvent->globalPos() : caretMenuPoint());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QPoint DocumentWindow::caretMenuPoint() const
{
    const auto caret = static_cast<unsigned long>(text_->caretPosition());
    // Scintilla ignores the first argument of the two point queries and reads the position from
    // the second; the line query below takes it as the first.
    const auto x = int(text_->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, caret));
    const auto y = int(text_->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, caret));
    const auto line = int(text_->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, caret));
    const auto height = int(
        text_->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, static_cast<unsigned long>(line)));
    QWidget* view = text_->viewport();
    // A caret scrolled out of sight opens it at the text's corner.
    const QPoint point = view->rect().contains(x, y) ? QPoint(x, y + height) : QPoint(0, 0);
    return view->mapToGlobal(point);
}

void DocumentWindow::showTextMenu(const QPoint& globalPos)
{
    // Parented and titled, so that a screen reader announces it and its
    // items as it does the menu bar's.
    QMenu menu(text_);
    menu.setObjectName(QStringLiteral("TextMenu"));
    menu.setTitle(tr("Edit"));
    menu.setAccessibleName(menu.title());
    for (const char* name : {"mnuUndo", "mnuRedo", "", "cut", "copy", "paste", "mnuDelete", "", "mnuEditTag",
                             "mnuToEntities", "mnuFromEntities"}) {
        if (!*name) {
            menu.addSeparator();
            continue;
        }
        // Items the window's menus do not carry are left out.
        if (QAction* item = action(QString::fromLatin1(name)))
            menu.addAction(item);
    }
    // The menu shares these actions with the window's other menus, so their state is brought up to
    // date just before it opens.
    action(QStringLiteral("mnuUndo"))->setEnabled(text_->isUndoAvailable());
    action(QStringLiteral("mnuRedo"))->setEnabled(text_->isRedoAvailable());
    // Blocks until the menu closes. The menu lives on the stack, but it does not own the added
    // actions, so they survive it.
    menu.exec(globalPos);
}

void DocumentWindow::addPane(QWidget* pane)
{
    splitter_->addWidget(pane);
    // At least 1, because a splitter not yet laid out may have no width and two zero sizes would
    // not express equal shares.
    const int half = qMax(1, splitter_->width() / 2);
    splitter_->setSizes({half, half});
    // Index 0 is the text and index 1 the pane, so both grow alike when the window is resized.
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 1);
}

void DocumentWindow::activated()
{
    // The count is sent again without an edit, so that a listener showing one count for all
    // windows can switch to this one's.
    emit byteCountChanged(text_->byteLength());
}

void DocumentWindow::textChanged()
{
    setModified(true);
    emit byteCountChanged(text_->byteLength());
    emit textEdited();
}

ui::Answer DocumentWindow::askToSaveChanges()
{
    return platform_.message(tr("The text in [%1] has changed.\n\rDo you want to save the changes?").arg(caption()),
                             programCaption_, ui::Buttons::YesNoCancel, ui::Icon::Exclamation);
}

void DocumentWindow::applyEditorFont()
{
    text_->setFontSize(settings_.EditorFontSize);
    text_->setFontName(settings_.EditorFontName);
}

void DocumentWindow::enlargeFont()
{
    // Grows by 3 points up to the maximum, while reduceFont() shrinks by 1: from 10 points, one
    // step each way ends at 12.
    text_->setFontSize(std::min(text_->fontSize() + 3, double(ui::kMaxFontSize)));
    text_->setFontName(settings_.EditorFontName);
}

void DocumentWindow::reduceFont()
{
    // The size must stay positive: at one point it stays there.
    if (text_->fontSize() - 1 >= 1)
        text_->setFontSize(text_->fontSize() - 1);
    // Like enlargeFont(), this puts the configured family back, even when chooseFont() had picked
    // another for this window.
    text_->setFontName(settings_.EditorFontName);
}

void DocumentWindow::chooseFont()
{
    const ui::FontChoice current{text_->fontName(), text_->fontSize(), text_->fontBold(), text_->fontItalic()};
    const auto choice = platform_.fontDialog(current);
    // An empty choice leaves the font as it was. A made choice changes this window's text control
    // only; the settings are not written.
    if (!choice)
        return;
    text_->setFontName(choice->family);
    text_->setFontSize(choice->pointSize);
    text_->setFontBold(choice->bold);
    text_->setFontItalic(choice->italic);
}

void DocumentWindow::closeEvent(QCloseEvent* event)
{
    // The toolbox lives inside the active document window; it goes first.
    emit closeRequested();
    // An unmodified window closes without a question. Cancel, or a Yes whose save fails, ignores
    // the event and keeps the window; No falls through and lets the text go.
    if (modified_) {
        const ui::Answer answer = askToSaveChanges();
        if (answer == ui::Answer::Cancel) {
            event->ignore();
            return;
        }
        if (answer == ui::Answer::Yes) {
            // Without a callback nothing can be saved, so Yes then refuses the close instead of
            // losing the text.
            if (!saveOnClose_ || !saveOnClose_(*this)) {
                event->ignore();
                return;
            }
        }
    }
    // Sent only once no refusal is possible any more, unlike closeRequested(), which has gone out
    // even if the user then cancels.
    emit closing();
    event->accept();
}

}  // namespace orr::document
