// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolbox/ToolboxWindow.h"

#include "document/Insertion.h"
#include "toolbox/ToolboxPanels.h"
#include "ui/TextControl.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace orr::toolbox {

namespace {

// A caption or description of the panels' table, in the user's language.
QString panelText(const char* english)
{
    return QCoreApplication::translate("ToolboxPanels", english);
}

// Names like "Command14_0", for the custom buttons as well as for those of the reference panels.
QString panelElement(const char* panel, int index)
{
    return QString::fromLatin1(panel) + QLatin1Char('_') + QString::number(index);
}

}  // namespace

ToolboxWindow::ToolboxWindow(QWidget* parent) : QFrame(parent), title_(new QLabel(tr("ToolBox"), this))
{
    setObjectName(QStringLiteral("TOOLBOX"));
    setWindowTitle(tr("ToolBox"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    setAccessibleName(tr("ToolBox"));

    // The title strip is where the palette is dragged from.
    title_->setObjectName(QStringLiteral("ToolboxTitle"));
    title_->setAlignment(Qt::AlignCenter);
    title_->setAutoFillBackground(true);
    // A changed copy has to be set back, as palette() returns a constant reference. The Window
    // colour is painted only because the label fills its own background.
    QPalette titlePalette = title_->palette();
    titlePalette.setColor(QPalette::Window, palette().color(QPalette::Highlight));
    titlePalette.setColor(QPalette::WindowText, palette().color(QPalette::HighlightedText));
    title_->setPalette(titlePalette);
    title_->setCursor(Qt::SizeAllCursor);
    title_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(2);
    layout->addWidget(title_);

    auto* grid = new QGridLayout;
    grid->setSpacing(1);
    int slot = 0;
    // `slot` fills the grid row by row: slot 5 goes to row 5 / 3 = 1, column 5 % 3 = 2.
    for (const ToolboxCategory& category : toolboxCategories()) {
        auto* button = new QPushButton(panelText(category.caption), this);
        button->setObjectName(QString::fromLatin1(category.buttonName));
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        descriptions_.insert(button, panelText(category.description));
        button->installEventFilter(this);
        const QString panel = QString::fromLatin1(category.panelName);
        connect(button, &QPushButton::clicked, this, [this, panel] { selectCategory(panel); });
        grid->addWidget(button, slot / 3, slot % 3);
        ++slot;
    }
    // The first two columns are wider than the third.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 2);
    layout->addLayout(grid);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);

    // The Custom panel: three quick buttons, then the five custom ones.
    const QString custom = QString::fromLatin1(kCustomPanelName);
    QPushButton* paragraph = addPanelButton(QStringLiteral("Command1"), QStringLiteral("<P>"),
                                            tr("Insert Paragraph"));
    QPushButton* rule = addPanelButton(QStringLiteral("Command2"), QStringLiteral("<HR>"),
                                       tr("Insert Horizontal Rule"));
    QPushButton* lineBreak = addPanelButton(QStringLiteral("Command3"), QStringLiteral("<BR>"),
                                            tr("Insert Line Break"));
    panels_[custom] << paragraph << rule << lineBreak;
    // `target_` is tested at each click, not when connecting: it changes with setTarget, and being
    // a QPointer it turns null when the text control is destroyed.
    connect(paragraph, &QPushButton::clicked, this, [this] {
        if (target_)
            document::wrapInline(*target_, "<P>", "</P>", 4);
    });
    connect(rule, &QPushButton::clicked, this, [this] {
        if (target_)
            document::insertAndFocus(*target_, "<HR>");
    });
    connect(lineBreak, &QPushButton::clicked, this, [this] {
        if (target_)
            document::insertAndFocus(*target_, "<BR>");
    });
    for (int k = 0; k < kCustomButtonCount; ++k) {
        // Caption and description start empty; setCustomButtons supplies the captions later. The
        // empty description keeps these buttons out of `descriptions_`, so they emit no
        // `described`.
        QPushButton* button = addPanelButton(panelElement(kCustomPanelName, k), QString(), QString());
        customButtons_ << button;
        panels_[custom] << button;
        connect(button, &QPushButton::clicked, this, [this, k] { insertCustom(k); });
    }

    // The buttons of all panels are made up front and share one vertical layout; changing the
    // panel later only shows and hides them.
    for (const ToolboxCategory& category : toolboxCategories()) {
        for (const PanelButton& entry : category.buttons) {
            QPushButton* button = addPanelButton(panelElement(category.panelName, entry.index),
                                                 panelText(entry.caption), panelText(entry.description));
            panels_[QString::fromLatin1(category.panelName)] << button;
            const QString command = QString::fromLatin1(entry.command);
            connect(button, &QPushButton::clicked, this, [this, command] { emit commandRequested(command); });
        }
    }
    layout->addStretch(1);
    // This comes last because selectCategory can hide only what is already in `panels_`; a button
    // added afterwards would show with whichever panel is selected.
    selectCategory(custom);
}

// Appends to the window's own layout, so that must exist before the first call. The caller files
// the button in `panels_` and connects it.
QPushButton* ToolboxWindow::addPanelButton(const QString& objectName, const QString& caption,
                                           const QString& description)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    // The text keeps the focus: the buttons write into it.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    if (!description.isEmpty()) {
        descriptions_.insert(button, description);
        button->installEventFilter(this);
    }
    layout()->addWidget(button);
    return button;
}

