// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/LivePreview.h"
#include "shell/MainWindow.h"

#include "shell/DocumentCommands.h"
#include "document/CheckResultsPanel.h"
#include "document/DocumentWindow.h"
#include "document/PageChecker.h"
#include "document/TagMenuTable.h"
#include "shell/App.h"
#include "shell/AppTools.h"
#include "shell/Recovery.h"
#include "shell/FileCommands.h"
#include "shell/RecentFiles.h"
#include "shell/MainCommands.h"
#include "shell/Menus.h"
#include "shell/Toolbar.h"
#include "shell/ToolboxHost.h"
#include "ui/DateFormat.h"
#include "ui/TextControl.h"
#include "ui/ScreenFit.h"
#include "ui/Twips.h"
#include "ui/PathName.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDockWidget>
#include <QDropEvent>
#include <QStatusTipEvent>
#include <QMimeData>
#include <QUrl>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace orr::shell {

namespace {

// Builds and runs the main frame of a multi-document editor: a toolbar, an MDI area and a status
// bar stacked in one central widget, plus a dock with check results. Document windows are created
// here and their signals wired so that the panels, the toolbox and the check list follow the
// active one. Activation also swaps the menu bar between a document's menus and the main menus.
// Bar widgets keep their designed places, from which they are fitted again when text, font or
// width changes. Closing asks the documents one by one, and the window's position is stored only
// when none refuses.
constexpr int kToolbarHeight = 1290;
// These lengths are twips, 1440 to the inch. At 96 dpi 15 twips make a pixel, so 405 comes to 27
// pixels.
constexpr int kStatusHeight = 405;
constexpr int kToolTipHeight = 285;
constexpr int kToolTipGap = 35;

}  // namespace

MainWindow::MainWindow(App& app) : app_(app)
{
    setObjectName(QStringLiteral("HTMLMDI"));
    setWindowTitle(caption());
    setWindowIcon(QIcon(QStringLiteral(":/icons/orrinta.svg")));
    // Keeps the menu bar inside the window on desktops that would otherwise move it to a bar of
    // their own.
    menuBar()->setNativeMenuBar(false);
    setAcceptDrops(true);
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    toolbar_ = new QWidget(central);
    toolbar_->setObjectName(QStringLiteral("Picture1"));
    mdiArea_ = new QMdiArea(central);
    mdiArea_->setObjectName(QStringLiteral("MDIClient"));
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    statusBar_ = new QWidget(central);
    statusBar_->setObjectName(QStringLiteral("Picture2"));
    layout->addWidget(toolbar_);
    // The one stretch factor in the layout: spare height goes to the documents while both bars
    // keep their fixed heights.
    layout->addWidget(mdiArea_, 1);
    layout->addWidget(statusBar_);
    setCentralWidget(central);

    buildToolbar(toolbar_);
    buildStatusBar(statusBar_);
    // Comes after both build calls, since they fill barRows_: two rows for the toolbar and one for
    // the status bar.
    fitBars();
    buildCheckDock();
    mainMenus_ = buildMainMenu(app_, *this);
    showMenus(mainMenus_);

    // Connected last, because the slot uses the panels, the check list and mainMenus_, which must
    // exist by then.
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &MainWindow::subWindowActivated);
}

// The MDI area is a child widget, so the base class destroys it after the members declared here
// are gone. An activation signal sent at that point would run a slot on a half-destroyed window.
MainWindow::~MainWindow()
{
    // Document windows reach back into the program while they go.
    disconnect(mdiArea_, nullptr, this, nullptr);
}

// Falls back to the primary screen and then to 96, so there is a usable factor even without a
// screen. The one vertical value serves widths as well as heights.
double MainWindow::dpi() const
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchY() : 96.0;
}

void MainWindow::preparePicture(QWidget* picture, int heightTwips)
{
    picture->setFixedHeight(ui::twipsToPixels(heightTwips, dpi()));
    picture->setAutoFillBackground(true);
    // The bars stay light grey on every desktop, so what they hold takes the
    // colours made for light grey (dark text, light buttons), not the
    // desktop's: on a dark theme its white text and dark buttons would sit
    // unreadable on the grey.
    picture->setPalette(QPalette(QColor(0xC0, 0xC0, 0xC0)));
    // Moves over the bare background hide the tool tip.
    picture->setMouseTracking(true);
    // eventFilter needs this to hide the tool tip over either bar and to refit the status bar when
    // its width changes.
    picture->installEventFilter(this);
}

