// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/DiskStamp.h"

#include <QList>
#include <QWidget>

class QAction;
class QMdiSubWindow;
class QMenu;

namespace orr::shell {
class App;
}
namespace orr::ui {
class TextControl;
enum class Answer;
}

namespace orr::document {

// A document window: one text box holding the whole document, and the menu
// bar the main window shows while this window is active.
class DocumentWindow : public QWidget {
    Q_OBJECT
public:
    DocumentWindow(shell::App& app, int entry);
    ~DocumentWindow() override;

    // The entry number in the document table (the window's tag).
    int entry() const { return entry_; }
    ui::TextControl* Text1() const { return text_; }
    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    bool isUnnamed() const;
    // What the window knows of its file on disk (nothing for an unnamed document).
    FileOnDisk& fileOnDisk() { return fileOnDisk_; }

    const QList<QMenu*>& menus() const { return menus_; }
    QAction* action(const QString& objectName) const;
    QMdiSubWindow* subWindow() const;

    // The window became the active child.
    void activated();

    // "The text in [caption] has changed." with Yes, No and Cancel, as closing
    // the window and previewing it in the browser both ask.
    ui::Answer askToSaveChanges();
    // The configured document font: size, then name.
    void applyEditorFont();

    void enlargeFont();
    void reduceFont();
    void chooseFont();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void textChanged();
    void showByteCount();

    shell::App& app_;
    int entry_;
    ui::TextControl* text_;
    QList<QMenu*> menus_;
    FileOnDisk fileOnDisk_;
};

}  // namespace orr::document
