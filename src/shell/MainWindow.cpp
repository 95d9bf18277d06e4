// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MainWindow.h"

#include "shell/DocumentCommands.h"
#include "document/DocumentWindow.h"
#include "shell/App.h"
#include "shell/Recovery.h"
#include "shell/FileCommands.h"
#include "shell/RecentFiles.h"
#include "shell/MainCommands.h"
#include "shell/Menus.h"
#include "ui/Profile.h"
#include "shell/Toolbar.h"
#include "ui/DateFormat.h"
#include "ui/TextControl.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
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
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace orr::shell {

namespace {

constexpr int kToolbarHeight = 1290;
constexpr int kStatusHeight = 405;
constexpr int kToolTipHeight = 285;
constexpr int kToolTipGap = 35;

}  // namespace

MainWindow::MainWindow(App& app)
    : app_(app)
{
    setObjectName(QStringLiteral("HTMLMDI"));
    setWindowTitle(caption());
    setWindowIcon(QIcon(QStringLiteral(":/icons/orrinta.svg")));
    menuBar()->setNativeMenuBar(false);
    setAcceptDrops(true);
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    picture1_ = new QWidget(central);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    mdi_ = new QMdiArea(central);
    mdi_->setObjectName(QStringLiteral("MDIClient"));
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    picture2_ = new QWidget(central);
    picture2_->setObjectName(QStringLiteral("Picture2"));
    layout->addWidget(picture1_);
    layout->addWidget(mdi_, 1);
    layout->addWidget(picture2_);
    setCentralWidget(central);

    buildToolbar(picture1_);
    buildStatusBar(picture2_);
    mainMenus_ = buildMainMenu(app_, *this);
    showMenus(mainMenus_);

    connect(mdi_, &QMdiArea::subWindowActivated, this, &MainWindow::subWindowActivated);
}

MainWindow::~MainWindow()
{
    // Document windows reach back into the program while they go.
    disconnect(mdi_, nullptr, this, nullptr);
}

double MainWindow::dpi() const
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchY() : 96.0;
}

void MainWindow::preparePicture(QWidget* picture, int heightTwips)
{
    picture->setFixedHeight(ui::twipsToPixels(heightTwips, dpi()));
    picture->setAutoFillBackground(true);
    QPalette pal = picture->palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    picture->setPalette(pal);
    // Moves over the bare background hide the tool tip.
    picture->setMouseTracking(true);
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
        const int width = entry.upperRow && textFace ? 495 : side;
        button->setGeometry(ui::twipsToPixels(entry.left, d), ui::twipsToPixels(top, d),
                            ui::twipsToPixels(width, d), ui::twipsToPixels(side, d));
        const QString iconPath = textFace ? QString() : QString::fromLatin1(entry.icon);
        if (!iconPath.isEmpty() && QFile::exists(iconPath)) {
            const QIcon icon(iconPath);
            button->setIcon(icon);
            const int iconSide = ui::twipsToPixels(side, d) - 6;
            button->setIconSize(QSize(iconSide, iconSide));
        } else {
            button->setText(QString::fromLatin1(entry.text));
        }
        // The tip text names the button for screen readers.
        const QString tip = QString::fromLatin1(toolTipText(entry.tip).text).trimmed();
        button->setAccessibleName(tip);
        button->setProperty("tip", entry.tip);
        button->setMouseTracking(true);
        button->installEventFilter(this);
        connect(button, &QToolButton::clicked, this, [this, name] { toolbarCommand(name); });
        buttons_ << button;
        button->setEnabled(isToolbarButtonBuilt(entry));
    }

    txtToolTip_ = new QLineEdit(picture);
    txtToolTip_->setObjectName(QStringLiteral("txtToolTip"));
    txtToolTip_->setReadOnly(true);
    txtToolTip_->setFocusPolicy(Qt::NoFocus);
    txtToolTip_->setFrame(true);
    txtToolTip_->setStyleSheet(QStringLiteral(
        "QLineEdit { background: rgb(255,255,192); color: black; border: 1px solid black; padding: 0 2px; }"));
    txtToolTip_->setGeometry(0, 0, ui::twipsToPixels(450, d), ui::twipsToPixels(kToolTipHeight, d));
    txtToolTip_->hide();
    txtToolTip_->setAttribute(Qt::WA_TransparentForMouseEvents);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(300);
    connect(timer1_, &QTimer::timeout, this, &MainWindow::placeToolTip);
}