void MainWindow::buildToolbar(QWidget* picture)
{
    const double d = dpi();
    preparePicture(picture, kToolbarHeight);

    for (const ToolbarButton& entry : toolbarButtons()) {
        auto* button = new QToolButton(picture);
        const QString name = QString::fromLatin1(entry.name);
        button->setObjectName(name);
        const bool textFace = entry.icon == nullptr;
        const int top = entry.upperRow ? 45 : 480;
        const int side = entry.upperRow ? 375 : 735;
        // Upper row buttons are 375 twips square, or 495 wide with a text face; lower row buttons
        // are 735 square. At 96 dpi that makes 25, 33 and 49 pixels.
        const int width = entry.upperRow && textFace ? 495 : side;
        button->setGeometry(ui::twipsToPixels(entry.left, d), ui::twipsToPixels(top, d), ui::twipsToPixels(width, d),
                            ui::twipsToPixels(side, d));
        const QString iconPath = textFace ? QString() : QString::fromLatin1(entry.icon);
        // An icon that cannot be found falls back to the text, in a button still sized for an
        // icon; fitRow then measures that text like any other.
        if (!iconPath.isEmpty() && QFile::exists(iconPath)) {
            const QIcon icon(iconPath);
            button->setIcon(icon);
            const int iconSide = ui::twipsToPixels(side, d) - 6;
            button->setIconSize(QSize(iconSide, iconSide));
        } else {
            button->setText(QCoreApplication::translate("Toolbar", entry.text));
        }
        // The tip text names the button for screen readers.
        const QString tip = QCoreApplication::translate("Toolbar", toolTipText(entry.tip).text).trimmed();
        button->setAccessibleName(tip);
        button->setProperty("tip", entry.tip);
        button->setMouseTracking(true);
        button->installEventFilter(this);
        // The lambda keeps a reference to the table entry, so the table behind toolbarButtons()
        // must outlive the buttons.
        connect(button, &QToolButton::clicked, this, [this, &entry] { runToolbarButton(app_, entry); });
        // buttons_ keeps the order of the table. The row pass below and the two methods that
        // enable and disable buttons walk both side by side, so a skipped or reordered button
        // would shift all those after it.
        buttons_ << button;
        button->setEnabled(isToolbarButtonBuilt(entry));
    }
    // Each row of buttons, left to right: a text face wider than its place
    // pushes the buttons after it along.
    for (const bool upper : {true, false}) {
        BarRow row;
        std::vector<QToolButton*> inRow;
        qsizetype index = 0;
        for (const ToolbarButton& entry : toolbarButtons()) {
            QToolButton* button = buttons_.at(index++);
            if (entry.upperRow == upper)
                inRow.push_back(button);
        }
        // The table need not list a row from left to right, but the fitting pushes later buttons
        // along and so needs them in order of position.
        std::sort(inRow.begin(), inRow.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        for (QToolButton* button : inRow) {
            row.widgets.push_back(button);
            // The designed place is stored apart from the widget's geometry, which fitRow
            // overwrites. Each refit starts from here, so growth does not pile up over several
            // font changes.
            row.designed.push_back({button->x(), button->width()});
            row.designedHeights.push_back(button->height());
        }
        row.barHeight = picture->height();
        barRows_.push_back(std::move(row));
    }

    toolTip_ = new QLineEdit(picture);
    toolTip_->setObjectName(QStringLiteral("txtToolTip"));
    toolTip_->setReadOnly(true);
    toolTip_->setFocusPolicy(Qt::NoFocus);
    toolTip_->setFrame(true);
    toolTip_->setStyleSheet(QStringLiteral(
        "QLineEdit { background: rgb(255,255,192); color: black; border: 1px solid black; padding: 0 2px; }"));
    toolTip_->setGeometry(0, 0, ui::twipsToPixels(450, d), ui::twipsToPixels(kToolTipHeight, d));
    toolTip_->hide();
    // The tip may lie over other buttons; with this the mouse events go to whatever is beneath it.
    toolTip_->setAttribute(Qt::WA_TransparentForMouseEvents);

    toolTipTimer_ = new QTimer(this);
    toolTipTimer_->setObjectName(QStringLiteral("Timer1"));
    // The timer repeats: while the pointer rests, the tip is placed again every 300 ms until
    // HideToolTip stops it.
    toolTipTimer_->setInterval(300);
    connect(toolTipTimer_, &QTimer::timeout, this, &MainWindow::placeToolTip);
}

void MainWindow::buildStatusBar(QWidget* picture)
{
    const double d = dpi();
    preparePicture(picture, kStatusHeight);
    // The lambda below fills this row through a reference into barRows_, so no further row should
    // be added until the six panels are made.
    BarRow& row = barRows_.emplace_back();
    auto panel = [&](const char* name, int left, int width) {
        auto* label = new QLabel(picture);
        label->setObjectName(QString::fromLatin1(name));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setIndent(4);
        label->setGeometry(ui::twipsToPixels(left, d), ui::twipsToPixels(45, d), ui::twipsToPixels(width, d),
                           ui::twipsToPixels(315, d));
        row.widgets.push_back(label);
        row.designed.push_back({label->x(), label->width()});
        row.designedHeights.push_back(label->height());
        row.barHeight = picture->height();
        row.isStatusBar = true;
        return label;
    };
    // Panels are made from left to right, the order fitRow expects, each 105 twips after the end
    // of the one before: this one ends at 105 + 4590 = 4695 and the clock starts at 4800.
    messagePanel_ = panel("Panel3D2", 105, 4590);
    clockPanel_ = panel("Panel3D3", 4800, 855);
    byteCountPanel_ = panel("Panel3D6", 5760, 1095);
    // Beside the three panels of old: the caret's place and the encoding.
    caretPanel_ = panel("CaretPanel", 6960, 1800);
    encodingPanel_ = panel("EncodingPanel", 8865, 1500);
    checkPanel_ = panel("CheckPanel", 10470, 3600);
    // Lasts until setPanelText first changes this panel, which then makes the panel's own text the
    // tip.
    checkPanel_->setToolTip(tr("Results of the page check"));
}

void MainWindow::buildCheckDock()
{
    checkDock_ = new QDockWidget(tr("Check Results"), this);
    checkDock_->setObjectName(QStringLiteral("CheckDock"));
    checkDock_->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    checkDock_->setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
    checkResults_ = new document::CheckResultsPanel(checkDock_);
    checkDock_->setWidget(checkResults_);
    addDockWidget(Qt::BottomDockWidgetArea, checkDock_);
    checkDock_->hide();
    // The index goes to whichever document is active at that moment. That matches the list because
    // showCheck fills it from the active document's checker.
    connect(checkResults_, &document::CheckResultsPanel::resultChosen, this, [this](int index) {
        if (document::DocumentWindow* doc = activeDocument())
            doc->checker().select(index);
    });
}

// No results are handed over here: the list and panel are refreshed through the reportChanged
// connection made in connectDocument, and only while `doc` is the active document.
void MainWindow::checkPage(document::DocumentWindow& doc)
{
    checkDock_->show();
    doc.checker().check();
}

// With null the list gets no checker and the panel goes empty, which is the state when no document
// is open.
void MainWindow::showCheck(document::DocumentWindow* doc)
{
    checkResults_->show(doc ? &doc->checker() : nullptr);
    setPanelText(checkPanel_, doc ? doc->checker().summary() : QString());
}

bool MainWindow::event(QEvent* event)
{
    // A menu item with a status text shows it in the message panel while
    // the pointer is on it; the other items leave the panel's note alone.
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        // An empty tip clears the panel only if a tip was written there just before. Going from an
        // item with text to one without clears it once; the next item without text changes
        // nothing.
        if (!tip.isEmpty() || statusTipShown_)
            setPanelText(messagePanel_, tip);
        statusTipShown_ = !tip.isEmpty();
        return true;
    }
    return QMainWindow::event(event);
}

