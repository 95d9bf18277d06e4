// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/DocumentWindow.h"

#include "shell/DocumentMenus.h"
#include "shell/App.h"
#include "shell/FileCommands.h"
#include "shell/MainWindow.h"
#include "ui/TextControl.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QVBoxLayout>

namespace orr::document {

DocumentWindow::DocumentWindow(shell::App& app, int entry)
    : app_(app), entry_(entry), text_(new ui::TextControl(this))
{
    setObjectName(QStringLiteral("MDICHILD"));
    setWindowTitle(QStringLiteral("Untitled:1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
    setFocusProxy(text_);

    menus_ = buildDocumentMenus(app_, *this);
    QList<QKeySequence> shortcuts;
    const QList<QAction*> actions = findChildren<QAction*>();
    for (QAction* action : actions)
        shortcuts += action->shortcuts();
    text_->releaseKeys(shortcuts);

    // Right-click offers the Edit commands, which use the program's clipboard path.
    text_->viewport()->installEventFilter(this);
    connect(text_, &ui::TextControl::textChanged, this, &DocumentWindow::textChanged);
    connect(text_, &ui::TextControl::focusGained, this, [this] {
        app_.mainWindow().documentTextFocused();
    });
    connect(text_, &ui::TextControl::mouseMoved, this, [this] {
        app_.mainWindow().HideToolTip();
        app_.mainWindow().showClock();
    });
}

DocumentWindow::~DocumentWindow() = default;

bool DocumentWindow::isUnnamed() const
{
    return caption().left(8) == QLatin1String("Untitled");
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
    showByteCount();
}

void DocumentWindow::textChanged()
{
    if (entry_ <= app_.documents.upperBound())
        app_.documents.state(entry_).Modified = true;
    showByteCount();
    app_.mainWindow().showClock();
}

void DocumentWindow::showByteCount()
{
    app_.mainWindow().showByteCount(text_->byteLength());
}

ui::Answer DocumentWindow::askToSaveChanges()
{
    return app_.platform().message(QStringLiteral("The text in [") + caption() +
                                       QStringLiteral("] has changed.\n\rDo you want to save the changes?"),
                                   shell::MainWindow::caption(), ui::Buttons::YesNoCancel, ui::Icon::Exclamation);
}

void DocumentWindow::applyEditorFont()
{
    text_->setFontSize(app_.settings.EditorFontSize);
    text_->setFontName(app_.settings.EditorFontName);
}

void DocumentWindow::enlargeFont()
{
    text_->setFontSize(text_->fontSize() + 3);
    text_->setFontName(app_.settings.EditorFontName);
}

void DocumentWindow::reduceFont()
{
    // The size must stay positive: at one point it stays there.
    if (text_->fontSize() - 1 >= 1)
        text_->setFontSize(text_->fontSize() - 1);
    text_->setFontName(app_.settings.EditorFontName);
}

void DocumentWindow::chooseFont()
{
    const ui::FontChoice current{text_->fontName(), text_->fontSize(), text_->fontBold(),
                                 text_->fontItalic()};
    const auto choice = app_.platform().fontDialog(current);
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
    app_.mainWindow().unloadToolbox();
    if (app_.documents.state(entry_).Modified) {
        const ui::Answer answer = askToSaveChanges();
        if (answer == ui::Answer::Cancel) {
            event->ignore();
            return;
        }
        if (answer == ui::Answer::Yes) {
            const QString name = shell::AskSaveFileName(app_);
            // A failed save keeps the window, so the text is not thrown away.
            if (name.isEmpty() || !shell::SaveDocument(app_, *this, name)) {
                event->ignore();
                return;
            }
        }
    }
    app_.documents.state(entry_).Free = true;
    app_.documents.setWindow(entry_, nullptr);
    event->accept();
    if (!app_.documents.AnyDocumentOpen()) {
        app_.shell.ToolboxOn = 0;
        app_.mainWindow().DisableDocumentButtons();
    }
}

}  // namespace orr::document
