// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/DocumentWindow.h"

#include "ui/FileIo.h"
#include "ui/Platform.h"
#include "ui/Settings.h"
#include "ui/TextControl.h"
#include "ui/TextLoad.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QVBoxLayout>

namespace orr::document {

DocumentWindow::DocumentWindow(ui::Platform& platform, const ui::Settings& settings, QString programCaption,
                               int entry, QWidget* parent)
    : QWidget(parent), platform_(platform), settings_(settings), programCaption_(std::move(programCaption)),
      entry_(entry), text_(new ui::TextControl(this))
{
    setObjectName(QStringLiteral("MDICHILD"));
    setPath(QString());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
    setFocusProxy(text_);

    // Right-click offers the Edit commands, which use the program's clipboard path.
    text_->viewport()->installEventFilter(this);
    connect(text_, &ui::TextControl::textChanged, this, &DocumentWindow::textChanged);
    connect(text_, &ui::TextControl::focusGained, this, &DocumentWindow::textFocused);
    connect(text_, &ui::TextControl::mouseMoved, this, &DocumentWindow::pointerMovedOverText);
    connect(text_, &ui::TextControl::caretMoved, this, &DocumentWindow::caretMoved);
    connect(text_, &ui::TextControl::colouringHeldBack, this, [this] {
        emit notice(QStringLiteral("Syntax colouring starts for this document when it is opened again."));
    });
    text_->setSyntaxColouring(settings.SyntaxColouring);
}

DocumentWindow::~DocumentWindow() = default;

void DocumentWindow::setMenus(const QList<QMenu*>& menus)
{
    menus_ = menus;
    QList<QKeySequence> shortcuts;
    const QList<QAction*> actions = findChildren<QAction*>();
    for (QAction* action : actions)
        shortcuts += action->shortcuts();
    text_->releaseKeys(shortcuts);
}

void DocumentWindow::setModified(bool modified)
{
    if (modified_ == modified)
        return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

bool DocumentWindow::isUnnamed() const
{
    return caption().left(8) == QLatin1String("Untitled");
}

void DocumentWindow::setPath(const QString& path)
{
    setCaption(path.isEmpty() ? QStringLiteral("Untitled:") + QString::number(entry_) : path);
}

bool DocumentWindow::takeLoadedText(ui::TextLoad& load, const QString& path)
{
    const ui::TextEncoding previous = text_->encoding();
    text_->setEncoding(load.encoding());
    if (!text_->setLoadedText(load)) {
        text_->setEncoding(previous);
        return false;
    }
    setPath(path);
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
    QApplication::restoreOverrideCursor();
    switch (result) {
    case ui::SaveResult::ReadOnly:
        platform_.message(QStringLiteral("Read only file.  Use Save As to save the file."), title,
                          ui::Buttons::Ok);
        text_->giveFocus();
        return false;
    case ui::SaveResult::Failed:
        platform_.message(QStringLiteral("Can't save file: ") + path + QStringLiteral("\n\n") + error +
                              QStringLiteral("\n\nThe file was not saved."),
                          title, ui::Buttons::Ok, ui::Icon::Exclamation);
        text_->giveFocus();
        return false;
    case ui::SaveResult::Saved:
        break;
    }
    setPath(path);
    setModified(false);
    text_->giveFocus();
    return true;
}

QAction* DocumentWindow::action(const QString& objectName) const
{
    return findChild<QAction*>(objectName);
}

QMdiSubWindow* DocumentWindow::subWindow() const
{
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

bool DocumentWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == text_->viewport() && event->type() == QEvent::ContextMenu) {
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        QMenu menu(this);
        for (const char* name : {"mnuUndo", "mnuRedo", "", "cut", "copy", "paste", "mnuDelete"}) {
            if (!*name) {
                menu.addSeparator();
                continue;
            }
            QAction* item = action(QString::fromLatin1(name));
            menu.addAction(item);
        }
        action(QStringLiteral("mnuUndo"))->setEnabled(text_->isUndoAvailable());
        action(QStringLiteral("mnuRedo"))->setEnabled(text_->isRedoAvailable());
        menu.exec(menuEvent->globalPos());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void DocumentWindow::activated()
{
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
    return platform_.message(QStringLiteral("The text in [") + caption() +
                                 QStringLiteral("] has changed.\n\rDo you want to save the changes?"),
                             programCaption_, ui::Buttons::YesNoCancel, ui::Icon::Exclamation);
}

void DocumentWindow::applyEditorFont()
{
    text_->setFontSize(settings_.EditorFontSize);
    text_->setFontName(settings_.EditorFontName);
}

void DocumentWindow::enlargeFont()
{
    text_->setFontSize(text_->fontSize() + 3);
    text_->setFontName(settings_.EditorFontName);
}

void DocumentWindow::reduceFont()
{
    // The size must stay positive: at one point it stays there.
    if (text_->fontSize() - 1 >= 1)
        text_->setFontSize(text_->fontSize() - 1);
    text_->setFontName(settings_.EditorFontName);
}

void DocumentWindow::chooseFont()
{
    const ui::FontChoice current{text_->fontName(), text_->fontSize(), text_->fontBold(),
                                 text_->fontItalic()};
    const auto choice = platform_.fontDialog(current);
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
    if (modified_) {
        const ui::Answer answer = askToSaveChanges();
        if (answer == ui::Answer::Cancel) {
            event->ignore();
            return;
        }
        if (answer == ui::Answer::Yes) {
            if (!saveOnClose_ || !saveOnClose_(*this)) {
                event->ignore();
                return;
            }
        }
    }
    emit closing();
    event->accept();
}

}  // namespace orr::document