// Places one row anew from its designed positions. Widgets with text ask for the width of their
// size hint, icon buttons and empty labels for 0. The status bar passes its real width as the
// room; the toolbar passes 0.
void MainWindow::fitRow(const BarRow& row)
{
    std::vector<int> needed;
    needed.reserve(row.widgets.size());
    for (QWidget* w : row.widgets) {
        const auto* label = qobject_cast<QLabel*>(w);
        const auto* button = qobject_cast<QToolButton*>(w);
        const bool hasText = label ? !label->text().isEmpty() : button && !button->text().isEmpty();
        needed.push_back(hasText ? w->sizeHint().width() : 0);
    }
    const int room = row.isStatusBar && !row.widgets.empty() ? row.widgets.front()->parentWidget()->width() : 0;
    const std::vector<ui::RowPlace> placed = ui::fitRow(row.designed, needed, room);
    int growth = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        QWidget* w = row.widgets[i];
        // The height too: a larger font would cut the text's foot off.
        const int height = std::max(row.designedHeights[i],
                                    row.isStatusBar && needed[i] > 0 ? w->sizeHint().height() : 0);
        w->setGeometry(placed[i].left, w->y(), placed[i].width, height);
        growth = std::max(growth, height - row.designedHeights[i]);
    }
    if (!row.widgets.empty()) {
        QWidget* bar = row.widgets.front()->parentWidget();
        // Here a bar can grow but not shrink, so a panel that goes empty does not make the window
        // jump. With a designed bar of 27 pixels and panels of 21, a text needing 25 gives a
        // growth of 4 and a bar of 31.
        bar->setFixedHeight(std::max(row.barHeight + growth, bar->height()));
    }
}