// Needs no new connections: insertCustom reads `custom_` at the time of the click. In the spoken
// name the number is that of the settings entry, so the first button, if blank, is "Button 4, not
// set".
void ToolboxWindow::setCustomButtons(const CustomButtons& buttons)
{
    custom_ = buttons;
    for (int k = 0; k < kCustomButtonCount; ++k) {
        const QString& caption = custom_.captions[std::size_t(k)];
        customButtons_[k]->setText(caption);
        // A button without a caption would be announced as nothing at all.
        customButtons_[k]->setAccessibleName(
            caption.trimmed().isEmpty() ? tr("Button %1, not set").arg(kFirstCustomButton + k) : QString());
    }
}

// An unknown name hides every panel button. Hidden buttons take no room in the layout, so
// adjustSize comes after the loop to fit the palette to the panel now shown.
void ToolboxWindow::selectCategory(const QString& panelName)
{
    currentPanel_ = panelName;
    for (auto it = panels_.cbegin(); it != panels_.cend(); ++it) {
        const bool shown = it.key() == panelName;
        for (QPushButton* button : it.value()) {
            button->setEnabled(shown);
            button->setVisible(shown);
        }
    }
    adjustSize();
}

void ToolboxWindow::insertCustom(int index)
{
    if (!target_)
        return;
    const QString& text = custom_.texts[std::size_t(index)];
    // The user's text goes through the target's encodeText first, while the quick buttons pass
    // fixed ASCII tags.
    document::insertAndFocus(*target_, target_->encodeText(text));
}

// Qt hides a widget when it gets another parent, and nothing here shows it again: that is left to
// the caller. With the same parent, only size, position and stacking are dealt with.
void ToolboxWindow::placeIn(QWidget* parent, QPoint position)
{
    if (parentWidget() != parent) {
        if (QWidget* old = parentWidget())
            old->removeEventFilter(this);
        setParent(parent);
        if (parent)
            parent->installEventFilter(this);
    }
    // The size must be settled first, since keepInsideParent computes its limits from width() and
    // height().
    adjustSize();
    wanted_ = position;
    keepInsideParent();
    raise();
}

void ToolboxWindow::moveTo(QPoint position)
{
    wanted_ = position;
    keepInsideParent();
}

// Leaves `wanted_` untouched, so no clamping is lasting. With a palette 150 wide and `wanted_` x
// at 300, a parent 400 wide puts it at 250; widened to 500, the parent allows up to 350 and it
// returns to 300.
void ToolboxWindow::keepInsideParent()
{
    const QWidget* parent = parentWidget();
    if (!parent) {
        move(wanted_);
        return;
    }
    // A palette larger than its parent would give a negative limit; zero keeps its top left corner
    // visible and the bounds in order for qBound.
    const int maxX = qMax(0, parent->width() - width());
    const int maxY = qMax(0, parent->height() - height());
    move(qBound(0, wanted_.x(), maxX), qBound(0, wanted_.y(), maxY));
}

// Serves three kinds of watched objects: the parent, the title strip and the buttons with a
// description. Title events that start, continue or end a drag are consumed; the rest go on to
// their receiver.
bool ToolboxWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A window that is still being laid out (or is made smaller) moves the
    // palette inside; it goes back towards its own place when there is room.
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize)
            keepInsideParent();
        return QFrame::eventFilter(watched, event);
    }
    if (watched == title_) {
        // Only mouse events are mouse events: the title also gets paint,
        // resize and other events, which must not be cast.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            mousePressEvent(static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseMove:
            mouseMoveEvent(static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseButtonRelease:
            mouseReleaseEvent(static_cast<QMouseEvent*>(event));
            return true;
        default:
            return false;
        }
    }
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        const auto found = descriptions_.constFind(watched);
        if (found != descriptions_.cend())
            emit described(found.value());
    }
    return QFrame::eventFilter(watched, event);
}

void ToolboxWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        dragging_ = true;
        // The offset mixes global and parent coordinates, but the parent's origin cancels out on
        // moving. Pressed at (125, 140) with the palette at (20, 30), it is (105, 110); the
        // pointer at (135, 150) then gives (30, 40).
        dragOffset_ = event->globalPosition().toPoint() - pos();
        raise();
    }
}

void ToolboxWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    moveTo(event->globalPosition().toPoint() - dragOffset_);
}

// The release of any button ends the drag, not just that of the left one.
void ToolboxWindow::mouseReleaseEvent(QMouseEvent*)
{
    dragging_ = false;
}

}  // namespace orr::toolbox
