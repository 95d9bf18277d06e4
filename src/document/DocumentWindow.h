// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/DiskStamp.h"

#include <QList>
#include <QWidget>
#include <functional>

class QAction;
class QMdiSubWindow;
class QMenu;
class QSplitter;

namespace orr::ui {
class Platform;
class TextControl;
class TextLoad;
struct Settings;
enum class Answer;
}  // namespace orr::ui

namespace orr::document {

class PageChecker;
class TextAids;

// A document window: one text box holding the whole document, whether it has
// changed since it was last opened or saved, and the menu bar the main window
// shows while this window is active. It tells the program what happens by
// signals and knows nothing of the windows around it.
class DocumentWindow : public QWidget {
    Q_OBJECT
public:
    // `settings` gives the configured document font; `programCaption` titles
    // the close prompt.
    DocumentWindow(ui::Platform& platform, const ui::Settings& settings, QString programCaption, int entry,
                   QWidget* parent = nullptr);
    ~DocumentWindow() override;

    // The entry number in the document table (the window's tag).
    int entry() const { return entry_; }
    // The text box (`Text1`): the whole document.
    ui::TextControl* text() const { return text_; }
    // Its matching tags, closing tags and completion.
    TextAids& aids() const { return *aids_; }
    // The page check of the text, and its marks.
    PageChecker& checker() const { return *checker_; }
    // The title: the file's full path as it reads, or "Untitled:" and the
    // entry number. Only shown: the path and the number are kept apart.
    QString caption() const { return windowTitle(); }
    bool isUnnamed() const { return path_.isEmpty(); }
    // The file the text is saved to, every byte of its name kept (see
    // ui::decodePath); empty while the window is unnamed.
    const QString& path() const { return path_; }
    // Named after its file, or unnamed for an empty path.
    void setPath(const QString& path);

    // Takes a loaded file's text and encoding, unmodified, named after
    // `path` (unnamed when it is empty); false, and nothing changed, when the
    // load had failed.
    bool takeLoadedText(ui::TextLoad& load, const QString& path);
    // What the window knows of its file on disk (nothing for an unnamed document).
    FileOnDisk& fileOnDisk() { return fileOnDisk_; }

    bool isModified() const { return modified_; }
    void setModified(bool modified);

    // The menus the program built for this window; their shortcuts reach the
    // menus even while the text has the focus.
    void setMenus(const QList<QMenu*>& menus);
    const QList<QMenu*>& menus() const { return menus_; }
    QAction* action(const QString& objectName) const;
    QMdiSubWindow* subWindow() const;

    // Writes the text to `path` (CR LF line ends, the text's own bytes); on
    // success the window is named after the file and unmodified. A refused or
    // failed write is said in a message box and leaves the window as it was.
    // A file overwritten in place keeps its safety copy in `safetyCopyDir`
    // meanwhile when its own folder cannot take one.
    bool saveTo(const QString& path, const QString& safetyCopyDir);

    // How Yes at the close prompt saves: asks for a name and writes the
    // file; false keeps the window open, so the text is not thrown away.
    void setSaveOnClose(std::function<bool(DocumentWindow&)> save) { saveOnClose_ = std::move(save); }

    // Shows `pane` at the right of the text, sharing the width with it; the
    // pane leaves when it is deleted.
    void addPane(QWidget* pane);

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

signals:
    void modifiedChanged(bool modified);
    void byteCountChanged(qint64 bytes);
    // After every change of the text (the modified mark and byte count first).
    void textEdited();
    void textFocused();
    void pointerMovedOverText();
    void caretMoved();
    // A line for the status text panel.
    void notice(const QString& text);
    // Closing was asked for: what lives inside the window goes first.
    void closeRequested();
    // The window closes for good.
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The Edit commands beside the text, at `globalPos`.
    void showTextMenu(const QPoint& globalPos);
    // Below the caret, in screen coordinates: where the keyboard opens it.
    QPoint caretMenuPoint() const;

    void textChanged();

    ui::Platform& platform_;
    const ui::Settings& settings_;
    QString programCaption_;
    int entry_;
    QString path_;
    ui::TextControl* text_;
    TextAids* aids_;
    PageChecker* checker_;
    QSplitter* splitter_;
    bool modified_ = false;
    QList<QMenu*> menus_;
    std::function<bool(DocumentWindow&)> saveOnClose_;
    FileOnDisk fileOnDisk_;
};

}  // namespace orr::document
