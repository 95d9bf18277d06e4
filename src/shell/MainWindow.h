// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/PanelRow.h"

#include <QList>
#include <QMainWindow>

#include <vector>

class QDockWidget;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class QToolButton;

namespace orr::document {
class CheckResultsPanel;
class DocumentWindow;
}

namespace orr::shell {

class App;

// The multiple-document main window: toolbar rows with tool tips, the
// document area, the status panels and the menu shown while no document is open.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(App& app);
    ~MainWindow() override;

    // The caption; the title bar also names a maximised document.
    static QString caption() { return QStringLiteral("Orrinta 5.0a"); }
    QMdiArea* mdiArea() const { return mdiArea_; }
    document::DocumentWindow* activeDocument() const;
    QList<document::DocumentWindow*> documentWindows() const;
    // A new document window for the entry, maximised, shown and active.
    document::DocumentWindow* createDocumentWindow(int entry);

    void HideToolTip();
    void EnableDocumentButtons();
    void DisableDocumentButtons();
    void showClock();
    void showByteCount(qint64 bytes);
    // The caret's line and column and the encoding of the document.
    void showCaretPlace(document::DocumentWindow& doc);
    void documentTextFocused();
    // Checks the document and shows the results panel.
    void checkPage(document::DocumentWindow& doc);
    QDockWidget* checkDock() const { return checkDock_; }
    // The status text panel: what the toolbox button under the pointer does.
    void showStatusText(const QString& text);
    void unloadToolbox();
    void placeWindow(int leftTwips, int topTwips, int widthTwips, int heightTwips);
    void writePosition();

    void cascade();
    void tileHorizontally();
    void tileVertically();
    void arrangeIcons();

    QToolButton* toolbarButton(const QString& name) const;
    const QList<QMenu*>& mainMenus() const { return mainMenus_; }
    double dpi() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Widgets of a bar at their designed places (the twips), left to right.
    struct BarRow {
        std::vector<QWidget*> widgets;
        std::vector<ui::RowPlace> designed;
        std::vector<int> designedHeights;
        int barHeight = 0;  // the bar's designed height
        // The panels grow in height too, and keep within the bar's width (the
        // message panel yields first); the toolbar's two rows of buttons keep
        // their height, or the upper row would cover the lower.
        bool isStatusBar = false;
    };
    // Every panel and text button at least as wide as its text in the font
    // in use; the designed widths stay the least.
    void fitBars();
    void fitRow(const BarRow& row);
    void setPanelText(QLabel* panel, const QString& text);
    void buildCheckDock();
    // The active document's check in the results panel and the status panel.
    void showCheck(document::DocumentWindow* doc);
    void preparePicture(QWidget* picture, int heightTwips);
    void buildToolbar(QWidget* picture);
    void buildStatusBar(QWidget* picture);
    // The main window listens to each document window it creates.
    void connectDocument(document::DocumentWindow& doc);
    void subWindowActivated(QMdiSubWindow* window);
    void showMenus(const QList<QMenu*>& menus);
    void placeToolTip();

    App& app_;
    QMdiArea* mdiArea_ = nullptr;
    QWidget* toolbar_ = nullptr;
    QWidget* statusBar_ = nullptr;
    QLineEdit* toolTip_ = nullptr;
    QTimer* toolTipTimer_ = nullptr;
    QLabel* messagePanel_ = nullptr;
    QLabel* clockPanel_ = nullptr;
    QLabel* byteCountPanel_ = nullptr;
    QLabel* caretPanel_ = nullptr;
    QLabel* encodingPanel_ = nullptr;
    QLabel* checkPanel_ = nullptr;
    QDockWidget* checkDock_ = nullptr;
    bool statusTipShown_ = false;
    document::CheckResultsPanel* checkResults_ = nullptr;
    QList<QToolButton*> buttons_;
    std::vector<BarRow> barRows_;  // each toolbar row, then the status panels
    QList<QMenu*> mainMenus_;
    int toolTipIndex_ = 1;
};

}  // namespace orr::shell