// Takes the bars back to their designed heights before any row is fitted. Both toolbar rows share
// one bar, so resetting inside the second loop could undo what the first row had set.
void MainWindow::fitBars()
{
    for (const BarRow& row : barRows_) {
        if (!row.widgets.empty())
            row.widgets.front()->parentWidget()->setFixedHeight(row.barHeight);
    }
    for (const BarRow& row : barRows_)
        fitRow(row);
}

void MainWindow::setPanelText(QLabel* panel, const QString& text)
{
    // Pointer moves call this again and again through HideToolTip and showClock; an unchanged text
    // returns here and costs no new layout.
    if (panel->text() == text)
        return;
    panel->setText(text);
    // Where a narrow window cuts it short, pointing at it shows it whole.
    panel->setToolTip(text);
    for (const BarRow& row : barRows_) {
        if (std::find(row.widgets.begin(), row.widgets.end(), panel) != row.widgets.end())
            fitRow(row);
    }
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Size hints depend on the font, so the widths measured before no longer hold.
    if (event->type() == QEvent::FontChange)
        fitBars();
}

// Watches the bars and the buttons without swallowing anything: the answer comes from the base
// class, so clicks and hover effects still reach their widgets.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (type == QEvent::Resize && watched == statusBar_) {
        // Fitting can change the bar's height and so bring another Resize here. That settles at
        // once, because the same texts at the same width give the same height.
        for (const BarRow& row : barRows_) {
            if (row.isStatusBar)
                fitRow(row);
        }
    }
    if (type == QEvent::MouseMove || type == QEvent::Enter) {
        if (watched == toolbar_ || watched == statusBar_) {
            // A move a button left unhandled reaches the toolbar too: only the
            // bare background hides the tip.
            auto* picture = static_cast<QWidget*>(watched);
            // Stays null for Enter, so entering a bar hides the tip; for a move the child under
            // the pointer decides.
            QWidget* child = nullptr;
            if (type == QEvent::MouseMove)
                child = picture->childAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            if (!child || child == toolTip_)
                HideToolTip();
        } else if (auto* button = qobject_cast<QToolButton*>(watched)) {
            toolTipIndex_ = button->property("tip").toInt();
            // Starting a running timer begins the wait anew, so the tip is placed only after the
            // pointer has been still for 300 ms.
            toolTipTimer_->start();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::placeToolTip()
{
    QToolButton* button = nullptr;
    // The loop does not stop at a match, so if two buttons carried the same tip index the later
    // one would get the tip.
    for (QToolButton* b : buttons_) {
        if (b->property("tip").toInt() == toolTipIndex_)
            button = b;
    }
    if (!button)
        return;
    const double d = dpi();
    const ToolTipText tip = toolTipText(toolTipIndex_);
    const int height = ui::twipsToPixels(kToolTipHeight, d);
    const int gap = ui::twipsToPixels(kToolTipGap, d);
    const int left = button->x() + button->width() / 2;
    // Tips up to index 21 hang below their button, later ones stand above it. At 96 dpi the tip is
    // 19 pixels high with a gap of 2: below an upper row button that gives 3 + 25 + 2 = 30, above
    // a lower row button 32 - 19 - 2 = 11.
    const int top = toolTipIndex_ <= 21 ? button->y() + button->height() + gap : button->y() - height - gap;
    QString text = QCoreApplication::translate("Toolbar", tip.text);
    // A button that writes obsolete markup names what replaces it.
    if (const ToolbarButton* entry = findToolbarButton(button->objectName()); entry && entry->tagRow) {
        if (const document::TagMenuRow* row = document::findTagMenuRow(QString::fromLatin1(entry->tagRow))) {
            const QString guidance = document::obsoleteGuidanceOf(*row);
            if (!guidance.isEmpty())
                text += QStringLiteral("  ") + guidance;
        }
    }
    toolTip_->setText(text);
    // The stored widths were made for another font: a text that would not fit
    // scrolls out of its box, so the box grows to hold it.
    const QMargins margins = toolTip_->textMargins() + toolTip_->contentsMargins();
    const int fitting = toolTip_->fontMetrics().horizontalAdvance(text) + margins.left() + margins.right() + 10;
    toolTip_->setGeometry(left, top, qMax(ui::twipsToPixels(tip.width, d), fitting), height);
    // setText leaves the cursor at the end, which could scroll the start of a long text out of
    // sight.
    toolTip_->setCursorPosition(0);
    toolTip_->raise();
    toolTip_->show();
}

// Clears the message panel too, so a note put there by showStatusText lasts only until the pointer
// next moves over a bar's background or a document's text.
void MainWindow::HideToolTip()
{
    setPanelText(messagePanel_, QString());
    toolTip_->hide();
    toolTipTimer_->stop();
}

void MainWindow::EnableDocumentButtons()
{
    int index = 0;
    // A button that is not built stays disabled even with a document open.
    for (const ToolbarButton& entry : toolbarButtons())
        buttons_.at(index++)->setEnabled(isToolbarButtonBuilt(entry));
}

void MainWindow::DisableDocumentButtons()
{
    int index = 0;
    for (const ToolbarButton& entry : toolbarButtons()) {
        QToolButton* button = buttons_.at(index++);
        button->setEnabled(!toolbarButtonNeedsDocument(entry) && isToolbarButtonBuilt(entry));
    }
}

QToolButton* MainWindow::toolbarButton(const QString& name) const
{
    for (QToolButton* button : buttons_) {
        if (button->objectName() == name)
            return button;
    }
    return nullptr;
}

void MainWindow::showClock()
{
    // connectDocument has this run on edits and on pointer moves over the text, which keeps the
    // time current while someone works.
    setPanelText(clockPanel_, ui::formatTime12(app_.platform().now().time(), false));
}

void MainWindow::showByteCount(qint64 bytes)
{
    setPanelText(byteCountPanel_, tr("%1 bytes").arg(bytes));
}

void MainWindow::showCaretPlace(document::DocumentWindow& doc)
{
    ui::TextControl* text = doc.text();
    const ui::CaretColumn::Place place = text->caretPlace();
    setPanelText(caretPanel_, tr("Ln %1, Col %2").arg(place.line).arg(place.column));
    setPanelText(encodingPanel_, text->encoding() == ui::TextEncoding::Utf8 ? QStringLiteral("UTF-8")
                                                                            : QStringLiteral("Windows-1252"));
}

void MainWindow::documentTextFocused()
{
    app_.documentTextFocused();
}

void MainWindow::showStatusText(const QString& text)
{
    setPanelText(messagePanel_, text);
}

void MainWindow::unloadToolbox()
{
    app_.toolbox().unload();
}

// currentSubWindow still answers while another program has the focus, when activeSubWindow can be
// null. The result is null if there is no subwindow or it holds something other than a document.
document::DocumentWindow* MainWindow::activeDocument() const
{
    QMdiSubWindow* sub = mdiArea_->currentSubWindow();
    if (!sub)
        sub = mdiArea_->activeSubWindow();
    return sub ? qobject_cast<document::DocumentWindow*>(sub->widget()) : nullptr;
}

QList<document::DocumentWindow*> MainWindow::documentWindows() const
{
    QList<document::DocumentWindow*> out;
    for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
        if (auto* doc = qobject_cast<document::DocumentWindow*>(sub->widget()))
            out << doc;
    }
    return out;
}

// `entry` must already be marked as taken, since subWindowActivated passes over a document whose
// state is Free. The window is registered, given its menus and connected before it joins the MDI
// area, because activation looks up its entry and shows its menus at once.
document::DocumentWindow* MainWindow::createDocumentWindow(int entry)
{
    auto* doc = new document::DocumentWindow(app_.platform(), app_.settings(), caption(), entry);
    app_.documents().setWindow(entry, doc);
    doc->setMenus(buildDocumentMenus(app_, *doc));
    connectDocument(*doc);
    app_.recovery().watch(*doc);
    // Every document window shows the current recent files from the start.
    loadRecentFilesInto(app_.recentFiles(), *doc);
    QMdiSubWindow* sub = mdiArea_->addSubWindow(doc);
    // Closing deletes the subwindow together with the document in it, so the closing handler in
    // connectDocument takes the pointer out of documents().
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(QIcon(QStringLiteral(":/icons/orrinta.svg")));
    sub->showMaximized();
    mdiArea_->setActiveSubWindow(sub);
    // Run by hand because setActiveSubWindow sends no signal for a window that is already active.
    // If the signal came as well, showMenus finds the same menus and leaves the bar alone.
    subWindowActivated(sub);
#ifdef ORRINTA_PREVIEW
    setUpLivePreview(app_.settings(), previewTools(app_), *doc);
#endif
    doc->text()->giveFocus();
    return doc;
}

void MainWindow::connectDocument(document::DocumentWindow& doc)
{
    connect(&doc, &document::DocumentWindow::byteCountChanged, this, &MainWindow::showByteCount);
    connect(&doc, &document::DocumentWindow::textEdited, this, &MainWindow::showClock);
    connect(&doc, &document::DocumentWindow::textFocused, this, &MainWindow::documentTextFocused);
    connect(&doc, &document::DocumentWindow::pointerMovedOverText, this, [this] {
        HideToolTip();
        showClock();
    });
    connect(&doc, &document::DocumentWindow::closeRequested, this,
            [this, window = &doc] { app_.toolbox().documentCloseRequested(*window); });
    // Caret, notice and checker signals pass only for the active document, or one in the
    // background would overwrite the shared panels. When another document becomes active,
    // subWindowActivated fills the caret and check panels from it.
    connect(&doc, &document::DocumentWindow::caretMoved, this, [this, &doc] {
        if (activeDocument() == &doc)
            showCaretPlace(doc);
    });
    connect(&doc, &document::DocumentWindow::notice, this, [this, &doc](const QString& text) {
        if (activeDocument() == &doc)
            setPanelText(messagePanel_, text);
    });
    connect(&doc.checker(), &document::PageChecker::reportChanged, this, [this, &doc] {
        if (activeDocument() == &doc)
            showCheck(&doc);
    });
    connect(&doc.checker(), &document::PageChecker::resultsShifted, this, [this, &doc] {
        if (activeDocument() == &doc)
            checkResults_->refreshPlaces(doc.checker());
    });
    // Copied so that the handler works with the number and does not read it from a document on its
    // way out.
    const int entry = doc.entry();
    connect(&doc, &document::DocumentWindow::closing, this, [this, entry] {
        // Freed before AnyDocumentOpen is asked, so that the closing document does not count as an
        // open one.
        app_.documents().state(entry).Free = true;
        app_.documents().setWindow(entry, nullptr);
        if (!app_.documents().AnyDocumentOpen()) {
            app_.toolbox().lastDocumentClosed();
            DisableDocumentButtons();
        }
    });
    // Answers true only if a name was chosen and SaveDocument succeeded; an empty name skips the
    // saving.
    doc.setSaveOnClose([this](document::DocumentWindow& window) {
        const QString name = AskSaveFileName(app_.platform(), app_.shell());
        return !name.isEmpty() && SaveDocument(app_.platform(), app_.stateDir(), window, name);
    });
}

void MainWindow::subWindowActivated(QMdiSubWindow* window)
{
    // Qt also sends null when the program loses the focus. The current subwindow is then still
    // there and its menus stay; it is null only when no subwindow is left.
    if (!window)
        window = mdiArea_->currentSubWindow();
    auto* doc = window ? qobject_cast<document::DocumentWindow*>(window->widget()) : nullptr;
    // The upper bound is tested first so that state() is not asked for an entry past the end. A
    // Free entry belongs to a document that is closing and must not bring its menus back.
    if (doc && app_.documents().upperBound() >= doc->entry() && !app_.documents().state(doc->entry()).Free) {
        showMenus(doc->menus());
        doc->activated();
        showCaretPlace(*doc);
        showCheck(doc);
        app_.toolbox().documentActivated(*doc);
        return;
    }
    if (!app_.documents().AnyDocumentOpen()) {
        showMenus(mainMenus_);
        setPanelText(caretPanel_, QString());
        setPanelText(encodingPanel_, QString());
        showCheck(nullptr);
    }
}

void MainWindow::showMenus(const QList<QMenu*>& menus)
{
    QMenuBar* bar = menuBar();
    const QList<QAction*> current = bar->actions();
    bool same = current.size() == menus.size();
    for (int i = 0; same && i < menus.size(); ++i)
        same = current[i] == menus[i]->menuAction();
    if (same)
        return;
    // Takes the menus off the bar without deleting them, so mainMenus_ and each document's list
    // can be shown again later.
    bar->clear();
    for (QMenu* menu : menus)
        bar->addMenu(menu);
}

// Undoes the conversion of writePosition with the present dpi, so the window keeps its size in
// inches: 1440 twips are 96 pixels at 96 dpi and 144 at 144 dpi.
void MainWindow::placeWindow(int leftTwips, int topTwips, int widthTwips, int heightTwips)
{
    const double d = dpi();
    const QRect stored(ui::twipsToPixels(leftTwips, d), ui::twipsToPixels(topTwips, d),
                       ui::twipsToPixels(widthTwips, d), ui::twipsToPixels(heightTwips, d));
    // A screen that has gone (or a hand-edited position) would leave the
    // window where no one can see it.
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    const QRect placed = ui::fitOntoScreens(stored, screens);
    move(placed.topLeft());
    resize(placed.size());
}

void MainWindow::writePosition()
{
    const double d = dpi();
    SettingsStore& store = app_.settingsStore();
    store.ensureFolder();
    // x and y include the window frame while width and height do not, which is just what move and
    // resize in placeWindow take.
    ui::WriteWindowPlacement(store.path(),
                             {ui::pixelsToTwips(x(), d), ui::pixelsToTwips(y(), d), ui::pixelsToTwips(width(), d),
                              ui::pixelsToTwips(height(), d)},
                             store.writeFailure());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    unloadToolbox();
    // The most recently active window is asked first.
    QList<QMdiSubWindow*> windows = mdiArea_->subWindowList(QMdiArea::ActivationHistoryOrder);
    // ActivationHistoryOrder lists the latest window last, hence the reversal.
    std::reverse(windows.begin(), windows.end());
    for (QMdiSubWindow* sub : windows) {
        // The first refusal ends the closing: windows asked before it are already closed, the
        // others stay open, and no position is written.
        if (!sub->close()) {
            event->ignore();
            return;
        }
    }
    writePosition();
    event->accept();
}

namespace {

// Gives the local files in the order dropped, or an empty list without usable addresses; web links
// are passed over. The fully encoded path is plain ASCII, so toLatin1 loses nothing, and %E9
// reaches decodePath as the single byte E9.
QStringList droppedFiles(const QMimeData* mime)
{
    QStringList files;
    if (mime && mime->hasUrls()) {
        for (const QUrl& url : mime->urls()) {
            // Decoded from the address's bytes: a name need not be UTF-8.
            if (url.isLocalFile())
                files << ui::decodePath(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
        }
    }
    return files;
}

}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Without this acceptance Qt delivers no drop, so text and web links are turned away while
    // still being dragged.
    if (!droppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QStringList files = droppedFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    for (const QString& file : files) {
        // Only a file that opened enters the recent list, and one that fails does not stop those
        // after it.
        if (OpenDocumentFile(documentTools(app_), file))
            NoteRecentFile(recentFileTools(app_), file);
    }
}

namespace {

// Creation order makes repeated tiling give the same layout, whichever window was used last.
// Minimized windows are left to arrangeIcons.
QList<QMdiSubWindow*> tileable(QMdiArea* mdi)
{
    QList<QMdiSubWindow*> out;
    for (QMdiSubWindow* sub : mdi->subWindowList(QMdiArea::CreationOrder)) {
        if (sub->isVisible() && !sub->isMinimized())
            out << sub;
    }
    return out;
}

}  // namespace

void MainWindow::cascade()
{
    // The toolkit's own cascade shrinks every window to its small size hint;
    // here the windows fill the area but for one title bar's step each.
    const QList<QMdiSubWindow*> windows = tileable(mdiArea_);
    if (windows.isEmpty())
        return;
    // Remembered before the loop, since restoring and raising the windows can change which one is
    // active.
    QMdiSubWindow* active = mdiArea_->activeSubWindow();
    const QRect area = mdiArea_->viewport()->rect();
    // At least 1, because `room` is divided by it.
    const int step = std::max(
        1, windows.first()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.first()));
    // Every window keeps at least two thirds of the area; past that the steps start again at the corner.
    const int room = std::min(area.width(), area.height()) / 3;
    // With an area of 1200 by 900 and a step of 30, room is 300 and at most 11 steps fit. Four
    // windows become 1110 by 810 at offsets 0, 30, 60 and 90; twelve become 900 by 600, and the
    // twelfth starts at 0 again.
    const int steps = std::max(1, std::min(int(windows.size()), room / step + 1));
    const int width = area.width() - (steps - 1) * step;
    const int height = area.height() - (steps - 1) * step;
    for (int i = 0; i < windows.size(); ++i) {
        windows[i]->showNormal();
        const int offset = (i % steps) * step;
        windows[i]->setGeometry(offset, offset, width, height);
        windows[i]->raise();
    }
    if (active)
        mdiArea_->setActiveSubWindow(active);
}

void MainWindow::tileHorizontally()
{
    const QList<QMdiSubWindow*> windows = tileable(mdiArea_);
    if (windows.isEmpty())
        return;
    const QRect area = mdiArea_->viewport()->rect();
    // Rounds down, so the last window takes the rest: three windows in 800 pixels get 266, 266 and
    // 268. The empty list has returned above, so this never divides by zero.
    const int each = area.height() / windows.size();
    for (int i = 0; i < windows.size(); ++i) {
        windows[i]->showNormal();
        const int height = i + 1 == windows.size() ? area.height() - each * i : each;
        windows[i]->setGeometry(0, each * i, area.width(), height);
    }
}

void MainWindow::tileVertically()
{
    const QList<QMdiSubWindow*> windows = tileable(mdiArea_);
    if (windows.isEmpty())
        return;
    const QRect area = mdiArea_->viewport()->rect();
    const int each = area.width() / windows.size();
    // The same sharing out along the width: 1000 pixels for three windows give 333, 333 and 334.
    for (int i = 0; i < windows.size(); ++i) {
        windows[i]->showNormal();
        const int width = i + 1 == windows.size() ? area.width() - each * i : each;
        windows[i]->setGeometry(each * i, 0, width, area.height());
    }
}

// Lines the minimized windows up along the bottom edge from the left, adding rows upwards as
// needed; `y` is the lower edge of the current row.
void MainWindow::arrangeIcons()
{
    const QRect area = mdiArea_->viewport()->rect();
    int x = 0;
    int y = area.height();
    for (QMdiSubWindow* sub : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
        if (!sub->isMinimized())
            continue;
        const QSize size = sub->size();
        // Testing x > 0 lets a window wider than the area keep the row it starts. In an area of
        // 500 by 400 with windows of 200 by 30, two stand at y 370; the third would reach 600, so
        // it goes to x 0, y 340.
        if (x > 0 && x + size.width() > area.width()) {
            x = 0;
            y -= size.height();
        }
        sub->move(x, y - size.height());
        x += size.width();
    }
}

}  // namespace orr::shell