void MainWindow::buildStatusBar(QWidget* picture)
{
    const double d = dpi();
    preparePicture(picture, kStatusHeight);
    auto panel = [&](const char* name, int left, int width) {
        auto* label = new QLabel(picture);
        label->setObjectName(QString::fromLatin1(name));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setIndent(4);
        label->setGeometry(ui::twipsToPixels(left, d), ui::twipsToPixels(45, d),
                           ui::twipsToPixels(width, d), ui::twipsToPixels(315, d));
        return label;
    };
    panel3D2_ = panel("Panel3D2", 105, 4590);
    panel3D3_ = panel("Panel3D3", 4800, 855);
    panel3D6_ = panel("Panel3D6", 5760, 1095);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (type == QEvent::MouseMove || type == QEvent::Enter) {
        if (watched == picture1_ || watched == picture2_) {
            // A move a button left unhandled reaches the toolbar too: only the
            // bare background hides the tip.
            auto* picture = static_cast<QWidget*>(watched);
            QWidget* child = nullptr;
            if (type == QEvent::MouseMove)
                child = picture->childAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            if (!child || child == txtToolTip_)
                HideToolTip();
        } else if (auto* button = qobject_cast<QToolButton*>(watched)) {
            ToolTipIndex = button->property("tip").toInt();
            timer1_->start();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::placeToolTip()
{
    QToolButton* button = nullptr;
    for (QToolButton* b : buttons_) {
        if (b->property("tip").toInt() == ToolTipIndex)
            button = b;
    }
    if (!button)
        return;
    const double d = dpi();
    const ToolTipText tip = toolTipText(ToolTipIndex);
    const int height = ui::twipsToPixels(kToolTipHeight, d);
    const int gap = ui::twipsToPixels(kToolTipGap, d);
    const int left = button->x() + button->width() / 2;
    const int top = ToolTipIndex <= 21 ? button->y() + button->height() + gap
                                       : button->y() - height - gap;
    txtToolTip_->setText(QString::fromLatin1(tip.text));
    txtToolTip_->setGeometry(left, top, ui::twipsToPixels(tip.width, d), height);
    txtToolTip_->raise();
    txtToolTip_->show();
}

void MainWindow::HideToolTip()
{
    panel3D2_->clear();
    txtToolTip_->hide();
    timer1_->stop();
}

void MainWindow::EnableDocumentButtons()
{
    int index = 0;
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

void MainWindow::toolbarCommand(const QString& name)
{
    runToolbarCommand(app_, name);
}

void MainWindow::showClock()
{
    panel3D3_->setText(ui::formatTime12(app_.platform().now().time(), false));
}

void MainWindow::showByteCount(qint64 bytes)
{
    panel3D6_->setText(QString::number(bytes) + QStringLiteral(" bytes"));
}

void MainWindow::documentTextFocused()
{
    app_.documentTextFocused();
}

void MainWindow::unloadToolbox()
{
    // The toolbox window comes with later work; nothing to unload yet.
}

document::DocumentWindow* MainWindow::activeDocument() const
{
    QMdiSubWindow* sub = mdi_->currentSubWindow();
    if (!sub)
        sub = mdi_->activeSubWindow();
    return sub ? qobject_cast<document::DocumentWindow*>(sub->widget()) : nullptr;
}

QList<document::DocumentWindow*> MainWindow::documentWindows() const
{
    QList<document::DocumentWindow*> out;
    for (QMdiSubWindow* sub : mdi_->subWindowList()) {
        if (auto* doc = qobject_cast<document::DocumentWindow*>(sub->widget()))
            out << doc;
    }
    return out;
}

document::DocumentWindow* MainWindow::createDocumentWindow(int entry)
{
    auto* doc = new document::DocumentWindow(app_.platform(), app_.settings, caption(), entry);
    app_.documents.setWindow(entry, doc);
    doc->setMenus(buildDocumentMenus(app_, *doc));
    connectDocument(*doc);
    app_.recovery().watch(*doc);
    doc->setCaption(QStringLiteral("Untitled:") + QString::number(entry));
    // Every document window shows the current recent files from the start.
    loadRecentFilesInto(app_, *doc);
    QMdiSubWindow* sub = mdi_->addSubWindow(doc);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(QIcon(QStringLiteral(":/icons/orrinta.svg")));
    sub->showMaximized();
    mdi_->setActiveSubWindow(sub);
    subWindowActivated(sub);
    doc->Text1()->giveFocus();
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
    connect(&doc, &document::DocumentWindow::closeRequested, this, &MainWindow::unloadToolbox);
    const int entry = doc.entry();
    connect(&doc, &document::DocumentWindow::closing, this, [this, entry] {
        app_.documents.state(entry).Free = true;
        app_.documents.setWindow(entry, nullptr);
        if (!app_.documents.AnyDocumentOpen()) {
            app_.shell.ToolboxOn = 0;
            DisableDocumentButtons();
        }
    });
    doc.setSaveOnClose([this](document::DocumentWindow& window) {
        const QString name = AskSaveFileName(app_);
        return !name.isEmpty() && SaveDocument(app_, window, name);
    });
}

void MainWindow::subWindowActivated(QMdiSubWindow* window)
{
    if (!window)
        window = mdi_->currentSubWindow();
    auto* doc = window ? qobject_cast<document::DocumentWindow*>(window->widget()) : nullptr;
    if (doc && app_.documents.upperBound() >= doc->entry() &&
        !app_.documents.state(doc->entry()).Free) {
        showMenus(doc->menus());
        doc->activated();
        return;
    }
    if (!app_.documents.AnyDocumentOpen())
        showMenus(mainMenus_);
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
    bar->clear();
    for (QMenu* menu : menus)
        bar->addMenu(menu);
}

void MainWindow::placeWindow(int leftTwips, int topTwips, int widthTwips, int heightTwips)
{
    const double d = dpi();
    move(ui::twipsToPixels(leftTwips, d), ui::twipsToPixels(topTwips, d));
    resize(ui::twipsToPixels(widthTwips, d), ui::twipsToPixels(heightTwips, d));
}

void MainWindow::writePosition()
{
    const double d = dpi();
    ui::ProfileFile profile(app_.iniPath());
    app_.ensureProgramDir();
    const QString section = QStringLiteral("Window");
    profile.writeString(section, QStringLiteral("LeftXCoord"), ui::formatNumber(ui::pixelsToTwips(x(), d)));
    profile.writeString(section, QStringLiteral("LeftYCoord"), ui::formatNumber(ui::pixelsToTwips(y(), d)));
    profile.writeString(section, QStringLiteral("WindowXSize"),
                        ui::formatNumber(ui::pixelsToTwips(width(), d)));
    profile.writeString(section, QStringLiteral("WindowYSize"),
                        ui::formatNumber(ui::pixelsToTwips(height(), d)));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    unloadToolbox();
    // The most recently active window is asked first.
    QList<QMdiSubWindow*> windows = mdi_->subWindowList(QMdiArea::ActivationHistoryOrder);
    std::reverse(windows.begin(), windows.end());
    for (QMdiSubWindow* sub : windows) {
        if (!sub->close()) {
            event->ignore();
            return;
        }
    }
    writePosition();
    event->accept();
}

namespace {

QStringList droppedFiles(const QMimeData* mime)
{
    QStringList files;
    if (mime && mime->hasUrls()) {
        for (const QUrl& url : mime->urls()) {
            if (url.isLocalFile())
                files << url.toLocalFile();
        }
    }
    return files;
}

}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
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
        if (OpenDocumentFile(app_, file))
            NoteRecentFile(app_, file);
    }
}

void MainWindow::cascade()
{
    mdi_->cascadeSubWindows();
}

namespace {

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

void MainWindow::tileHorizontally()
{
    const QList<QMdiSubWindow*> windows = tileable(mdi_);
    if (windows.isEmpty())
        return;
    const QRect area = mdi_->viewport()->rect();
    const int each = area.height() / windows.size();
    for (int i = 0; i < windows.size(); ++i) {
        windows[i]->showNormal();
        const int height = i + 1 == windows.size() ? area.height() - each * i : each;
        windows[i]->setGeometry(0, each * i, area.width(), height);
    }
}

void MainWindow::tileVertically()
{
    const QList<QMdiSubWindow*> windows = tileable(mdi_);
    if (windows.isEmpty())
        return;
    const QRect area = mdi_->viewport()->rect();
    const int each = area.width() / windows.size();
    for (int i = 0; i < windows.size(); ++i) {
        windows[i]->showNormal();
        const int width = i + 1 == windows.size() ? area.width() - each * i : each;
        windows[i]->setGeometry(each * i, 0, width, area.height());
    }
}

void MainWindow::arrangeIcons()
{
    const QRect area = mdi_->viewport()->rect();
    int x = 0;
    int y = area.height();
    for (QMdiSubWindow* sub : mdi_->subWindowList(QMdiArea::CreationOrder)) {
        if (!sub->isMinimized())
            continue;
        const QSize size = sub->size();
        if (x > 0 && x + size.width() > area.width()) {
            x = 0;
            y -= size.height();
        }
        sub->move(x, y - size.height());
        x += size.width();
    }
}

}  // namespace orr::shell
